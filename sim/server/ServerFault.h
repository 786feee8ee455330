#pragma once
// The ways in which the local update server can be told to fail.
#include <QString>
#include <optional>

namespace sim::server {

enum class ServerFault {
  None,
  NotFound,              // every request answers 404
  Forbidden,             // every request answers 403
  UntrustedCertificate,  // a certificate of an authority the client does not know
  Refuse,                // the port stops listening: connections are refused
  UnknownHost,           // every request is redirected to a host name that does not resolve
  Stall,                 // the answer starts and then nothing more comes
  MalformedXml,          // the query replies are not well-formed XML
  Trickle,               // the answer comes one byte every kTrickleIntervalMs: never idle, never done soon
};

// The pace of a trickling answer: well within any idle limit.
inline constexpr int kTrickleIntervalMs = 100;

// "none", "404", "403", "untrusted", "refuse", "unknown-host", "stall", "malformed-xml",
// "trickle".
std::optional<ServerFault> ParseServerFault(const QString& name);
QString ServerFaultName(ServerFault fault);

}  // namespace sim::server
