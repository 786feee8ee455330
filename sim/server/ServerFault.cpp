#include "ServerFault.h"

#include <iterator>

namespace sim::server {
namespace {

struct FaultName {
  ServerFault fault;
  const char* name;
};

constexpr FaultName kNames[] = {
    {ServerFault::None, "none"},       {ServerFault::NotFound, "404"},
    {ServerFault::Forbidden, "403"},   {ServerFault::UntrustedCertificate, "untrusted"},
    {ServerFault::Refuse, "refuse"},   {ServerFault::UnknownHost, "unknown-host"},
    {ServerFault::Stall, "stall"},     {ServerFault::MalformedXml, "malformed-xml"},
    {ServerFault::Trickle, "trickle"},
};

}  // namespace

std::optional<ServerFault> ParseServerFault(const QString& name) {
  for (const FaultName& row : kNames)
    if (name == QLatin1String(row.name)) return row.fault;
  return std::nullopt;
}

QString ServerFaultName(ServerFault fault) {
  for (const FaultName& row : kNames)
    if (row.fault == fault) return QLatin1String(row.name);
  return QString();
}

}  // namespace sim::server
