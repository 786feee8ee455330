// The report of real drive objects: each drive kind's entry, the generator's progress and
// delivery, and the system details work item's maps.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <memory>
#include <QVariantList>

#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "report/HostProperties.h"
#include "report/Report.h"
#include "report/WorkItemReportGenerator.h"
#include "report/WorkItemSystemDetails.h"

using namespace qel::trestan;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QVariantMap Attributes(const QVariantMap& entry) { return entry.value("SSD Attributes").toMap(); }

// The one entry of a report's drive map.
QVariantMap OnlyEntry(const QVariantMap& drives) {
  EXPECT_EQ(drives.size(), 1);
  return drives.isEmpty() ? QVariantMap() : drives.first().toMap();
}

class ReportBuild : public DeviceMachine {
 protected:
  static std::vector<uint8_t> Identify(MutableDevice& device) {
    std::vector<uint8_t> data;
    EXPECT_EQ(device->readIdentify(data), 0);
    return data;
  }
};

TEST_F(ReportBuild, AFreshReportHoldsThreeEmptyMaps) {
  const Report report;
  EXPECT_EQ(report.map().keys(), (QStringList{"Host Information", "SSDs", "Third-party Devices"}));
  EXPECT_TRUE(report.ssds().isEmpty());
  EXPECT_TRUE(report.activeAlerts().isEmpty());
  EXPECT_TRUE(report.alertHistory().isEmpty());
  EXPECT_TRUE(report.applicationLog().isEmpty());
}

TEST_F(ReportBuild, TheMakersSataDriveOnAhci) {
  MutableDevice sata = open(kSata);
  ASSERT_FALSE(sata.isNull());
  Report report;
  StoredBenchmarkResult none;
  none.seqRead = 5;  // without a random read the result counts as absent
  report.addSsd(Device(sata), Identify(sata), {}, none);
  const QVariantMap entry = OnlyEntry(report.ssds());
  const QVariantMap attributes = Attributes(entry);
  EXPECT_EQ(attributes.value("Model Name").toString(), sata->model());
  EXPECT_EQ(attributes.value("Capacity").toString(), QString::number(sata->totalCapacity() / 1000000000ULL) + "GB");
  // The drive sits on the standard AHCI driver: the link and the mode.
  EXPECT_EQ(sata->driverName(), "storahci.sys");
  EXPECT_EQ(attributes.value("Interface Type").toString(), sata->linkSpeedText() + " (AHCI)");
  EXPECT_TRUE(attributes.value("Interface Type").toString().startsWith("SATA"));
  EXPECT_TRUE(attributes.contains("WWN"));
  EXPECT_FALSE(attributes.contains("Security Status"));
  EXPECT_FALSE(entry.value("SMART Data").toList().isEmpty());
  EXPECT_TRUE(entry.value("Namespaces").toList().isEmpty());
  const QString identify = entry.value("Identify data").toString();
  EXPECT_TRUE(identify.contains("    Serial number (20 ASCII characters)\r\n"));
  EXPECT_TRUE(identify.contains(QString::fromLatin1(kSata.serial)));
  EXPECT_FALSE(entry.contains("Operation logs (encrypted)"));
  EXPECT_FALSE(entry.contains("Benchmark Result"));
  EXPECT_TRUE(entry.contains("Volumes"));
}

// A SATA drive that reports no world wide name still has its WWN row, empty.
TEST_F(ReportBuild, ASataDriveWithoutAWorldWideNameKeepsItsRow) {
  modifyDrive(kSata, [](sim::Json& drive) { drive.erase("wwn"); });
  MutableDevice sata = open(kSata);
  ASSERT_FALSE(sata.isNull());
  ASSERT_TRUE(sata->wwn().isEmpty());
  Report report;
  report.addSsd(Device(sata), {}, {}, {});
  const QVariantMap attributes = Attributes(OnlyEntry(report.ssds()));
  ASSERT_TRUE(attributes.contains("WWN"));
  EXPECT_EQ(attributes.value("WWN").toString(), QString());
}

