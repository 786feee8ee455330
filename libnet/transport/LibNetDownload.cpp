// LibNet_getFile and the two download entry points over qt_network_downloader.
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "LibNetState.h"
#include "transport/LibNetDownload.h"
#include "transport/qt_network_downloader.h"

namespace qel::libnet {
namespace {

ReplyCollector Download(LibNetLogCallback log, LibNetProgressCallback progress, void* context, const QUrl& url,
                        const QByteArray& userAgent, const ProxySetting& proxy) {
  qt_network_downloader downloader(LogOrSilent(log), progress, context);
  downloader.setProxy(proxy);
  const LibNetState* state = State();
  const int seconds = state && state->idleTimeoutSeconds > 0 ? state->idleTimeoutSeconds : 15;
  downloader.setIdleTimeout(std::min(seconds, 24 * 3600) * 1000);
  if (state) downloader.setTransferLimit(qint64{state->transferTimeSeconds} * 1000, state->minTransferRate);
  downloader.download(url, userAgent);
  return std::move(downloader.reply());
}

}  // namespace

ReplyCollector libnetDownload(LibNetLogCallback log, LibNetProgressCallback progress, void* context, const QUrl& url,
                              const QByteArray& userAgent, const ProxySetting& proxy) {
  return Download(log, progress, context, url, userAgent, proxy);
}

ReplyCollector libnetDownloadWithProgress(LibNetLogCallback log, LibNetProgressCallback progress, void* context,
                                          const QUrl& url, const ProxySetting& proxy) {
  return Download(log, progress, context, url, QByteArray(), proxy);
}

std::string UserAgent() {
  const LibNetState* state = State();
  char text[256];
  std::snprintf(text, sizeof text, "%slibnet-%s", state && state->userAgentPrefix ? state->userAgentPrefix : "",
                LibNet_version());
  return text;
}

}  // namespace qel::libnet

using namespace qel::libnet;

extern "C" int LibNet_getFile(const char* url, const LibnetProxy* proxy, char** body, int* length,
                              LibNetProgressCallback progress, void* context, LibNetLogCallback log) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (url == nullptr || body == nullptr || length == nullptr) return LIBNET_BAD_ARGUMENT;
  log = LogOrSilent(log);
  const std::optional<ProxySetting> proxySetting = ParseProxyRecord(proxy);
  if (!proxySetting) {
    // A proxy the user set and the client cannot use must not be bypassed silently.
    log(0, "network error: %d\n", LIBNET_BAD_ARGUMENT);
    return LIBNET_BAD_ARGUMENT;
  }
  const std::string userAgent = UserAgent();
  log(2, "generated User-Agent: %s\n", userAgent.c_str());

  ReplyCollector reply = libnetDownload(log, progress, context, QUrl(QString::fromUtf8(url), QUrl::TolerantMode),
                                        QByteArray::fromStdString(userAgent), *proxySetting);
  log(3, "%s: response code = %d\n", "LibNet_getFile", reply.networkError());
  int result = reply.result();
  // Through a proxy, the only host this side looks up is the proxy's own.
  if (result == LIBNET_HOST_NOT_FOUND && proxySetting->kind != ProxySetting::Kind::None)
    result = LIBNET_PROXY_NOT_RESOLVED;
  *body = reply.TakeBuffer(length);
  if (*body == nullptr) {
    *length = 0;
    log(0, "network error: %d\n", LIBNET_NO_MEMORY);
    return LIBNET_NO_MEMORY;
  }
  // Bodies are firmware images and installers as often as text: only the start is logged.
  log(3, "%s response [%d] %s\n", "LibNet_getFile", *length, reply.Excerpt().c_str());
  if (result != LIBNET_OK) log(0, "network error: %d\n", result);
  return result;
}
