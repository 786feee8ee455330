#pragma once
// The local HTTPS update server on 127.0.0.1. It answers the client's firmware, software,
// website and listing queries and serves static files from a content folder (UpdateCatalogue),
// records every request and fails on request in each way a real server fails (ServerFault).
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <atomic>
#include <mutex>
#include <vector>

#include "HttpMessage.h"
#include "ServerFault.h"
#include "UpdateCatalogue.h"

class QSslSocket;

namespace sim::server {

struct UpdateServerConfig {
  QString root;              // content folder with catalogue.json
  QString certificates;      // folder made by make-certificates.sh; empty: the build's own
  QString prefix = QStringLiteral("/ssd/download/fwupdate");  // every path lies below it
  quint16 port = 0;          // 0: a free port
  QString recordFile;        // when set, one JSON line per request is appended
  ServerFault fault = ServerFault::None;
  // Makes the boot-media files the content folder lacks (BootMediaContent).
  bool generateBootMedia = false;
};

struct RecordedRequest {
  QString path;   // as sent, prefix included
  QString query;  // as sent (percent-encoded)
  QString userAgent;
};

class UpdateServer : public QTcpServer {
  Q_OBJECT

 public:
  explicit UpdateServer(UpdateServerConfig config, QObject* parent = nullptr);

  // Listens on 127.0.0.1; false when the port is taken or the certificates are missing.
  bool start();
  quint16 port() const { return port_; }
  // What the client takes as its server: "127.0.0.1:<port><prefix>".
  QString clientServer() const;

  // Call on the server's thread.
  void setFault(ServerFault fault);
  ServerFault fault() const { return fault_.load(); }
  // Any thread.
  std::vector<RecordedRequest> requests() const;
  void clearRequests();

  // The folder of the build's certificates; the client must trust its ca.pem.
  static QString BuiltCertificateFolder();

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void serve(QSslSocket* socket, const HttpRequest& request);
  HttpAnswer answer(const HttpRequest& request) const;
  void record(const HttpRequest& request);

  UpdateServerConfig config_;
  UpdateCatalogue catalogue_;
  quint16 port_ = 0;
  std::atomic<ServerFault> fault_;
  QSslCertificate certificate_, untrustedCertificate_;
  QSslKey key_, untrustedKey_;
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace sim::server