TEST_F(ReportBuild, TheMakersNvmeDriveWithNamespacesAndABenchmark) {
  MutableDevice nvme = open(kMakerNvme);
  ASSERT_FALSE(nvme.isNull());
  ASSERT_GE(nvme->refreshNamespaces(), 0);
  StoredBenchmarkResult stored;
  stored.ranRead = 1000;
  stored.seqRead = 2000;
  stored.devicePath = "\\\\.\\PhysicalDrive1";
  Report report;
  report.addSsd(Device(nvme), Identify(nvme), {1, 2, 3}, stored);
  const QVariantMap entry = OnlyEntry(report.ssds());
  EXPECT_FALSE(Attributes(entry).contains("WWN"));
  EXPECT_FALSE(Attributes(entry).value("Interface Type").toString().contains("AHCI"));
  const QVariantList namespaces = entry.value("Namespaces").toList();
  ASSERT_FALSE(namespaces.isEmpty());
  EXPECT_EQ(namespaces[0].toMap().value("NSID").toUInt(), 1u);
  EXPECT_FALSE(entry.value("Identify data").toString().isEmpty());
  EXPECT_FALSE(entry.value("Identify data").toString().contains("ACS-2"));  // the NVMe field list
  EXPECT_EQ(entry.value("Operation logs (encrypted)").toByteArray(), QByteArray("\x01\x02\x03", 3));
  const QVariantMap bench = entry.value("Benchmark Result").toMap();
  EXPECT_EQ(bench.value("Random Read").toULongLong(), 1000u);
  EXPECT_EQ(bench.value("Device path").toString(), stored.devicePath);
}

TEST_F(ReportBuild, APortableSataDriveShowsItsSecurityInsteadOfSmart) {
  constexpr Drive kPortableSata{"sata-qj355", "SIMF0107"};
  MutableDevice portable = open(kPortableSata);
  ASSERT_FALSE(portable.isNull());
  ASSERT_TRUE(portable->identity().isUsbSataBridge) << portable->model().toStdString();
  Report report;
  report.addSsd(Device(portable), {}, {}, {});
  const QVariantMap entry = OnlyEntry(report.ssds());
  EXPECT_FALSE(entry.contains("SMART Data"));
  EXPECT_FALSE(entry.contains("Identify data"));
  const QString security = Attributes(entry).value("Security Status").toString();
  EXPECT_TRUE(QStringList({"Not supported", "Frozen", "Locked", "Unlocked", "Not Enabled"}).contains(security))
      << security.toStdString();
}

TEST_F(ReportBuild, AnotherMakersDriveGetsTheShortEntry) {
  MutableDevice sas = open(kSas);
  ASSERT_FALSE(sas.isNull());
  Report report;
  report.addThirdPartyDevice(Device(sas));
  const QVariantMap entry = OnlyEntry(report.thirdPartyDevices());
  EXPECT_EQ(entry.value("SSD key").toString(), sas->diskNumbers());
  EXPECT_EQ(Attributes(entry).keys(), (QStringList{"Capacity", "Driver Name", "Driver Revision", "Firmware Revision",
                                                    "Interface Type", "Model Name"}));
  EXPECT_EQ(Attributes(entry).value("Interface Type").toString(), sas->interfaceName());
}

// Two other makers' drives of one model (the QN7 on the maker's driver and on stornvme) are
// told apart by their serials: neither entry replaces the other.
TEST_F(ReportBuild, OtherMakersDrivesOfOneModelKeepAnEntryEach) {
  MutableDevice first = open(kMakerNvme);
  MutableDevice second = open(kStorQn7);
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  ASSERT_FALSE(first->isSupported());
  ASSERT_FALSE(second->isSupported());
  ASSERT_EQ(first->model(), second->model());
  Report report;
  report.addThirdPartyDevice(Device(first));
  report.addThirdPartyDevice(Device(second));
  QStringList keys;
  for (const QVariant& entry : report.thirdPartyDevices()) keys << entry.toMap().value("SSD key").toString();
  keys.sort();
  QStringList expected{first->diskNumbers(), second->diskNumbers()};
  expected.sort();
  EXPECT_EQ(keys, expected);
}

