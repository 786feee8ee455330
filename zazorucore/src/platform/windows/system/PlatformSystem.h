#pragma once
// The machine as a whole: the process's rights, power-off and restart, the Windows version
// and the StorPort policy.
#include <cstdint>

#include "common/LogCallback.h"

namespace qel::zazorucore::Platform {

// The process token is a member of the built-in Administrators group.
bool IsAdministrator();
void Sleep(uint32_t milliseconds);
int Shutdown(LogCallback log);
int Reboot(LogCallback log);
// Enables SeShutdownPrivilege and asks Windows to shut down or restart: -47 when the
// privilege cannot be had, -24 when Windows refuses.
int CommonShutdownReboot(bool shutdown, LogCallback log);
bool IsWindows8OrLater();
bool IsHmbDisabledByPolicy(LogCallback log);
// The same question under the name the application uses.
bool GetHmbAllocationPolicy(LogCallback log);

}  // namespace qel::zazorucore::Platform
