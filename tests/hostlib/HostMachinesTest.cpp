// Every query over machines with different host data: what the machine holds comes back,
// and what it lacks gives the statuses and fallbacks of the component.
#include <gtest/gtest.h>

#include <functional>

#include "HostLib.h"
#include "HostMachines.h"

namespace {

using namespace host_testing;
using hostlib::LogCallback;

// Statuses sit beside the outputs of the same queries, so a check can compare what a query
// returned with what it wrote. CollectAll brace-initialises the struct, which sets the nine
// integers to 0; since 0 also means success, a status that is not assigned there would pass for a
// good one.
struct Collected {
  int os, bios, mode, board, processors, maker, memory, hostName, network;
  hostlib::OSInfo osInfo;
  hostlib::BIOSInfo biosInfo;
  bool uefi = false;
  hostlib::MotherboardInfo boardInfo;
  std::vector<hostlib::ProcessorInfo> cpus;
  hostlib::ManufacturerInfo makerInfo;
  uint64_t bytes = 0;
  std::string name;
  hostlib::NetworkInfo net;
};

// The queries run one after another whatever the earlier ones returned, so a single machine shows
// which of them fail together and which still answer. The simulated machine must exist before the
// call.
Collected CollectAll() {
  Collected c{};
  LogCallback log = &LogRecorder::Callback;
  c.os = hostlib::GetOSInfo(c.osInfo, log);
  c.bios = hostlib::GetBIOSInfo(c.biosInfo, log);
  c.mode = hostlib::GetBIOSMode(c.uefi, log);
  c.board = hostlib::GetMotherboardInfo(c.boardInfo, log);
  c.processors = hostlib::GetProcessorInfo(c.cpus, log);
  c.maker = hostlib::GetManufacturerInfo(c.makerInfo, log);
  c.memory = hostlib::GetHostMemory(c.bytes, log);
  c.hostName = hostlib::GetHostName(c.name, log);
  c.network = hostlib::GetNetworkInfo(c.net, log);
  return c;
}

// `change` edits the desktop description before the machine is built from it; `check` gets the
// results and may also read LogRecorder, which is cleared just before the queries run.
struct MachineCase {
  const char* name;
  std::function<void(Json& host, Json& extra)> change;
  std::function<void(const Collected&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

class HostMachinesTest : public testing::TestWithParam<MachineCase> {};

TEST_P(HostMachinesTest, QueriesReturnWhatTheMachineHolds) {
  Json host = DesktopHost();
  Json extra = Json::object();
  GetParam().change(host, extra);
  testing_support::TestMachine machine(MachineText(host, extra));
  LogRecorder::Clear();
  GetParam().check(CollectAll());
}

// The ASSERT_ macros inside return from this helper, not from its caller: a wrong count stops the
// indexing below, but the caller's own checks still run.
void ExpectDesktop(const Collected& c) {
  EXPECT_EQ(c.os, 0);
  // No service pack: two blanks after the caption.
  EXPECT_EQ(c.osInfo.description, "Microsoft Windows 10 Pro  64-bit (10.0.19045)");
  EXPECT_EQ(c.osInfo.architecture, "64-bit");
  EXPECT_EQ(c.osInfo.version, "10.0.19045");
  EXPECT_EQ(c.osInfo.extra.value("NT_OS_PRODUCT_SUITE"), "256");
  EXPECT_EQ(c.osInfo.extra.value("NT_DESCRIPTION"), "Microsoft Windows 10 Pro|C:\\WINDOWS|\\Device\\Harddisk0\\Partition3");
  EXPECT_EQ(c.osInfo.userLocale, "en-US.1252 English (United States)");
  EXPECT_EQ(c.osInfo.systemLocale, "en-US.1252/437 English (United States)");
  EXPECT_EQ(c.bios, 0);
  EXPECT_EQ(c.biosInfo.name, "Cardinal Firmware Inc.");
  EXPECT_EQ(c.biosInfo.version, "2803");
  EXPECT_EQ(c.biosInfo.releaseDate, "20230412000000.000000+000");
  EXPECT_EQ(c.biosInfo.extra.value("NT_BIOS_MANUFACTURER_VERSION"), "CARDNL - 1072009");
  EXPECT_EQ(c.biosInfo.extra.value("NT_BIOS_SMBIOS_MAJOR_VERSION"), "3");
  EXPECT_EQ(c.biosInfo.extra.value("NT_BIOS_SMBIOS_MINOR_VERSION"), "4");
  EXPECT_EQ(c.mode, 0);
  EXPECT_EQ(c.board, 0);
  EXPECT_EQ(c.boardInfo.manufacturer, "Tallis Boards Ltd.");
  EXPECT_EQ(c.boardInfo.product, "TB Z690-P");
  EXPECT_EQ(c.boardInfo.extra.value("NT_MOTHERBOARD_STATUS"), "OK");
  EXPECT_TRUE(c.boardInfo.extra.contains("NT_MOTHERBOARD_SLOT_LAYOUT"));
  EXPECT_EQ(c.processors, 0);
  ASSERT_EQ(c.cpus.size(), 1u);
  EXPECT_EQ(c.cpus[0].name, "Twelve-core processor");
  EXPECT_EQ(c.cpus[0].architecture, "x64");
  EXPECT_EQ(c.cpus[0].numberOfCores, 12);
  EXPECT_EQ(c.cpus[0].numberOfLogicalProcessors, 20);
  EXPECT_EQ(c.cpus[0].extra.value("NT_PROCESSOR_FAMILY"), "198");
  EXPECT_EQ(c.cpus[0].extra.value("NT_PROCESSOR_SOCKET_DESIGNATION"), "LGA1700");
  EXPECT_EQ(c.maker, 0);
  EXPECT_EQ(c.makerInfo.manufacturer, "Tallis");
  EXPECT_EQ(c.makerInfo.model, "Workstation 7");
  EXPECT_EQ(c.memory, 0);
  // 16 shifted by 30 is 17179869184 bytes, or 16 GiB; the ull suffix keeps the shift from
  // overflowing a 32-bit int.
  EXPECT_EQ(c.bytes, 16ull << 30);
  EXPECT_EQ(c.hostName, 0);
  EXPECT_EQ(c.name, "BENCH-PC");
  EXPECT_EQ(c.network, 0);
  EXPECT_EQ(c.net.hostName, "BENCH-PC");
  ASSERT_EQ(c.net.adapters.size(), 2u);
  EXPECT_EQ(c.net.adapters[0].dnsDomain, "home.lan");
  EXPECT_EQ(c.net.adapters[0].ipv4, "192.168.1.23");
  EXPECT_EQ(c.net.adapters[0].ipv6, "fe80::1");
  EXPECT_EQ(c.net.adapters[1].dnsDomain, "");
  EXPECT_TRUE(c.net.adapters[1].addresses.empty());
}

// Everything WMI answers fails; what does not come from WMI is still there.
void ExpectWmiFacts(const Collected& c, int status) {
  // `status` tells two failures apart: -2 when the connection works but the classes are missing,
  // -1 when the connection itself fails.
  EXPECT_EQ(c.os, status);
  EXPECT_EQ(c.osInfo.description, "");
  EXPECT_EQ(c.osInfo.architecture, "");
  EXPECT_EQ(c.osInfo.version, "");
  // The locale texts are filled although the call failed, so a nonzero status does not mean an
  // empty OSInfo.
  EXPECT_EQ(c.osInfo.userLocale, "en-US.1252 English (United States)");
  EXPECT_EQ(c.osInfo.systemLocale, "en-US.1252/437 English (United States)");
  EXPECT_EQ(c.bios, status);
  EXPECT_EQ(c.biosInfo.name, "");
  EXPECT_EQ(c.board, status);
  EXPECT_EQ(c.processors, status);
  EXPECT_TRUE(c.cpus.empty());
  EXPECT_EQ(c.maker, status);
  EXPECT_EQ(c.network, status);
  EXPECT_EQ(c.net.hostName, "BENCH-PC");
  EXPECT_TRUE(c.net.adapters.empty());
  EXPECT_EQ(c.memory, 0);
  EXPECT_EQ(c.bytes, 16ull << 30);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
const MachineCase kMachines[] = {
    {"uefi_desktop", [](Json&, Json&) {}, [](const Collected& c) {
       ExpectDesktop(c);
       EXPECT_TRUE(c.uefi);
     }},
    {"legacy_bios", [](Json& h, Json&) { h["firmware"] = "legacy"; }, [](const Collected& c) {
       // false is also the value the field starts with, so it takes the status 0 checked next to
       // show that the query answered.
       EXPECT_FALSE(c.uefi);
       EXPECT_EQ(c.mode, 0);
     }},
    {"two_processor_packages_and_three_adapters",
     [](Json& h, Json&) {
       // A copy, not a reference: the edits below must leave the first package as it is.
       Json second = Classes(h)["Win32_Processor"][0];
       second["Name"] = "Second package";
       second["Architecture"] = 12;
       second["NumberOfCores"] = 8;
       Classes(h)["Win32_Processor"].push_back(second);
       Classes(h)["Win32_NetworkAdapterConfiguration"].push_back(
           {{"DNSDomain", "corp.example"}, {"DNSHostName", "BENCH-PC"}, {"IPAddress", {"10.0.0.1", "10.0.0.2"}}});
     },
     [](const Collected& c) {
       ASSERT_EQ(c.cpus.size(), 2u);
       EXPECT_EQ(c.cpus[0].name, "Twelve-core processor");
       EXPECT_EQ(c.cpus[1].name, "Second package");
       EXPECT_EQ(c.cpus[1].architecture, "");
       EXPECT_EQ(c.cpus[1].numberOfCores, 8);
       ASSERT_EQ(c.net.adapters.size(), 3u);
       EXPECT_EQ(c.net.adapters[2].dnsDomain, "corp.example");
       EXPECT_EQ(c.net.adapters[2].ipv4, "multiple");
       // "multiple" goes into both fields although neither address is IPv6; the addresses
       // themselves stay in the list, in order.
       EXPECT_EQ(c.net.adapters[2].ipv6, "multiple");
       EXPECT_EQ(c.net.adapters[2].addresses, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
     }},
    {"no_wmi_classes", [](Json& h, Json&) { Classes(h) = Json::object(); },
     [](const Collected& c) {
       ExpectWmiFacts(c, -2);
       EXPECT_EQ(LogRecorder::Find("Creating OS enumerator failed").level, 0);
       EXPECT_EQ(LogRecorder::Find("Creating Processor enumerator failed").level, 0);
     }},
    {"wmi_unavailable",
     [](Json&, Json& extra) { extra["apiFaults"] = {{"IWbemLocator::ConnectServer", {{"error", 2147749891u}}}}; },
     [](const Collected& c) {
       ExpectWmiFacts(c, -1);
       // The injected error 2147749891 is 0x80041003 in hexadecimal, the form the message prints.
       EXPECT_EQ(LogRecorder::Find("Connection to WMI failed. Windows error code = 0x80041003").level, 0);
     }},
    {"classes_without_instances",
     [](Json& h, Json&) {
       // `instances` refers to the element inside the description, so the assignment empties the
       // class but keeps its name; in no_wmi_classes the names go too.
       for (auto& [name, instances] : Classes(h).items()) instances = Json::array();
     },
     [](const Collected& c) {
       // One-instance queries need their instance; the others simply find none.
       EXPECT_EQ(c.os, -2);
       EXPECT_EQ(c.board, -2);
       EXPECT_EQ(c.maker, -2);
       EXPECT_EQ(c.bios, 0);
       EXPECT_EQ(c.processors, 0);
       EXPECT_TRUE(c.cpus.empty());
       EXPECT_EQ(c.network, 0);
       EXPECT_TRUE(c.net.adapters.empty());
       // The class exists, so its enumerator is created and the failure comes one step later than
       // in no_wmi_classes.
       EXPECT_EQ(LogRecorder::Find("OS enumeration failed").level, 0);
     }},
    {"missing_properties",
     [](Json& h, Json&) {
       Classes(h)["Win32_OperatingSystem"][0] = {{"Caption", "Windows 11"}};
       Classes(h)["Win32_Processor"][0] = Json::object();
       // PrimaryBIOS stays true so that the instance counts and the query gets as far as the
       // version fields missing from it.
       Classes(h)["Win32_BIOS"][0] = {{"PrimaryBIOS", true}, {"SMBIOSPresent", true}};
     },
     [](const Collected& c) {
       EXPECT_EQ(c.os, 0);
       // Caption, service pack, architecture and bracketed version are joined by single blanks
       // even when empty: "Windows 11", three blanks around two empty parts, then "()".
       EXPECT_EQ(c.osInfo.description, "Windows 11   ()");
       EXPECT_EQ(c.processors, 0);
       ASSERT_EQ(c.cpus.size(), 1u);
       EXPECT_EQ(c.cpus[0].numberOfCores, 0);
       EXPECT_EQ(c.cpus[0].architecture, "x86");  // an absent code reads as 0
       EXPECT_EQ(c.bios, 0);
       // A property that is absent leaves its entry out, whereas one delivered as null gives "0",
       // as OnlyThePrimaryBiosCounts shows.
       EXPECT_FALSE(c.biosInfo.extra.contains("NT_BIOS_SMBIOS_MAJOR_VERSION"));
       EXPECT_EQ(LogRecorder::Find("SMBIOS major version is empty\n").level, 3);
       EXPECT_EQ(LogRecorder::Find("SMBIOS biosversion is empty\n").level, 3);
     }},
    {"no_host_section",
     [](Json& h, Json&) { h = Json::object(); },
     [](const Collected& c) {
       // The network query needs the host name first, so it fails along with it.
       EXPECT_EQ(c.hostName, -2);
       EXPECT_EQ(c.network, -2);
       EXPECT_EQ(c.os, -2);
       // Without firmware memory tables, the memory Windows can use.
       EXPECT_EQ(c.memory, 0);
       EXPECT_GT(c.bytes, 0u);
       // Level 3, not the 0 of the failures above, because the query still succeeds through its
       // second source.
       EXPECT_EQ(LogRecorder::Find("GetPhysicallyInstalledSystemMemory failed").level, 3);
     }},
};

INSTANTIATE_TEST_SUITE_P(Machines, HostMachinesTest, testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
