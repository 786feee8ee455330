#pragma once
// The host facts of a machine: its "host" section.
//   "host": {
//     "hostName": "DESKTOP-1",
//     "firmware": "uefi" | "legacy",                 (absent: uefi)
//     "locale": {"user":   {"name", "displayName", "ansiCodePage"},
//                "system": {"name", "displayName", "ansiCodePage", "oemCodePage"}},
//     "memory": {"installedKiB": n, "totalPhysicalBytes": n},
//     "wmi": {"ROOT\\CIMV2": {"Win32_Processor": [{"Name": "...", "NumberOfCores": 8}, ...]}},
//     "wmiDelayMs": {"Win32_Processor": 1500}        (a slow answer, for tests)
//   }
// WMI names (namespaces, classes, properties) compare without regard to case, as WMI's do.
// A property value is a string, a whole number of 32 bits, a boolean, null (a property
// without a value) or a list of strings or numbers.
#include <cstdint>
#include <optional>
#include <string>

#include "Machine.h"

namespace sim {

// The fault of a machine's "host" section, or "" when it is sound (or absent).
std::string ValidateHost(const Json& machine);

struct HostLocale {
  std::string name;
  std::string displayName;
  uint32_t ansiCodePage = 0;
  uint32_t oemCodePage = 0;
};

// Empty when the machine names no host.
std::optional<std::string> HostName(Machine& machine);
bool HostFirmwareIsUefi(Machine& machine);
// The user's or the system's default locale; a machine without one is an English (United
// States) one.
HostLocale HostUserLocale(Machine& machine);
HostLocale HostSystemLocale(Machine& machine);
std::optional<uint64_t> HostInstalledMemoryKiB(Machine& machine);
std::optional<uint64_t> HostTotalPhysicalMemory(Machine& machine);

// "ROOT\CIMV2" is there on every machine; other namespaces only when the machine holds them.
bool HostWmiNamespaceExists(Machine& machine, const std::string& wmiNamespace);
// The instances of a class (a JSON list of objects), or empty when the namespace has no
// such class.
std::optional<Json> HostWmiInstances(Machine& machine, const std::string& wmiNamespace, const std::string& className);
// How long the first answer about the class takes, in milliseconds.
uint32_t HostWmiDelayMs(Machine& machine, const std::string& className);

// Case-insensitive lookup of a member of a JSON object; null when absent.
const Json* FindWmiName(const Json& object, const std::string& name);

}  // namespace sim
