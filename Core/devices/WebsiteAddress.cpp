#include "devices/WebsiteAddress.h"

#include <QUrl>
#include <string_view>

namespace qel::trestan {

namespace {

// Unreserved, reserved and '%' (RFC 3986) but for the single quote, which would end a
// quoted attribute of the markup the address is put into; everything else must come
// percent-encoded.
bool isAddressCharacter(QChar c) {
  if (c.unicode() > 0x7e) return false;
  const char a = char(c.unicode());
  if ((a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&()*+,;=%").find(a) != std::string_view::npos;
}

}  // namespace

bool isAcceptableWebsiteAddress(const QString& address) {
  if (address.isEmpty() || address.size() > 2048) return false;
  for (QChar c : address) {
    if (!isAddressCharacter(c)) return false;
  }
  // The scheme and the authority as written, not as a lenient parser would repair them.
  if (!address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return false;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
  if (url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  return true;
}

}  // namespace qel::trestan
