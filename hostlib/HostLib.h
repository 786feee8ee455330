#pragma once
// Facts about the computer: operating system, locales, BIOS and boot mode, board, processors,
// maker and model, memory, host name and network adapters, from WMI ("ROOT\CIMV2"),
// Winsock, the firmware-environment query and the locale functions.
//
// Every query fills a caller-owned record, reports through the caller's log callback
// (levels 0 error, 1 warning, 3 debug) and returns 0, -1 (WMI could not be set up) or -2 (a
// step failed). Queries keep no state and may run on any thread at the same time. A WMI
// query blocks its thread for as long as WMI takes to answer.
#include <cstdint>
#include <string>
#include <vector>

#include "HostRecords.h"

namespace hostlib {

// printf-style; may be null.
using LogCallback = void (*)(int level, const char* format, ...);

inline constexpr int kSuccess = 0;
inline constexpr int kWmiSetupFailed = -1;
inline constexpr int kStepFailed = -2;

std::string GetHostLibVersion();
// The text of a status, or null for a code that is none.
const char* GetHostLibStatusText(int status);

// Win32_OperatingSystem, then the user and system locale (filled also when WMI fails).
int GetOSInfo(OSInfo& info, LogCallback log);
// Every Win32_BIOS instance that is the primary BIOS; a later one overwrites an earlier one.
int GetBIOSInfo(BIOSInfo& info, LogCallback log);
// True for a UEFI boot firmware. Always 0.
int GetBIOSMode(bool& uefi, LogCallback log);
int GetMotherboardInfo(MotherboardInfo& info, LogCallback log);
// Appends one record per processor package, in enumeration order.
int GetProcessorInfo(std::vector<ProcessorInfo>& processors, LogCallback log);
int GetManufacturerInfo(ManufacturerInfo& info, LogCallback log);
// Installed memory in bytes, else the memory Windows can use.
int GetHostMemory(uint64_t& bytes, LogCallback log);
int GetHostName(std::string& name, LogCallback log);
// The host name, then one appended record per Win32_NetworkAdapterConfiguration instance.
int GetNetworkInfo(NetworkInfo& info, LogCallback log);

}  // namespace hostlib
