#include "package/PackageReader.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "LibNetState.h"
#include "package/PackageCipher.h"
#include "package/PackageEntry.h"

namespace qel::libnet {
namespace {

constexpr const char* kName = "LibPkg_getFirmwareFile";

bool ReadExactly(std::FILE* file, void* buffer, size_t count) { return std::fread(buffer, 1, count, file) == count; }

// The image is read in pieces of this size, so that a stop asked for during a large read
// is seen soon.
constexpr size_t kReadPiece = size_t{1} << 20;

// Tells the caller how far the read is; true when the caller asked to stop.
bool StopAsked(LibNetProgressCallback progress, void* context, float percent) {
  return progress && progress(context, percent) != 0;
}

// Size of the file, or -1.
off_t FileSize(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  const off_t size = ftello(file);
  return fseeko(file, 0, SEEK_SET) == 0 ? size : -1;
}

}  // namespace

int ReadPackage(std::FILE* file, const char* packageName, const char* wanted, char** image, uint32_t* length,
                LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  const off_t fileSize = FileSize(file);
  uint8_t header[4];
  if (fileSize < 0 || !ReadExactly(file, header, sizeof header)) {
    log(0, "%s: Bad package file length\n", kName);
    return LIBPKG_BAD_FILE;
  }
  const uint64_t directorySize = LoadLe32(header);
  if (directorySize > static_cast<uint64_t>(fileSize) - 4) {
    log(0, "%s: Bad package file length\n", kName);
    return LIBPKG_BAD_FILE;
  }
  const uint64_t payloadArea = 4 + directorySize;
  const uint64_t entries = directorySize / kPackageEntrySize;
  log(3, "%s: package %s contains %d files\n", kName, packageName, static_cast<int>(entries));

  const CipherBlock key = PackageKey();
  const CipherBlock iv = PackageIv();
  PackageEntry entry{};
  bool found = false;
  for (uint64_t i = 0; i < entries && !found; ++i) {
    uint8_t record[kPackageEntrySize];
    if (!ReadExactly(file, record, sizeof record)) {
      log(0, "%s: Unexpected end of package file\n", kName);
      return LIBPKG_BAD_FILE;
    }
    if (!DecipherSegments(key, iv, record, sizeof record, kPackageSegment)) return LIBPKG_BAD_FILE;
    entry = ParseEntry(record);
    log(3, "%s: found %s in %s:\n\toffset:\t\t0x%x\n\tsize:\t\t0x%x\n\tactual size:\t0x%x\n", kName, entry.name,
        packageName, entry.offset, entry.storedSize, entry.plainSize);
    found = std::strcmp(entry.name, wanted) == 0;
  }
  if (!found) return LIBPKG_NOT_FOUND;

  // An entry that claims more than the file holds, or an image larger than what is stored,
  // is a damaged or crafted package: refuse it before allocating anything.
  const uint64_t start = payloadArea + entry.offset;
  if (entry.plainSize > entry.storedSize || start + entry.storedSize > static_cast<uint64_t>(fileSize)) {
    log(0, "%s: Bad package file entry\n", kName);
    return LIBPKG_BAD_FILE;
  }
  log(3, "%s: seeking to 0x%x\n", kName, static_cast<unsigned>(start));
  if (fseeko(file, static_cast<off_t>(start), SEEK_SET) != 0) return LIBPKG_BAD_FILE;
  char* buffer = static_cast<char*>(std::realloc(*image, entry.storedSize ? entry.storedSize : 1));
  if (buffer == nullptr) return LIBPKG_BAD_FILE;
  *image = buffer;
  // A stop is honoured between pieces and between the steps; the buffer then holds no
  // image and the caller is told so.
  const auto stopped = [&] {
    log(1, "%s: reading %s out of %s stopped at the caller's request\n", kName, wanted, packageName);
    return LIBPKG_CANCELLED;
  };
  for (size_t done = 0; done < entry.storedSize;) {
    const size_t piece = std::min<size_t>(kReadPiece, entry.storedSize - done);
    if (!ReadExactly(file, buffer + done, piece)) {
      log(0, "%s: Unexpected end of package file\n", kName);
      return LIBPKG_BAD_FILE;
    }
    done += piece;
    if (done < entry.storedSize && StopAsked(progress, context, 33.3f * static_cast<float>(done) / entry.storedSize))
      return stopped();
  }
  if (StopAsked(progress, context, 33.3f)) return stopped();
  if (!DecipherSegments(key, iv, reinterpret_cast<uint8_t*>(buffer), entry.storedSize, kPackageSegment))
    return LIBPKG_BAD_FILE;
  if (StopAsked(progress, context, 66.7f)) return stopped();
  *length = entry.plainSize;
  if (char* shrunk = static_cast<char*>(std::realloc(buffer, entry.plainSize ? entry.plainSize : 1))) *image = shrunk;
  if (entry.plainSize < 100) return LIBPKG_NOT_FOUND;
  if (progress) progress(context, 100.0f);
  return LIBPKG_OK;
}

}  // namespace qel::libnet

using namespace qel::libnet;

extern "C" int LibPkg_getFirmwareFile(const LibNetFirmwareInfo* request, char** image, uint32_t* length,
                                      LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  log = LogOrSilent(log);
  if (request == nullptr || image == nullptr || length == nullptr) return LIBPKG_CANNOT_READ;
  // Both texts end inside their fields, whatever the caller filled in.
  char packagePath[sizeof request->dir];
  char wanted[sizeof request->fileName];
  std::snprintf(packagePath, sizeof packagePath, "%.*s", static_cast<int>(sizeof packagePath - 1), request->dir);
  std::snprintf(wanted, sizeof wanted, "%.*s", static_cast<int>(sizeof wanted - 1), request->fileName);
  log(3, "\n");
  log(3, "%s: package filename = %s\n", kName, packagePath);
  log(3, "%s: firmware filename = %s\n", kName, wanted);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(packagePath, "rb"), &std::fclose);
  if (!file) return LIBPKG_CANNOT_READ;
  return ReadPackage(file.get(), packagePath, wanted, image, length, progress, context, log);
}
