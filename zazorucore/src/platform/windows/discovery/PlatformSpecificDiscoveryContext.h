#pragma once
#include <memory>

#include "paths/DevicePath.h"

namespace qel::zazorucore {

// A cursor over the drives of the machine: it stands on one device, builds its path, and
// steps on to the next that qualifies. It only moves forward.
class PlatformSpecificDiscoveryContext {
 public:
  virtual int GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) = 0;
  virtual PlatformSpecificDiscoveryContext& operator++() = 0;
  virtual bool IsValid() = 0;
  virtual void Dump(LogCallback log) = 0;
  virtual ~PlatformSpecificDiscoveryContext() = default;
};

}  // namespace qel::zazorucore
