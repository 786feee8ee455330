// The queries that do without WMI: version and status texts, boot mode, memory, host name.
#include <cstring>
#include <vector>

#include "HostLib.h"
#include "HostLog.h"
#include "windows.h"
#include "winsock2.h"

namespace hostlib {

std::string GetHostLibVersion() { return "3.2.3277"; }

const char* GetHostLibStatusText(int status) {
  switch (status) {
    case kSuccess: return "Success";
    case kWmiSetupFailed: return "Failed to get initialize Windows Management Instrumentation";
    case kStepFailed: return "Unspecified operation failed";
    default: return nullptr;
  }
}

int GetBIOSMode(bool& uefi, LogCallback) {
  // The query fails everywhere; only legacy BIOS firmware answers "invalid function".
  GetFirmwareEnvironmentVariableA("", "{00000000-0000-0000-0000-000000000000}", nullptr, 0);
  uefi = GetLastError() != ERROR_INVALID_FUNCTION;
  return kSuccess;
}

int GetHostMemory(uint64_t& bytes, LogCallback log) {
  ULONGLONG kibibytes = 0;
  if (GetPhysicallyInstalledSystemMemory(&kibibytes)) {
    bytes = kibibytes << 10;
    return kSuccess;
  }
  Log(log, kLogDebug, "GetPhysicallyInstalledSystemMemory failed, lasterr %u\n", static_cast<unsigned>(GetLastError()));
  MEMORYSTATUSEX status;
  std::memset(&status, 0, sizeof status);
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status)) {
    bytes = status.ullTotalPhys;
    return kSuccess;
  }
  Log(log, kLogError, "Getting host memory failed, lasterr %u\n", static_cast<unsigned>(GetLastError()));
  bytes = 0;
  return kStepFailed;
}

int GetHostName(std::string& name, LogCallback log) {
  WSADATA data;
  const int started = WSAStartup(MAKEWORD(2, 2), &data);
  if (started != 0) {
    Log(log, kLogError, "WSAStartup failed with error: %d\n", started);
    return kStepFailed;
  }
  if (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 2) {
    Log(log, kLogError, "Could not find a usable version of Winsock.dll\n");
    WSACleanup();
    return kStepFailed;
  }
  std::vector<char> buffer(1024, '\0');
  if (gethostname(buffer.data(), 1023) != 0) {
    Log(log, kLogError, " could not get hostname in network info...error code: %d\n", WSAGetLastError());
    WSACleanup();
    return kStepFailed;
  }
  name = buffer.data();
  WSACleanup();
  return kSuccess;
}

}  // namespace hostlib
