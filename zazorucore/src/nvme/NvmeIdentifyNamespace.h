#pragma once
#include <cstdint>

#include "device/LbaFormat.h"

namespace qel::zazorucore::NvmeIdentifyNamespace {

// Fields of the 4096-byte Identify Namespace data; nothing here sends a command.
uint64_t GetSize(const uint8_t* identify);
uint64_t GetUtilization(const uint8_t* identify);
uint32_t GetLbaFormatCount(const uint8_t* identify);
uint32_t GetCurrentLbaFormat(const uint8_t* identify);
// -31 for an index outside 0..15 or past NLBAF, or an entry without a data size.
int GetLbaFormat(const uint8_t* identify, int index, LbaFormat* out);
uint64_t GetEui64(const uint8_t* identify);
// The NGUID read big-endian: bytes 104-111, then bytes 112-119.
uint64_t GetNguidHigh(const uint8_t* identify);
uint64_t GetNguidLow(const uint8_t* identify);

}  // namespace qel::zazorucore::NvmeIdentifyNamespace
