// The benchmark page as a user meets it, on a copy of the default machine: its requests
// are carried out by the real work items on threads of their own, with small phase sizes,
// and the results are kept in the test profile's results file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest/QTest>
#include <chrono>
#include <memory>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "app/ErrorCategories.h"
#include "benchmark/BenchmarkPane.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "benchmark/PersistentStore.h"
#include "benchmark/WorkItemBenchmark.h"
#include "benchmark/WorkItemFetchBenchmarkResult.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "device/MutableDevice.h"
#include "support/DriveOnMachine.h"
#include "windows.h"

namespace qel::trestan {
namespace {

constexpr uint64_t MiB = 1 << 20;
const char* const kNvme = "S5GXNF0R123456B";  // nvme0: D: "Data"
const char* const kSata = "S3Z1NB0K123456A";  // sata0: C:

std::string defaultMachine() {
  QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/machines/default.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

Device openDrive(const char* serial) {
  const Device device = testing_support::openDriveWithVolumes(serial);
  EXPECT_TRUE(device->isValid()) << "no drive " << serial;
  MutableDevice(device)->refreshNamespaces();
  return device;
}

BenchmarkSizes smallSizes() {
  BenchmarkSizes s;
  s.fileBytes = 4 * MiB;
  s.diskSequentialBytes = 8 * MiB;
  s.randomBytes = MiB;
  s.sequentialPasses = 2;
  s.randomPasses = 2;
  return s;
}

// What the core does with the page's requests: a work item each, on a thread of its own,
// connected to the page's listener as the core connects them.
class Core : public QObject {
 public:
  Core(BenchmarkPane& page, BenchmarkSizes sizes) : sizes(sizes) {
    connect(&page, &BenchmarkPane::fetchPreviousResult, this, &Core::fetch);
    connect(&page, &BenchmarkPane::runBenchmark, this, &Core::run);
  }
  void relay(WorkItem* item, ProgressListener* listener) {
    connect(item, &WorkItem::startProgress, listener, &ProgressListener::startProgress);
    connect(item, &WorkItem::updateProgress, listener, &ProgressListener::updateProgress);
    connect(item, &WorkItem::stopProgress, listener, &ProgressListener::stopProgress);
    connect(item, &WorkItem::taskComplete, listener, &ProgressListener::taskComplete);
    connect(item, &WorkItem::finished, this, [this] { ++finished; });
    ++requests;
    item->start();
  }
  void fetch(Device device, BenchmarkProgressListener* listener) {
    auto* item = new WorkItemFetchBenchmarkResult(MutableDevice(device), &store);
    connect(item, &WorkItemFetchBenchmarkResult::fullResult, listener, &BenchmarkProgressListener::fullResult);
    relay(item, listener);
  }
  void run(Device device, BenchmarkProgressListener* l, WorkItemControl& control) {
    auto* item = new WorkItemBenchmark(MutableDevice(device), &store, &control, sizes);
    using W = WorkItemBenchmark;
    using L = BenchmarkProgressListener;
    connect(item, &W::startedSequentialReads, l, &L::startedSequentialReads);
    connect(item, &W::startedSequentialWrites, l, &L::startedSequentialWrites);
    connect(item, &W::startedRandomReads, l, &L::startedRandomReads);
    connect(item, &W::startedRandomWrites, l, &L::startedRandomWrites);
    connect(item, &W::sequentialReadResult, l, &L::sequentialReadResult);
    connect(item, &W::sequentialWriteResult, l, &L::sequentialWriteResult);
    connect(item, &W::randomReadResult, l, &L::randomReadResult);
    connect(item, &W::randomWriteResult, l, &L::randomWriteResult);
    connect(item, &W::fullResult, l, &L::fullResult);
    // Holds the run on its thread once the sequential read has begun, so that a test can act
    // while that phase is running; the page's own connections come first and are delivered.
    if (QSemaphore* hold = holdSequentialRead)
      connect(
          item, &W::startedSequentialReads, item, [hold] { EXPECT_TRUE(hold->tryAcquire(1, 10000)); },
          Qt::DirectConnection);
    relay(item, l);
  }
  bool settle() {
    const auto end = std::chrono::steady_clock::now() + testing_support::hangGuard();
    while (finished < requests && std::chrono::steady_clock::now() < end)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return finished == requests;
  }

  PersistentStore store;
  BenchmarkSizes sizes;
  QSemaphore* holdSequentialRead = nullptr;
  int requests = 0, finished = 0;
};

// A page with its core; a second one over the same folder is the program after a restart.
struct Program {
  explicit Program(BenchmarkSizes sizes = smallSizes()) : core(page, sizes) {}
  BenchmarkPane page;
  Core core;
};

class BenchmarkPaneTest : public testing::Test {
 protected:
  void SetUp() override { QFile::remove(PersistentStore().filePath()); }

  template <class T>
  static T* child(Program& p, const char* name) {
    T* found = p.page.findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  static QString text(Program& p, const char* name) { return child<QLabel>(p, name)->text(); }
  static QStringList figures(Program& p) {
    QStringList out;
    for (const char* name : {"seqReadResult", "seqWriteResult", "randReadResult", "randWriteResult", "latencyMin",
                             "latencyAvg"})
      out << text(p, name);
    return out;
  }
  static QPushButton* button(Program& p) { return child<QPushButton>(p, "pushButtonRun"); }
  static void showOn(Program& p, const Device& device) {
    p.page.deviceSelected(device, QString());
    p.page.resize(681, 420);
    p.page.show();
    ASSERT_TRUE(p.core.settle());
  }
  static void start(Program& p) { QTest::mouseClick(button(p), Qt::LeftButton); }

  testing_support::TestMachine machine{defaultMachine()};
};

TEST_F(BenchmarkPaneTest, ARunFillsThePageAndItsFiguresReturnAfterARestart) {
  const Device nvme = openDrive(kNvme);
  QStringList shown;
  {
    Program first;
    showOn(first, nvme);
    EXPECT_EQ(figures(first), QStringList(6, QString())) << "never benchmarked: nothing shown";
    EXPECT_EQ(text(first, "status"), " ");
    int menusOff = 0, menusOn = 0;
    QObject::connect(&first.page, &BenchmarkPane::enableDisableAllMenuWidgets,
                     [&](bool on) { ++(on ? menusOn : menusOff); });
    start(first);
    EXPECT_EQ(button(first)->text(), "Stop");
    EXPECT_EQ(text(first, "status"), "Waiting for background network activity to stop");
    ASSERT_TRUE(first.core.settle());
    EXPECT_EQ(text(first, "status"), " ") << "a successful run leaves no text";
    EXPECT_EQ(button(first)->text(), "Start");
    EXPECT_TRUE(button(first)->isEnabled());
    EXPECT_EQ(menusOff, 1);
    EXPECT_EQ(menusOn, 1);
    shown = figures(first);
    for (const QString& figure : shown) EXPECT_FALSE(figure.isEmpty());
    EXPECT_TRUE(shown[0].endsWith("B/s")) << shown[0].toStdString();
    EXPECT_TRUE(shown[4].endsWith(QString::fromUtf8("µs"))) << shown[4].toStdString();
    for (const char* bar : {"progressSeqRead", "progressSeqWrite", "progressRandRead", "progressRandWrite"})
      EXPECT_FALSE(child<QProgressBar>(first, bar)->isVisible()) << bar;
    EXPECT_FALSE(child<QLabel>(first, "randReadIOPS")->isVisible());
  }
  EXPECT_EQ(GetFileAttributesA("D:\\tmp_bmark_file"), INVALID_FILE_ATTRIBUTES);

  Program second;
  showOn(second, openDrive(kNvme));
  EXPECT_EQ(figures(second), shown);
  EXPECT_EQ(text(second, "status"), " ");
  // Another drive has its own figures: none.
  second.page.deviceSelected(openDrive(kSata), QString());
  ASSERT_TRUE(second.core.settle());
  EXPECT_EQ(figures(second), QStringList(6, QString()));
}

// A stop is seen between the phases: the running phase ends and shows its figure, no later
// phase begins, nothing is stored and the benchmark file is gone.
TEST_F(BenchmarkPaneTest, StopEndsTheRunAfterTheRunningPhaseAndLeavesNoFile) {
  Program p;
  QSemaphore hold;
  p.core.holdSequentialRead = &hold;
  showOn(p, openDrive(kNvme));
  start(p);
  auto* bar = child<QProgressBar>(p, "progressSeqRead");
  const auto deadline = std::chrono::steady_clock::now() + testing_support::hangGuard();
  while (!bar->isVisible() && std::chrono::steady_clock::now() < deadline)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(bar->isVisible()) << "the sequential read began";
  EXPECT_EQ(text(p, "status"), "Running...");
  EXPECT_NE(GetFileAttributesA("D:\\tmp_bmark_file"), INVALID_FILE_ATTRIBUTES) << "the run has its file";

  start(p);  // the same button, now Stop
  EXPECT_FALSE(button(p)->isEnabled());
  hold.release();  // the sequential read goes on with the stop already asked for
  ASSERT_TRUE(p.core.settle());
  EXPECT_EQ(text(p, "status"), "Operation cancelled");
  EXPECT_EQ(button(p)->text(), "Start");
  EXPECT_TRUE(button(p)->isEnabled());
  const QStringList shown = figures(p);
  EXPECT_TRUE(shown[0].endsWith("B/s")) << "the running phase shows its figure: " << shown[0].toStdString();
  EXPECT_EQ(shown.mid(1), QStringList(5, QString())) << "no later phase ran and there is no full result";
  for (const char* name : {"progressSeqRead", "progressSeqWrite", "progressRandRead", "progressRandWrite"})
    EXPECT_FALSE(child<QProgressBar>(p, name)->isVisible()) << name << ": no bar stays after a stop";
  EXPECT_EQ(GetFileAttributesA("D:\\tmp_bmark_file"), INVALID_FILE_ATTRIBUTES);
  StoredBenchmarkResult none;
  EXPECT_EQ(p.core.store.fetchResult(DriveKey::of(openDrive(kNvme)), none), ErrorCondition(37, TrestanCategory()));
}

TEST_F(BenchmarkPaneTest, AFailedPhaseShowsItsErrorAndTheEarlierResultStays) {
  const Device sata = openDrive(kSata);
  {
    StoredBenchmarkResult earlier;
    earlier.seqRead = 500 * MiB;
    earlier.latMin = 42;
    ASSERT_EQ(PersistentStore().storeResult(DriveKey::of(sata), earlier), noError());
  }
  Program p;
  showOn(p, sata);
  const QStringList earlier = figures(p);
  EXPECT_EQ(earlier[0], "500.00 MiB/s");
  EXPECT_EQ(earlier[4], QString::fromUtf8("42 µs"));

  machine.machine().Modify([](sim::Json& m) {
    m["drives"]["sata0"]["faults"] =
        sim::Json::array({{{"on", "scsi:0x88"}, {"action", "check-condition"}, {"senseKey", 3}, {"asc", 0x11}}});
  });
  start(p);
  ASSERT_TRUE(p.core.settle());
  EXPECT_EQ(text(p, "status"), "Failed to read file");
  EXPECT_EQ(button(p)->text(), "Start");
  EXPECT_TRUE(child<QProgressBar>(p, "progressSeqRead")->isVisible()) << "the failed phase keeps its bar";
  EXPECT_FALSE(child<QLabel>(p, "seqReadResult")->isVisible());

  // Shown again: the stored figures are those of before.
  p.page.hide();
  p.page.show();
  ASSERT_TRUE(p.core.settle());
  EXPECT_EQ(figures(p), earlier);
}

// The figures are numbers of the user's language, as the capacities on the other pages are:
// a German page writes a decimal comma.
TEST_F(BenchmarkPaneTest, FiguresAreWrittenAsTheUsersLanguageWritesNumbers) {
  const Device nvme = openDrive(kNvme);
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  BenchmarkPane page;
  QObject::connect(&page, &BenchmarkPane::runBenchmark, [](Device, BenchmarkProgressListener*, WorkItemControl&) {});
  page.deviceSelected(nvme, QString());
  page.show();
  page.on_pushButtonRun_clicked();
  page.startedSequentialReads();
  page.sequentialReadResult(3 * MiB / 2 * 1024);
  page.startedRandomReads();
  page.randomReadResult(5 * MiB / 4, 320);
  QLocale::setDefault(before);
  auto label = [&](const char* name) { return page.findChild<QLabel*>(QLatin1String(name))->text(); };
  EXPECT_EQ(label("seqReadResult"), "1,50 GiB/s");
  EXPECT_EQ(label("randReadResult"), "1,25 MiB/s");
}

// Reports of a run reach the page only while its drive is the one shown; the run goes on
// meanwhile, and its completion always ends it. The core is left out: the test reports.
TEST_F(BenchmarkPaneTest, ARunsReportsShowOnlyOnItsOwnDrive) {
  const Device nvme = openDrive(kNvme), sata = openDrive(kSata);
  BenchmarkPane page;
  int runs = 0, lookups = 0;
  QObject::connect(&page, &BenchmarkPane::runBenchmark, [&](Device, BenchmarkProgressListener*, WorkItemControl&) { ++runs; });
  QObject::connect(&page, &BenchmarkPane::fetchPreviousResult, [&](Device, BenchmarkProgressListener*) { ++lookups; });
  page.deviceSelected(nvme, QString());
  page.show();
  auto label = [&](const char* name) { return page.findChild<QLabel*>(QLatin1String(name)); };
  auto bar = [&](const char* name) { return page.findChild<QProgressBar*>(QLatin1String(name)); };
  page.on_pushButtonRun_clicked();
  ASSERT_EQ(runs, 1);
  const int lookupsBefore = lookups;

  page.deviceSelected(sata, QString());
  EXPECT_EQ(lookups, lookupsBefore) << "no lookup while a run is going";
  page.startedSequentialReads();
  page.sequentialReadResult(1 << 20);
  page.fullResult(nvme, BenchmarkResult{1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(bar("progressSeqRead")->isVisible());
  EXPECT_EQ(label("seqReadResult")->text(), QString());
  EXPECT_EQ(label("latencyMin")->text(), QString());

  page.deviceSelected(nvme, QString());
  page.startedRandomReads();
  page.updateProgress(30);
  EXPECT_TRUE(bar("progressRandRead")->isVisible());
  EXPECT_EQ(bar("progressRandRead")->value(), 30);
  EXPECT_EQ(label("seqReadResult")->text(), QString()) << "the figure reported elsewhere is not shown";
  page.randomReadResult(2 << 20, 512);
  EXPECT_EQ(label("randReadResult")->text(), "2.00 MiB/s");
  EXPECT_FALSE(label("randReadIOPS")->isVisible());

  page.deviceSelected(sata, QString());
  page.taskComplete("Success", noError());
  EXPECT_EQ(page.findChild<QPushButton*>("pushButtonRun")->text(), "Start");
  EXPECT_EQ(label("status")->text(), " ");
  // The lookup's own error is shown by its text, not by the message that came with it.
  page.lookupComplete("ignored", ErrorCondition(36, TrestanCategory()));
  EXPECT_EQ(label("status")->text(), "Invalid file");
  page.lookupComplete("ignored", noError());
  EXPECT_EQ(label("status")->text(), "Invalid file");
}

}  // namespace
}  // namespace qel::trestan
