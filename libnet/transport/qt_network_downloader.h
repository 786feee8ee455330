#pragma once
// One HTTPS GET on the calling thread: a private event loop runs until the reply has
// finished, ended by an error, gone quiet for longer than the idle time-out, or run past its
// whole time limit (a base time plus what the file's size needs at a least rate). A caller's
// stop is heard with every piece of data and, while none comes, every kStopPollMs.
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include "LibNet.h"
#include "transport/ProxyRecord.h"
#include "transport/ReplyCollector.h"

// Named as the meta-object the client has always shown in its logs.
class qt_network_downloader : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStopPollMs = 200;

  qt_network_downloader(LibNetLogCallback log, LibNetProgressCallback progress, void* context);

  void setProxy(const qel::libnet::ProxySetting& proxy) { proxy_ = proxy; }
  void setIdleTimeout(int milliseconds) { idleTimeoutMs_ = milliseconds; }
  // The whole transfer may take baseMs plus one second for every bytesPerSecond of its size.
  void setTransferLimit(qint64 baseMs, qint64 bytesPerSecond) {
    transferBaseMs_ = baseMs;
    minRate_ = bytesPerSecond > 0 ? bytesPerSecond : 1;
  }

  // The transfer; an empty User-Agent sends none of ours. The body and the network error
  // are in reply() afterwards.
  void download(const QUrl& url, const QByteArray& userAgent);
  qel::libnet::ReplyCollector& reply() { return collector_; }

 public slots:
  void progress(qlonglong ist, qlonglong max);
  void error(QNetworkReply::NetworkError code);

 private:
  void run(const QUrl& url, const QByteArray& userAgent);
  // Reports the progress; true when the caller asks to stop.
  bool report(float percent);
  // The whole transfer's limit for a file of `bytes` (what arrived, while the size is unknown).
  qint64 transferLimitMs(qint64 bytes) const;

  LibNetLogCallback log_;
  LibNetProgressCallback progress_;
  void* context_;
  qel::libnet::ProxySetting proxy_;
  int idleTimeoutMs_ = 15000;
  qint64 transferBaseMs_ = 120000;
  qint64 minRate_ = 4096;
  // The last percentage reported, asked again while no data comes so that a stop is heard.
  float lastPercent_ = 0.0f;
  qel::libnet::ReplyCollector collector_;
};
