// The update queries against the local update server: one drive's newest firmware, every
// drive's in the background check, the program's own newest version and a driver's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <memory>

#include "device/DeviceMachine.h"
#include "UpdateServerThread.h"
#include "app/ErrorCategories.h"
#include "app/NullProgress.h"
#include "device/DeviceImpl.h"
#include "devices/DriverList.h"
#include "update/NetQt.h"
#include "report/HostProperties.h"
#include "update/Driver.h"
#include "update/WorkItemQueryUpdates.h"

using namespace qel::trestan;

// GoogleTest finds a PrintTo function by the namespace of the argument's type, so these must stand
// in the namespace that holds the Qt classes. They make a failed comparison show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
// The bar between the entries keeps them apart, since an entry such as "stop at 100" contains
// spaces itself.
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '{' << list.join(" | ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace {

// HS855 on the in-box driver (product code lhs755) and the HS755 and HS855 drives on it.
constexpr const char* kNewer = R"({"firmware": {"lhs755": [{"ver": "TSAE9999", "dir": "hs855_9999"}]},
  "software": {"VEDRIXDriveSteward": {"ver": "99.0.0", "dir": "tools_99", "filename": "setup.signed", "invocation": "/S", "release_notes": "n.html", "category": "1"},
               "SameDriveSteward": {"ver": "1.0.0", "dir": "tools_1", "filename": "setup.signed", "invocation": "/S", "release_notes": "n.html", "category": "1"}}})";
// The same product code as above with a version lower than the drive's, and no software at all.
constexpr const char* kOlder = R"({"firmware": {"lhs755": [{"ver": "TSAE0001", "dir": "hs855_0001"}]}})";

