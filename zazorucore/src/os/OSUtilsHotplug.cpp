#include "os/OSUtils.h"
#include "hotplug/PlatformHotplug.h"

namespace qel::zazorucore::OSUtils {

int StartHotplugThread(LogCallback log) { return Platform::StartHotplugThread(log); }
int AddHotplugListener(HotplugListener* listener, LogCallback log) { return Platform::AddHotplugListener(listener, log); }
int RemoveHotplugListener(HotplugListener* listener) { return Platform::RemoveHotplugListener(listener); }

}  // namespace qel::zazorucore::OSUtils
