#pragma once
// Windows settings the device layer asks for: delete notifications, the host-memory-buffer
// policy of StorPort and the Windows version.
#include <cstdint>

#include "common/LogCallback.h"

namespace qel::zazorucore::WindowsHelpers {

// "DisableDeleteNotification" of the file system; -36 when it cannot be read as a DWORD.
int IsTrimDisabledByOs(bool* disabled);
// "HmbAllocationPolicy" of StorPort is 0; -36 when it cannot be read as a DWORD.
int IsHmbDisabledByPolicy(bool* disabled);
// (major << 16) | minor, or -1 when Windows does not say.
int32_t GetWindowsVersion();
bool IsWindows8OrLater(LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
