/*
 * Turns the byte-swapped, space-padded strings of IDENTIFY data into readable text. The copying
 * routines don't strip trailing spaces; the trimming ones work in place on terminated text.
 */
#include "device/IdentifyText.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace qel::zazorucore {

void getIdentifyStr(const uint8_t* identify, uint32_t byteOffset, char* dst, uint32_t dstLength, LogCallback log) {
  // A field whose byte pairs reach past the IDENTIFY block is refused like any other bad
  // argument.
  const uint64_t pairs = dstLength ? (uint64_t(dstLength - 1) + 1) & ~uint64_t{1} : 0;
  // On refusal dst is left untouched, without even a terminator, and only the log tells the
  // caller.
  if (!identify || !dst || dstLength < 1 || dstLength > 41 || byteOffset + pairs > 512) {
    log(LOG_LEVEL_ERROR, "getIdentifyStr: Incorrect args.");
    std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/AtaUtil", 596);
    return;
  }
  const uint32_t n = dstLength - 1;
  // i ^ 1 visits bytes 1, 0, 3, 2 and so on. With an odd n the last character comes from one byte
  // further on, which is why the bounds check rounds up to whole pairs.
  for (uint32_t i = 0; i < n; ++i) dst[i] = static_cast<char>(identify[byteOffset + (i ^ 1)]);
  dst[n] = '\0';
}

void TrimRight(char* text) {
  size_t n = std::strlen(text);
  while (n > 0) {
    const unsigned char c = static_cast<unsigned char>(text[n - 1]);
    if (c >= 0x80 || !std::isspace(c)) break;
    text[--n] = '\0';
  }
}

void TrimLeft(char* text) {
  size_t start = 0;
  while (text[start] > 0 && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  if (start) std::memmove(text, text + start, std::strlen(text + start) + 1);
}

void Trim(char* text) {
  TrimRight(text);
  TrimLeft(text);
}

void SwapBytePairs(uint8_t* dst, const uint8_t* src, size_t length) {
  // Both bytes are read before either is written, so dst may equal src. The last byte of an odd
  // length is not copied.
  for (size_t i = 0; i + 1 < length; i += 2) {
    const uint8_t a = src[i], b = src[i + 1];
    dst[i] = b;
    dst[i + 1] = a;
  }
}

// The bytes 'A', ' ', 'C', 'B' give "ABC". dst needs room for 2 * count characters, and as no
// length is returned, the caller should zero it beforehand.
void CopyIdentifyText(char* dst, const uint8_t* words, size_t count) {
  bool skipping = true;
  size_t out = 0;
  for (size_t i = 0; i < count; ++i) {
    const char low = static_cast<char>(words[2 * i]);
    const char high = static_cast<char>(words[2 * i + 1]);
    if (skipping && high == ' ') {
      if (low != ' ' && low != 0) {
        dst[out++] = low;
        skipping = false;
      }
      continue;
    }
    skipping = false;
    if (high) dst[out++] = high;
    if (low) dst[out++] = low;
  }
}

}  // namespace qel::zazorucore
