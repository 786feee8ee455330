#include "transport/ProxyRecord.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace qel::libnet {

std::optional<ProxySetting> ParseProxyRecord(const LibnetProxy* record) {
  ProxySetting setting;
  if (record == nullptr) return setting;
  const std::string_view text(record->text, strnlen(record->text, sizeof record->text));
  if (text.empty()) return setting;

  const size_t scheme = text.find("://");
  if (scheme == std::string_view::npos) return std::nullopt;
  const std::string_view protocol = text.substr(0, scheme);
  if (protocol == "http" || protocol == "https")
    setting.kind = ProxySetting::Kind::Http;
  else if (protocol == "socks5")
    setting.kind = ProxySetting::Kind::Socks5;
  else
    return std::nullopt;

  const std::string_view rest = text.substr(scheme + 3);
  const size_t colon = rest.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  setting.host = std::string(rest.substr(0, colon));
  const std::string_view port = rest.substr(colon + 1);
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), setting.port);
  if (error != std::errc() || end != port.data() + port.size() || setting.port < 1 || setting.port > 65535)
    return std::nullopt;
  return setting;
}

}  // namespace qel::libnet