// Each test runs one or more query items against a local server and compares the list of signals
// they sent, in order. The catalogue is replaced with serve(), the items are run with run(), and
// the requests are read from the server. The program's version and the network object belong to
// the whole process, so TearDown restores both.
class UpdateQueries : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    ASSERT_TRUE(content.isValid());
    serve(kNewer);
    m_version = QCoreApplication::applicationVersion();
    // A fixed program version keeps comparisons with the catalogue from depending on the build.
    // The real one is saved just before and put back in TearDown.
    QCoreApplication::setApplicationVersion("1.0.0");
  }
  void TearDown() override {
    QCoreApplication::setApplicationVersion(m_version);
    // As long as the network object points at the local server, that server must live, so this
    // comes before the reset.
    NetQt::instance().setDefaultServer();
    server.reset();
    DeviceMachine::TearDown();
  }
  // Replaces the catalogue by stopping the server, writing the file and starting a new server on
  // the same root. Drives opened before the call keep their state, which lets a test change the
  // offer under a drive that has already been asked about.
  void serve(const char* catalogue) {
    server.reset();
    QFile file(content.filePath("catalogue.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(catalogue);
    // Closed before the server starts, so that the complete catalogue is on disk by then.
    file.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    // Needed after every restart, since the new server need not have the address of the one
    // before.
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  // Counts firmware questions alone. Comparing the result with the number of all requests shows
  // whether anything else was asked.
  size_t firmwareQuestions() const {
    size_t n = 0;
    for (const auto& r : server->requests()) n += r.path.endsWith("/van.php");
    return n;
  }
  // Runs the item on this thread and writes down its signals.
  template <typename Item>
  QStringList run(Item* item) {
    // The order of the entries is part of what the tests check, so each signal adds its line at
    // the moment it is sent.
    QStringList heard;
    int percent = -1;
    // Only the last percentage is kept, and it is written down when the progress stops. An item
    // that stops before reporting full progress would give something other than "stop at 100".
    QObject::connect(item, &WorkItem::updateProgress, [&](int p) { percent = p; });
    QObject::connect(item, &WorkItem::stopProgress, [&] { heard << QString("stop at %1").arg(percent); });
    // The branch is chosen at compile time because the item types do not have the same signals; a
    // plain if would not compile for all of them.
    if constexpr (std::is_base_of_v<WorkItemQueryUpdates, Item>) {
      QObject::connect(item, &Item::result, [&](FirmwareSpecifier s) { heard << "result " + s.version(); });
      QObject::connect(item, &Item::fail, [&](ErrorCondition e, QString m) { heard << QString("fail %1 %2").arg(m).arg(e.code); });
      QObject::connect(item, &Item::updateServerStatus, [&](bool up) { heard << QString("server %1").arg(up); });
      QObject::connect(item, &Item::firmwareUpdateAvailable,
                       [&](Device d, FirmwareSpecifier s) { heard << "available " + d->serialNumber() + " " + s.version(); });
    } else if constexpr (std::is_same_v<WorkItemQueryAllUpdates, Item>) {
      // Connected even though no background check here expects it: a failure that reached a page
      // would show up as an extra entry and break the comparison.
      QObject::connect(item, &Item::fail, [&](ErrorCondition e, QString m) { heard << QString("fail %1 %2").arg(m).arg(e.code); });
      QObject::connect(item, &Item::updateServerStatus, [&](bool up) { heard << QString("server %1").arg(up); });
      QObject::connect(item, &Item::firmwareUpdateAvailable,
                       [&](Device d, FirmwareSpecifier s) { heard << "available " + d->serialNumber() + " " + s.version(); });
      QObject::connect(item, &Item::libnetConnectionRestored,
                       [&](Device d, FirmwareSpecifier s) { heard << "restored " + d->serialNumber() + " " + s.version(); });
      QObject::connect(item, &Item::checkForToolsUpdate, [&] { heard << "tools"; });
      QObject::connect(item, &Item::driverUpdateAvailable,
                       [&](Device d, SoftwareSpecifier s, bool) { heard << "driver " + d->serialNumber() + " " + s.version(); });
    } else {
      QObject::connect(item, &Item::result, [&](SoftwareSpecifier s) { heard << "result " + s.version(); });
      QObject::connect(item, &Item::fail, [&](ErrorCondition e, QString m) { heard << QString("fail %1 %2").arg(m).arg(e.code); });
      QObject::connect(item, &Item::updateServerStatus, [&](bool up) { heard << QString("server %1").arg(up); });
      QObject::connect(item, &Item::toolsUpdateAvailable, [&](SoftwareSpecifier s) { heard << "newer " + s.version(); });
    }
    // The lambdas are connected without a receiver object, so they run directly inside each
    // signal. The list is therefore complete when run() returns, and no event loop is needed.
    item->run();
    // The item belongs to this helper from the call on, so callers pass a fresh one and must not
    // touch it afterwards.
    delete item;
    return heard;
  }
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
  HostProperties host;
  DriverList drivers;
  QString m_version;
};

TEST_F(UpdateQueries, ADrivesNewerFirmwareIsAnnouncedOnceAndThenAnsweredFromTheDrive) {
  const MutableDevice drive = open(kInboxNvme);
  const QString serial = drive->serialNumber();
  EXPECT_EQ(run(new WorkItemQueryFirmwareUpdates(drive)),
            (QStringList{"result TSAE9999", "available " + serial + " TSAE9999", "stop at 100"}));
  // The same drive object is asked again: the result is repeated, but there is no "available"
  // entry and no second question to the server.
  EXPECT_EQ(run(new WorkItemQueryFirmwareUpdates(drive)), (QStringList{"result TSAE9999", "stop at 100"}));
  EXPECT_EQ(firmwareQuestions(), 1u);
}

// A version older than the drive's differs from it and is announced when first seen; the
// page asks before it downgrades.
TEST_F(UpdateQueries, AnOlderServerVersionIsAnnouncedWhenFirstSeen) {
  serve(kOlder);
  const MutableDevice drive = open(kInboxNvme);
  const QString serial = drive->serialNumber();
  EXPECT_EQ(run(new WorkItemQueryFirmwareUpdates(drive)),
            (QStringList{"result TSAE0001", "available " + serial + " TSAE0001", "stop at 100"}));
  // The drive is opened afresh here. Its first background check announces the older release, and
  // the second check on the same list stays silent about it.
  const QList<Device> drives{Device(open(kInboxNvme))};
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)),
            (QStringList{"server 1", "available " + serial + " TSAE0001", "tools", "stop at 100"}));
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)), (QStringList{"server 1", "tools", "stop at 100"}));
}

