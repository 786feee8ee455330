#include "update/NetQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>

#include "app/LibraryLogCallbacks.h"
#include "app/LogStream.h"
#include "app/Progress.h"
#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "os/OSUtils.h"
#include "transport/LocalServer.h"

namespace qel::trestan {
namespace {

constexpr const char* kDefaultServer = "update.drivesteward.example/ssd/download/fwupdate";

// The library's progress to the caller's; the caller's wish to stop goes back with it.
int ForwardProgress(void* context, float percent) {
  return context && static_cast<Progress*>(context)->update(percent) ? 1 : 0;
}

LibnetProxy ProxyRecord(const QString& protocol, const QString& server, const QString& port) {
  LibnetProxy proxy{};
  const QByteArray text = (protocol + QStringLiteral("://") + server + QLatin1Char(':') + port).toUtf8();
  std::memcpy(proxy.text, text.constData(), std::min<size_t>(static_cast<size_t>(text.size()), sizeof proxy.text - 1));
  return proxy;
}

}  // namespace

NetQt& NetQt::instance() {
  static NetQt netQt;
  return netQt;
}

NetQt::NetQt() {
  LibNet_init();
  LibPkg_init();
  setDefaultServer();
  const QByteArray prefix = (QStringLiteral("drivesteward/") + QCoreApplication::applicationVersion() +
                             QStringLiteral(" zeduruz/") + QString::fromStdString(zazorucore::GetLibraryVersion()))
                                .toUtf8();
  LibNet_setOption(libnetLogCallback, LIBNET_OPT_USER_AGENT_PREFIX, prefix.constData());
}

NetQt::~NetQt() {
  LibPkg_cleanup();
  LibNet_cleanup();
}

int NetQt::setDefaultServer() {
  const QByteArray local = QByteArray::fromStdString(libnet::LocalUpdateServer());
  return setServer(local.isEmpty() ? QString::fromLatin1(kDefaultServer) : QString::fromUtf8(local));
}

int NetQt::setServer(const QString& server) {
  const int result = LibNet_setOption(libnetLogCallback, LIBNET_OPT_SERVER, server.toUtf8().constData());
  if (result == LIBNET_OK) m_server = server;
  return result;
}

int NetQt::setLanguage(const QString& locale) {
  const int result = LibNet_setOption(libnetLogCallback, LIBNET_OPT_LANGUAGE, locale.toUtf8().constData());
  if (result == LIBNET_OK) m_language = locale;
  return result;
}

void NetQt::setProxy(const QString& protocol, const QString& server, const QString& port) {
  m_proxy = ProxyRecord(protocol, server, port);
}

void NetQt::clearProxy() { m_proxy = LibnetProxy{}; }

int NetQt::queryWith(const LibnetProxy& proxy, FirmwareSpecifier& specifier, Progress* progress) {
  // The query works on a copy: pages reading the shared record meanwhile see the old
  // question or the whole answer, never a half-written one.
  LibNetFirmwareInfoX record = specifier.snapshot();
  const int result = LibNet_getLatestFirmwareInfoX(&record, &proxy, ForwardProgress, progress, libnetLogCallback);
  if (result == LIBNET_OK) specifier.assign(record);
  return result;
}

int NetQt::queryLatestFirmware(FirmwareSpecifier& specifier, Progress* progress) {
  specifier.setSecondText("latest");
  return queryWith(m_proxy, specifier, progress);
}

int NetQt::queryFirmware(FirmwareSpecifier& specifier, Progress* progress) { return queryWith(m_proxy, specifier, progress); }

int NetQt::queryFirmwareFor(const QString& protocol, const QString& server, const QString& port,
                            FirmwareSpecifier& specifier, Progress* progress) {
  return queryWith(ProxyRecord(protocol, server, port), specifier, progress);
}

int NetQt::querySoftwareWith(SoftwareSpecifier& specifier, Progress* progress) {
  LibNetSoftwareInfoX record = specifier.snapshot();
  const int result = LibNet_getSoftwareInfoX(&record, &m_proxy, ForwardProgress, progress, libnetLogCallback);
  if (result == LIBNET_OK) specifier.assign(record);
  return result;
}

int NetQt::queryLatestTools(SoftwareSpecifier& specifier, Progress* progress) {
  specifier.setSecondText("latest");
  return querySoftwareWith(specifier, progress);
}

int NetQt::queryLatestDriver(SoftwareSpecifier& specifier, Progress* progress) {
  specifier.setSecondText("latest");
  return querySoftwareWith(specifier, progress);
}

int NetQt::querySoftware(SoftwareSpecifier& specifier, Progress* progress) { return querySoftwareWith(specifier, progress); }

int NetQt::getWebsiteAddress(const QString& word, QString& address) {
  return getWebsiteAddress(word.toUtf8().constData(), address);
}

int NetQt::getWebsiteAddress(const char* word, QString& address) {
  char buffer[LIBNET_WEBSITE_SIZE] = {};
  const int result = LibNet_getWebsiteAddr(&m_proxy, word, buffer, libnetLogCallback);
  address = result == LIBNET_OK ? QString::fromUtf8(buffer) : QString();
  return result;
}

int NetQt::lookupModel(const QString& model, QString& productCode, QString& category, bool* isEnterprise) {
  char productText[51] = {};
  char categoryText[51] = {};
  const int result = LibNet_lookupModel(model.toUtf8().constData(), categoryText, productText);
  productCode = QString::fromUtf8(productText);
  category = QString::fromUtf8(categoryText);
  if (isEnterprise) *isEnterprise = category == QLatin1String("enterprise");
  return result;
}

int NetQt::getFile(const QString& path, QByteArray& out, Progress* progress) {
  char* body = nullptr;
  int length = 0;
  const int result = LibNet_getFileOnServerByPath(path.toUtf8().constData(), &m_proxy, &body, &length,
                                                  ForwardProgress, progress, libnetLogCallback);
  LogStream(3) << "Got file " << path << " length " << length << "\n";
  if (result == LIBNET_OK && body) out = QByteArray(body, length);
  std::free(body);
  return result;
}

int NetQt::readLocalFile(const QString& path, QByteArray& out, Progress& progress, qint64 largest) {
  progress.update(0);
  if (path.isEmpty()) return 14;
  const QFileInfo info(path);
  if (!info.exists()) return 15;
  // Only a regular file of at most the largest size asked for is read: a pipe or a device
  // could block the read for ever or never end, and a larger file is not what was asked for.
  if (!info.isFile() || info.size() > largest) return 36;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 15;
  const qint64 size = file.size();
  if (file.isSequential() || size > largest) return 36;
  out.resize(size);
  qint64 done = 0;
  while (done < size) {
    const qint64 read = file.read(out.data() + done, size - done);
    // A file that ends before its size was reached would otherwise be read for ever.
    if (read <= 0) {
      out.clear();
      return 17;
    }
    done += read;
    progress.update(static_cast<float>(done) * 100.0f / static_cast<float>(size));
  }
  return 0;
}

int NetQt::getFileFromPackage(const Device& device, const QString& packagePath, QByteArray& out,
                              Progress* progress) {
  LibNetFirmwareInfo request{};
  const QByteArray name = device->firmwareFileName().toUtf8();
  const QByteArray package = packagePath.toUtf8();
  // The record holds 256 bytes of each: a longer text cut there would name another file.
  if (name.size() > 256 || package.size() > 256) {
    LogStream(1) << "Package file path or image name longer than 256 bytes, not read: " << packagePath << "\n";
    return 17;
  }
  std::memcpy(request.fileName, name.constData(), std::min<size_t>(static_cast<size_t>(name.size()), 256));
  std::memcpy(request.dir, package.constData(), std::min<size_t>(static_cast<size_t>(package.size()), 256));
  char* image = nullptr;
  uint32_t length = 0;
  const int result = LibPkg_getFirmwareFile(&request, &image, &length, ForwardProgress, progress, libnetLogCallback);
  if (image == nullptr) return 17;
  LogStream(3) << "Got local package file " << packagePath << " data "
               << QString::asprintf("%p", static_cast<const void*>(image)) << " length " << length << "\n";
  // A package that failed half way leaves a buffer that holds no image.
  if (result == LIBPKG_OK || result == LIBPKG_NOT_FOUND) out = QByteArray(image, static_cast<qsizetype>(length));
  std::free(image);
  return result;
}

int NetQt::writePackageFile(const Device& device, const QByteArray& image, const QString& path) {
  const QByteArray name = device->firmwareFileName().toUtf8();
  return LibPkg_writeFirmwareFile(name.constData(), image.constData(), static_cast<uint32_t>(image.size()),
                                  QFile::encodeName(path).constData());
}

}  // namespace qel::trestan
