// The benchmark and over-provisioning requests through the real core on a machine of
// three drives: the SATA drive BRENMOR-GH655 holds S: ("Archive", disk 12, 32 GiB) alone. The
// benchmark runs on the core's queue, keeps its figures in the persistent store's file, and
// a later lookup hands them back; the over-provisioning
// query answers with the machine's maximum shrink, and a shrink or extend changes the
// machine's volume.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <memory>

#include "Machine.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "benchmark/PersistentStore.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "devices/DevicesTestSupport.h"
#include "windows.h"

using namespace qel::trestan;
using namespace std::chrono_literals;

namespace {

constexpr uint64_t kMiB = 1ULL << 20;
constexpr uint64_t kGiB = 1ULL << 30;
constexpr const char* kGh655 = "SIMF0101";  // S: "Archive", disk 12
// Only a guard against a hang: the events are waited for, not the time.
const std::chrono::milliseconds kHangGuard = testing_support::hangGuard();

BenchmarkSizes smallSizes() {
  BenchmarkSizes s;
  s.fileBytes = 4 * kMiB;
  s.diskSequentialBytes = 8 * kMiB;
  s.randomBytes = 1 * kMiB;
  s.sequentialPasses = 2;
  s.randomPasses = 2;
  return s;
}

// The size of S: as the machine reports it to any program.
struct VolumeSize {
  uint64_t total = 0;
  uint64_t free = 0;
};
VolumeSize machineVolume() {
  ULARGE_INTEGER available{}, total{}, free{};
  EXPECT_TRUE(GetDiskFreeSpaceExA("S:\\", &available, &total, &free));
  return {total.QuadPart, free.QuadPart};
}

// What a listener and the core said, in order, on the GUI thread.
class Said : public QObject {
 public:
  void watch(BenchmarkProgressListener& l, const QString& name) {
    using L = BenchmarkProgressListener;
    connect(&l, &L::startedSequentialReads, this, [=, this] { add(name + " sr"); });
    connect(&l, &L::startedSequentialWrites, this, [=, this] { add(name + " sw"); });
    connect(&l, &L::startedRandomReads, this, [=, this] { add(name + " rr"); });
    connect(&l, &L::startedRandomWrites, this, [=, this] { add(name + " rw"); });
    connect(&l, &L::sequentialReadResult, this, [=, this](uint64_t bps) { add(name + " sr done", bps); });
    connect(&l, &L::sequentialWriteResult, this, [=, this](uint64_t bps) { add(name + " sw done", bps); });
    connect(&l, &L::randomReadResult, this, [=, this](uint64_t bps, uint64_t iops) { add(name + " rr done", bps * iops); });
    connect(&l, &L::randomWriteResult, this, [=, this](uint64_t bps, uint64_t iops) { add(name + " rw done", bps * iops); });
    connect(&l, &L::fullResult, this, [=, this](Device d, BenchmarkResult r) {
      full[name] = r;
      add(name + " full " + d->serialNumber());
    });
    watchProgress(l, name);
  }
  void watchProgress(ProgressListener& l, const QString& name) {
    connect(&l, &ProgressListener::taskComplete, this, [=, this](QString m, ErrorCondition e, QString) {
      messages[name] = m;
      add(name + " complete " + QString::number(e.code));
    });
  }
  void watch(TrestanCore& core) {
    connect(&core, &TrestanCore::initialScanFinished, this, [this] { add("scanned"); });
    connect(&core, &TrestanCore::queryMaxResponse, this, [this](Device d, QString volume, QString r) {
      add("max " + r + " for " + d->serialNumber() + " " + volume);
    });
    connect(&core, &TrestanCore::volumesCapacitiesUpdated, this,
            [this](Device d, bool clicked) { add("capacities " + d->serialNumber() + (clicked ? " clicked" : "")); });
    connect(&core, &TrestanCore::taskComplete, this,
            [this](QString, ErrorCondition e, QString) { add("core complete " + QString::number(e.code)); });
    connect(&core, &TrestanCore::backgroundTaskStarted, this, [this] { add("background started"); });
    connect(&core, &TrestanCore::backgroundTaskFinished, this, [this] { add("background finished"); });
  }
  bool waitFor(const QString& line) {
    return processEventsUntil([&] { return lines.contains(line); }, kHangGuard);
  }
  // The lines that start with `prefix`, in order.
  QStringList of(const QString& prefix) const {
    QStringList out;
    for (const QString& l : lines)
      if (l.startsWith(prefix)) out.append(l);
    return out;
  }
  std::string all() const { return lines.join(QLatin1Char('\n')).toStdString(); }

  QStringList lines;
  std::map<QString, BenchmarkResult> full;
  std::map<QString, QString> messages;
  int zeroFigures = 0;
  int offThread = 0;

