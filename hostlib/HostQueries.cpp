// The WMI queries: each opens its own connection, enumerates one class by name and reads the
// properties into the caller's record.
#include "HostLib.h"
#include "HostLog.h"
#include "LocaleText.h"
#include "WmiConnection.h"
#include "WmiEnumeration.h"
#include "WmiValues.h"

namespace hostlib {
namespace {

std::string ProcessorArchitectureName(int32_t code) {
  switch (code) {
    case 0: return "x86";
    case 1: return "MIPS";
    case 2: return "Alpha";
    case 3: return "PowerPC";
    case 5: return "ARM";
    case 6: return "Itanium";
    case 9: return "x64";
    default: return {};
  }
}

// Opens WMI and enumerates the class; -1 when WMI cannot be set up.
int Query(const OLECHAR* className, Instances which, const EnumerationMessages& messages, LogCallback log,
          const std::function<void(const WmiInstance&)>& read) {
  std::unique_ptr<WmiConnection> wmi = WmiConnection::Open(log);
  if (!wmi) return kWmiSetupFailed;
  return EnumerateClass(wmi->services(), className, which, messages, log, read);
}

// An SMBIOS version number: stored only when WMI delivered a value (a null one reads as 0).
void ReadSmbiosNumber(const WmiInstance& bios, const OLECHAR* property, const char* key, const char* emptyMessage,
                      BIOSInfo& info, LogCallback log) {
  VariantGuard v;
  bios.read(property, v.value());
  if (!Delivered(v.value())) {
    Log(log, kLogDebug, emptyMessage);
    return;
  }
  info.extra.Replace(key, std::to_string(static_cast<uint16_t>(IntegerOf(v.value()))));
}

void ReadPrimaryBios(const WmiInstance& bios, BIOSInfo& info, LogCallback log) {
  info.name = bios.text(u"Manufacturer");
  info.extra.Replace("NT_BIOS_MANUFACTURER_VERSION", bios.text(u"Version"));
  info.releaseDate = bios.text(u"ReleaseDate");
  info.extra.Replace("NT_BIOS_DESCRIPTION", bios.text(u"Description"));
  if (bios.boolean(u"SMBIOSPresent") != true) return;
  ReadSmbiosNumber(bios, u"SMBIOSMajorVersion", "NT_BIOS_SMBIOS_MAJOR_VERSION", "SMBIOS major version is empty\n",
                   info, log);
  ReadSmbiosNumber(bios, u"SMBIOSMinorVersion", "NT_BIOS_SMBIOS_MINOR_VERSION", "SMBIOS minor version is empty\n",
                   info, log);
  VariantGuard version;
  bios.read(u"SMBIOSBIOSVersion", version.value());
  if (!Delivered(version.value()))
    Log(log, kLogDebug, "SMBIOS biosversion is empty\n");
  else
    info.version = TextOf(version.value());
}

NetworkAdapterInfo ReadAdapter(const WmiInstance& adapter) {
  NetworkAdapterInfo info;
  info.dnsDomain = adapter.text(u"DNSDomain");
  info.dnsHostName = adapter.text(u"DNSHostName");
  VariantGuard addresses;
  adapter.read(u"IPAddress", addresses.value());
  info.addresses = StringListOf(addresses.value());
  ClassifyAddresses(info);
  return info;
}

}  // namespace

int GetOSInfo(OSInfo& info, LogCallback log) {
  int status = Query(u"Win32_OperatingSystem", Instances::First,
                     {"Creating OS enumerator failed, %ul, %u,\n", "OS enumeration failed, %ul, %u\n"}, log,
                     [&](const WmiInstance& os) {
                       const std::string caption = os.text(u"Caption");
                       const std::string servicePack = os.text(u"CSDVersion");
                       info.extra.Replace("NT_DESCRIPTION", os.text(u"Name"));
                       info.architecture = os.text(u"OSArchitecture");
                       info.extra.Replace("NT_OS_PRODUCT_SUITE", std::to_string(os.integer(u"OSProductSuite")));
                       info.version = os.text(u"Version");
                       info.description =
                           caption + " " + servicePack + " " + info.architecture + " (" + info.version + ")";
                     });
  info.userLocale = GetLocale(log);
  info.systemLocale = GetSystemLocale(log);
  return status;
}

int GetBIOSInfo(BIOSInfo& info, LogCallback log) {
  return Query(u"Win32_BIOS", Instances::Every,
               {"Creating BIOS enumerator failed %ul, %u\n", "BIOS enumeration failed, %ul, %u\n"}, log,
               [&](const WmiInstance& bios) {
                 std::optional<bool> primary = bios.boolean(u"PrimaryBIOS");
                 if (!primary)
                   Log(log, kLogDebug, "not able to detect if primary bios");
                 else if (!*primary)
                   Log(log, kLogDebug, "not primary bios ");
                 else
                   ReadPrimaryBios(bios, info, log);
               });
}

int GetMotherboardInfo(MotherboardInfo& info, LogCallback log) {
  return Query(u"Win32_BaseBoard", Instances::First,
               {"Creating Motherboard enumerator failed, %u\n", "Motherboard enumeration failed, %ul, %u\n"}, log,
               [&](const WmiInstance& board) {
                 info.manufacturer = board.text(u"Manufacturer");
                 info.product = board.text(u"Product");
                 info.extra.Replace("NT_MOTHERBOARD_SLOT_LAYOUT", board.text(u"SlotLayout"));
                 info.extra.Replace("NT_MOTHERBOARD_STATUS", board.text(u"Status"));
               });
}

int GetProcessorInfo(std::vector<ProcessorInfo>& processors, LogCallback log) {
  return Query(u"Win32_Processor", Instances::Every,
               {"Creating Processor enumerator failed, %ul, %u\n", "Processor enumeration failed, %ul, %u\n"}, log,
               [&](const WmiInstance& cpu) {
                 ProcessorInfo p;
                 p.extra.Replace("NT_PROCESSOR_ADDRESS_WIDTH", cpu.low16Decimal(u"AddressWidth"));
                 p.architecture = ProcessorArchitectureName(cpu.integer(u"Architecture"));
                 p.description = cpu.text(u"Description");
                 p.extra.Replace("NT_PROCESSOR_FAMILY", cpu.low16Decimal(u"Family"));
                 p.name = cpu.text(u"Name");
                 p.manufacturer = cpu.text(u"Manufacturer");
                 p.numberOfCores = cpu.integer(u"NumberOfCores");
                 p.numberOfLogicalProcessors = cpu.integer(u"NumberOfLogicalProcessors");
                 p.extra.Replace("NT_PROCESSOR_SOCKET_DESIGNATION", cpu.text(u"SocketDesignation"));
                 p.extra.Replace("NT_PROCESSOR_SLOT_DESC", std::to_string(cpu.integer(u"UpgradeMethod")));
                 processors.push_back(std::move(p));
               });
}

int GetManufacturerInfo(ManufacturerInfo& info, LogCallback log) {
  return Query(u"Win32_ComputerSystem", Instances::First,
               {"Creating Manufacturer enumerator failed, %u\n", "Manufacturer enumeration failed, %ul, %u\n"}, log,
               [&](const WmiInstance& system) {
                 info.manufacturer = system.text(u"Manufacturer");
                 info.model = system.text(u"Model");
               });
}

int GetNetworkInfo(NetworkInfo& info, LogCallback log) {
  if (GetHostName(info.hostName, log) != kSuccess) {
    Log(log, kLogError, "Getting hostname failed in GetNetworkInfo\n");
    return kStepFailed;
  }
  return Query(u"Win32_NetworkAdapterConfiguration", Instances::Every,
               {"Creating Network Adapter Configuration enumerator failed, %u, %u\n",
                "Network Adapter Configuration enumeration failed, %u, %u\n"},
               log, [&](const WmiInstance& adapter) { info.adapters.push_back(ReadAdapter(adapter)); });
}

}  // namespace hostlib
