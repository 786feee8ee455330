#pragma once
// The application's door to the update-client library: initialises it once, sets the
// server, User-Agent and language, keeps the proxy record and offers the operations with
// Qt types and the application's progress. Callable from any thread once constructed.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "LibNet.h"
#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

class Progress;

class NetQt : public QObject {
  Q_OBJECT

 public:
  static NetQt& instance();

  // The built-in server, or the one TRESTAN_UPDATE_SERVER names (a local update server).
  int setDefaultServer();
  int setServer(const QString& server);
  int setLanguage(const QString& locale);
  const QString& server() const { return m_server; }
  const LibnetProxy& options() const { return m_proxy; }

  // Each returns the library's result code; on failure the specifier keeps its question.
  int queryLatestFirmware(FirmwareSpecifier& spec, Progress* progress);
  int queryFirmware(FirmwareSpecifier& spec, Progress* progress);
  int queryFirmwareFor(const QString& protocol, const QString& server, const QString& port, FirmwareSpecifier& spec,
                       Progress* progress);
  // Empty address on failure.
  int getWebsiteAddress(const char* word, QString& address);
  void lookupModel(const QString& model, QString& productCode, QString& category, bool* isEnterprise);
  int getFile(const QString& path, QByteArray& out, Progress* progress);
  // 0, 14 empty path, 15 cannot open, 17 read failed or ended early.
  int readLocalFile(const QString& path, QByteArray& out, Progress& progress);

 public slots:
  void setProxy(const QString& protocol, const QString& server, const QString& port);
  void clearProxy();

 private:
  NetQt();
  ~NetQt() override;
  int queryWith(const LibnetProxy& proxy, FirmwareSpecifier& spec, Progress* progress);

  QString m_server;
  QString m_language;
  LibnetProxy m_proxy{};
};

}  // namespace qel::trestan