 private:
  void add(const QString& line, uint64_t figure = 1) {
    if (QThread::currentThread() != thread()) ++offThread;
    if (figure == 0) ++zeroFigures;
    lines.append(line);
  }
};

class CoreCapacity : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    // S: takes 32 GiB of the drive, 2 GiB of it in files, so that it has room to give up
    // and take back.
    sim::Json m = sim::Json::parse(devices_test::threeDriveMachine());
    for (sim::Json& node : m["devices"])
      if (node.value("drive", std::string()) == "sata-maker") node["layout"]["partitions"][0]["length"] = 32 * kGiB;
    for (sim::Json& volume : m["volumes"])
      if (volume.value("label", std::string()) == "Archive") volume["usedBytes"] = 2 * kGiB;
    machine = std::make_unique<testing_support::TestMachine>(m.dump());
    start();
  }
  void TearDown() override {
    if (core) core->onShutDown();
    core.reset();
    machine.reset();
    ProfileSandbox::TearDown();
  }
  // Every item the core ran on a thread of its own has ended (its worker thread stays): what
  // an item said has reached its listener before that.
  bool lookupsEnded() {
    return processEventsUntil([&] { return core->runningThreadCount() == 1; }, kHangGuard);
  }
  void start() {
    said.lines.clear();
    core = std::make_unique<TrestanCore>();
    said.watch(*core);
    core->setBenchmarkSizes(smallSizes());
    core->startup();
    ASSERT_TRUE(said.waitFor("scanned")) << said.all();
    for (const MutableDevice& d : core->snapshot())
      if (d->serialNumber() == QLatin1String(kGh655)) drive = Device(d);
    ASSERT_TRUE(drive.data()) << "the GH655 is announced";
    ASSERT_EQ(drive->volumes().size(), 1);
    ASSERT_EQ(drive->volumes().first().mountPath(), QStringLiteral("S:\\"));
  }

  std::unique_ptr<testing_support::TestMachine> machine;
  std::unique_ptr<TrestanCore> core;
  Device drive;
  Said said;
};

const QStringList kRun = {"run sr", "run sr done", "run sw", "run sw done", "run rr",
                          "run rr done", "run rw", "run rw done", "run full SIMF0101", "run complete 0"};

// A run waits on the core's queue behind the work before it, then measures the drive in
// four phases; its figures reach the page's listener and are kept, so that a lookup finds
// them, and so does a store read afresh. A drive never measured is looked up silently.
TEST_F(CoreCapacity, ABenchmarkRunsOnTheQueueAndItsFiguresAreStoredAndFetched) {
  BenchmarkProgressListener before(nullptr);
  said.watch(before, "before");
  core->fetchBenchmarkResults(drive, &before);
  ASSERT_TRUE(lookupsEnded()) << said.all();
  EXPECT_TRUE(said.of("before").isEmpty()) << "a drive never measured is looked up silently: " << said.all();

  EventLog log;
  std::atomic<bool> release{false};
  ASSERT_TRUE(core->enqueue(new TestWorkItem("poll", log, [&] {
    while (!release) QThread::msleep(1);
  })));
  BenchmarkProgressListener run(nullptr);
  MyWorkItemControl control;
  said.watch(run, "run");
  core->runBenchmark(drive, &run, control);
  processEventsUntil([] { return false; }, 200ms);
  EXPECT_TRUE(said.of("run").isEmpty()) << "the run started while the queue was busy: " << said.all();
  release = true;
  ASSERT_TRUE(said.waitFor("run complete 0")) << said.all() << "\n" << said.messages["run"].toStdString();
  EXPECT_EQ(said.of("run"), kRun);
  EXPECT_EQ(said.messages["run"], QStringLiteral("Success"));
  EXPECT_EQ(said.zeroFigures, 0) << "every phase measured something";
  const BenchmarkResult figures = said.full["run"];
  EXPECT_GT(figures.seqRead, 0u);
  EXPECT_GT(figures.ranWriteIops, 0u);
  EXPECT_LE(figures.latMin, figures.latAvg);
  const QString file = drive->volumes().first().mountPath() + QLatin1Char('\\') + QLatin1String(WorkItemBenchmark::kFileName);
  EXPECT_EQ(GetFileAttributesA(file.toUtf8().constData()), INVALID_FILE_ATTRIBUTES) << "the benchmark file is gone";

  BenchmarkProgressListener lookup(nullptr);
  said.watch(lookup, "lookup");
  core->fetchBenchmarkResults(drive, &lookup);
  ASSERT_TRUE(said.waitFor("lookup full SIMF0101")) << said.all();
  ASSERT_TRUE(lookupsEnded()) << said.all();
  EXPECT_EQ(said.of("lookup"), QStringList{"lookup full SIMF0101"}) << "the figures, and nothing else";
  EXPECT_EQ(said.full["lookup"], figures);

  // They are kept in the store's file, where a store read afresh (as at the next start)
  // finds them under the drive's key.
  PersistentStore reread;
  StoredBenchmarkResult kept;
  ASSERT_EQ(reread.fetchResult(DriveKey::of(drive->model(), drive->serialNumber()), kept), noError());
  EXPECT_EQ(kept.figures(), figures);
  EXPECT_EQ(kept.volumePath, QStringLiteral("S:\\"));
  EXPECT_TRUE(kept.timestamp.isValid());
  EXPECT_EQ(said.offThread, 0);
}

