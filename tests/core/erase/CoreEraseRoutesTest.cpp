// The core's routes of the erase page's requests and of the namespace requests, on the
// erase machine with a core of the test's own: each request runs its work item on a thread
// of its own, its result reaches the page's listener or, without one, the core's own
// signals (a request is never dropped for want of a listener), background work holds the
// window, and a namespace created, attached, detached and deleted is announced by
// storageDeviceUpdated with the drive's namespace list as the drive now holds it. The PSID
// revert of the erase page tells its progress texts as the other TCG operations do.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <ostream>
#include <memory>

#include "DefaultMachineWith.h"
#include "EraseFixture.h"
#include "OpalState.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "device/DeviceImpl.h"

using namespace qel::trestan;

// Failure messages show the lines heard as text.
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '{' << list.join(" | ").toStdString() << '}'; }

namespace {

// Only a guard against a hang; every wait ends on the event it waits for.
constexpr auto kHangGuard = std::chrono::minutes(2);

class CoreEraseRoutes : public EraseFixture {
 protected:
  void SetUp() override {
    EraseFixture::SetUp();
    core = std::make_unique<TrestanCore>(nullptr);
    QObject::connect(core.get(), &TrestanCore::taskComplete, &heard,
                     [this](QString m, ErrorCondition e, QString) { add("core '" + m + "' " + QString::number(e.code)); });
    QObject::connect(&listener, &ProgressListener::taskComplete, &heard,
                     [this](QString m, ErrorCondition e, QString) { add("page '" + m + "' " + QString::number(e.code)); });
    QObject::connect(core.get(), &TrestanCore::backgroundTaskStarted, &heard, [this] { add("background started"); });
    QObject::connect(core.get(), &TrestanCore::backgroundTaskFinished, &heard, [this] { add("background finished"); });
    QObject::connect(core.get(), &TrestanCore::storageDeviceUpdated, &heard, [this](Device d) {
      add("updated " + d->serialNumber());
      updatedNamespaces = d->namespaces();
    });
    bool scanned = false;
    QObject::connect(core.get(), &TrestanCore::initialScanFinished, &heard, [&scanned] { scanned = true; });
    core->startup();
    ASSERT_TRUE(processEventsUntil([&] { return scanned; }, kHangGuard)) << "no end of the initial scan";
  }
  void TearDown() override {
    if (core) core->onShutDown();
    core.reset();
    EraseFixture::TearDown();
  }

  void add(const QString& line) { lines.append(line); }
  // The drive of the core's list with the serial number.
  Device listed(const char* serial) {
    for (const MutableDevice& d : core->snapshot())
      if (d->serialNumber() == QLatin1String(serial)) return Device(d);
    ADD_FAILURE() << "no drive " << serial << " on the core's list";
    return Device();
  }
  // Sends the request and waits until the work it started has ended.
  QStringList heardOf(const std::function<void()>& request) {
    lines.clear();
    const int running = core->runningThreadCount();
    request();
    EXPECT_EQ(core->runningThreadCount(), running + 1) << "the request started no item of its own";
    // The item's end reaches the core after everything the item sent before it.
    EXPECT_TRUE(processEventsUntil([&] { return core->runningThreadCount() == running; }, kHangGuard));
    return lines;
  }
  // The drive's namespace of the id as the last announcement showed it, if it holds one.
  const Namespace* announced(uint32_t id) const {
    for (const Namespace& ns : updatedNamespaces)
      if (ns.id == id && ns.blockCount > 0) return &ns;
    return nullptr;
  }

