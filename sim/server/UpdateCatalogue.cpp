#include "UpdateCatalogue.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamWriter>

#include "package/CipherKeys.h"

namespace sim::server {
namespace {

QString Value(const QUrlQuery& query, const char* key) {
  return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// One element per field that the entry holds, in the order given.
QByteArray XmlOf(const char* root, const QJsonObject& entry, std::initializer_list<const char*> fields) {
  QByteArray text;
  QXmlStreamWriter writer(&text);
  writer.writeStartDocument();
  writer.writeStartElement(QLatin1String(root));
  for (const char* field : fields) {
    const QJsonValue value = entry.value(QLatin1String(field));
    if (value.isUndefined()) continue;
    writer.writeTextElement(QLatin1String(field), value.isString() ? value.toString() : value.toVariant().toString());
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return text;
}

// AES-128-CBC under the listing key, one chain, with a fresh vector in front. The text is
// filled up to whole blocks with zero bytes after its last line, which the client ignores.
QByteArray Encipher(QByteArray plain) {
  plain.append(QByteArray((16 - plain.size() % 16) % 16, '\0'));
  QByteArray out(16 + plain.size(), '\0');
  auto* iv = reinterpret_cast<unsigned char*>(out.data());
  if (RAND_bytes(iv, 16) != 1) return QByteArray();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int produced = 0;
  const bool ok = context && EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr,
                                                qel::libnet::kDefaultListingKey.data(), iv) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
                  EVP_EncryptUpdate(context, iv + 16, &produced, reinterpret_cast<const unsigned char*>(plain.constData()),
                                    static_cast<int>(plain.size())) == 1;
  EVP_CIPHER_CTX_free(context);
  return ok ? out : QByteArray();
}

}  // namespace

UpdateCatalogue::UpdateCatalogue(const QString& root) : root_(root) {
  QFile file(root_.filePath(QStringLiteral("catalogue.json")));
  if (file.open(QIODevice::ReadOnly)) catalogue_ = QJsonDocument::fromJson(file.readAll()).object();
}

HttpAnswer UpdateCatalogue::Firmware(const QUrlQuery& query) const {
  const QJsonObject firmware = catalogue_.value(QStringLiteral("firmware")).toObject();
  QJsonArray releases = firmware.value(Value(query, "n")).toArray();
  if (releases.isEmpty()) releases = firmware.value(Value(query, "m")).toArray();
  const QString dir = Value(query, "d");
  if (releases.isEmpty() || dir.isEmpty()) return HttpAnswer::Status(404);
  QJsonObject release;
  if (dir == QLatin1String("latest")) {
    release = releases.last().toObject();
  } else {
    for (const QJsonValue& candidate : releases)
      if (candidate.toObject().value(QStringLiteral("dir")).toString() == dir) release = candidate.toObject();
  }
  if (release.isEmpty()) return HttpAnswer::Status(404);
  return HttpAnswer::Xml(XmlOf("fw", release, {"ver", "dir", "release_notes", "category", "is_d", "is_i"}));
}

HttpAnswer UpdateCatalogue::Software(const QUrlQuery& query) const {
  if (query.hasQueryItem(QStringLiteral("w"))) {
    const QJsonValue address = catalogue_.value(QStringLiteral("websites")).toObject().value(Value(query, "w"));
    if (!address.isString()) return HttpAnswer::Status(404);
    QJsonObject entry;
    entry.insert(QStringLiteral("website"), address);
    return HttpAnswer::Xml(XmlOf("software", entry, {"website"}));
  }
  const QJsonObject item = catalogue_.value(QStringLiteral("software")).toObject().value(Value(query, "n")).toObject();
  if (item.isEmpty()) return HttpAnswer::Status(404);
  return HttpAnswer::Xml(
      XmlOf("software", item, {"ver", "dir", "filename", "invocation", "release_notes", "category"}));
}

QByteArray UpdateCatalogue::ListingText(const QString& folder) const {
  // A listing the catalogue gives for the folder stands for a store whose names a local
  // file system could not hold (longer than 255 bytes, say).
  const QJsonValue given = catalogue_.value(QStringLiteral("listings")).toObject().value(folder);
  if (given.isArray()) {
    QByteArray text;
    for (const QJsonValue& line : given.toArray()) text += line.toString().toUtf8() + '\n';
    return text;
  }
  const QString path = Inside(QStringLiteral("firmware/") + folder);
  if (path.isEmpty() || !QFileInfo(path).isDir()) return QByteArray();
  QByteArray text;
  const QFileInfoList entries =
      QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) text += (entry.isDir() ? 'd' : '-') + entry.fileName().toUtf8() + '\n';
  return text;
}

HttpAnswer UpdateCatalogue::Listing(const QUrlQuery& query) const {
  const QString path = Inside(QStringLiteral("firmware/") + Value(query, "d"));
  const bool given = catalogue_.value(QStringLiteral("listings")).toObject().contains(Value(query, "d"));
  if (!given && (path.isEmpty() || !QFileInfo(path).isDir())) return HttpAnswer::Status(404);
  HttpAnswer answer;
  answer.body = Encipher(ListingText(Value(query, "d")));
  return answer;
}

HttpAnswer UpdateCatalogue::File(const QString& relativePath) const {
  const QString path = Inside(relativePath);
  QFile file(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return HttpAnswer::Status(404);
  HttpAnswer answer;
  answer.body = file.readAll();
  return answer;
}

QString UpdateCatalogue::Inside(const QString& relativePath) const {
  const QString root = root_.canonicalPath();
  const QString path = QFileInfo(root_.filePath(relativePath)).canonicalFilePath();
  if (root.isEmpty() || path.isEmpty() || !(path == root || path.startsWith(root + QLatin1Char('/')))) return QString();
  return path;
}

}  // namespace sim::server
