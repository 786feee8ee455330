/*
 * Answers questions about the running process and Windows, and turns the machine off or restarts
 * it. Shutdown and Reboot differ only in the flag they pass to CommonShutdownReboot, which enables
 * the privilege on the process token before it calls ExitWindowsEx. The version and policy
 * questions go to WindowsHelpers, and a failed read there becomes false here.
 */
#include "system/PlatformSystem.h"

#include "system/DeviceHandle.h"
#include "common/Status.h"
#include "system/WindowsHelpersSystem.h"
#include "windows.h"

namespace qel::zazorucore::Platform {

// The group's SID is built by hand and has to be released with FreeSid. An administrator's process
// that runs unelevated gets false, since its filtered token holds the group for denial only.
bool IsAdministrator() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                &administrators))
    return false;
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

// The leading :: picks the Windows function; without it this function would call itself.
void Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

int Shutdown(LogCallback log) { return CommonShutdownReboot(true, log); }
int Reboot(LogCallback log) { return CommonShutdownReboot(false, log); }

int CommonShutdownReboot(bool shutdown, LogCallback log) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    log(LOG_LEVEL_ERROR, "Platform::CommonShutdownReboot: OpenProcessToken failed;  GetLastError = %d\n", GetLastError());
    return STATUS_INSUFFICIENT_PRIVILEGES;
  }
  WindowsHandleT guard(nullptr, token);
  TOKEN_PRIVILEGES privileges{};
  if (!LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
    log(LOG_LEVEL_ERROR, "Platform::CommonShutdownReboot: LookupPrivilegeValue failed;  GetLastError = %d\n",
        GetLastError());
    return STATUS_INSUFFICIENT_PRIVILEGES;
  }
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // A token without the privilege is answered TRUE (ERROR_NOT_ALL_ASSIGNED); ExitWindowsEx then refuses.
  if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) {
    log(LOG_LEVEL_ERROR, "Platform::CommonShutdownReboot: AdjustTokenPrivileges failed;  GetLastError = %d\n",
        GetLastError());
    return STATUS_INSUFFICIENT_PRIVILEGES;
  }
  // TRUE means only that Windows has started the shutdown, so the caller goes on running for a
  // while after STATUS_SUCCESS.
  if (!ExitWindowsEx(shutdown ? EWX_SHUTDOWN : EWX_REBOOT,
                     SHTDN_REASON_FLAG_PLANNED | SHTDN_REASON_MAJOR_HARDWARE | SHTDN_REASON_MINOR_UPGRADE)) {
    log(LOG_LEVEL_ERROR, "Platform::CommonShutdownReboot: ExitWindowsEx failed;  GetLastError = %d\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

// A failed read gives -1, which as a signed value lies below 0x60002 and so answers false.
bool IsWindows8OrLater() { return WindowsHelpers::GetWindowsVersion() >= 0x60002; }

bool IsHmbDisabledByPolicy(LogCallback) {
  bool disabled = false;
  return WindowsHelpers::IsHmbDisabledByPolicy(&disabled) == STATUS_SUCCESS && disabled;
}

bool GetHmbAllocationPolicy(LogCallback log) { return IsHmbDisabledByPolicy(log); }

}  // namespace qel::zazorucore::Platform
