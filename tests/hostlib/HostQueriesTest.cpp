// The component's edge cases: address kinds, the primary BIOS, memory and host-name
// failures, locales, slow and concurrent queries, and what a query leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>
#include <thread>

#include "HostLib.h"
#include "HostMachines.h"
#include "objbase.h"

namespace {

using namespace host_testing;
// Passing nullptr instead is accepted too, as the test with several threads does.
constexpr hostlib::LogCallback kLog = &LogRecorder::Callback;

// `ipAddress` is the raw property value, so a case can hold a list, an empty list or null; `count`
// is the length expected of the adapter's address list.
struct AddressCase {
  Json ipAddress;
  std::string ipv4, ipv6;
  size_t count;
};

TEST(HostQueries, AdapterAddressesFillTheirKindOrMultiple) {
  const AddressCase cases[] = {
      {{"192.168.1.5", "fe80::1"}, "192.168.1.5", "fe80::1", 2},
      {{"10.0.0.1", "10.0.0.2"}, "multiple", "multiple", 2},
      {{"fe80::1", "fe80::2"}, "multiple", "multiple", 2},
      {{"10.0.0.1", "fe80::1", "fe80::2"}, "multiple", "multiple", 3},
      {{"fe80::7"}, "", "fe80::7", 1},
      // An empty element is still an address of the list: with another IPv4 it makes two.
      {{"", "10.0.0.9"}, "multiple", "multiple", 2},
      {nullptr, "", "", 0},
      {Json::array(), "", "", 0},
  };
  Json host = DesktopHost();
  Json& adapters = Classes(host)["Win32_NetworkAdapterConfiguration"];
  // The desktop's own adapters are dropped so that adapter i of the answer belongs to case i; one
  // query then covers the whole table.
  adapters = Json::array();
  for (const AddressCase& c : cases) adapters.push_back({{"DNSDomain", "lan"}, {"IPAddress", c.ipAddress}});
  testing_support::TestMachine machine(MachineText(host));

  hostlib::NetworkInfo net;
  ASSERT_EQ(hostlib::GetNetworkInfo(net, kLog), 0);
  ASSERT_EQ(net.adapters.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].ipAddress.dump());
    EXPECT_EQ(net.adapters[i].ipv4, cases[i].ipv4);
    EXPECT_EQ(net.adapters[i].ipv6, cases[i].ipv6);
    EXPECT_EQ(net.adapters[i].addresses.size(), cases[i].count);
  }
}

TEST(HostQueries, OnlyThePrimaryBiosCounts) {
  Json host = DesktopHost();
  // The copies are taken before the class is replaced below. This one keeps the desktop's primary
  // flag, while the other two have it set to null and to false.
  Json second = Classes(host)["Win32_BIOS"][0];
  second["Manufacturer"] = "Second Firmware";
  second["SMBIOSMajorVersion"] = nullptr;  // delivered without a value: 0
  second["SMBIOSMinorVersion"] = 0x10005;  // only the low 16 bits count
  Json first = Classes(host)["Win32_BIOS"][0];
  first["PrimaryBIOS"] = nullptr;
  Json notPrimary = first;
  notPrimary["PrimaryBIOS"] = false;
  // The primary instance comes last, so a query that simply took the first one would report the
  // desktop's manufacturer instead of "Second Firmware".
  Classes(host)["Win32_BIOS"] = {first, notPrimary, second};
  testing_support::TestMachine machine(MachineText(host));
  LogRecorder::Clear();

  hostlib::BIOSInfo bios;
  EXPECT_EQ(hostlib::GetBIOSInfo(bios, kLog), 0);
  EXPECT_EQ(bios.name, "Second Firmware");
  EXPECT_EQ(bios.extra.value("NT_BIOS_SMBIOS_MAJOR_VERSION"), "0");
  // 0x10005 is 65541; its low 16 bits are 5.
  EXPECT_EQ(bios.extra.value("NT_BIOS_SMBIOS_MINOR_VERSION"), "5");
  // Null and false are both passed over, but with different messages.
  EXPECT_EQ(LogRecorder::Find("not able to detect if primary bios").level, 3);
  EXPECT_EQ(LogRecorder::Find("not primary bios ").level, 3);
}

