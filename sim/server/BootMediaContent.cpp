#include "BootMediaContent.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <memory>

namespace sim::server {

namespace {

void Chunk(QByteArray& out, const char tag[4], const QByteArray& data) {
  out.append(tag, 4);
  char length[4];
  qToLittleEndian(static_cast<quint32>(data.size()), length);
  out.append(length, 4);
  out += data;
  if (data.size() % 2) out.append('\0');
}

std::optional<QByteArray> Signed(const QByteArray& payload, const QByteArray& fileName, const QString& folder) {
  QFile p12File(folder + QStringLiteral("/signer.p12"));
  if (!p12File.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray p12Bytes = p12File.readAll();
  const unsigned char* in = reinterpret_cast<const unsigned char*>(p12Bytes.constData());
  std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &in, long(p12Bytes.size())), PKCS12_free);
  EVP_PKEY* rawKey = nullptr;
  X509* rawCert = nullptr;
  // The test signer's password, as make-certificates.sh sets it.
  if (!p12 || !PKCS12_parse(p12.get(), "signer", &rawKey, &rawCert, nullptr)) return std::nullopt;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(rawKey, EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(rawCert, X509_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t length = 0;
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(payload.constData()),
                     size_t(payload.size())) != 1)
    return std::nullopt;
  QByteArray signature(qsizetype(length), '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(payload.constData()), size_t(payload.size())) != 1)
    return std::nullopt;
  signature.resize(qsizetype(length));
  unsigned char* der = nullptr;
  const int derLength = i2d_X509(cert.get(), &der);
  if (derLength <= 0) return std::nullopt;
  const QByteArray certificate(reinterpret_cast<const char*>(der), derLength);
  OPENSSL_free(der);
  QByteArray out("QELB");
  char version[4];
  qToLittleEndian(quint32{1}, version);
  Chunk(out, "VERS", QByteArray(version, 4));
  Chunk(out, "FNME", fileName + '\0');
  Chunk(out, "DATA", payload);
  Chunk(out, "SIGN", signature);
  Chunk(out, "CERT", certificate);
  return out;
}

QByteArray Image(int size, const QByteArray& label) {
  QByteArray image = "SIMVOL1\n{\"label\": \"" + label +
                     "\", \"fileSystem\": \"FAT32\", \"folders\": [\"_support_packages_\", \"boot\"]}";
  image.append('\0');
  quint32 x = 0x5EED;
  while (image.size() < size) {
    x = x * 1103515245u + 12345u;
    image.append(char(x >> 16));
  }
  return image;
}

}  // namespace

std::optional<QByteArray> GeneratedBootMediaFile(const QString& relativePath, const QString& certificateFolder) {
  if (relativePath == QLatin1String("bootmedia/021/bootable_drelk.dd.signed"))
    return Signed(Image(1 << 20, "DRELKBOOT"), "bootable_drelk.dd", certificateFolder);
  static const QRegularExpression part(QStringLiteral(
      "^software/release/tools/[A-Za-z0-9]+/[0-9A-Za-z.]+/(Bootable_[A-Za-z0-9]+_v[0-9A-Za-z.]+\\.dmg)\\.00([1-9])\\.signed$"));
  const auto match = part.match(relativePath);
  if (!match.hasMatch()) return std::nullopt;
  const int i = match.captured(2).toInt();
  const QByteArray piece = i == 1 ? Image(256 * 1024, "STEWARDBOOT") : Image(128 * 1024 + i, "X").mid(64);
  return Signed(piece, match.captured(1).toUtf8() + ".00" + QByteArray::number(i), certificateFolder);
}

}  // namespace sim::server
