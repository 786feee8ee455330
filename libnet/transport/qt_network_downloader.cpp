#include "transport/qt_network_downloader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "transport/LocalServer.h"

namespace {

QNetworkProxy ProxyOf(const qel::libnet::ProxySetting& setting) {
  using Kind = qel::libnet::ProxySetting::Kind;
  if (setting.kind == Kind::None) return QNetworkProxy(QNetworkProxy::DefaultProxy);
  const auto type = setting.kind == Kind::Http ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
  return QNetworkProxy(type, QString::fromStdString(setting.host), static_cast<quint16>(setting.port));
}

}  // namespace

qt_network_downloader::qt_network_downloader(LibNetLogCallback log, LibNetProgressCallback progress, void* context)
    : log_(log), progress_(progress), context_(context) {}

bool qt_network_downloader::report(float percent) {
  if (progress_ == nullptr || collector_.cancelled()) return collector_.cancelled();
  lastPercent_ = percent;
  if (progress_(context_, percent) == 0) return false;
  log_(1, "download cancelled\n");
  collector_.SetCancelled();
  return true;
}

qint64 qt_network_downloader::transferLimitMs(qint64 bytes) const {
  // A body is at most INT_MAX bytes: the product cannot overflow.
  return transferBaseMs_ + std::max<qint64>(bytes, 0) * 1000 / minRate_;
}

void qt_network_downloader::progress(qlonglong ist, qlonglong max) {
  if (report(qel::libnet::ProgressPercent(ist, max))) {
    if (auto* reply = qobject_cast<QNetworkReply*>(sender())) reply->abort();
  }
}

void qt_network_downloader::error(QNetworkReply::NetworkError code) { collector_.SetError(code); }

void qt_network_downloader::download(const QUrl& url, const QByteArray& userAgent) {
  try {
    run(url, userAgent);
  } catch (const std::exception& exception) {
    log_(0, "network exception %s", exception.what());
    collector_.ClearBody();
    collector_.SetError(qel::libnet::kUnknownNetworkError);
  } catch (...) {
    log_(0, "Unexpected network exception");
    collector_.ClearBody();
    collector_.SetError(qel::libnet::kUnknownNetworkError);
  }
}

void qt_network_downloader::run(const QUrl& url, const QByteArray& userAgent) {
  QNetworkAccessManager manager(this);
  manager.setProxy(ProxyOf(proxy_));
  QNetworkRequest request(url);
  if (!userAgent.isEmpty()) request.setRawHeader("User-Agent", userAgent);
  // Extra trusted authorities (a PEM file) beside the platform's own, for machines whose
  // update server is a local one with a certificate of its own authority.
  const QByteArray roots = QByteArray::fromStdString(qel::libnet::LocalTrustedRoots());
  if (!roots.isEmpty()) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QString::fromLocal8Bit(roots), QSsl::Pem);
    request.setSslConfiguration(configuration);
  }

  QNetworkReply* reply = manager.get(request);
  if (reply == nullptr) {
    log_(0, "network reply error\n");
    // No reply is a failed transfer, never an empty success.
    collector_.SetError(qel::libnet::kUnknownNetworkError);
    return;
  }
  QEventLoop loop;
  QTimer idle;
  idle.setSingleShot(true);
  idle.setInterval(idleTimeoutMs_);
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  connect(reply, &QNetworkReply::downloadProgress, this, &qt_network_downloader::progress);
  connect(reply, &QNetworkReply::errorOccurred, this, &qt_network_downloader::error);
  connect(reply, &QNetworkReply::downloadProgress, &idle, qOverload<>(&QTimer::start));
  connect(reply, &QNetworkReply::readyRead, &loop, [this, reply] {
    const QByteArray chunk = reply->readAll();
    if (collector_.cancelled()) return;
    if (!collector_.Append(chunk.constData(), static_cast<size_t>(chunk.size()))) {
      reply->abort();
      return;
    }
    // Qt spaces out its own progress signals; each arrival is reported here as well, so
    // that a caller can stop a transfer as soon as data comes in.
    const qlonglong expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (report(qel::libnet::ProgressPercent(static_cast<long long>(collector_.body().size()), expected)))
      reply->abort();
  });
  connect(&idle, &QTimer::timeout, &loop, [this, reply] {
    collector_.SetTimedOut();
    reply->abort();
  });
  // The idle limit alone lets a server that trickles a byte now and then hold a transfer
  // for ever: the whole transfer has a limit too, suited to the file's size.
  QElapsedTimer age;
  age.start();
  const auto pastItsTime = [this, reply, &age] {
    const qlonglong expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const qint64 size = expected > 0 ? expected : static_cast<qint64>(collector_.body().size());
    const qint64 limit = transferLimitMs(size);
    if (age.elapsed() <= limit) return false;
    log_(0, "download took longer than its limit of %lld ms for %lld bytes\n", static_cast<long long>(limit),
         static_cast<long long>(size));
    collector_.SetTooLong();
    return true;
  };
  // A server that has gone quiet sends nothing to report with: the stop is asked for
  // meanwhile as well, so that it does not wait for the idle time-out.
  QTimer stopPoll;
  stopPoll.setInterval(kStopPollMs);
  connect(&stopPoll, &QTimer::timeout, &loop, [this, reply, &pastItsTime] {
    if (reply->isFinished()) return;
    if (report(lastPercent_) || pastItsTime()) reply->abort();
  });
  idle.start();
  stopPoll.start();
  // A caller that stops at once is never connected.
  if (report(0.0f)) {
    reply->abort();
    return;
  }
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (reply->isOpen() && !collector_.cancelled()) {
    const QByteArray rest = reply->readAll();
    collector_.Append(rest.constData(), static_cast<size_t>(rest.size()));
  }
}