TEST_F(UpdateQueries, AnUnreachableServerIsOneFailureAndOneServerStatus) {
  const MutableDevice drive = open(kInboxNvme);
  server->setFault(sim::server::ServerFault::Refuse);
  // A single query reports the failure with its message first and the server's state after it.
  EXPECT_EQ(run(new WorkItemQueryFirmwareUpdates(drive)),
            (QStringList{"fail Unable to check 7", "server 0", "stop at 100"}));
  // Every drive: the first refusal ends the run; the drives after it are not asked.
  const QList<Device> drives{Device(open(kInboxNvme)), Device(open(kStorHs755)), Device(open(kStorHs855))};
  server->clearRequests();
  // The background check gives only the server's state and no failure entry, and the question
  // about the program's own version still follows.
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)), (QStringList{"server 0", "tools", "stop at 100"}));
  // Zero is allowed too, because a refused connection need not leave a request in the server's
  // list.
  EXPECT_LE(server->requests().size(), 1u);
}

TEST_F(UpdateQueries, EveryDriveIsAskedAndANewUpdateAnnouncedOnlyOnce) {
  const QList<Device> drives{Device(open(kSas)), Device(open(kInboxNvme))};  // another maker's, then ours
  // These two checks guard the test's premise. If both drives were supported, or neither, the
  // count of questions below would mean something else.
  ASSERT_FALSE(drives[0]->isSupported());
  ASSERT_TRUE(drives[1]->isSupported());
  const QString serial = drives[1]->serialNumber();
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)),
            (QStringList{"server 1", "available " + serial + " TSAE9999", "tools", "stop at 100"}));
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)), (QStringList{"server 1", "tools", "stop at 100"}));
  // Two runs with one question each: the drive of the other maker adds none.
  EXPECT_EQ(firmwareQuestions(), 2u);  // the background check always asks the server
  // Only unsupported drives, or none: nothing is asked, the tools question still follows.
  server->clearRequests();
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, {drives[0]}, drivers)), (QStringList{"tools", "stop at 100"}));
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, {}, drivers)), (QStringList{"tools", "stop at 100"}));
  EXPECT_EQ(server->requests().size(), 0u);
}

// An announced release is announced again only as another version: new release notes, a
// new category, folder or destructive flag on the server leave it as it was.
TEST_F(UpdateQueries, AReleaseIsAnnouncedAgainOnlyWhenItsVersionChanges) {
  const QList<Device> drives{Device(open(kInboxNvme))};
  const QString serial = drives[0]->serialNumber();
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)),
            (QStringList{"server 1", "available " + serial + " TSAE9999", "tools", "stop at 100"}));
  // The version stays TSAE9999 while the folder, notes, category and destructive flag change. The
  // drives list is not opened again, so what was already announced is still known.
  serve(R"({"firmware": {"lhs755": [{"ver": "TSAE9999", "dir": "hs855_9999b", "release_notes": "new.html",
                                      "category": "3", "is_d": "1"}]}})");
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)), (QStringList{"server 1", "tools", "stop at 100"}));
  // Now the version itself changes, from TSAE9999 to TSAEA000, and the same drive is announced
  // again.
  serve(R"({"firmware": {"lhs755": [{"ver": "TSAEA000", "dir": "hs855_a000"}]}})");
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)),
            (QStringList{"server 1", "available " + serial + " TSAEA000", "tools", "stop at 100"}));
}

