#pragma once
#include <QString>

namespace qel::trestan {

// Whether an address the update server gave for a support or help page may be kept and
// later opened: an absolute https address with a host and no user part, written only in
// the characters an address may hold (no blanks, quotes, angle brackets or controls).
bool isAcceptableWebsiteAddress(const QString& address);

}  // namespace qel::trestan