TEST(HostQueries, ProcessorFieldsAndAppending) {
  Json host = DesktopHost();
  Json& cpu = Classes(host)["Win32_Processor"][0];
  cpu["Family"] = 0x100C6;
  cpu["AddressWidth"] = 64;
  cpu["UpgradeMethod"] = 4294967295u;  // unsigned 32 bits, as WMI hands them over
  testing_support::TestMachine machine(MachineText(host));

  // The vector starts with an entry because the query appends and does not clear: a caller that
  // reuses a vector keeps the earlier packages in front of the new ones.
  std::vector<hostlib::ProcessorInfo> list(1);
  list[0].name = "already there";
  ASSERT_EQ(hostlib::GetProcessorInfo(list, kLog), 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "already there");
  // 0x100C6 cut to its low 16 bits is 0xC6, which is 198.
  EXPECT_EQ(list[1].extra.value("NT_PROCESSOR_FAMILY"), "198");
  EXPECT_EQ(list[1].extra.value("NT_PROCESSOR_ADDRESS_WIDTH"), "64");
  // 4294967295 has all 32 bits set and is printed as a signed number, hence -1.
  EXPECT_EQ(list[1].extra.value("NT_PROCESSOR_SLOT_DESC"), "-1");
}

TEST(HostQueries, StatusTexts) {
  EXPECT_STREQ(hostlib::GetHostLibStatusText(0), "Success");
  EXPECT_STREQ(hostlib::GetHostLibStatusText(-1), "Failed to get initialize Windows Management Instrumentation");
  EXPECT_STREQ(hostlib::GetHostLibStatusText(-2), "Unspecified operation failed");
  // An unknown status gives a null pointer, not an empty text, so a caller must test the result
  // before printing it.
  EXPECT_EQ(hostlib::GetHostLibStatusText(-3), nullptr);
  EXPECT_EQ(hostlib::GetHostLibVersion(), "3.2.3277");
}

TEST(HostQueries, MemoryFallsBackToWhatWindowsCanUse) {
  Json extra = {{"apiFaults", {{"GetPhysicallyInstalledSystemMemory", {{"error", 13}}}}}};
  testing_support::TestMachine machine(MachineText(DesktopHost(), extra));
  uint64_t bytes = 1;
  EXPECT_EQ(hostlib::GetHostMemory(bytes, kLog), 0);
  // This is 139 MiB less than the 16 GiB installed, which shows that the second source answered.
  EXPECT_EQ(bytes, 17034117120u);

  // The new fault joins the one already set, so both sources fail. The output must then be 0 and
  // not the amount left from the call above.
  machine.machine().Modify([](Json& m) { m["apiFaults"]["GlobalMemoryStatusEx"] = {{"error", 8}}; });
  LogRecorder::Clear();
  EXPECT_EQ(hostlib::GetHostMemory(bytes, kLog), -2);
  EXPECT_EQ(bytes, 0u);
  EXPECT_EQ(LogRecorder::Find("Getting host memory failed, lasterr 8").level, 0);
}

TEST(HostQueries, NetworkWithoutHostNameAsksNoWmi) {
  // A WMI fault that stays armed shows that WMI was not asked.
  Json extra = {{"apiFaults",
                 {{"gethostname", {{"error", 10050}}}, {"CoCreateInstance", {{"error", 2147500037u}, {"count", 1}}}}}};
  testing_support::TestMachine machine(MachineText(DesktopHost(), extra));
  LogRecorder::Clear();
  hostlib::NetworkInfo net;
  EXPECT_EQ(hostlib::GetNetworkInfo(net, kLog), -2);
  EXPECT_TRUE(net.adapters.empty());
  EXPECT_EQ(LogRecorder::Find(" could not get hostname in network info...error code: 10050").level, 0);
  EXPECT_EQ(LogRecorder::Find("Getting hostname failed in GetNetworkInfo").level, 0);
  // The fault has a count of 1, so a first call to CoCreateInstance would have used it up and
  // removed its entry.
  EXPECT_TRUE(machine.machine().Read([](const Json& m) { return m["apiFaults"].contains("CoCreateInstance"); }));
}

TEST(HostQueries, LocaleTexts) {
  struct LocaleCase {
    Json locale;
    std::string user, system;
  };
  // The user text is name, dot, ANSI code page, display name; the system text adds the OEM code
  // page after a slash, as in ja-JP.932/932. The second row has no "system" part and expects the
  // en-US text for it.
  const LocaleCase cases[] = {
      {{{"user", {{"name", "de-DE"}, {"displayName", "German (Germany)"}, {"ansiCodePage", 1252}}},
        {"system", {{"name", "ja-JP"}, {"displayName", "Japanese (Japan)"}, {"ansiCodePage", 932}, {"oemCodePage", 932}}}},
       "de-DE.1252 German (Germany)", "ja-JP.932/932 Japanese (Japan)"},
      // A locale without an ANSI code page runs the C runtime in UTF-8.
      {{{"user", {{"name", "hi-IN"}, {"displayName", "Hindi (India)"}, {"ansiCodePage", 0}}}},
       "hi-IN.utf8 Hindi (India)", "en-US.1252/437 English (United States)"},
  };
  for (const LocaleCase& c : cases) {
    Json host = DesktopHost();
    host["locale"] = c.locale;
    testing_support::TestMachine machine(MachineText(host));
    hostlib::OSInfo os;
    hostlib::GetOSInfo(os, kLog);
    EXPECT_EQ(os.userLocale, c.user);
    EXPECT_EQ(os.systemLocale, c.system);
  }
}

