#include "UpdateServer.h"

#include "BootMediaContent.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>

namespace sim::server {
namespace {

constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool LoadPair(const QString& folder, const QString& name, QSslCertificate& certificate, QSslKey& key) {
  certificate = QSslCertificate(ReadFile(folder + QLatin1Char('/') + name + QStringLiteral(".pem")), QSsl::Pem);
  key = QSslKey(ReadFile(folder + QLatin1Char('/') + name + QStringLiteral(".key")), QSsl::Ec, QSsl::Pem);
  return !certificate.isNull() && !key.isNull();
}

}  // namespace

UpdateServer::UpdateServer(UpdateServerConfig config, QObject* parent)
    : QTcpServer(parent), config_(std::move(config)), catalogue_(config_.root), fault_(config_.fault) {
  if (config_.certificates.isEmpty()) config_.certificates = BuiltCertificateFolder();
}

QString UpdateServer::BuiltCertificateFolder() { return QStringLiteral(SIM_SERVER_CERTIFICATES); }

bool UpdateServer::start() {
  if (!LoadPair(config_.certificates, QStringLiteral("server"), certificate_, key_) ||
      !LoadPair(config_.certificates, QStringLiteral("untrusted-server"), untrustedCertificate_, untrustedKey_))
    return false;
  if (!listen(QHostAddress::LocalHost, config_.port)) return false;
  port_ = serverPort();
  if (fault_ == ServerFault::Refuse) close();
  return true;
}

QString UpdateServer::clientServer() const {
  return QStringLiteral("127.0.0.1:%1%2").arg(port_).arg(config_.prefix);
}

void UpdateServer::setFault(ServerFault fault) {
  fault_ = fault;
  if (fault == ServerFault::Refuse)
    close();
  else if (!isListening())
    listen(QHostAddress::LocalHost, port_);
}

std::vector<RecordedRequest> UpdateServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void UpdateServer::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void UpdateServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  const bool untrusted = fault_ == ServerFault::UntrustedCertificate;
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(untrusted ? untrustedCertificate_ : certificate_);
  configuration.setPrivateKey(untrusted ? untrustedKey_ : key_);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  socket->setSslConfiguration(configuration);
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->disconnectFromHost(); });
  connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
    if (socket->property("answered").toBool()) return;
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 && head.size() <= kMaxHead) {
      socket->setProperty("head", head);
      return;
    }
    socket->setProperty("answered", true);
    const std::optional<HttpRequest> request = end < 0 ? std::nullopt : ParseHttpRequest(head.left(end));
    if (!request) {
      const HttpAnswer bad = HttpAnswer::Status(400);
      socket->write(bad.Head() + bad.body);
      socket->disconnectFromHost();
      return;
    }
    serve(socket, *request);
  });
  // Idle connections of a client that went away are not kept for ever.
  QTimer::singleShot(120000, socket, [socket] { socket->abort(); });
  socket->startServerEncryption();
}

void UpdateServer::serve(QSslSocket* socket, const HttpRequest& request) {
  record(request);
  const HttpAnswer reply = answer(request);
  if (fault_ == ServerFault::Stall) {
    // The head and half of the body, then silence until the client gives up.
    socket->write(reply.Head() + reply.body.left(reply.body.size() / 2));
    return;
  }
  if (fault_ == ServerFault::Trickle) {
    // The head at once, then the body a byte at a time, steadily, to its end.
    socket->write(reply.Head());
    auto* pace = new QTimer(socket);
    pace->setInterval(kTrickleIntervalMs);
    connect(pace, &QTimer::timeout, socket, [socket, pace, body = reply.body, sent = qsizetype{0}]() mutable {
      if (sent < body.size()) socket->write(body.constData() + sent++, 1);
      if (sent < body.size()) return;
      pace->stop();
      socket->disconnectFromHost();
    });
    pace->start();
    return;
  }
  socket->write(reply.Head() + reply.body);
  socket->disconnectFromHost();
}

HttpAnswer UpdateServer::answer(const HttpRequest& request) const {
  switch (fault_.load()) {
    case ServerFault::NotFound: return HttpAnswer::Status(404);
    case ServerFault::Forbidden: return HttpAnswer::Status(403);
    case ServerFault::UnknownHost: {
      HttpAnswer moved = HttpAnswer::Status(302);
      QByteArray target = "https://update-server.invalid:" + QByteArray::number(port_) + request.path;
      if (!request.query.isEmpty()) target += '?' + request.query;
      moved.headers.append({"Location", target});
      return moved;
    }
    default: break;
  }
  if (request.method != "GET") return HttpAnswer::Status(405);
  const QString path = QUrl::fromPercentEncoding(request.path);
  const QString prefix = config_.prefix + QLatin1Char('/');
  if (!path.startsWith(prefix)) return HttpAnswer::Status(404);
  const QString relative = path.mid(prefix.size());
  const QUrlQuery query(QString::fromLatin1(request.query));
  const bool malformed = fault_ == ServerFault::MalformedXml;
  if (relative == QLatin1String("firmware/van.php"))
    return malformed ? HttpAnswer::Xml("<?xml version=\"1.0\"?><fw><ver>1.0</ver><dir>latest</fw")
                     : catalogue_.Firmware(query);
  if (relative == QLatin1String("software/palv.php"))
    return malformed ? HttpAnswer::Xml("<?xml version=\"1.0\"?><software><ver>1.0<dir></software>")
                     : catalogue_.Software(query);
  if (relative == QLatin1String("firmware/flood.php")) return catalogue_.Listing(query);
  HttpAnswer file = catalogue_.File(relative);
  if (file.status == 404 && config_.generateBootMedia) {
    const QString folder = config_.certificates.isEmpty() ? BuiltCertificateFolder() : config_.certificates;
    if (auto generated = GeneratedBootMediaFile(relative, folder)) {
      HttpAnswer answer;
      answer.body = *generated;
      return answer;
    }
  }
  return file;
}

void UpdateServer::record(const HttpRequest& request) {
  RecordedRequest entry{QString::fromLatin1(request.path), QString::fromLatin1(request.query),
                        QString::fromUtf8(request.userAgent)};
  if (!config_.recordFile.isEmpty()) {
    QFile file(config_.recordFile);
    if (file.open(QIODevice::Append)) {
      const QJsonObject line{{QStringLiteral("path"), entry.path},
                             {QStringLiteral("query"), entry.query},
                             {QStringLiteral("userAgent"), entry.userAgent}};
      file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    }
  }
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(entry));
}

}  // namespace sim::server
