// The host tables: labels and values from the machine, the cache, the fallbacks of failed
// queries, retries, and callers that are not held up by another caller's slow query.
#include <gtest/gtest.h>

#include <QLocale>
#include <QVariantList>
#include <chrono>
#include <future>

#include "HostMachines.h"
#include "report/HostProperties.h"

namespace {

using namespace host_testing;
using qel::trestan::HostProperties;

class HostPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
  static void Change(testing_support::TestMachine& m, const std::function<void(Json& host)>& f) {
    m.machine().Modify([&](Json& j) { f(j["host"]); });
  }
};

QVariantMap Table(const QVariantMap& all, const char* name) { return all.value(QLatin1String(name)).toMap(); }

TEST_F(HostPropertiesTest, TablesHoldTheMachinesFacts) {
  Json host = DesktopHost();
  Json second = Classes(host)["Win32_Processor"][0];
  second["Name"] = "Second package";
  Classes(host)["Win32_Processor"].push_back(second);
  Classes(host)["Win32_NetworkAdapterConfiguration"].push_back({{"DNSDomain", "corp"}, {"IPAddress", {"10.1.1.1"}}});
  testing_support::TestMachine machine(MachineText(host));
  HostProperties hp([] { return false; });

  const QVariantMap all = hp.allProperties();
  EXPECT_EQ(all.keys(), (QStringList{"BIOS Info", "Machine Info", "Manufacturer Info", "Memory Info",
                                     "Motherboard Info", "Network Info", "OS Info", "Processor Info"}));
  const QVariantMap os = Table(all, "OS Info");
  EXPECT_EQ(os.value("Operating System").toString(), "Microsoft Windows 10 Pro  64-bit (10.0.19045)");
  EXPECT_EQ(os.value("Operating System Architecture").toString(), "64-bit");
  EXPECT_EQ(os.value("User Locale").toString(), "en-US.1252 English (United States)");
  EXPECT_EQ(os.value("System Locale").toString(), "en-US.1252/437 English (United States)");
  EXPECT_EQ(Table(all, "BIOS Info").keys(), (QStringList{"BIOS Date", "BIOS Mode", "BIOS Name", "BIOS Version"}));
  EXPECT_EQ(Table(all, "BIOS Info").value("BIOS Mode").toString(), "UEFI");
  EXPECT_EQ(Table(all, "Memory Info").value("System Memory Size").toString(), "16.0 GiB");
  EXPECT_EQ(Table(all, "Machine Info").value("Computer Name").toString(), "BENCH-PC");
  EXPECT_EQ(Table(all, "Manufacturer Info").value("Manufacturer Model").toString(), "Workstation 7");
  EXPECT_EQ(Table(all, "Motherboard Info").value("Motherboard Product").toString(), "TB Z690-P");

  const QVariantList cpus = all.value("Processor Info").toList();
  ASSERT_EQ(cpus.size(), 2);
  EXPECT_EQ(cpus[0].toMap().value("Processor Name").toString(), "Twelve-core processor");
  EXPECT_EQ(cpus[1].toMap().value("Processor Name").toString(), "Second package");
  EXPECT_EQ(cpus[0].toMap().value("Processor Number of Cores").toString(), "12");
  EXPECT_EQ(cpus[0].toMap().value("Processor Number of Logical Processors").toString(), "20");

  const QVariantMap net = Table(all, "Network Info");
  EXPECT_EQ(net.value("Host name").toString(), "BENCH-PC");
  const QVariantList adapters = net.value("Adapters").toList();
  ASSERT_EQ(adapters.size(), 2);  // the adapter without a domain is left out
  EXPECT_EQ(adapters[0].toMap().value("IPv6").toString(), "fe80::1");
  EXPECT_EQ(adapters[1].toMap().value("Domain/Workgroup").toString(), "corp");
  EXPECT_EQ(adapters[1].toMap().value("IPv6").toString(), "-");

  EXPECT_EQ(hp.osArchitecture(), "64-bit");
  EXPECT_EQ(hp.biosName(), "Cardinal Firmware Inc.");
}

TEST_F(HostPropertiesTest, LegacyFirmwareAndTheSuspendResumeTool) {
  Json host = DesktopHost();
  host["firmware"] = "legacy";
  testing_support::TestMachine machine(MachineText(host));
  EXPECT_EQ(Table(HostProperties([] { return false; }).allProperties(), "BIOS Info").value("BIOS Mode").toString(),
            "Legacy");
  const QVariantMap all = HostProperties([] { return true; }).allProperties();
  EXPECT_FALSE(Table(all, "BIOS Info").contains("BIOS Mode"));
  EXPECT_FALSE(all.value("Processor Info").toList().value(0).toMap().contains("Processor Number of Cores"));
  EXPECT_TRUE(all.value("Processor Info").toList().value(0).toMap().contains("Processor Number of Logical Processors"));
}

