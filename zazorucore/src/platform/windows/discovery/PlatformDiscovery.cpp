#include "discovery/PlatformDiscovery.h"

#include <exception>

#include "discovery/WindowsDiscoveryContext.h"

namespace qel::zazorucore::Platform {

void CreateDiscoveryContext(std::shared_ptr<PlatformSpecificDiscoveryContext>& out, LogCallback log) {
  out.reset();
  try {
    out = std::make_shared<WindowsDiscoveryContext>(log);
  } catch (const std::exception& e) {
    // The text is the system's, not a format: it may hold a '%'.
    log(LOG_LEVEL_ERROR, "%s", e.what());
    out.reset();
  }
}

}  // namespace qel::zazorucore::Platform
