#pragma once
// The records the host queries fill: plain values in UTF-8, owned by the caller.
#include <cstdint>
#include <string>
#include <vector>

#include "HostInfoMap.h"

namespace hostlib {

struct OSInfo {
  std::string description;
  std::string architecture;
  std::string version;
  std::string userLocale;
  std::string systemLocale;
  HostInfoMap extra;  // NT_DESCRIPTION, NT_OS_PRODUCT_SUITE
};

struct BIOSInfo {
  std::string name;  // the BIOS maker
  std::string version;  // the SMBIOS BIOS version
  std::string releaseDate;  // CIM date-time text
  HostInfoMap extra;  // NT_BIOS_MANUFACTURER_VERSION, NT_BIOS_DESCRIPTION, NT_BIOS_SMBIOS_MAJOR/MINOR_VERSION
};

struct MotherboardInfo {
  std::string manufacturer;
  std::string product;
  HostInfoMap extra;  // NT_MOTHERBOARD_SLOT_LAYOUT, NT_MOTHERBOARD_STATUS
};

struct ProcessorInfo {
  std::string architecture;
  std::string description;
  std::string name;
  std::string manufacturer;
  int32_t numberOfCores = 0;
  int32_t numberOfLogicalProcessors = 0;
  HostInfoMap extra;  // NT_PROCESSOR_ADDRESS_WIDTH, _FAMILY, _SOCKET_DESIGNATION, _SLOT_DESC
};

struct ManufacturerInfo {
  std::string manufacturer;
  std::string model;
};

struct NetworkAdapterInfo {
  std::string dnsDomain;
  std::string dnsHostName;
  std::vector<std::string> addresses;  // in the order WMI gives them
  std::string ipv4;  // "multiple" when the adapter has several addresses of one kind
  std::string ipv6;
};

struct NetworkInfo {
  std::string hostName;
  std::vector<NetworkAdapterInfo> adapters;
};

}  // namespace hostlib