TEST_F(HostPropertiesTest, AFilledTableAnswersFromTheCacheAndRefreshesReplace) {
  testing_support::TestMachine machine(MachineText(DesktopHost()));
  HostProperties hp([] { return false; });
  EXPECT_EQ(hp.biosVersion(), "2803");
  hp.allProperties();
  Change(machine, [](Json& h) {
    Classes(h)["Win32_BIOS"][0]["ReleaseDate"] = "20990101000000.000000+000";
    Classes(h)["Win32_Processor"][0]["Name"] = "Replaced";
    Classes(h)["Win32_NetworkAdapterConfiguration"] = Json::array();
  });
  // The BIOS table was filled by the first getter; the date is the one read then.
  EXPECT_EQ(hp.biosDate(), "20230412000000.000000+000");
  const QVariantMap again = hp.allProperties();
  const QVariantList cpus = again.value("Processor Info").toList();
  ASSERT_EQ(cpus.size(), 1);
  EXPECT_EQ(cpus[0].toMap().value("Processor Name").toString(), "Replaced");
  EXPECT_TRUE(Table(again, "Network Info").value("Adapters").toList().isEmpty());
}

TEST_F(HostPropertiesTest, FailedFillsShowFallbacksAndAreFilledAgainLater) {
  Json host = DesktopHost();
  const Json classes = Classes(host);
  Classes(host) = Json::object();
  Json extra = {{"apiFaults",
                 {{"GetPhysicallyInstalledSystemMemory", {{"error", 13}}},
                  {"GlobalMemoryStatusEx", {{"error", 8}}},
                  {"gethostname", {{"error", 10050}}}}}};
  testing_support::TestMachine machine(MachineText(host, extra));
  HostProperties hp([] { return false; });

  const QVariantMap all = hp.allProperties();
  EXPECT_EQ(Table(all, "OS Info").value("Operating System").toString(), "");
  EXPECT_EQ(Table(all, "OS Info").value("User Locale").toString(), "en-US.1252 English (United States)");
  EXPECT_EQ(Table(all, "Memory Info").value("System Memory Size").toString(), "0");
  EXPECT_EQ(Table(all, "Machine Info").value("Computer Name").toString(), "");
  EXPECT_TRUE(Table(all, "BIOS Info").contains("BIOS Name"));
  EXPECT_EQ(Table(all, "Network Info").value("Host name").toString(), "");

  // Once WMI and the host name answer, the tables fill.
  machine.machine().Modify([&](Json& m) {
    m["host"]["wmi"]["ROOT\\CIMV2"] = classes;
    m.erase("apiFaults");
  });
  EXPECT_EQ(hp.operatingSystem(), "Microsoft Windows 10 Pro  64-bit (10.0.19045)");
  EXPECT_EQ(hp.computerName(), "BENCH-PC");
  EXPECT_EQ(hp.motherboardManufacturer(), "Tallis Boards Ltd.");
  const QVariantMap later = hp.allProperties();
  EXPECT_EQ(Table(later, "Memory Info").value("System Memory Size").toString(), "16.0 GiB");
  EXPECT_EQ(Table(later, "Manufacturer Info").value("Manufacturer Name").toString(), "Tallis");
}

// The report waits in the slow class's delay; the answers asked for meanwhile come without
// it. They take a small part of the delay also on a loaded machine: answers that waited
// for the report would come only after it.
TEST_F(HostPropertiesTest, OperatingSystemAnswersWhileAnotherCallersQueryIsSlow) {
  constexpr std::chrono::milliseconds kDelay(6000);
  Json host = DesktopHost();
  host["wmiDelayMs"] = {{"Win32_Processor", kDelay.count()}};
  testing_support::TestMachine machine(MachineText(host));
  HostProperties hp([] { return false; });
  hp.operatingSystem();  // as the main window does at start

  auto report = std::async(std::launch::async, [&] { return hp.allProperties(); });
  ASSERT_EQ(report.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(hp.operatingSystem(), "Microsoft Windows 10 Pro  64-bit (10.0.19045)");
  EXPECT_EQ(hp.manufacturerModel(), "Workstation 7");
  EXPECT_LT(std::chrono::steady_clock::now() - start, kDelay - std::chrono::milliseconds(300));
  EXPECT_EQ(report.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  EXPECT_EQ(report.get().value("Processor Info").toList().size(), 1);
}

}  // namespace
