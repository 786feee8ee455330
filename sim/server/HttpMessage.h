#pragma once
// The little of HTTP/1.1 the update server needs: one GET request in, one answer out.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace sim::server {

struct HttpRequest {
  QByteArray method;
  QByteArray path;   // as sent, still percent-encoded
  QByteArray query;  // after "?", as sent
  QByteArray userAgent;
};

struct HttpAnswer {
  int status = 200;
  QByteArray contentType = "application/octet-stream";
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  static HttpAnswer Status(int status);
  static HttpAnswer Xml(QByteArray body);
  // Status line and headers, with the full Content-Length.
  QByteArray Head() const;
};

// The request in `head` (everything up to the blank line); nothing when it is not one.
std::optional<HttpRequest> ParseHttpRequest(const QByteArray& head);

}  // namespace sim::server
