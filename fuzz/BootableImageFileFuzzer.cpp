// The kept bootable image as the bootable-image item reads it before a byte reaches a stick:
// the container of nine signed parts, each through the whole signature check (the build's
// test authority is the trusted root here). Whatever the file holds, the reader answers
// without a fault, with all nine checked payloads or with none.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "SignedFiles.h"
#include "boot/BootableImageFile.h"

using namespace qel::trestan;

namespace {

QByteArray Bytes(const std::vector<uint8_t>& v) {
  return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& file) {
  fuzzing::WriteSeed(dir, name, std::vector<uint8_t>(file.begin(), file.end()));
}

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  QList<QByteArray> parts;
  for (int i = 1; i <= BootableImageFile::kPartCount; ++i) {
    const std::vector<uint8_t> part =
        SignedFile("part " + std::to_string(i) + " of the image", ("Bootable.dmg.00" + std::to_string(i)).c_str(), "signer");
    if (part.empty()) std::abort();
    parts << Bytes(part);
  }
  // The whole image passes, so the seeds reach every part's check.
  std::vector<std::vector<uint8_t>> payloads;
  if (!BootableImageFile::verify(BootableImageFile::compose(parts), payloads).succeeded()) std::abort();
  Seed(dir, "whole", BootableImageFile::compose(parts));
  Seed(dir, "eight-parts", BootableImageFile::compose(parts.mid(0, 8)));
  QList<QByteArray> foreign = parts;
  foreign[4] = Bytes(SignedFile("part 5 of the image", "Bootable.dmg.005", "untrusted-server"));
  Seed(dir, "a-part-of-another-signer", BootableImageFile::compose(foreign));
  Seed(dir, "trailing-bytes", BootableImageFile::compose(parts) + "more");
  // Eight good parts, then the ninth cut short.
  QByteArray cut = BootableImageFile::compose(parts);
  cut.chop(10);
  Seed(dir, "last-part-cut-short", cut);
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::vector<uint8_t>> payloads{{1, 2, 3}};
  const ErrorCondition e =
      BootableImageFile::verify(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), payloads);
  if (e.succeeded()) {
    if (payloads.size() != size_t(BootableImageFile::kPartCount)) std::abort();
    for (const auto& p : payloads)
      if (p.empty()) std::abort();
  } else if (!payloads.empty()) {
    std::abort();
  }
  return 0;
}
