#include "update/NetQt.h"

#include <atomic>

namespace qel::trestan {

namespace {
std::atomic<NetQt*> replacement{nullptr};
}  // namespace

NetQt& NetQt::instance() {
  static NetQt builtIn;
  NetQt* current = replacement.load();
  return current ? *current : builtIn;
}

NetQt* NetQt::replaceInstance(NetQt* next) { return replacement.exchange(next); }

int NetQt::lookupModel(const QString&, QString&, QString&, bool* isEnterprise) {
  if (isEnterprise) *isEnterprise = false;
  return kNotInitialised;
}

int NetQt::queryLatestFirmware(FirmwareSpecifier& spec, Progress*) {
  spec.setVersion("latest");
  return kNotInitialised;
}

int NetQt::getWebsiteAddress(const char*, QString&) { return kNotInitialised; }

}  // namespace qel::trestan
