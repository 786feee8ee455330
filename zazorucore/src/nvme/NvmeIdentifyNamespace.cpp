#include "nvme/NvmeIdentifyNamespace.h"

#include "common/Status.h"

namespace qel::zazorucore::NvmeIdentifyNamespace {

namespace {
uint64_t LittleEndian(const uint8_t* bytes, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

uint64_t BigEndian(const uint8_t* bytes, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

constexpr int kNlbaf = 25;
constexpr int kFlbas = 26;
constexpr int kFormats = 128;
constexpr int kMaxFormatIndex = 15;
}  // namespace

uint64_t GetSize(const uint8_t* identify) { return LittleEndian(identify, 8); }
uint64_t GetUtilization(const uint8_t* identify) { return LittleEndian(identify + 16, 8); }
uint32_t GetLbaFormatCount(const uint8_t* identify) { return identify[kNlbaf] + 1u; }
uint32_t GetCurrentLbaFormat(const uint8_t* identify) { return identify[kFlbas] & 0x0F; }

int GetLbaFormat(const uint8_t* identify, int index, LbaFormat* out) {
  if (index < 0 || index > kMaxFormatIndex || index > identify[kNlbaf]) return STATUS_INVALID_LBA_FORMAT;
  const uint8_t* entry = identify + kFormats + 4 * index;
  uint8_t lbads = entry[2];
  // A data size of 2^lbads bytes only makes sense below 32; 0 marks an unused entry.
  if (lbads == 0 || lbads >= 32) return STATUS_INVALID_LBA_FORMAT;
  *out = {index, uint32_t{1} << lbads, static_cast<uint32_t>(LittleEndian(entry, 2)), entry[3]};
  return STATUS_SUCCESS;
}

uint64_t GetEui64(const uint8_t* identify) { return BigEndian(identify + 120, 8); }

// The NGUID is one 128-bit big-endian identifier, like the EUI64 (so the NVMe standard
// defines it): its first eight bytes are the high half. Read the other way, the identifier
// would match neither the drive's own nor the one the system shows for the disk.
uint64_t GetNguidHigh(const uint8_t* identify) { return BigEndian(identify + 104, 8); }
uint64_t GetNguidLow(const uint8_t* identify) { return BigEndian(identify + 112, 8); }

}  // namespace qel::zazorucore::NvmeIdentifyNamespace
