/*
 * Exercises PersistentStore through the results file it shares with XmlReaderWriter. Tests check
 * both sides: what fetchResult() returns from the store, and what onDisk() finds when it reads the
 * file without the store. A second PersistentStore in a test plays the next program start, with
 * nothing in memory yet. The failure tests fix the rule that an unreadable file is reported and
 * left alone, a damaged one is set aside and replaced, and a result that couldn't be saved stays
 * available in memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <thread>
#include <vector>

#include "app/ErrorCategories.h"
#include "benchmark/PersistentStore.h"
#include "ProfileSandbox.h"
#include "benchmark/XmlReaderWriter.h"

using namespace qel::trestan;

namespace {

// Each number is the base plus its own offset, so a mixed-up field or drive shows in the
// comparison: resultOf(100) runs from seqRead 101 to latAvg 108, with a time 100 ms after the
// fixed start.
StoredBenchmarkResult resultOf(uint64_t base, const QString& device = QStringLiteral("\\\\.\\PhysicalDrive0")) {
  StoredBenchmarkResult r;
  r.seqRead = base + 1;
  r.seqWrite = base + 2;
  r.ranRead = base + 3;
  r.ranReadIops = base + 4;
  r.ranWrite = base + 5;
  r.ranWriteIops = base + 6;
  r.latMin = base + 7;
  r.latAvg = base + 8;
  r.devicePath = device;
  r.volumePath = QStringLiteral("C:\\");
  r.timestamp = QDateTime::fromMSecsSinceEpoch(1790000000000 + static_cast<qint64>(base));
  return r;
}

// 37 means nothing is stored under the key, 36 that the file is there but is no well-formed XML.
// Keeping them apart lets a caller treat the first as normal.
const ErrorCondition kNoSuchItem(37, TrestanCategory());
const ErrorCondition kInvalidFile(36, TrestanCategory());
const ErrorCondition kFailedToRead(17, TrestanCategory());

class BenchmarkStore : public ProfileSandbox {
 protected:
  // Worked out here without asking the store, so the place of the file is tested too: if the store
  // wrote elsewhere, onDisk() would read a missing file, which counts as an empty map.
  QString storeFile() const {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("benchmark_results.xml");
  }
  // Bypasses the store's memory. It uses EXPECT because an ASSERT can't be used in a function that
  // returns a value.
  QMap<QString, StoredBenchmarkResult> onDisk() const {
    QMap<QString, StoredBenchmarkResult> map;
    EXPECT_EQ(XmlReaderWriter::readBenchmarkResults(map, storeFile()), noError());
    return map;
  }
  // A new profile may have no data folder yet, and QFile creates none, so the path is made first.
  void writeFile(const QByteArray& text) const {
    QDir().mkpath(QFileInfo(storeFile()).path());
    QFile f(storeFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
};

TEST_F(BenchmarkStore, FetchWithoutAFileFindsNothing) {
  PersistentStore store;
  StoredBenchmarkResult r;
  EXPECT_EQ(store.fetchResult(QStringLiteral("QEL SATA SSDS1"), r), kNoSuchItem);
  EXPECT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).exists());
}

TEST_F(BenchmarkStore, AStoreOnAFreshStartKeepsTheOtherDrivesOfTheFile) {
  {
    // The inner scope ends this store before the next one is built, so the two share only the
    // file.
    PersistentStore earlier;
    ASSERT_EQ(earlier.storeResult(QStringLiteral("ModelAS1"), resultOf(100)), noError());
    ASSERT_EQ(earlier.storeResult(QStringLiteral("ModelBS2"), resultOf(200)), noError());
  }
  PersistentStore store;  // the next start: stores before it ever fetched
  ASSERT_EQ(store.storeResult(QStringLiteral("ModelCS3"), resultOf(300)), noError());

  StoredBenchmarkResult r;
  ASSERT_EQ(store.fetchResult(QStringLiteral("ModelAS1"), r), noError());
  EXPECT_EQ(r, resultOf(100));
  const auto file = onDisk();
  // Without reading the file before its first save, the store would write ModelCS3 alone and drop
  // the other two.
  EXPECT_EQ(file.keys(), (QStringList{"ModelAS1", "ModelBS2", "ModelCS3"}));
  EXPECT_EQ(file.value(QStringLiteral("ModelBS2")), resultOf(200));
}

TEST_F(BenchmarkStore, ASecondStoreForADriveReplacesTheFirst) {
  PersistentStore store;
  ASSERT_EQ(store.storeResult(QStringLiteral("ModelAS1"), resultOf(1)), noError());
  ASSERT_EQ(store.storeResult(QStringLiteral("ModelAS1"), resultOf(2)), noError());
  const auto file = onDisk();
  EXPECT_EQ(file.size(), 1);
  EXPECT_EQ(file.value(QStringLiteral("ModelAS1")), resultOf(2));
  StoredBenchmarkResult r;
  EXPECT_EQ(store.fetchResult(QStringLiteral("modelas1"), r), kNoSuchItem);  // keys keep their case
}

// An open error must not turn into "no such item": a store that took the file for empty would
// overwrite every other drive's result at the next save.
TEST_F(BenchmarkStore, AFileThatCannotBeOpenedIsNeitherEmptyNorWrittenOver) {
  if (::geteuid() == 0) {
    // Root opens any file; stand in for an unreadable file with a folder of that name.
    QDir().mkpath(storeFile());
  } else {
    writeFile("<?xml version=\"1.0\"?>\n<benchmark_results version=\"1\"/>\n");
    ::chmod(QFile::encodeName(storeFile()).constData(), 0);
  }
  PersistentStore store;
  StoredBenchmarkResult r;
  const ErrorCondition fetched = store.fetchResult(QStringLiteral("ModelAS1"), r);
  EXPECT_EQ(fetched.category, &QFileErrorCategory());
  const ErrorCondition stored = store.storeResult(QStringLiteral("ModelAS1"), resultOf(1));
  EXPECT_EQ(stored.category, &QFileErrorCategory());
  EXPECT_FALSE(stored.succeeded());
  // The result of this run is still there to be shown.
  EXPECT_EQ(store.fetchResult(QStringLiteral("ModelAS1"), r), noError());
  // The save failed, yet the fetch just above succeeds, so storeResult() keeps the result in
  // memory even when it returns an error.
  EXPECT_EQ(r, resultOf(1));
  ::chmod(QFile::encodeName(storeFile()).constData(), 0644);
}

TEST_F(BenchmarkStore, ADamagedFileIsReportedThenReplacedAndKeptAside) {
  // Cut off in the middle of a closing tag, as after an interrupted write.
  const QByteArray damaged = "<benchmark_results><drive id=\"A\"><seqRead>1</seq";
  writeFile(damaged);
  PersistentStore store;
  StoredBenchmarkResult r;
  EXPECT_EQ(store.fetchResult(QStringLiteral("A"), r), kInvalidFile);
  EXPECT_EQ(store.fetchResult(QStringLiteral("A"), r), kInvalidFile);  // read again, still damaged
  ASSERT_EQ(store.storeResult(QStringLiteral("B"), resultOf(5)), noError());
  // The damaged drive A is not salvaged; the new file starts with B only, while the old bytes move
  // unchanged to the .bad name.
  EXPECT_EQ(onDisk().keys(), QStringList{"B"});
  EXPECT_EQ(readAll(storeFile() + ".bad"), damaged);
}

TEST_F(BenchmarkStore, AFailedSaveIsReportedAndTheOldFileStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the writer's own test covers the report";
  {
    PersistentStore earlier;
    ASSERT_EQ(earlier.storeResult(QStringLiteral("A"), resultOf(1)), noError());
  }
  const QByteArray before = readAll(storeFile());
  PersistentStore store;
  const QString folder = QFileInfo(storeFile()).path();
  // The file's own permissions are left as they are, so the save fails only because it needs to
  // create something in the folder and does not write over the file in place.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);  // no new file can go in
  const ErrorCondition e = store.storeResult(QStringLiteral("B"), resultOf(2));
  // Restored before the checks, so the profile can be cleaned up whatever they find.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(e.category, &QFileErrorCategory());
  EXPECT_FALSE(e.succeeded());
  EXPECT_EQ(readAll(storeFile()), before);
  StoredBenchmarkResult r;
  EXPECT_EQ(store.fetchResult(QStringLiteral("B"), r), noError());  // kept in memory
}

TEST_F(BenchmarkStore, StoresAndFetchesFromSeveralThreadsAtOnce) {
  // One store is shared by all threads; its own locking is what is tested.
  PersistentStore store;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        // Key and figures both follow from t and i, so no two iterations collide: thread 3 at i =
        // 9 stores Model3S9 with base 309.
        const QString key = QStringLiteral("Model%1S%2").arg(t).arg(i);
        if (!store.storeResult(key, resultOf(t * 100 + i)).succeeded()) ++failures;
        StoredBenchmarkResult r;
        if (!store.fetchResult(key, r).succeeded() || !(r == resultOf(t * 100 + i))) ++failures;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  // Four threads with ten keys each. If two saves each wrote a map read before the other's change,
  // fewer than 40 would be left.
  EXPECT_EQ(onDisk().size(), 40);
}

}  // namespace
