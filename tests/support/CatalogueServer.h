#pragma once
// The local update server serving one catalogue, and the files put beside it, from a
// content folder of the test's own; while the object lives the update client asks it, and
// afterwards the default server again. Header only: the tests that use it link Core and
// the server library.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "update/NetQt.h"

namespace testing_support {

class CatalogueServer {
 public:
  explicit CatalogueServer(const QByteArray& catalogue) {
    if (!content.isValid()) return;
    QFile file(content.filePath(QStringLiteral("catalogue.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(catalogue) != catalogue.size()) return;
    file.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    if (!server->started()) return;
    serving = qel::trestan::NetQt::instance().setServer(server->clientServer()) == 0;
  }
  ~CatalogueServer() {
    if (serving) qel::trestan::NetQt::instance().setDefaultServer();
  }
  CatalogueServer(const CatalogueServer&) = delete;
  CatalogueServer& operator=(const CatalogueServer&) = delete;

  // The catalogue is served and the client asks this server.
  bool started() const { return serving; }

  // Serves bytes under a path of the content folder ("firmware/<dir>/<file>"); whether
  // they were written.
  bool put(const QString& path, const QByteArray& bytes) {
    const QString where = content.filePath(path);
    if (!QDir().mkpath(QFileInfo(where).path())) return false;
    QFile file(where);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
  }

 private:
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
  bool serving = false;
};

}  // namespace testing_support
