#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qel::zazorucore {

// Size of the text buffer a formatter prints into: at most 31 characters and the NUL.
inline constexpr size_t ATA_SMART_VALUE_TEXT_SIZE = 32;

// A formatter reads the 7 bytes that follow the normalised and worst values of a 12-byte
// ATA attribute entry (the 6-byte raw field and the reserved byte), prints the value into
// `text` (ATA_SMART_VALUE_TEXT_SIZE bytes), sets `raw` and appends the display parts.
using AtaSmartFormatter = void (*)(char* text, const uint8_t* bytes, uint64_t* raw,
                                   std::vector<uint64_t>* rawParts);

void FormatU48(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatU8(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatU16(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatU32(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatU56(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatHex32x16(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatHex16x3(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatHex48(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatMinMax(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);
void FormatProtectMode(char* text, const uint8_t* bytes, uint64_t* raw, std::vector<uint64_t>* rawParts);

}  // namespace qel::zazorucore
