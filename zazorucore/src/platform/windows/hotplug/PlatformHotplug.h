#pragma once
// The process's one hotplug thread, made on demand.
#include <memory>

#include "hotplug/HotplugDeviceSource.h"
#include "hotplug/HotplugListener.h"
#include "common/LogCallback.h"

namespace qel::zazorucore::Platform {

// Creates the thread when there is none and starts it; a second start throws
// std::runtime_error. Returns 0.
int StartHotplugThread(LogCallback log);
// 0 when added, -1 when registered already; creates the thread (unstarted) when needed.
int AddHotplugListener(HotplugListener* listener, LogCallback log);
// -7 when there is no thread, else 0. Removing the last listener stops and destroys the
// thread (one stuck in a drive is let go, and the next listener gets a new thread); once
// this returns the listener gets no further calls. -48 (STATUS_DRIVE_IN_USE) when a call
// to the listener was still under way after a bounded wait: it gets no new calls, but the
// caller must keep it alive until that call has returned.
int RemoveHotplugListener(HotplugListener* listener);

}  // namespace qel::zazorucore::Platform
