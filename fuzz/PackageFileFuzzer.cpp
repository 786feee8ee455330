// Firmware package files: the reader over every file, once as it comes and once with its
// directory and payloads enciphered as the writer does, so that the fuzzer reaches the
// entries and sizes behind the cipher.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "LibNet.h"
#include "package/PackageCipher.h"
#include "package/PackageEntry.h"
#include "package/PackageReader.h"

using namespace qel::libnet;

namespace {

// Formats every line, as the program's log would, and drops it.
void FormattingLog(int, const char* format, ...) {
  char text[2048];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
}

void Read(std::string bytes, const char* wanted) {
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (file == nullptr) return;
  char* image = nullptr;
  uint32_t length = 0;
  ReadPackage(file, "fuzz.pkg", wanted, &image, &length, [](void*, float) { return 0; }, nullptr, FormattingLog);
  std::fclose(file);
  if (image && length) (void)*(volatile char*)&image[length - 1];  // the whole image must be readable
  std::free(image);
}

// The plain layout enciphered: each whole entry of the directory, then the payload area.
std::string Encipher(std::string plain, std::string* lastName) {
  if (plain.size() < 4) return plain;
  const uint64_t directory = LoadLe32(reinterpret_cast<const uint8_t*>(plain.data()));
  size_t at = 4;
  for (; at + kPackageEntrySize <= plain.size() && at - 4 + kPackageEntrySize <= directory; at += kPackageEntrySize) {
    auto* record = reinterpret_cast<uint8_t*>(plain.data() + at);
    *lastName = ParseEntry(record).name;
    EncipherSegments(PackageKey(), PackageIv(), record, kPackageEntrySize, kPackageSegment);
  }
  EncipherSegments(PackageKey(), PackageIv(), reinterpret_cast<uint8_t*>(plain.data() + at), plain.size() - at,
                   kPackageSegment);
  return plain;
}

}  // namespace

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  int n = 0;
  for (const uint32_t size : {0u, 99u, 100u, 1000u, 4096u}) {
    std::string image(size, '\0');
    for (uint32_t i = 0; i < size; ++i) image[i] = static_cast<char>(i);
    const std::string path = (dir / ("written" + std::to_string(n++) + ".pkg")).string();
    LibPkg_writeFirmwareFile("fw", image.data(), size, path.c_str());
  }
  // A plain layout of two entries, for the enciphering half.
  std::string plain(4 + 2 * kPackageEntrySize + 512, '\0');
  StoreLe32(reinterpret_cast<uint8_t*>(plain.data()), 2 * kPackageEntrySize);
  for (int i = 0; i < 2; ++i) {
    PackageEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "entry%d", i);
    entry.offset = 256u * i;
    entry.storedSize = 256;
    entry.plainSize = 200;
    FormatEntry(entry, reinterpret_cast<uint8_t*>(plain.data() + 4 + i * kPackageEntrySize));
  }
  std::ofstream(dir / "plain.bin", std::ios::binary).write(plain.data(), static_cast<std::streamsize>(plain.size()));
}
}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Read(bytes, "fw");
  std::string lastName;
  const std::string enciphered = Encipher(bytes, &lastName);
  Read(enciphered, lastName.c_str());
  return 0;
}
