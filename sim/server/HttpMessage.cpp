#include "HttpMessage.h"

#include <QList>

namespace sim::server {
namespace {

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    default: return "Error";
  }
}

}  // namespace

HttpAnswer HttpAnswer::Status(int status) {
  HttpAnswer answer;
  answer.status = status;
  answer.contentType = "text/plain";
  answer.body = QByteArray::number(status) + ' ' + ReasonOf(status) + '\n';
  return answer;
}

HttpAnswer HttpAnswer::Xml(QByteArray body) {
  HttpAnswer answer;
  answer.contentType = "text/xml; charset=utf-8";
  answer.body = std::move(body);
  return answer;
}

QByteArray HttpAnswer::Head() const {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) + "\r\n";
  head += "Content-Type: " + contentType + "\r\n";
  head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
  head += "Connection: close\r\n\r\n";
  return head;
}

std::optional<HttpRequest> ParseHttpRequest(const QByteArray& head) {
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  if (first.size() != 3 || !first[2].startsWith("HTTP/1.")) return std::nullopt;
  HttpRequest request;
  request.method = first[0];
  const QByteArray target = first[1];
  const qsizetype mark = target.indexOf('?');
  request.path = mark < 0 ? target : target.left(mark);
  request.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
  if (!request.path.startsWith('/')) return std::nullopt;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent") request.userAgent = line.mid(colon + 1).trimmed();
  }
  return request;
}

}  // namespace sim::server
