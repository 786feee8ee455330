#pragma once
// Machines with host data for the host-information tests: a desktop's "host" section that a
// test changes before the machine is made, and a log callback that keeps what it was told.
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Machine.h"
#include "TestMachine.h"

namespace host_testing {

using sim::Json;

inline Json DesktopHost() {
  return Json::parse(R"json({
    "hostName": "BENCH-PC",
    "firmware": "uefi",
    "locale": {"user": {"name": "en-US", "displayName": "English (United States)", "ansiCodePage": 1252},
               "system": {"name": "en-US", "displayName": "English (United States)", "ansiCodePage": 1252,
                          "oemCodePage": 437}},
    "memory": {"installedKiB": 16777216, "totalPhysicalBytes": 17034117120},
    "wmi": {"ROOT\\CIMV2": {
      "Win32_OperatingSystem": [{"Caption": "Microsoft Windows 10 Pro", "CSDVersion": null,
                                 "Name": "Microsoft Windows 10 Pro|C:\\WINDOWS|\\Device\\Harddisk0\\Partition3",
                                 "OSArchitecture": "64-bit", "OSProductSuite": 256, "Version": "10.0.19045"}],
      "Win32_BIOS": [{"PrimaryBIOS": true, "Manufacturer": "Cardinal Firmware Inc.", "Version": "CARDNL - 1072009",
                      "ReleaseDate": "20230412000000.000000+000", "Description": "2803", "SMBIOSPresent": true,
                      "SMBIOSMajorVersion": 3, "SMBIOSMinorVersion": 4, "SMBIOSBIOSVersion": "2803"}],
      "Win32_BaseBoard": [{"Manufacturer": "Tallis Boards Ltd.", "Product": "TB Z690-P", "SlotLayout": null,
                           "Status": "OK"}],
      "Win32_ComputerSystem": [{"Manufacturer": "Tallis", "Model": "Workstation 7"}],
      "Win32_Processor": [{"AddressWidth": 64, "Architecture": 9, "Description": "Intel64 Family 6 Model 151 Stepping 2",
                           "Family": 198, "Name": "Twelve-core processor", "Manufacturer": "GenuineIntel",
                           "NumberOfCores": 12, "NumberOfLogicalProcessors": 20, "SocketDesignation": "LGA1700",
                           "UpgradeMethod": 1}],
      "Win32_NetworkAdapterConfiguration": [
        {"DNSDomain": "home.lan", "DNSHostName": "BENCH-PC", "IPAddress": ["192.168.1.23", "fe80::1"]},
        {"DNSDomain": null, "DNSHostName": null, "IPAddress": null}]
    }}
  })json");
}

// The classes of the desktop's ROOT\CIMV2.
inline Json& Classes(Json& host) { return host["wmi"]["ROOT\\CIMV2"]; }

inline std::string MachineText(const Json& host, const Json& extra = Json::object()) {
  Json m = {{"name", "host-test"}, {"host", host}};
  for (auto& [key, value] : extra.items()) m[key] = value;
  return m.dump();
}

// Keeps every line the component logs, with its level.
class LogRecorder {
 public:
  struct Line {
    int level;
    std::string text;
  };
  static void Callback(int level, const char* format, ...) {
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::lock_guard<std::mutex> g(mutex());
    lines().push_back({level, text});
  }
  static void Clear() {
    std::lock_guard<std::mutex> g(mutex());
    lines().clear();
  }
  // The first line starting with `prefix`, or a line of level -1.
  static Line Find(const std::string& prefix) {
    std::lock_guard<std::mutex> g(mutex());
    for (const Line& l : lines())
      if (l.text.rfind(prefix, 0) == 0) return l;
    return {-1, {}};
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<Line>& lines() {
    static std::vector<Line> l;
    return l;
  }
};

}  // namespace host_testing
