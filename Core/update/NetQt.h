#pragma once
// The application's door to the update-client library: initialises it once, sets the
// server, User-Agent and language, keeps the proxy record and offers the operations with
// Qt types and the application's progress. Callable from any thread once constructed.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "LibNet.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class Device;
class Progress;

class NetQt : public QObject {
  Q_OBJECT

 public:
  static NetQt& instance();

  // The built-in server, or the one TRESTAN_UPDATE_SERVER names (a local update server) in a
  // build that allows it (TRESTAN_LOCAL_UPDATE_SERVER).
  int setDefaultServer();
  int setServer(const QString& server);
  int setLanguage(const QString& locale);
  // The language the library last accepted; empty until then.
  const QString& language() const { return m_language; }
  const QString& server() const { return m_server; }
  const LibnetProxy& options() const { return m_proxy; }

  // Each returns the library's result code; on failure the specifier keeps its question.
  // A progress that asks to stop cancels the transfer (LIBNET_CANCELLED).
  int queryLatestFirmware(FirmwareSpecifier& specifier, Progress* progress);
  int queryFirmware(FirmwareSpecifier& specifier, Progress* progress);
  int queryFirmwareFor(const QString& protocol, const QString& server, const QString& port, FirmwareSpecifier& specifier,
                       Progress* progress);
  // The tools (this program's installer) and a driver: dir becomes "latest" first.
  int queryLatestTools(SoftwareSpecifier& specifier, Progress* progress);
  int queryLatestDriver(SoftwareSpecifier& specifier, Progress* progress);
  int querySoftware(SoftwareSpecifier& specifier, Progress* progress);
  // The address the server gives for a query word ("support", the help word); empty on
  // failure.
  int getWebsiteAddress(const QString& word, QString& address);
  int getWebsiteAddress(const char* word, QString& address);
  // Empty texts and not enterprise when no model row matches.
  int lookupModel(const QString& model, QString& productCode, QString& category, bool* isEnterprise);
  int getFile(const QString& path, QByteArray& out, Progress* progress);
  // The whole of a regular file of at most `largest` bytes: 0, 14 empty path, 15 cannot
  // open, 17 read failed or ended early, 36 not a regular file or larger than `largest`.
  int readLocalFile(const QString& path, QByteArray& out, Progress& progress, qint64 largest);
  // The drive's image (named by its firmware file name) out of a package file: the package
  // code (0, or 3 for an image under 100 bytes), 17 when no image came out.
  int getFileFromPackage(const Device& device, const QString& packagePath, QByteArray& out, Progress* progress);
  // A package of one image named after the drive's firmware file name: 0, -1, -2, -3.
  int writePackageFile(const Device& device, const QByteArray& image, const QString& path);

 public slots:
  void setProxy(const QString& protocol, const QString& server, const QString& port);
  void clearProxy();

 private:
  NetQt();
  ~NetQt() override;
  int queryWith(const LibnetProxy& proxy, FirmwareSpecifier& specifier, Progress* progress);
  int querySoftwareWith(SoftwareSpecifier& specifier, Progress* progress);

  QString m_server;
  QString m_language;
  LibnetProxy m_proxy{};
};

}  // namespace qel::trestan
