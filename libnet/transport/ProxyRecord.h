#pragma once
// The proxy record callers hand to every transfer ("protocol://server:port"), read into its
// parts. The transport goes through the proxy it names.
#include <optional>
#include <string>

#include "LibNet.h"

namespace qel::libnet {

struct ProxySetting {
  enum class Kind { None, Http, Socks5 } kind = Kind::None;
  std::string host;
  int port = 0;
};

// The proxy of the record (Kind::None for a null or empty record); nothing when the record
// is malformed or names a protocol the transport cannot use.
std::optional<ProxySetting> ParseProxyRecord(const LibnetProxy* record);

}  // namespace qel::libnet
