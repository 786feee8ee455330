#pragma once
// One HTTPS GET on the calling thread: a private event loop runs until the reply has
// finished, ended by an error, or gone quiet for longer than the idle time-out. A caller's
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

  LibNetLogCallback log_;
  LibNetProgressCallback progress_;
  void* context_;
  qel::libnet::ProxySetting proxy_;
  int idleTimeoutMs_ = 15000;
  // The last percentage reported, asked again while no data comes so that a stop is heard.
  float lastPercent_ = 0.0f;
  qel::libnet::ReplyCollector collector_;
};