// A host memory buffer whose sizes could not be read (-1, -1, 0) on a drive that has one:
// all three sizes read 0MiB.
TEST_F(ReportBuild, AnUnreadableHostMemoryBufferShowsZeroMiB) {
  // The model has a buffer, this drive answers no host memory buffer feature.
  modifyDrive(kStorHs855, [](sim::Json& d) {
    d.erase("hmpre");
    d.erase("hmmin");
  });
  MutableDevice drive = open(kStorHs855);
  ASSERT_FALSE(drive.isNull());
  ASSERT_TRUE(drive->identity().hmbSupported);
  ASSERT_EQ(static_cast<int32_t>(drive->identity().hmb.minimumSize), -1);
  Report report;
  report.addSsd(Device(drive), {}, {}, StoredBenchmarkResult());
  const QVariantMap attributes = Attributes(OnlyEntry(report.ssds()));
  EXPECT_EQ(attributes.value("HMB Minimum").toString(), "0MiB");
  EXPECT_EQ(attributes.value("HMB Preferred").toString(), "0MiB");
  EXPECT_EQ(attributes.value("HMB Allocated").toString(), "0MiB");
}

TEST_F(ReportBuild, SecurityStateTexts) {
  EXPECT_EQ(Report::securityStateText(0), "No Security");
  EXPECT_EQ(Report::securityStateText(7), "Not Set");
  EXPECT_EQ(Report::securityStateText(8), "sedutil error");
  EXPECT_EQ(Report::securityStateText(9), "Unknown");
  EXPECT_EQ(Report::securityStateText(-1), "Unknown");
}

// ---------------------------------------------------------------- the generator

struct GeneratorRun {
  QList<int> progress;
  QList<Report> reports;
  int failures = 0;
  int stops = 0;
};

GeneratorRun Generate(QList<MutableDevice> devices, std::shared_ptr<HostProperties> host) {
  WorkItemReportGenerator item(std::move(devices), host, nullptr, nullptr);
  GeneratorRun run;
  QObject::connect(&item, &WorkItem::updateProgress, [&](int p) { run.progress << p; });
  QObject::connect(&item, &WorkItem::stopProgress, [&] { ++run.stops; });
  QObject::connect(&item, &WorkItemReportGenerator::reportReady, [&](Report r) {
    run.reports << r;
    run.progress << -1;  // where the report came
  });
  QObject::connect(&item, &WorkItemReportGenerator::failed, [&] { ++run.failures; });
  item.run();
  return run;
}

// Three steps are counted for each drive: the maker's drive takes two, another maker's one,
// so the progress stops short of 98 and then jumps to 100.
TEST_F(ReportBuild, TheGeneratorsProgressCountsThreeStepsADrive) {
  MutableDevice sata = open(kSata);
  MutableDevice sas = open(kSas);
  ASSERT_TRUE(sata->isSupported());
  ASSERT_FALSE(sas->isSupported());
  auto host = std::make_shared<HostProperties>([] { return false; });
  EXPECT_EQ(Generate({sata}, host).progress, (QList<int>{0, 33, 65, 100, -1, 100}));
  EXPECT_EQ(Generate({sas}, host).progress, (QList<int>{0, 33, 100, -1, 100}));
  const GeneratorRun run = Generate({sata, sas}, host);
  EXPECT_EQ(run.progress, (QList<int>{0, 16, 33, 49, 100, -1, 100}));
  ASSERT_EQ(run.reports.size(), 1);
  EXPECT_EQ(run.stops, 1);
  EXPECT_EQ(run.failures, 0);
  const Report& report = run.reports[0];
  EXPECT_EQ(report.ssds().size(), 1);
  EXPECT_EQ(report.thirdPartyDevices().size(), 1);
  EXPECT_TRUE(report.hostInformation().contains("OS Info"));
  EXPECT_TRUE(report.applicationLog().endsWith("DriveSteward-trace.log"));
  EXPECT_TRUE(report.map().contains("Active ALerts"));
  EXPECT_TRUE(report.map().contains("Alerts History"));
}

