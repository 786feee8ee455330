/*
 * Turns the raw bytes of an ATA attribute entry into display text, a combined number and a list of
 * parts. The formatters share one signature, so a table entry can hold a pointer to any of them.
 * Plain decimal formats differ just in how many bytes they take and go through one helper; the
 * hex, min/max and protect mode formats keep the 48-bit number but print their own layout.
 */
#include "smart/AtaSmartFormatters.h"

#include <cstdio>

namespace qel::zazorucore {

namespace {

// Little-endian value of `count` bytes.
uint64_t LittleEndian(const uint8_t* bytes, int count) {
  // Starts at the highest byte and shifts, so the last byte read is the least significant: 34 12
  // gives 0x1234. The count must not exceed 8; the callers here use at most 7.
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// The cast narrows to unsigned because the hex formats below pass these values to %X.
unsigned Word(const uint8_t* bytes, int offset) { return static_cast<unsigned>(LittleEndian(bytes + offset, 2)); }
unsigned DWord(const uint8_t* bytes, int offset) { return static_cast<unsigned>(LittleEndian(bytes + offset, 4)); }

void FormatUnsigned(char* text, const uint8_t* bytes, int count, uint64_t* raw, std::vector<uint64_t>* rawParts) {
  *raw = LittleEndian(bytes, count);
  // The longest case, 7 bytes, has 17 digits and fits the buffer.
  std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "%llu", static_cast<unsigned long long>(*raw));
  rawParts->push_back(*raw);
}

// The raw field proper: bytes 5-10 of the entry.
uint64_t Raw48(const uint8_t* bytes) { return LittleEndian(bytes, 6); }

}  // namespace

void FormatU48(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  FormatUnsigned(text, bytes, 6, raw, parts);
}
// Looks at the first byte alone, so higher counters in the field affect neither text nor raw.
void FormatU8(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  FormatUnsigned(text, bytes, 1, raw, parts);
}
void FormatU16(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  FormatUnsigned(text, bytes, 2, raw, parts);
}
void FormatU32(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  FormatUnsigned(text, bytes, 4, raw, parts);
}
// Takes the byte after the 6-byte raw field as its most significant byte.
void FormatU56(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  FormatUnsigned(text, bytes, 7, raw, parts);
}

void FormatHex32x16(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  *raw = Raw48(bytes);
  // Bytes 01 02 03 04 05 06 print as "0x04030201 0605": low half first, then the upper word.
  std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "0x%08X %04X", DWord(bytes, 0), Word(bytes, 4));
  parts->push_back(*raw);
}

void FormatHex16x3(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  *raw = Raw48(bytes);
  // Highest word first: the same bytes print as "0x0605 0403 0201".
  std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "0x%04X %04X %04X", Word(bytes, 4), Word(bytes, 2), Word(bytes, 0));
  parts->push_back(*raw);
}

void FormatHex48(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  *raw = Raw48(bytes);
  // Upper word and lower half are joined without a gap, giving "0x060504030201".
  std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "0x%04X%08X", Word(bytes, 4), DWord(bytes, 0));
  parts->push_back(*raw);
}

void FormatMinMax(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  *raw = Raw48(bytes);
  unsigned current = Word(bytes, 0), minimum = Word(bytes, 2), maximum = Word(bytes, 4);
  // With three 5-digit values the text is 27 characters long.
  std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "%d (Min/Max %d/%d)", static_cast<int>(current),
                static_cast<int>(minimum), static_cast<int>(maximum));
  // The order is fixed: templates address these parts by position, current as !0, minimum as !1,
  // maximum as !2.
  parts->push_back(current);
  parts->push_back(minimum);
  parts->push_back(maximum);
}

void FormatProtectMode(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* parts) {
  *raw = Raw48(bytes);
  // The mode is the lowest byte; raw still carries the other five.
  switch (bytes[0]) {
    case 0: std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "0: read/write mode"); break;
    case 2: std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "2: write protect mode"); break;
    case 3: std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "3: read-onlymode"); break;
    default: std::snprintf(text, ATA_SMART_VALUE_TEXT_SIZE, "%d", bytes[0]); break;
  }
  parts->push_back(bytes[0]);
}

}  // namespace qel::zazorucore
