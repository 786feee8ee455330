#include "LocalServer.h"

#include <cstdlib>

namespace qel::libnet {

namespace {
std::string Variable(const char* name) {
  if (!LocalUpdateServerAllowed()) return {};
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
}  // namespace

bool LocalUpdateServerAllowed() {
#ifdef TRESTAN_LOCAL_UPDATE_SERVER
  return true;
#else
  return false;
#endif
}

std::string LocalUpdateServer() { return Variable("TRESTAN_UPDATE_SERVER"); }

std::string LocalTrustedRoots() { return Variable("TRESTAN_TRUSTED_ROOTS"); }

}  // namespace qel::libnet
