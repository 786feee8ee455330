/*
 * Packs signed image parts into one container and turns such a container back into checked
 * payloads. Writing and reading share one little-endian length format, so a change on one side
 * needs the same change on the other. Reading moves a single offset through the bytes and hands
 * out payloads only when each part passed its check and nothing is left over.
 */
#include "boot/BootableImageFile.h"

#include <QtEndian>

#include "app/ErrorCategories.h"
#include "update/SignatureChecks.h"

namespace qel::trestan {

namespace BootableImageFile {

namespace {
constexpr char kMagic[] = "QELBIMG1";

void appendU32(QByteArray& out, uint32_t v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// The offset moves on only after a successful read, and a field cut off by the end of the data is
// refused before its bytes are touched.
bool readU32(const QByteArray& in, qsizetype& at, uint32_t& v) {
  if (at < 0 || in.size() - at < 4) return false;
  v = qFromLittleEndian<uint32_t>(in.constData() + at);
  at += 4;
  return true;
}
}  // namespace

// Nine parts of 100 bytes give 12 + 9 * 104 = 948 bytes. The count is not checked here; verify
// accepts only kPartCount.
QByteArray compose(const QList<QByteArray>& signedParts) {
  QByteArray out(kMagic, 8);
  appendU32(out, static_cast<uint32_t>(signedParts.size()));
  for (const QByteArray& part : signedParts) {
    appendU32(out, static_cast<uint32_t>(part.size()));
    out += part;
  }
  return out;
}

ErrorCondition verify(const QByteArray& file, std::vector<std::vector<uint8_t>>& payloads) {
  payloads.clear();
  if (file.size() < 12 || !file.startsWith(QByteArray(kMagic, 8))) return ErrorCondition(36, TrestanCategory());
  qsizetype at = 8;
  uint32_t count = 0;
  if (!readU32(file, at, count) || count != kPartCount) return ErrorCondition(36, TrestanCategory());
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    if (!readU32(file, at, length) || length == 0 || file.size() - at < qsizetype(length)) {
      payloads.clear();
      return ErrorCondition(36, TrestanCategory());
    }
    std::vector<uint8_t> payload;
    const ErrorCondition check = checkDownloadedBlob(file.constData() + at, static_cast<int>(length), nullptr, &payload);
    if (!check.succeeded() || payload.empty()) {
      payloads.clear();
      return ErrorCondition(38, TrestanCategory());
    }
    payloads.push_back(std::move(payload));
    at += length;
  }
  if (at != file.size()) {
    payloads.clear();
    return ErrorCondition(36, TrestanCategory());
  }
  return noError();
}

QString partPath(const QString& c, const QString& v, int part) {
  return QStringLiteral("software/release/tools/VEDRIX") + c + QLatin1Char('/') + v + QStringLiteral("/Bootable_") + c +
         QStringLiteral("_v") + v + QStringLiteral(".dmg.00") + QString::number(part) + QStringLiteral(".signed");
}

}  // namespace BootableImageFile

}  // namespace qel::trestan
