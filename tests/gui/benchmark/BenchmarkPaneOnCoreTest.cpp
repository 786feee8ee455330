// The benchmark page connected to the real core as whoever shows it connects it (the main
// window does not hold it): Start runs the benchmark through the core's queue on the drive
// of the machine, the figures fill the page, and a page shown afterwards finds them again.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "benchmark/BenchmarkPane.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "benchmark/PersistentStore.h"
#include "benchmark/WorkItemBenchmark.h"
#include "support/CoreOnMachine.h"

namespace qel::trestan {
namespace {

using testing_support::waitUntil;

BenchmarkSizes smallSizes() {
  constexpr uint64_t MiB = 1 << 20;
  BenchmarkSizes s;
  s.fileBytes = 4 * MiB;
  s.diskSequentialBytes = 8 * MiB;
  s.randomBytes = MiB;
  s.sequentialPasses = 2;
  s.randomPasses = 2;
  return s;
}

void connectToCore(BenchmarkPane& page, TrestanCore& core) {
  QObject::connect(&page, &BenchmarkPane::fetchPreviousResult, &core, &TrestanCore::fetchBenchmarkResults);
  QObject::connect(&page, &BenchmarkPane::runBenchmark, &core, &TrestanCore::runBenchmark);
}

QStringList figures(BenchmarkPane& page) {
  QStringList out;
  for (const char* name : {"seqReadResult", "seqWriteResult", "randReadResult", "randWriteResult", "latencyMin",
                           "latencyAvg"})
    out << page.findChild<QLabel*>(QLatin1String(name))->text();
  return out;
}

class BenchmarkPaneOnCore : public testing_support::CoreOnMachine {
 protected:
  void SetUp() override {
    QFile::remove(PersistentStore().filePath());
    CoreOnMachine::SetUp();
    core->setBenchmarkSizes(smallSizes());
  }
};

TEST_F(BenchmarkPaneOnCore, StartRunsThroughTheCoreAndTheFiguresComeBackOnTheNextPage) {
  QStringList shown;
  {
    BenchmarkPane page;
    connectToCore(page, *core);
    // The lookup of a drive never measured ends without a word: it is over when the core's
    // item for it has ended (the core runs it when the page asks).
    const int idle = core->runningThreadCount();
    QSignalSpy lookups(&page, &BenchmarkPane::fetchPreviousResult);
    QSignalSpy menus(&page, &BenchmarkPane::enableDisableAllMenuWidgets);
    page.deviceSelected(drive, QString());
    page.show();
    auto* start = page.findChild<QPushButton*>(QStringLiteral("pushButtonRun"));
    ASSERT_TRUE(start);
    ASSERT_TRUE(waitUntil([&] { return lookups.count() > 0 && core->runningThreadCount() <= idle; }, kHangGuard))
        << "the stored result was not looked up";
    EXPECT_EQ(figures(page), QStringList(6, QString())) << "never benchmarked: nothing shown";

    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), QStringLiteral("Stop"));
    ASSERT_TRUE(waitUntil([&] { return menus.size() == 2; }, kHangGuard)) << "the run did not end";
    EXPECT_EQ(menus[0][0].toBool(), false);
    EXPECT_EQ(menus[1][0].toBool(), true);
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("status"))->text(), QStringLiteral(" "))
        << "a successful run leaves no text";
    shown = figures(page);
    for (const QString& figure : shown) EXPECT_FALSE(figure.isEmpty());
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("B/s"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[4].endsWith(QString::fromUtf8("µs"))) << shown[4].toStdString();
  }

  BenchmarkPane again;
  connectToCore(again, *core);
  again.deviceSelected(drive, QString());
  again.show();
  EXPECT_TRUE(waitUntil([&] { return figures(again) == shown; }, kHangGuard))
      << figures(again).join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace qel::trestan
