#include "HotplugDeviceSource.h"

namespace qel::zazorucore {

// INTERIM until the storage device factory is merged: no source.
std::shared_ptr<HotplugDeviceSource> FactoryHotplugDeviceSource() { return nullptr; }

}  // namespace qel::zazorucore
