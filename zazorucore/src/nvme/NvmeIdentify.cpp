/*
 * Reads single fields out of an Identify Controller buffer that the caller has already fetched.
 * Each function works from fixed byte offsets and keeps no state, so calls may come in any order.
 * Pointers are not checked, and the buffer must cover the offsets read.
 */
#include "nvme/NvmeIdentify.h"

#include <algorithm>
#include <cstring>

namespace qel::zazorucore::NvmeIdentify {

namespace {
uint64_t LittleEndian(const uint8_t* bytes, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// The destination's size sets the length: char[21] takes 20 bytes and leaves the last place for
// the terminator.
template <size_t N>
void CopyText(const uint8_t* identify, int offset, char (&out)[N]) {
  std::memcpy(out, identify + offset, N - 1);
  out[N - 1] = '\0';
}

constexpr int kNpss = 263;
// The descriptor table (bytes 2048-3071) holds 32 entries; what follows is the maker's.
constexpr uint32_t kPowerStateDescriptors = 32;
}  // namespace

uint32_t GetNamespaceCount(const uint8_t* identify) { return static_cast<uint32_t>(LittleEndian(identify + 516, 4)); }
bool IsNamespaceManagementSupported(const uint8_t* identify) { return (identify[256] >> 3) & 1; }
bool IsCryptoEraseSupported(const uint8_t* identify) { return (identify[524] >> 2) & 1; }

uint64_t GetTotalNvmCapacity(const uint8_t* identify, uint64_t* high) {
  *high = LittleEndian(identify + 288, 8);
  return LittleEndian(identify + 280, 8);
}

uint64_t GetUnallocatedNvmCapacity(const uint8_t* identify, uint64_t* high) {
  *high = LittleEndian(identify + 304, 8);
  return LittleEndian(identify + 296, 8);
}

// The stored count is zero-based. Adding in 32 bits keeps 255 from wrapping to 0: it becomes 256,
// then is cut to 32.
uint32_t GetPowerStateCount(const uint8_t* identify) {
  return std::min<uint32_t>(identify[kNpss] + 1u, kPowerStateDescriptors);
}

// Points into the caller's buffer, so it is valid only as long as that is. Index 31 starts at byte
// 3040.
const uint8_t* GetPowerStateDescriptor(const uint8_t* identify, uint32_t index) {
  if (index >= GetPowerStateCount(identify)) return nullptr;
  return identify + 2048 + 32 * index;
}

void GetSerialNumber(const uint8_t* identify, char (&out)[21]) { CopyText(identify, 4, out); }
void GetModelNumber(const uint8_t* identify, char (&out)[41]) { CopyText(identify, 24, out); }
void GetFirmwareRevision(const uint8_t* identify, char (&out)[9]) { CopyText(identify, 64, out); }

}  // namespace qel::zazorucore::NvmeIdentify