  std::unique_ptr<TrestanCore> core;
  ProgressListener listener;
  QObject heard;
  QStringList lines;
  QList<Namespace> updatedNamespaces;
};

// A request without a listener reports to the core's own signals: the window shows the
// outcome, and the work is not dropped. With a listener the page hears it alone.
TEST_F(CoreEraseRoutes, EraseAndFormatRequestsWithoutAListenerReportToTheCore) {
  const Device data = listed(kData);
  const Device frozen = listed(kFrozen);
  const Device nvme = listed(kNvme);
  ASSERT_TRUE(data.data() && frozen.data() && nvme.data());
  installSuspendTool();
  MyWorkItemControl control;
  const QString nvmeUpdated = "updated " + QString::fromLatin1(kNvme);
  struct Row {
    const char* what;
    std::function<void()> send;
    QStringList expected;
  };
  const Row rows[] = {
      {"overwrite, no listener: background, to the core",
       [&] { core->overwriteMedia(data, nullptr, control); },
       {"background started", "core 'Success' 0", "background finished"}},
      // The page's own overwrite keeps the window usable, for its Cancel.
      {"overwrite to the page: not background",
       [&] { core->overwriteMedia(data, &listener, control); },
       {"page 'Success' 0"}},
      {"suspend-and-resume erase, no listener",
       [&] { core->suspendResumeErase(frozen, nullptr); },
       {"background started", "core 'Erase SSD completed successfully' 0", "background finished"}},
      // Another LBA format: the namespace list changes, and the drive is announced after the
      // completion.
      {"format, no listener",
       [&] { core->formatNVM(nvme, 1, 1, false, 0, false, 1, false, nullptr); },
       {"background started", "core 'Format completed successfully' 0", nvmeUpdated, "background finished"}},
      {"format to the page",
       [&] { core->formatNVM(nvme, 1, 0, false, 0, false, 1, false, &listener); },
       {"background started", "page 'Format completed successfully' 0", nvmeUpdated, "background finished"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(heardOf(row.send), row.expected);
  }
  EXPECT_EQ(nvme->namespaces().value(0).currentLbaFormat, 0);
}

// A namespace made on the drive, attached, detached and deleted through the core: each step
// is told to the page and announces the drive, whose namespace list shows the step.
TEST_F(CoreEraseRoutes, ANamespaceCreatedAttachedDetachedAndDeletedIsFollowedByTheDrivesList) {
  const Device nvme = listed(kNvme);
  ASSERT_TRUE(nvme.data());
  const auto controller = static_cast<uint32_t>(nvme->controllerId());
  const QString updated = "updated " + QString::fromLatin1(kNvme);
  auto step = [&](const char* message) {
    return QStringList{"background started", "page '" + QString::fromLatin1(message) + "' 0", updated,
                       "background finished"};
  };

  EXPECT_EQ(heardOf([&] { core->createNamespace(nvme, 4096, 0, 0, false, false, &listener); }),
            step("Created namespace 2 with 4096 blocks"));
  // A namespace attached to no controller is listed without a size, as an id the drive has
  // free is; the drive holds it.
  bool listedUnattached = false;
  for (const Namespace& ns : updatedNamespaces) listedUnattached |= ns.id == 2 && !ns.attached;
  EXPECT_TRUE(listedUnattached);
  EXPECT_FALSE(announced(2));
  EXPECT_EQ(driveState(kNvme)["namespaces"].size(), 2u);

  EXPECT_EQ(heardOf([&] { core->attachNamespace(nvme, 2, controller, &listener); }), step("Attached OK"));
  ASSERT_TRUE(announced(2));
  EXPECT_TRUE(announced(2)->attached);
  EXPECT_EQ(announced(2)->blockCount, 4096u);

  EXPECT_EQ(heardOf([&] { core->detachNamespace(nvme, 2, controller, &listener); }), step("Detached OK"));
  EXPECT_FALSE(announced(2));

  EXPECT_EQ(heardOf([&] { core->deleteNamespace(nvme, 2, false, &listener); }), step("Deleted OK"));
  EXPECT_FALSE(announced(2));
  ASSERT_TRUE(announced(1)) << "the drive's first namespace is listed as it was";
  EXPECT_EQ(driveState(kNvme)["namespaces"].size(), 1u);

  // Without a listener the core tells the outcome.
  EXPECT_EQ(heardOf([&] { core->createNamespace(nvme, 4096, 0, 0, false, true, nullptr); }),
            (QStringList{"background started", "core 'Created namespace 2 with 4096 blocks' 0", updated,
                         "background finished"}));
  ASSERT_TRUE(announced(2));
  EXPECT_TRUE(announced(2)->attached);
}

// The plumbing check: two items on threads of their own, both counted; the first relayed to
// the listener (the core without one), the second to no one; each ends with "Job done".
TEST_F(CoreEraseRoutes, TheWorkItemCheckRelaysItsFirstItemOnly) {
  for (ProgressListener* to : {&listener, static_cast<ProgressListener*>(nullptr)}) {
    SCOPED_TRACE(to ? "to the page" : "to the core");
    lines.clear();
    const int running = core->runningThreadCount();
    core->testHackery(to);
    EXPECT_EQ(core->runningThreadCount(), running + 2);
    ASSERT_TRUE(processEventsUntil([&] { return core->runningThreadCount() == running; }, kHangGuard));
    EXPECT_EQ(lines, (QStringList{"background started", QString(to ? "page" : "core") + " 'Job done' 0",
                                  "background finished"}));
  }
}

// The second-generation portable drive of the default machine, reverted with the PSID
// printed on it through the core, as the erase page asks: its progress texts come before
// its outcome, after a wrong PSID too.
class CorePsidRevert : public ProfileSandbox {};

TEST_F(CorePsidRevert, TheRevertTellsItsProgressTextsBeforeItsOutcome) {
  constexpr const char* kPortable = "SIMF0108";
  testing_support::TestMachine machine(testing_support::defaultMachineWith({"sata-scbdrj"}, {}));
  TrestanCore core;
  bool scanned = false;
  QObject::connect(&core, &TrestanCore::initialScanFinished, &core, [&] { scanned = true; });
  core.startup();
  ASSERT_TRUE(processEventsUntil([&] { return scanned; }, kHangGuard)) << "no end of the initial scan";
  Device portable;
  for (const MutableDevice& d : core.snapshot())
    if (d->serialNumber() == QLatin1String(kPortable)) portable = Device(d);
  ASSERT_TRUE(portable.data());

  QStringList heard;
  QObject::connect(&core, &TrestanCore::updateTCGPasswordText, &core, [&](QString t) { heard << "text " + t; });
  QObject::connect(&core, &TrestanCore::revertTCGPasswordComplete, &core, [&] { heard << "complete"; });
  QObject::connect(&core, &TrestanCore::revertTCGPasswordError, &core, [&](QString) { heard << "error"; });
  const auto ended = [&] { return heard.contains("complete") || heard.contains("error"); };

  core.revertTCGPassword(portable, QStringLiteral("NOTTHEPSID0000"));
  ASSERT_TRUE(processEventsUntil(ended, kHangGuard));
  ASSERT_GE(heard.size(), 2);
  EXPECT_EQ(heard.first(), "text Reverting password.\n");
  EXPECT_EQ(heard.last(), "error");

  heard.clear();
  core.revertTCGPassword(portable, QString::fromStdString(sim::OpalState::DefaultPsid(kPortable)));
  ASSERT_TRUE(processEventsUntil(ended, kHangGuard));
  ASSERT_GE(heard.size(), 3);
  EXPECT_EQ(heard.first(), "text Reverting password.\n");
  EXPECT_EQ(heard.mid(heard.size() - 2), (QStringList{"text Device reverted.\n", "complete"}));
  core.onShutDown();
}

// A password change through the core tells its outcome only: the change's progress texts and
// its request for a fresh state stay with the item, so the page hears one state, the one it
// asks for itself.
TEST_F(CorePsidRevert, AChangeTellsOnlyItsOutcome) {
  constexpr const char* kPortable = "SIMF0108";
  testing_support::TestMachine machine(testing_support::defaultMachineWith({"sata-scbdrj"}, {}));
  TrestanCore core;
  bool scanned = false;
  QObject::connect(&core, &TrestanCore::initialScanFinished, &core, [&] { scanned = true; });
  core.startup();
  ASSERT_TRUE(processEventsUntil([&] { return scanned; }, kHangGuard)) << "no end of the initial scan";
  Device portable;
  for (const MutableDevice& d : core.snapshot())
    if (d->serialNumber() == QLatin1String(kPortable)) portable = Device(d);
  ASSERT_TRUE(portable.data());
  const int idle = core.runningThreadCount();

  QStringList heard;
  QObject::connect(&core, &TrestanCore::updateTCGPasswordText, &core, [&](QString t) { heard << "text " + t; });
  QObject::connect(&core, &TrestanCore::updateTCGSecurityData, &core, [&](ushort s) { heard << QString::number(s); });
  QObject::connect(&core, &TrestanCore::setTCGPasswordComplete, &core, [&] { heard << "set"; });
  QObject::connect(&core, &TrestanCore::changeTCGPasswordComplete, &core, [&] { heard << "changed"; });
  core.setTCGPassword(portable, QStringLiteral("Secret0pal1"));
  ASSERT_TRUE(processEventsUntil([&] { return heard.contains("set") && core.runningThreadCount() == idle; },
                                 kHangGuard));
  EXPECT_TRUE(heard.contains("text Initial Setup commencing.\n")) << "a set streams its texts";
  EXPECT_EQ(heard.last(), "2") << "and asks for the state it left";

  heard.clear();
  core.changeTCGPassword(portable, QStringLiteral("Secret0pal1"), QStringLiteral("Other2pal22"));
  ASSERT_TRUE(processEventsUntil([&] { return heard.contains("changed"); }, kHangGuard));
  core.requestTCGSecurityData(portable);
  ASSERT_TRUE(processEventsUntil([&] { return core.runningThreadCount() == idle; }, kHangGuard));
  EXPECT_EQ(heard, (QStringList{"changed", "2"}));
  core.onShutDown();
}

}  // namespace