TEST(HostQueries, LocaleLeavesTheProcessCRuntimeLocaleAlone) {
  testing_support::TestMachine machine(MachineText(DesktopHost()));
  // A null locale only reads the setting. The result is copied into a string because a later
  // setlocale call may overwrite the storage the pointer refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  hostlib::OSInfo os;
  hostlib::GetOSInfo(os, kLog);
  // Shows that the query did its locale work; otherwise an unchanged setting would prove nothing.
  EXPECT_EQ(os.userLocale, "en-US.1252 English (United States)");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(HostQueries, FailedLocaleNameIsLeftOut) {
  // A count of 2 covers the first two calls, and later calls to the same function succeed again.
  Json extra = {{"apiFaults", {{"GetLocaleInfoEx", {{"error", 87}, {"count", 2}}}}}};
  testing_support::TestMachine machine(MachineText(DesktopHost(), extra));
  LogRecorder::Clear();
  hostlib::OSInfo os;
  hostlib::GetOSInfo(os, kLog);
  // The size query and the name fail; the code page and the English name do not.
  EXPECT_EQ(os.userLocale, ".1252 English (United States)");
  EXPECT_EQ(LogRecorder::Find("Failed to get locale - Error is 87").level, 1);
}

// The delay is the slow class's own: another class answers without it. A query takes a
// small part of the delay also on a loaded machine, and one that waited the delay too takes
// all of it.
TEST(HostQueries, SlowAnswerIsWaitedFor) {
  constexpr std::chrono::milliseconds kDelay(3000);
  Json host = DesktopHost();
  host["wmiDelayMs"] = {{"Win32_Processor", kDelay.count()}};
  testing_support::TestMachine machine(MachineText(host));
  // steady_clock is not moved by changes to the system time, which both time checks here rely on.
  const auto start = std::chrono::steady_clock::now();
  std::vector<hostlib::ProcessorInfo> cpus;
  EXPECT_EQ(hostlib::GetProcessorInfo(cpus, kLog), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, kDelay);
  ASSERT_EQ(cpus.size(), 1u);
  // Other classes answer at once meanwhile.
  hostlib::ManufacturerInfo maker;
  const auto quick = std::chrono::steady_clock::now();
  EXPECT_EQ(hostlib::GetManufacturerInfo(maker, kLog), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - quick, kDelay);
}

TEST(HostQueries, QueriesRunSideBySideOnTheirOwnThreads) {
  testing_support::TestMachine machine(MachineText(DesktopHost()));
  std::vector<std::thread> threads;
  // Sized before the threads start, so the elements do not move, and each thread writes just its
  // own one; that is why no lock is needed.
  std::vector<std::string> seen(4);
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] {
      for (int n = 0; n < 5; ++n) {
        hostlib::OSInfo os;
        if (hostlib::GetOSInfo(os, nullptr) != 0) return;
        seen[i] = os.description + "|" + os.userLocale;
      }
    });
  // Joining comes before the strings are read and before the machine goes out of scope.
  for (auto& t : threads) t.join();
  for (const std::string& s : seen)
    EXPECT_EQ(s, "Microsoft Windows 10 Pro  64-bit (10.0.19045)|en-US.1252 English (United States)");
}

TEST(HostQueries, QueryLeavesTheThreadsComAsItFoundIt) {
  testing_support::TestMachine machine(MachineText(DesktopHost()));
  // COM initialisation belongs to a thread, so a new thread gives a known, uninitialised start.
  std::thread([] {
    hostlib::ManufacturerInfo maker;
    EXPECT_EQ(hostlib::GetManufacturerInfo(maker, kLog), 0);
    // The query's initialisation is undone: this thread is uninitialised again.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    // In a single-threaded apartment the query joins it.
    LogRecorder::Clear();
    EXPECT_EQ(hostlib::GetManufacturerInfo(maker, kLog), 0);
    EXPECT_EQ(maker.model, "Workstation 7");
    EXPECT_EQ(LogRecorder::Find("COM library already initialized\n").level, 3);
    // Balances the test's own CoInitializeEx, which the second query has left in force.
    CoUninitialize();
  }).join();
}

}  // namespace
