#pragma once
// Text helpers for the strings of IDENTIFY data.
#include <cstddef>
#include <cstdint>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// Copies dstLength - 1 bytes from identify + byteOffset with each byte pair swapped (ATA
// strings hold the first character in a word's high byte) and terminates; no trimming.
// dstLength must be 1..41 and the field must lie inside the 512-byte block.
void getIdentifyStr(const uint8_t* identify, uint32_t byteOffset, char* dst, uint32_t dstLength, LogCallback log);
// In place: drops trailing ASCII white space.
void TrimRight(char* text);
// In place: drops leading ASCII white space by moving the rest down.
void TrimLeft(char* text);
void Trim(char* text);
// dst[2i] = src[2i+1], dst[2i+1] = src[2i] for the length/2 pairs.
void SwapBytePairs(uint8_t* dst, const uint8_t* src, size_t length);
// The characters of `count` IDENTIFY words (little-endian, from `words`): leading words
// whose high byte is a space are skipped, zero bytes left out; no terminator is written.
void CopyIdentifyText(char* dst, const uint8_t* words, size_t count);

}  // namespace qel::zazorucore
