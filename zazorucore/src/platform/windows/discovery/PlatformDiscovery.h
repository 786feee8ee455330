#pragma once
#include <memory>

#include "discovery/PlatformSpecificDiscoveryContext.h"

namespace qel::zazorucore::Platform {

// A cursor standing on the machine's first drive; `out` stays empty when the device sets
// cannot be read (the reason is logged).
void CreateDiscoveryContext(std::shared_ptr<PlatformSpecificDiscoveryContext>& out, LogCallback log);

}  // namespace qel::zazorucore::Platform