// The background check asks the server for firmware only, also for a drive on the maker's
// own driver of which the server offers a newer release; a drive whose answer cannot be
// read is passed over without a word to any page, and the next drive is asked.
TEST_F(UpdateQueries, TheBackgroundCheckAsksOnlyForFirmwareAndTellsNoPageOfAFailure) {
  serve(R"({"firmware": {"lhs755": [{"ver": "TSAE9999", "dir": "hs855_9999"}]},
            "software": {"qelnvme": {"ver": "9.0.0.0", "dir": "drv_9", "filename": "qelnvme.signed",
                                     "invocation": "/S", "release_notes": "n.html", "category": "1"}}})");
  // An HS855 on the maker's driver, under a model name of the maker's list.
  constexpr Drive kMakerHs855{"m-hs855", "HS855000000000000000"};
  // The description has to change before the drive is opened, or it would be opened under its old
  // model name.
  modifyDrive(kMakerHs855, [](sim::Json& d) { d["model"] = "VEDRIX-VANDERA HS855 SSD"; });
  const Device maker(open(kMakerHs855));
  ASSERT_TRUE(Driver::isVendorDriver(maker->driverName())) << maker->driverName().toStdString();
  ASSERT_TRUE(maker->isSupported());
  // The driver is put into the list so that the check has a driver it could ask about. Without it,
  // the absence of a driver question would prove nothing.
  drivers.addDevice(maker);
  Driver held;
  ASSERT_TRUE(drivers.find(maker->driverName(), held));
  const QList<Device> drives{maker, Device(open(kInboxNvme))};
  const QStringList heard = run(new WorkItemQueryAllUpdates(host, drives, drivers));
  EXPECT_EQ(firmwareQuestions(), 2u) << heard.join(" | ").toStdString();
  // run() writes an entry beginning with "driver" for each offered driver, so one search over the
  // joined text covers both drives.
  EXPECT_FALSE(heard.join(' ').contains("driver")) << heard.join(" | ").toStdString();
  EXPECT_TRUE(heard.contains("available " + drives[1]->serialNumber() + " TSAE9999")) << heard.join(" | ").toStdString();
  EXPECT_EQ(firmwareQuestions(), server->requests().size()) << "no other question was put";
  EXPECT_FALSE(held.isQueried());

  server->setFault(sim::server::ServerFault::MalformedXml);
  server->clearRequests();
  // An unreadable answer differs from a refused connection: the run goes on to the next drive, and
  // not even a server entry appears.
  EXPECT_EQ(run(new WorkItemQueryAllUpdates(host, drives, drivers)), (QStringList{"tools", "stop at 100"}));
  EXPECT_EQ(firmwareQuestions(), 2u) << "both drives were asked";
}

TEST_F(UpdateQueries, TheProgramsOwnNewerVersionIsAnnounced) {
  // The version to compare with travels in the query. 99.0.0 is above 1.0.0, so "newer" follows
  // "result"; with equal versions further down only "result" is sent.
  EXPECT_EQ(run(new WorkItemQueryToolsUpdates(host, ToolsQuery{"VEDRIXDriveSteward", "1.0.0"})),
            (QStringList{"result 99.0.0", "newer 99.0.0", "stop at 100"}));
  ASSERT_FALSE(server->requests().empty());
  // The last request is the one this run has just made, and its query must carry the name, the
  // word "latest", the system and the architecture of the host.
  const QUrlQuery sent(server->requests().back().query);
  EXPECT_EQ(sent.queryItemValue("n"), "VEDRIXDriveSteward");
  EXPECT_EQ(sent.queryItemValue("d"), "latest");
  EXPECT_EQ(sent.queryItemValue("o"), "windows");
  EXPECT_EQ(sent.queryItemValue("a"), serverArchitecture(host));
  // The name's part before its first dot is asked for.
  EXPECT_EQ(run(new WorkItemQueryToolsUpdates(host, ToolsQuery{"SameDriveSteward.exe", "1.0.0"})),
            (QStringList{"result 1.0.0", "stop at 100"}));
  // Only the number of entries is fixed for a name the catalogue does not hold, not their wording.
  EXPECT_EQ(run(new WorkItemQueryToolsUpdates(host, ToolsQuery{"Unknown", "1.0.0"})).size(), 2);
  server->setFault(sim::server::ServerFault::Refuse);
  EXPECT_EQ(run(new WorkItemQueryToolsUpdates(host, ToolsQuery{"VEDRIXDriveSteward", "1.0.0"})),
            (QStringList{"fail Unable to check 7", "server 0", "stop at 100"}));
}