// The program ending while the report reads its drives: the generator stops before the next
// drive, with a failure and no report, rather than reading every drive after its owner went.
TEST_F(ReportBuild, AStopRaisedWhileItRunsEndsItBeforeTheNextDrive) {
  MutableDevice first = open(kSata);
  MutableDevice second = open(kSas);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  WorkItemReportGenerator item({first, second}, nullptr, nullptr, nullptr);
  item.stopWhen(stop);
  GeneratorRun run;
  QObject::connect(&item, &WorkItem::updateProgress, [&](int p) {
    run.progress << p;
    if (p > 0) *stop = true;  // raised once the first drive's first step is done
  });
  QObject::connect(&item, &WorkItemReportGenerator::reportReady, [&](Report r) { run.reports << r; });
  QObject::connect(&item, &WorkItemReportGenerator::failed, [&] { ++run.failures; });
  item.run();
  EXPECT_TRUE(run.reports.isEmpty());
  EXPECT_EQ(run.failures, 1);
  // The first drive's two steps, then the end (the item's and its progress's): the second
  // drive's step (49) never comes.
  EXPECT_EQ(run.progress, (QList<int>{0, 16, 33, 100, 100}));
}

TEST_F(ReportBuild, WithoutDrivesTheReportStillComes) {
  const GeneratorRun run = Generate({}, nullptr);
  EXPECT_EQ(run.progress, (QList<int>{0, 100, -1, 100}));
  ASSERT_EQ(run.reports.size(), 1);
  EXPECT_TRUE(run.reports[0].ssds().isEmpty());
}

TEST_F(ReportBuild, AFailedIdentifyReadLeavesTheEntryWithoutIdentifyData) {
  MutableDevice sata = open(kSata);
  ASSERT_FALSE(sata.isNull());
  unplug(kSata);  // the drive can no longer be opened
  const GeneratorRun run = Generate({sata}, nullptr);
  ASSERT_EQ(run.reports.size(), 1);
  const QVariantMap entry = OnlyEntry(run.reports[0].ssds());
  EXPECT_FALSE(entry.contains("Identify data"));
  EXPECT_EQ(Attributes(entry).value("Serial Number").toString(), QString::fromLatin1(kSata.serial));
}

// ---------------------------------------------------------------- system details

TEST_F(ReportBuild, SystemDetailsListOnlyOtherMakersDrives) {
  MutableDevice sata = open(kSata);
  MutableDevice sas = open(kSas);
  auto host = std::make_shared<HostProperties>([] { return false; });
  WorkItemSystemDetails item({Device(sata), Device(sas)}, host);
  QList<int> progress;
  QVariantMap properties, content;
  QObject::connect(&item, &WorkItem::updateProgress, [&](int p) { progress << p; });
  QObject::connect(&item, &WorkItemSystemDetails::sendSystemDetailsMaps, [&](QVariantMap p, QVariantMap c) {
    properties = p;
    content = c;
    progress << -1;
  });
  item.run();
  EXPECT_EQ(progress, (QList<int>{0, 100, -1, 100}));
  EXPECT_TRUE(properties.contains("BIOS Info"));
  ASSERT_EQ(content.keys(), QStringList{"Third-party Devices"});
  const QVariantMap others = content.value("Third-party Devices").toMap();
  ASSERT_EQ(others.keys(), QStringList{sas->diskNumbers()});
  const QVariantMap entry = others.first().toMap();
  EXPECT_EQ(entry.value("Model Name").toString(), sas->model() + " (" + sas->interfaceName() + ")");
  EXPECT_EQ(entry.value("Capacity").toString(), QString::number(sas->totalCapacity() / 1000000000ULL) + "GB");

  // A drive object that holds nothing yet still gets both entries, in their fixed form.
  const QVariantMap blank = WorkItemSystemDetails::otherDriveEntry(Device());
  EXPECT_EQ(blank.value("Model Name").toString(), " (" + Device()->interfaceName() + ")");
  EXPECT_EQ(blank.value("Capacity").toString(), "0GB");
}

}  // namespace
