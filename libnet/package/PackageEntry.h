#pragma once
// One directory entry of a firmware package, deciphered: 512 bytes.
#include <cstddef>
#include <cstdint>

namespace qel::libnet {

inline constexpr size_t kPackageEntrySize = 512;
inline constexpr size_t kPackageNameSize = 256;

struct PackageEntry {
  char name[kPackageNameSize];
  uint32_t offset;      // of the payload, from the start of the payload area
  uint32_t storedSize;  // enciphered length
  uint32_t plainSize;   // the image's real length
};

void StoreLe32(uint8_t* at, uint32_t value);
uint32_t LoadLe32(const uint8_t* at);

// The entry of a deciphered 512-byte record; its name always ends inside the record.
PackageEntry ParseEntry(const uint8_t* record);
void FormatEntry(const PackageEntry& entry, uint8_t* record);

}  // namespace qel::libnet