TEST_F(UpdateQueries, ADriverQuestionThatFailsSaysSo) {
  serve(R"({"software": {"qelnvme": {"ver": "2.0.0.0", "dir": "drv_2", "filename": "qelnvme.signed", "invocation": "/S", "release_notes": "n.html", "category": "1"}}})");
  // The file name has an extension while the catalogue's key is plain "qelnvme", so the part
  // before the dot is what is asked for.
  Driver driver("qelnvme.sys", "1.0.0.0", false);
  SoftwareSpecifier specifier;
  NullProgress progress;
  bool changed = false;
  ASSERT_TRUE(driver.latestSpec(specifier, host, progress, changed).succeeded());
  EXPECT_TRUE(changed);
  EXPECT_EQ(specifier.version(), "2.0.0.0");
  const size_t asked = server->requests().size();
  // Reset by hand, because otherwise the true left from the first call could not be told from a
  // new one.
  changed = false;
  ASSERT_TRUE(driver.latestSpec(specifier, host, progress, changed).succeeded());  // held
  EXPECT_EQ(server->requests().size(), asked);
  EXPECT_FALSE(changed);

  Driver unknown("qelpcie.sys", "1.0.0.0", false);
  server->setFault(sim::server::ServerFault::Refuse);
  // This call goes to the server directly, and the specifier still holds the answer for the other
  // driver, which makes an overwritten out-argument visible.
  const ErrorCondition failed = unknown.queryLatest(specifier, host, progress, changed);
  EXPECT_EQ(failed, ErrorCondition(LIBNET_CONNECTION_REFUSED, LibnetCategory()));
  // A question that failed still counts as asked.
  EXPECT_TRUE(unknown.isQueried());
  EXPECT_EQ(specifier.version(), "2.0.0.0");  // the out-argument keeps what it held
}

}  // namespace

// On an Oracle Linux 6.0 host the driver question is not put: the answer is success, and the
// driver still counts as not asked.
TEST_F(UpdateQueries, OnAnOracleLinux6HostNoDriverQuestionIsPut) {
  // Changed before a second HostProperties is built below, since the fixture's own host object was
  // created earlier with the original system.
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["host"]["wmi"]["ROOT\\CIMV2"]["Win32_OperatingSystem"][0]["Caption"] = "Oracle Linux Server release 6.0";
  });
  HostProperties oracle;
  // If the caption did not reach the host object, the driver question would be put and the checks
  // below would fail for a misleading reason.
  ASSERT_TRUE(oracle.operatingSystem().contains("Oracle Linux Server release 6.0"))
      << oracle.operatingSystem().toStdString();
  server->clearRequests();
  Driver driver("qelnvme.sys", "1.0.0.0", false);
  SoftwareSpecifier specifier;
  NullProgress progress;
  bool changed = false;
  EXPECT_EQ(driver.queryLatest(specifier, oracle, progress, changed), ErrorCondition(0, LibnetCategory()));
  EXPECT_FALSE(changed);
  // Here the question was never sent, so the driver stays open for a later one, unlike a question
  // that was sent and refused.
  EXPECT_FALSE(driver.isQueried());
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(specifier.version().isEmpty());
}
