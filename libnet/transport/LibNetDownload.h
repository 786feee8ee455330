#pragma once
// The download entry points behind LibNet_getFile, for the operations of the library.
#include <QByteArray>
#include <QUrl>
#include <string>

#include "LibNet.h"
#include "transport/ProxyRecord.h"
#include "transport/ReplyCollector.h"

namespace qel::libnet {

// One GET with the given User-Agent; the reply holds the body and the network error.
ReplyCollector libnetDownload(LibNetLogCallback log, LibNetProgressCallback progress, void* context, const QUrl& url,
                              const QByteArray& userAgent, const ProxySetting& proxy);
// The same without a User-Agent of the library's own.
ReplyCollector libnetDownloadWithProgress(LibNetLogCallback log, LibNetProgressCallback progress, void* context,
                                          const QUrl& url, const ProxySetting& proxy);
// "<prefix>libnet-<build number>", at most 255 characters.
std::string UserAgent();

}  // namespace qel::libnet
