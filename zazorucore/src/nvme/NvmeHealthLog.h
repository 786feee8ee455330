#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "smart/SmartAttributeRecord.h"

namespace qel::zazorucore {

// Decoders of NVMe log pages into health records. Each appends to `out` and answers 0; the
// buffer must hold the whole page (512 bytes for SMART / Health, 124 for vendor log 0xCA,
// 16 for vendor log 0xC0).
int DecodeSmartHealthStandard(std::vector<SmartAttributeRecord>& out, const uint8_t* data);
// Every field of the page with the critical warning byte whole; rows not shown are skipped.
int DecodeSmartHealthExtended(std::vector<SmartAttributeRecord>& out, const uint8_t* data);
int DecodeVendorLogCA(std::vector<SmartAttributeRecord>& out, const uint8_t* data);
int DecodeVendorLogC0(std::vector<SmartAttributeRecord>& out, const uint8_t* data);

// The decimal text of a 128-bit number, without leading zeros.
std::string Uint128ToDecimal(uint64_t high, uint64_t low);

}  // namespace qel::zazorucore
