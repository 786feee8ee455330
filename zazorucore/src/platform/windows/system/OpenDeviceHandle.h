#pragma once
#include "common/LogCallback.h"
#include "windows.h"

namespace qel::zazorucore {

// Opens a device for commands (read and write, shared read and write). On failure logs
// "Failed to open %s, nterr:0x%x\n" at level 1 and returns INVALID_HANDLE_VALUE.
HANDLE OpenDeviceHandle(const char* path, LogCallback log);

}  // namespace qel::zazorucore
