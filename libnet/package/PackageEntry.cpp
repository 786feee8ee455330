#include "package/PackageEntry.h"

#include <cstring>

namespace qel::libnet {

void StoreLe32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t LoadLe32(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

PackageEntry ParseEntry(const uint8_t* record) {
  PackageEntry entry{};
  std::memcpy(entry.name, record, kPackageNameSize);
  entry.name[kPackageNameSize - 1] = '\0';
  entry.offset = LoadLe32(record + 256);
  entry.storedSize = LoadLe32(record + 260);
  entry.plainSize = LoadLe32(record + 264);
  return entry;
}

void FormatEntry(const PackageEntry& entry, uint8_t* record) {
  std::memset(record, 0, kPackageEntrySize);
  std::memcpy(record, entry.name, strnlen(entry.name, kPackageNameSize - 1));
  StoreLe32(record + 256, entry.offset);
  StoreLe32(record + 260, entry.storedSize);
  StoreLe32(record + 264, entry.plainSize);
}

}  // namespace qel::libnet
