// Signed update files through the whole check the program makes after the chunk walk: the
// one certificate, its chain to the trusted root (the build's test authority here), its
// uses, the signature over the payload and the carried name. Whatever the bytes, the check
// answers without a fault; what it passes is the file's own payload with a plain name, and
// a file it refuses leaves the caller's name and payload as they were.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QString>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "SignedFiles.h"
#include "app/ErrorCategories.h"
#include "update/SignatureChecks.h"
#include "update/SignedBlob.h"
#include "update/SignedBlobFormat.h"

using namespace qel::trestan;

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  const std::string payload = "MZ the installer's bytes";
  // Each seed with the check's answer, so that the seeds are known to reach every step of it.
  const struct {
    const char* name;
    const char* fileName;
    const char* signer;
    int answer;  // 0, 36 "Invalid file" or 38 "failed security checks"
  } files[] = {
      {"good", "DriveSteward-9.0-setup.exe", "signer", 0},
      {"server-certificate", "setup.exe", "server", 38},
      {"other-authority", "setup.exe", "untrusted-server", 38},
      {"root-signed", "setup.exe", "ca", 38},
      {"path-name", "..\\setup.exe", "signer", 36},
  };
  const auto answer = [](const std::vector<uint8_t>& file) {
    return checkDownloadedBlob(reinterpret_cast<const char*>(file.data()), int(file.size()), nullptr, nullptr).code;
  };
  for (const auto& f : files) {
    const std::vector<uint8_t> file = SignedFile(payload, f.fileName, f.signer);
    if (file.empty() || answer(file) != f.answer) std::abort();
    WriteSeed(dir, f.name, file);
  }
  // The good file with its payload changed, and with a second certificate.
  std::vector<uint8_t> tampered = SignedFile(payload, "setup.exe", "signer");
  const auto at = std::search(tampered.begin(), tampered.end(), payload.begin(), payload.end());
  if (at == tampered.end()) std::abort();
  *at ^= 1;
  // A signature that does not verify is refused with OpenSSL's own error of the check.
  const ErrorCondition refused =
      checkDownloadedBlob(reinterpret_cast<const char*>(tampered.data()), int(tampered.size()), nullptr, nullptr);
  if (refused.category != &OpenSslCategory() || refused.code == 0) std::abort();
  WriteSeed(dir, "tampered", tampered);
  std::vector<uint8_t> twice = SignedFile(payload, "setup.exe", "signer");
  const std::vector<uint8_t> other = SignedFile(payload, "setup.exe", "server");
  const std::string tag = "CERT";
  const auto cert = std::search(other.begin(), other.end(), tag.begin(), tag.end());
  twice.insert(twice.end(), cert, other.end());
  if (answer(twice) != 36) std::abort();
  WriteSeed(dir, "two-certificates", twice);
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QString name = QStringLiteral("untouched");
  std::vector<uint8_t> payload{0x5a};
  const ErrorCondition checked = checkDownloadedBlob(reinterpret_cast<const char*>(data), int(size), &name, &payload);
  if (!checked.succeeded()) {
    if (name != QLatin1String("untouched") || payload != std::vector<uint8_t>{0x5a}) std::abort();
    return 0;
  }
  QelSignedBlobParser parser(data, uint32_t(size));
  if (!parser.parse().succeeded() || parser.version() != 1 || parser.certificateCount() != 1) std::abort();
  if (payload != std::vector<uint8_t>(parser.data(), parser.data() + parser.dataSize())) std::abort();
  if (!IsPlainFileName(name.toStdString())) std::abort();
  return 0;
}
