// The benchmark work item on a copy of the default machine: the NVMe drive nvme0 with its
// volume D:, small phase sizes, the result store in the test's own profile.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Machine.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "../../gui/support/DriveOnMachine.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "benchmark/PersistentStore.h"
#include "benchmark/WorkItemBenchmark.h"
#include "benchmark/WorkItemFetchBenchmarkResult.h"
#include "common/Status.h"
#include "device/DriveKey.h"
#include "windows.h"

namespace qel::trestan {
namespace {

constexpr uint64_t MiB = 1 << 20;
const char* const kNvme = "S5GXNF0R123456B";  // nvme0: D: "Data", 1 TB, disk 1
// The path has two backslashes after the colon. The text matters as well as the file it names,
// because one test compares it with the stored devicePath.
const char* const kFile = "D:\\\\tmp_bmark_file";
const char* const kSata = "S3Z1NB0K123456A";  // sata0: the system disk, C:
const char* const kSystemFile = "C:\\\\tmp_bmark_file";

// Returns empty text after recording the failure if the description can't be opened.
std::string defaultMachine() {
  QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/machines/default.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

// Keeps the runs short. diskSequentialBytes is twice fileBytes, so a sequential read that applied
// the disk's size to the file would run past its end.
BenchmarkSizes smallSizes() {
  BenchmarkSizes s;
  s.fileBytes = 4 * MiB;
  s.diskSequentialBytes = 8 * MiB;
  s.randomBytes = 1 * MiB;
  s.sequentialPasses = 2;
  s.randomPasses = 2;
  return s;
}

// Asks for the attributes without opening the file, so a file still held open elsewhere is found
// too.
bool fileExists(const char* path) {
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The run as the page sees it, in order.
struct Outcome {
  // Short names in order of arrival: "sr" is the start of the sequential reads and "sr done" their
  // result, likewise sw, rr and rw.
  std::vector<std::string> events;
  BenchmarkResult full;
  QString message;
  ErrorCondition status;
  int completions = 0;
};

// Reads from the benchmark file as a drive without a disk path does.
class FileReadsBenchmark : public WorkItemBenchmark {
 public:
  using WorkItemBenchmark::WorkItemBenchmark;

 protected:
  // namespaces() is taken into a local list and only that copy loses its block devices. With no
  // disk path left, the item must fall back on the file it creates on the volume.
  void doWork() override {
    QList<Namespace> namespaces = mutableDevice()->namespaces();
    for (Namespace& ns : namespaces) ns.blockDevices.clear();
    runOn(namespaces, mutableDevice()->volumes());
  }
};

class BenchmarkWorkItem : public ProfileSandbox {
 protected:
  // The order matters: the profile comes first because the store lives in it, and the machine must
  // exist before open() looks for a drive.
  void SetUp() override {
    ProfileSandbox::SetUp();
    machine = std::make_unique<testing_support::TestMachine>(defaultMachine());
    store = std::make_unique<PersistentStore>();  // in the test's profile
    open(kNvme);
  }
  // Leaves the drive with namespaces and volumes loaded, which the item needs to find its disk
  // path and the place for its file. A test may call it again to change to another drive.
  void open(const char* serial) {
    device = testing_support::openDriveWithVolumes(serial);
    ASSERT_TRUE(device->isValid());
    ASSERT_EQ(MutableDevice(device)->refreshNamespaces(), 1) << "the namespaces are read";
    ASSERT_FALSE(device->volumes().isEmpty());
  }

  // Runs the item on the calling thread and deletes it, so callers pass a fresh object. The
  // lambdas are called directly at each emit, so onEvent acts in the middle of the run, for
  // instance to ask for a stop as a phase starts. The captured locals stay valid because run() has
  // returned before this function does.
  Outcome run(WorkItemBenchmark* item, std::function<void(const std::string&)> onEvent = {}) {
    Outcome r;
    auto note = [&](std::string e) {
      r.events.push_back(e);
      if (onEvent) onEvent(e);
    };
    QObject::connect(item, &WorkItemBenchmark::startedSequentialReads, [&] { note("sr"); });
    QObject::connect(item, &WorkItemBenchmark::startedSequentialWrites, [&] { note("sw"); });
    QObject::connect(item, &WorkItemBenchmark::startedRandomReads, [&] { note("rr"); });
    QObject::connect(item, &WorkItemBenchmark::startedRandomWrites, [&] { note("rw"); });
    QObject::connect(item, &WorkItemBenchmark::sequentialReadResult, [&](uint64_t) { note("sr done"); });
    QObject::connect(item, &WorkItemBenchmark::sequentialWriteResult, [&](uint64_t) { note("sw done"); });
    QObject::connect(item, &WorkItemBenchmark::randomReadResult, [&](uint64_t, uint64_t) { note("rr done"); });
    QObject::connect(item, &WorkItemBenchmark::randomWriteResult, [&](uint64_t, uint64_t) { note("rw done"); });
    QObject::connect(item, &WorkItemBenchmark::fullResult, [&](Device, BenchmarkResult b) {
      // Set before the note, so an onEvent handler for "full" already sees the figures.
      r.full = b;
      note("full");
    });
    QObject::connect(item, &WorkItem::stopProgress, [&] { note("stop"); });
    QObject::connect(item, &WorkItem::taskComplete, [&](QString m, ErrorCondition e, QString) {
      r.message = m;
      r.status = e;
      ++r.completions;
      note("complete");
    });
    item->run();
    delete item;
    return r;
  }

  // Looks under the same drive key that the item stores by. On a failed fetch the default result
  // comes back, with the failure recorded.
  StoredBenchmarkResult stored() {
    StoredBenchmarkResult s;
    EXPECT_EQ(store->fetchResult(DriveKey::of(device->model(), device->serialNumber()), s), noError());
    return s;
  }

  // Members are destroyed in reverse order, so the device is released while the simulated machine
  // still stands.
  std::unique_ptr<testing_support::TestMachine> machine;
  Device device;
  std::unique_ptr<PersistentStore> store;
  // A requested abort stays set, which is why a test that asks for a stop makes no successful run
  // after it.
  MyWorkItemControl control;
};

// Each phase gives its figures before the next one starts, the full result follows the fourth, and
// progress stops before completion is told.
const std::vector<std::string> kAllPhases = {"sr", "sr done", "sw", "sw done", "rr", "rr done",
                                             "rw", "rw done", "full", "stop", "complete"};

TEST_F(BenchmarkWorkItem, RunsFourPhasesOnTheDiskAndTheFileAndStoresTheResult) {
  const Outcome r = run(new WorkItemBenchmark(MutableDevice(device), store.get(), &control, smallSizes()));
  EXPECT_EQ(r.status, noError()) << r.message.toStdString();
  EXPECT_EQ(r.message, "Success");
  EXPECT_EQ(r.events, kAllPhases);
  EXPECT_GT(r.full.seqRead, 0u);
  EXPECT_GT(r.full.seqWrite, 0u);
  EXPECT_GT(r.full.ranReadIops, 0u);
  EXPECT_GT(r.full.ranWriteIops, 0u);
  EXPECT_LE(r.full.latMin, r.full.latAvg);
  EXPECT_FALSE(fileExists(kFile)) << "the benchmark file is deleted";

  const StoredBenchmarkResult s = stored();
  // figures() reduces the stored record to the measured values, so paths and time are checked one
  // by one below.
  EXPECT_EQ(s.figures(), r.full);
  EXPECT_EQ(s.devicePath, device->namespaces().first().blockDevices.firstKey());
  EXPECT_EQ(s.volumePath, device->volumes().first().mountPath());
  EXPECT_TRUE(s.timestamp.isValid());
}

TEST_F(BenchmarkWorkItem, WithoutADiskPathBothReadsStayInsideTheFile) {
  const Outcome r = run(new FileReadsBenchmark(MutableDevice(device), store.get(), &control, smallSizes()));
  EXPECT_EQ(r.status, noError()) << r.message.toStdString();
  EXPECT_EQ(r.events, kAllPhases);
  EXPECT_GT(r.full.ranRead, 0u);
  // With no disk read, the benchmark file itself is recorded as the device that was measured.
  EXPECT_EQ(stored().devicePath, QString::fromLatin1(kFile));
  EXPECT_FALSE(fileExists(kFile));
}

// A stop asked for during a phase is seen when that phase has ended: its figures are
// given, nothing later starts, nothing is stored and the file is gone.
TEST_F(BenchmarkWorkItem, AStopEndsTheRunAfterThePhaseWithItsFiguresAndRemovesTheFile) {
  const Outcome r = run(new WorkItemBenchmark(MutableDevice(device), store.get(), &control, smallSizes()),
                        [&](const std::string& e) {
                          // Asked for as the sequential writes start. The expected events still
                          // hold "sw done" but no "rr", so the control is looked at between phases
                          // and not inside one.
                          if (e == "sw") control.requestAbort();
                        });
  EXPECT_EQ(r.status, ErrorCondition(35, TrestanCategory()));
  EXPECT_EQ(r.message, "Operation cancelled");
  EXPECT_EQ(r.events, (std::vector<std::string>{"sr", "sr done", "sw", "sw done", "stop", "complete"}));
  EXPECT_FALSE(fileExists(kFile));
  // The random phases never ran, so a stored record would be incomplete; 37 shows that none was
  // written.
  StoredBenchmarkResult s;
  EXPECT_EQ(store->fetchResult(DriveKey::of(device->model(), device->serialNumber()), s),
            ErrorCondition(37, TrestanCategory()));
}

// The process runs at high priority while it measures and below normal afterwards, also
// after a run that could not begin.
TEST_F(BenchmarkWorkItem, ThePriorityIsRaisedForTheRunAndLoweredAfterIt) {
  const auto priority = [] { return GetPriorityClass(GetCurrentProcess()); };
  // Starts from a third value, so both the raised and the lowered priority can only come from the
  // item.
  ASSERT_TRUE(SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS));
  DWORD during = 0, atCompletion = 0;
  auto* item = new WorkItemBenchmark(MutableDevice(device), store.get(), &control, smallSizes());
  // Sampled inside the signal, which shows that the priority is lowered before completion is
  // announced and not after it.
  QObject::connect(item, &WorkItem::taskComplete, [&] { atCompletion = priority(); });
  const Outcome r = run(item, [&](const std::string& e) {
    // The random reads are the third phase, so the raised priority has to last past the first
    // ones.
    if (e == "rr") during = priority();
  });
  EXPECT_EQ(r.status, noError()) << r.message.toStdString();
  EXPECT_EQ(during, static_cast<DWORD>(HIGH_PRIORITY_CLASS));
  EXPECT_EQ(atCompletion, static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));

  // The first run left the priority below normal. Without this reset the last check would hold
  // even if the failing run changed nothing.
  ASSERT_TRUE(SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS));
  auto* failing = new WorkItemBenchmark(MutableDevice(device), store.get(), &control, smallSizes());
  control.requestAbort();  // stopped before anything is created
  const Outcome stopped = run(failing);
  EXPECT_EQ(stopped.status, ErrorCondition(35, TrestanCategory()));
  EXPECT_EQ(priority(), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
}

TEST_F(BenchmarkWorkItem, AFailedPhaseReportsItsErrorAndKeepsTheEarlierResult) {
  // Stored before the fault is set, to show later that a failed run does not replace it with
  // partial figures.
  StoredBenchmarkResult earlier;
  earlier.seqRead = 1234;
  earlier.volumePath = QStringLiteral("C:\\");
  open(kSata);
  ASSERT_EQ(store->storeResult(DriveKey::of(device->model(), device->serialNumber()), earlier), noError());
  // Every SCSI command 0x88 to sata0 now ends in a check condition. The drive was opened earlier,
  // so the fault meets only the benchmark.
  machine->machine().Modify([](sim::Json& m) {
    m["drives"]["sata0"]["faults"] = sim::Json::array({{{"on", "scsi:0x88"}, {"action", "check-condition"}, {"senseKey", 3}, {"asc", 0x11}}});
  });
  const Outcome r = run(new WorkItemBenchmark(MutableDevice(device), store.get(), &control, smallSizes()));
  EXPECT_EQ(r.status, ErrorCondition(17, TrestanCategory())) << r.message.toStdString();
  EXPECT_EQ(r.message, "Failed to read file");
  // The first phase starts but gives no figures, and none of the later ones is tried.
  EXPECT_EQ(r.events, (std::vector<std::string>{"sr", "stop", "complete"}));
  EXPECT_FALSE(fileExists(kSystemFile));
  EXPECT_EQ(stored(), earlier);
}

TEST_F(BenchmarkWorkItem, AFileThatCannotBeCreatedLeavesNothingBehind) {
  BenchmarkSizes sizes = smallSizes();
  // 4000 * 1000 MiB is 4,194,304,000,000 bytes, about four times the 1 TB drive, so creating the
  // file fails before a phase can start.
  sizes.fileBytes = 4000 * 1000 * MiB;  // more than the volume holds
  const Outcome r = run(new WorkItemBenchmark(MutableDevice(device), store.get(), &control, sizes));
  EXPECT_FALSE(r.status.succeeded());
  EXPECT_EQ(r.events, (std::vector<std::string>{"stop", "complete"}));
  EXPECT_FALSE(fileExists(kFile));
}

// The lookup: found under the drive key, found under the key of earlier files; nothing
// found, or a results file that cannot be read, ends it without a word.
TEST_F(BenchmarkWorkItem, TheLookupFindsNewAndOldKeysAndOtherwiseEndsSilently) {
  // The default for unreadable lets most rows leave it out.
  struct Case {
    const char* name;
    QString key;
    bool found;
    bool unreadable = false;
  };
  const QString model = device->model(), serial = device->serialNumber();
  // The row with "X" added to the serial shares the model only; finding it would show one drive's
  // figures for another.
  const std::vector<Case> cases = {
      {"nothing stored", QString(), false},
      {"drive key", DriveKey::of(model, serial), true},
      {"legacy key", DriveKey::legacy(model, serial), true},
      {"another drive of the model", DriveKey::of(model, serial + "X"), false},
      {"unreadable results file", QString(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one profile, so the file of the previous case is removed before this store
    // is used.
    PersistentStore fresh;
    QFile::remove(fresh.filePath());
    StoredBenchmarkResult stored;
    stored.seqRead = 77;
    stored.latAvg = 9;
    if (!c.key.isEmpty()) { ASSERT_EQ(fresh.storeResult(c.key, stored), noError()); }
    if (c.unreadable) {
      QFile file(fresh.filePath());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // Ends inside a tag. The probe below uses a store of its own, so the one given to the item
      // has not read the file before the item does.
      file.write("<results><drive");
      file.close();
      StoredBenchmarkResult probe;
      ASSERT_FALSE(PersistentStore().fetchResult(DriveKey::of(model, serial), probe) ==
                   ErrorCondition(37, TrestanCategory()))
          << "the file is read as damaged, not as empty";
    }
    // Runs on this thread, so the counters are final once run() returns.
    auto* item = new WorkItemFetchBenchmarkResult(MutableDevice(device), &fresh);
    int results = 0, reports = 0;
    BenchmarkResult got;
    QObject::connect(item, &WorkItemFetchBenchmarkResult::fullResult, [&](Device d, BenchmarkResult b) {
      EXPECT_TRUE(d == device);
      got = b;
      ++results;
    });
    // The lookup says nothing besides the figures it found.
    QObject::connect(item, &WorkItem::taskComplete, [&] { ++reports; });
    QObject::connect(item, &WorkItem::startProgress, [&] { ++reports; });
    QObject::connect(item, &WorkItem::updateProgress, [&] { ++reports; });
    item->run();
    delete item;
    // Zero also for the damaged file: the item swallows the error, and the caller only sees that
    // no figures came.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(results, c.found ? 1 : 0);
    if (c.found) { EXPECT_EQ(got, stored.figures()); }
  }
}

}  // namespace
}  // namespace qel::trestan
