/*
 * Reads two machine-wide registry settings and the Windows version. Both settings go through
 * ReadMachineDword, and each caller turns the number into its own yes or no.
 */
#include "system/WindowsHelpersSystem.h"

#include "common/Status.h"
#include "windows.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

int ReadMachineDword(const char* key, const char* value, DWORD& out) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return STATUS_REGISTRY_FAILED;
  DWORD type = 0, data = 0, size = sizeof data;
  LONG result = RegQueryValueExA(h, value, nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size);
  RegCloseKey(h);
  // A value of another type or size counts as unreadable, and out keeps its old content.
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof data) return STATUS_REGISTRY_FAILED;
  out = data;
  return STATUS_SUCCESS;
}

}  // namespace

int IsTrimDisabledByOs(bool* disabled) {
  DWORD value = 0;
  int status = ReadMachineDword("System\\CurrentControlSet\\Control\\FileSystem", "DisableDeleteNotification", value);
  // On failure *disabled is left as the caller set it, whereas IsHmbDisabledByPolicy clears it
  // first.
  if (status == STATUS_SUCCESS) *disabled = value != 0;
  return status;
}

int IsHmbDisabledByPolicy(bool* disabled) {
  *disabled = false;
  DWORD value = 0;
  int status = ReadMachineDword("System\\CurrentControlSet\\Control\\StorPort", "HmbAllocationPolicy", value);
  if (status == STATUS_SUCCESS) *disabled = value == 0;
  return status;
}

int32_t GetWindowsVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return -1;
  // Version 6.1 becomes 0x60001, so plain integer comparison orders versions by major, then minor.
  return static_cast<int32_t>((info.dwMajorVersion << 16) | (info.dwMinorVersion & 0xFFFF));
}

bool IsWindows8OrLater(LogCallback log) {
  const int32_t version = GetWindowsVersion();
  if (version == -1) {
    log(LOG_LEVEL_ERROR, "Couldn't not determine if win8, assuming not\n");
    return false;
  }
  // Above 6.1 is the same test as at least 0x60002.
  return version > 0x60001;
}

}  // namespace qel::zazorucore::WindowsHelpers
