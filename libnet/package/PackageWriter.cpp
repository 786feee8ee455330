// Writes a package of one image. The package is written beside the target under a temporary
// name and renamed over it only when complete, so a failure leaves no partial package.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "LibNet.h"
#include "package/PackageCipher.h"
#include "package/PackageEntry.h"

namespace qel::libnet {
namespace {

bool WriteAll(int fd, const uint8_t* data, size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

int Write(int fd, const char* entryName, const char* image, uint32_t length) {
  const uint64_t stored = (uint64_t{length} + kPackageSegment - 1) / kPackageSegment * kPackageSegment;
  const CipherBlock key = PackageKey();
  const CipherBlock iv = PackageIv();

  uint8_t header[4];
  StoreLe32(header, kPackageEntrySize);
  PackageEntry entry{};
  std::snprintf(entry.name, sizeof entry.name, "%s", entryName ? entryName : "");
  entry.offset = 0;
  entry.storedSize = static_cast<uint32_t>(stored);
  entry.plainSize = length;
  uint8_t record[kPackageEntrySize];
  FormatEntry(entry, record);
  if (!EncipherSegments(key, iv, record, sizeof record, kPackageSegment) || !WriteAll(fd, header, sizeof header) ||
      !WriteAll(fd, record, sizeof record))
    return -2;

  // The stored size must fit the entry's 32-bit field.
  if (stored > UINT32_MAX) return -3;
  std::vector<uint8_t> payload(stored, 0);
  if (length > 0) std::memcpy(payload.data(), image, length);
  if (!EncipherSegments(key, iv, payload.data(), payload.size(), kPackageSegment) ||
      !WriteAll(fd, payload.data(), payload.size()))
    return -3;
  return ::fsync(fd) == 0 ? 0 : -3;
}

}  // namespace
}  // namespace qel::libnet

extern "C" int LibPkg_writeFirmwareFile(const char* entryName, const char* image, uint32_t length, const char* path) {
  if (path == nullptr || *path == '\0' || (image == nullptr && length > 0)) return -1;
  std::string temporary = std::string(path) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return -1;
  ::fchmod(fd, 0644);  // a package is an ordinary document, not a private temporary file
  int result = qel::libnet::Write(fd, entryName, image, length);
  if (::close(fd) != 0 && result == 0) result = -3;
  if (result == 0 && ::rename(temporary.c_str(), path) != 0) result = -3;
  if (result != 0) ::unlink(temporary.c_str());
  return result;
}
