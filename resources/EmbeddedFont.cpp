#include "EmbeddedFont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace qel::trestan {

const unsigned char* embeddedFontResource();  // EmbeddedFontData.cpp

const char* const kEmbeddedFontPath = ":/other/NotoSansCJKsc-Regular.ttf";

QStringList registerEmbeddedFont() {
  static const QStringList families = [] {
    if (const unsigned char* data = embeddedFontResource()) QResource::registerResource(data);
    const QString path = QString::fromLatin1(kEmbeddedFontPath);
    const QResource resource(path);
    if (!resource.isValid()) return QStringList();
    // The font is stored uncompressed: Qt reads it in place, from the program's own data,
    // instead of holding a second copy of it in memory.
    const int id = resource.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())))
                       : QFontDatabase::addApplicationFont(path);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  }();
  return families;
}

}  // namespace qel::trestan