// A stop asked for while the run waits in the queue ends it before anything is measured;
// once the core is closing the requests are refused, each to its own listener.
TEST_F(CoreCapacity, AStoppedOrLateBenchmarkMeasuresNothing) {
  EventLog log;
  std::atomic<bool> release{false};
  ASSERT_TRUE(core->enqueue(new TestWorkItem("poll", log, [&] {
    while (!release) QThread::msleep(1);
  })));
  BenchmarkProgressListener run(nullptr);
  MyWorkItemControl control;
  said.watch(run, "run");
  core->runBenchmark(drive, &run, control);
  control.requestAbort();
  release = true;
  ASSERT_TRUE(said.waitFor("run complete 35")) << said.all();
  EXPECT_EQ(said.of("run"), QStringList{"run complete 35"});

  ASSERT_TRUE(core->onShutDown());
  BenchmarkProgressListener late(nullptr);
  said.watch(late, "late");
  MyWorkItemControl lateControl;
  core->runBenchmark(drive, &late, lateControl);
  core->fetchBenchmarkResults(drive, &late);
  EXPECT_EQ(said.of("late"), (QStringList{"late complete 35", "late complete 35"}));
}

// The query answers with the most S: can give up, as the machine computes it; a shrink and
// an extend change the machine's volume by what was asked, as background work when the
// page asks so, and report to the page or, without one, to the core.
TEST_F(CoreCapacity, OverProvisioningAsksTheMachineAndResizesItsVolume) {
  const VolumeSize start = machineVolume();
  ASSERT_GT(start.free, 20 * kGiB);

  ProgressListener page;
  said.watchProgress(page, "page");
  core->VolumeDesize(drive, QStringLiteral("S"), QStringLiteral("0"), ProvCommand::QueryShrinkMax, false, &page);
  ASSERT_TRUE(processEventsUntil([&] { return !said.of("max ").isEmpty(); }, kHangGuard)) << said.all();
  // The answer names the drive and volume it is for, so a page showing another drops it.
  EXPECT_EQ(said.of("max "), QStringList{"max " + QString::number(start.free / kGiB) + " for " + drive->serialNumber() + " S"});
  EXPECT_TRUE(said.of("page").isEmpty()) << "a query that succeeds completes nothing";

  said.lines.clear();
  core->VolumeDesize(drive, QStringLiteral("S"), QStringLiteral("10240"), ProvCommand::Shrink, true, &page);
  ASSERT_TRUE(said.waitFor("background finished")) << said.all();
  EXPECT_EQ(said.lines, (QStringList{"background started", "capacities SIMF0101 clicked", "page complete 0",
                                     "background finished"}));
  EXPECT_EQ(said.messages["page"], QStringLiteral("Over Provisioning completed successfully"));
  const VolumeSize shrunk = machineVolume();
  EXPECT_EQ(shrunk.total, start.total - 10 * kGiB);
  EXPECT_EQ(shrunk.free, start.free - 10 * kGiB);
  EXPECT_EQ(drive->volumes().first().totalBytes(), shrunk.total) << "the drive's own copy follows";

  // Without a page the core hears it; in the foreground nothing says work runs behind.
  said.lines.clear();
  core->VolumeDesize(drive, QStringLiteral("S"), QStringLiteral("4096"), ProvCommand::Expand, false, nullptr);
  ASSERT_TRUE(said.waitFor("core complete 0")) << said.all();
  EXPECT_EQ(said.lines, (QStringList{"capacities SIMF0101 clicked", "core complete 0"}));
  EXPECT_EQ(machineVolume().total, start.total - 6 * kGiB);

  // A request diskpart refuses changes nothing and says why.
  said.lines.clear();
  core->VolumeDesize(drive, QStringLiteral("S"), QString::number(start.total / kMiB), ProvCommand::Shrink, false,
                     &page);
  ASSERT_TRUE(processEventsUntil([&] { return !said.of("page").isEmpty(); }, kHangGuard)) << said.all();
  EXPECT_EQ(said.of("page"), QStringList{"page complete 43"});
  EXPECT_EQ(machineVolume().total, start.total - 6 * kGiB);
  EXPECT_EQ(said.offThread, 0);
}

}  // namespace
