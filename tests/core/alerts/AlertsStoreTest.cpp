// The alert store on its own: dismissal, a history that keeps every record and grows by
// appended lines, the portable drives whose alerts are not restored, drives leaving and
// returning, and a folder it cannot have.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Machine.h"
#include "TestMachine.h"
#include "alerts/AlertsStore.h"
#include "alerts/CSVReadWriter.h"
#include "benchmark/XmlReaderWriter.h"
#include "device/DriveKey.h"

using namespace qel::trestan;

namespace {

// Both time arguments get the same instant, so an alert whose end is later than its start must
// have been stamped by the store. Two calls with equal arguments build equal alerts, which lets a
// test dismiss an alert through a freshly built one.
Alert alertOf(int type, const QString& model, const QString& serial, qint64 raised = 1700000000000) {
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(raised);
  return Alert(type, 3, when, model, serial, when, true, 0);
}

const QString kModel = QStringLiteral("BRENMOR SATA SSD 512GB");
const QString kSerial = QStringLiteral("SIMF0101");
const QString kPortableModel = QStringLiteral("BRENMOR-QJ355 500GB");
const QString kPortableSerial = QStringLiteral("SIMF0107");

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the callers.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// An alert lives in one of two lists: adding puts it among the active ones, and dismissing moves
// it to the history and stamps its end. The return values tell whether anything changed, so the
// second add and the second dismissal both give false.
TEST(AlertsStoreTest, DismissMovesOnceAndASecondDismissWritesNothing) {
  QTemporaryDir dir;
  AlertsStore store(nullptr, dir.path());
  ASSERT_TRUE(store.loadAlerts({DriveKey::of(kModel, kSerial)}));
  const Alert alert = alertOf(Alert::OutOfWarranty, kModel, kSerial);
  EXPECT_TRUE(store.addAlertIfAbsent(alert));
  EXPECT_FALSE(store.addAlertIfAbsent(alert));
  EXPECT_EQ(store.getNumberOfActiveAlerts(), 1);

  EXPECT_TRUE(store.dismissAlert(alert));
  EXPECT_FALSE(store.dismissAlert(alert));  // the double click
  const QList<Alert> history = store.getHistoricalAlertsByKey(alert.deviceKey());
  ASSERT_EQ(history.size(), 1);
  EXPECT_TRUE(history[0].endDateTime() > history[0].dateTime());
  EXPECT_EQ(store.getNumberOfActiveAlerts(), 0);

  // A second store over the same folder plays the restarted program. It is told of no present
  // drives, yet the history is still found by key, since history does not depend on the drive
  // being there.
  AlertsStore restarted(nullptr, dir.path());
  ASSERT_TRUE(restarted.loadAlerts({}));
  EXPECT_EQ(restarted.getHistoricalAlertsByKey(alert.deviceKey()).size(), 1);
}

TEST(AlertsStoreTest, HistoryKeepsEveryRecordAndGrowsByAppendedLines) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("alertsHistory.csv"));
  constexpr int kOld = 1200;
  QList<Alert> old;
  // The records lie one millisecond apart, so each is distinct and the first and last can be
  // recognised after the reload.
  for (int i = 0; i < kOld; ++i) old << alertOf(Alert::CrcErrors, kModel, kSerial, 1700000000000 + i);
  ASSERT_TRUE(CSVReadWriter::writeHistoricalAlerts(old, file).succeeded());
  const QByteArray before = readFile(file);
  AlertsStore store(nullptr, dir.path());
  ASSERT_TRUE(store.loadAlerts({}));
  EXPECT_EQ(store.getHistoricalAlertsByKey(DriveKey::of(kModel, kSerial)).size(), kOld);
  const Alert latest = alertOf(Alert::CrcErrors, kModel, kSerial, 1800000000000);
  store.addAlert(latest);
  ASSERT_TRUE(store.dismissAlert(latest));
  EXPECT_EQ(store.getHistoricalAlertsByKey(DriveKey::of(kModel, kSerial)).size(), kOld + 1);
  const QByteArray after = readFile(file);
  // The old bytes must survive as an exact prefix and the line count must rise by one; a rewrite
  // of the file in another form or order would fail here.
  EXPECT_TRUE(after.startsWith(before));
  EXPECT_EQ(after.count('\n'), before.count('\n') + 1);

  AlertsStore restarted(nullptr, dir.path());
  ASSERT_TRUE(restarted.loadAlerts({}));
  const QList<Alert> kept = restarted.getHistoricalAlertsByKey(DriveKey::of(kModel, kSerial));
  ASSERT_EQ(kept.size(), kOld + 1);
  // Records come back in file order, oldest first: the one with i = 0 leads and the appended one
  // closes the list of 1201.
  EXPECT_EQ(kept.first().dateTime().toMSecsSinceEpoch(), 1700000000000);
  EXPECT_EQ(kept.last().dateTime().toMSecsSinceEpoch(), 1800000000000);
}

TEST(AlertsStoreTest, WriteHistoricalAlertAppendsALineAndLeavesTheListsAlone) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("alertsHistory.csv"));
  QFile cut(file);  // an earlier append that stopped mid-line
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // One whole record, then a fragment without a line end. An append that did not start a new line
  // would run into "1,5,1,10" and lose the new record along with the fragment.
  cut.write("1,5,1,1000,M,S,2000,1,0\n1,5,1,10");
  cut.close();
  AlertsStore store(nullptr, dir.path());
  const Alert one = alertOf(Alert::ReadOnly, kModel, kSerial);
  // This write comes before any load and still succeeds: appending a single line needs nothing
  // from the lists in memory.
  ASSERT_TRUE(store.writeHistoricalAlert(one).succeeded());
  ASSERT_TRUE(store.loadAlerts({}));
  ASSERT_TRUE(store.writeHistoricalAlert(alertOf(Alert::SpareLow, kModel, kSerial)).succeeded());
  EXPECT_EQ(store.getHistoricalAlertsByKey(one.deviceKey()).size(), 1);  // read from the file, not added
  EXPECT_EQ(store.getNumberOfActiveAlerts(), 0);

  AlertsStore restarted(nullptr, dir.path());
  restarted.loadAlerts({});
  const QList<Alert> read = restarted.getHistoricalAlertsByKey(one.deviceKey());
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0].alertId(), Alert::ReadOnly);
  EXPECT_EQ(read[1].alertId(), Alert::SpareLow);
  // Only the complete line counts for this key; the fragment is passed over without spoiling the
  // records after it.
  EXPECT_EQ(restarted.getHistoricalAlertsByKey(DriveKey::of(QStringLiteral("M"), QStringLiteral("S"))).size(), 1);
}

// The portable family is filtered when the files are read, not when they are written. Its alerts
// therefore reach both files during a run and disappear from the active file at the first save
// after a restart.
TEST(AlertsStoreTest, AlertsOfQJ355DrivesAreWrittenButNotRestored) {
  QTemporaryDir dir;
  const QString portable = DriveKey::of(kPortableModel, kPortableSerial);
  const QString other = DriveKey::of(kModel, kSerial);
  {
    // The inner scope destroys this store before the next one opens the same files.
    AlertsStore store(nullptr, dir.path());
    ASSERT_TRUE(store.loadAlerts({portable, other}));
    store.addAlert(alertOf(Alert::OutOfWarranty, kPortableModel, kPortableSerial));
    store.addAlert(alertOf(Alert::ReadOnly, kPortableModel, kPortableSerial));
    store.addAlert(alertOf(Alert::OutOfWarranty, kModel, kSerial));
    // A lower-case "qj355" is not the portable family.
    store.addAlert(alertOf(Alert::OutOfWarranty, QStringLiteral("brenmor-qj355"), kPortableSerial));
    ASSERT_TRUE(store.dismissAlert(alertOf(Alert::ReadOnly, kPortableModel, kPortableSerial)));
    EXPECT_TRUE(readFile(store.activeAlertsFile()).contains("QJ355"));
    EXPECT_TRUE(readFile(store.alertsHistoryFile()).contains("QJ355"));
  }
  AlertsStore restarted(nullptr, dir.path());
  ASSERT_TRUE(restarted.loadAlerts({portable, other}));
  EXPECT_TRUE(restarted.getActiveAlertsByKey(portable).isEmpty());
  EXPECT_TRUE(restarted.getHistoricalAlertsByKey(portable).isEmpty());
  EXPECT_EQ(restarted.getActiveAlertsByKey(other).size(), 1);
  // Four alerts were added and one dismissed, leaving three in the file. The portable one is
  // dropped on loading, so two remain: the SATA drive's and the lower-case model's, which counts
  // although its drive is not in the list of present ones.
  EXPECT_EQ(restarted.getNumberOfActiveAlerts(), 2);
  ASSERT_TRUE(restarted.saveActiveAlerts().succeeded());
  EXPECT_FALSE(readFile(restarted.activeAlertsFile()).contains("QJ355"));
}

// Saving before the load would replace records nobody has read yet. The store therefore works in
// memory only until loadAlerts has run: adding and dismissing succeed, but neither file is created
// or changed.
TEST(AlertsStoreTest, NothingIsWrittenBeforeTheFilesAreRead) {
  QTemporaryDir dir;
  QFile old(dir.filePath(QStringLiteral("alertsHistory.csv")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("1,5,1,1000,M,S,2000,1,0\n");
  old.close();
  AlertsStore store(nullptr, dir.path());
  store.addAlert(alertOf(Alert::OutOfWarranty, QStringLiteral("M"), QStringLiteral("S")));
  EXPECT_FALSE(store.saveActiveAlerts().succeeded());
  EXPECT_TRUE(store.dismissAlert(alertOf(Alert::OutOfWarranty, QStringLiteral("M"), QStringLiteral("S"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("activeAlerts.xml"))));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("1,5,1,1000,M,S,2000,1,0\n"));
}

// A file cut short loads no alerts, not even those before the cut; the next write replaces
// it, and nothing else is kept of it.
TEST(AlertsStoreTest, ADamagedFileLoadsNothingAndIsReplacedByTheNextWrite) {
  QTemporaryDir dir;
  QFile bad(dir.filePath(QStringLiteral("activeAlerts.xml")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The first element is complete and the second breaks off inside its id, so a reader that kept
  // what it had parsed so far would return one alert here.
  bad.write("<ActiveAlerts><Warranty><AlertId>5</AlertId><Model>M</Model></Warranty><Warranty><AlertId>");
  bad.close();
  AlertsStore store(nullptr, dir.path());
  store.loadAlerts({});
  QList<Alert> all;
  store.getActiveAlertsForAllDevices(all);
  EXPECT_TRUE(all.isEmpty());
  store.addAlert(alertOf(Alert::OutOfWarranty, QStringLiteral("M"), QStringLiteral("S")));
  ASSERT_TRUE(store.saveActiveAlerts().succeeded());
  // The exact listing also rules out a backup copy or a leftover temporary file beside the new
  // one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("activeAlerts.xml")});
  QList<Alert> written;
  // Reading through XmlReaderWriter checks the file itself rather than the store's memory. The
  // damaged record carried no serial, so "S" identifies the alert added afterwards.
  ASSERT_TRUE(XmlReaderWriter::readAlerts(written, dir.filePath(QStringLiteral("activeAlerts.xml"))).succeeded());
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written[0].serial(), QStringLiteral("S"));
}

TEST(AlertsStoreTest, AlertFolderIsTheMachinesCommonApplicationDataFolder) {
  testing_support::TestMachine machine(R"({"volumes": [], "driveLetters": {"D": "d"},
                                           "folders": {"CommonAppData": "D:\\Shared"}})");
  QString name;
  ASSERT_TRUE(AlertsStore::alertsFolderName(name).succeeded());
  EXPECT_EQ(name, QStringLiteral("D:\\Shared\\VEDRIX Corporation\\Drive Steward"));
  // Without a folder argument the store looks the folder up itself and keeps the outcome in
  // folderError, as a constructor has no result to return.
  AlertsStore store;
  ASSERT_TRUE(store.folderError().succeeded());
  ASSERT_TRUE(store.loadAlerts({}));
  // Saving with no alerts at all still creates the file, which the check on the host path relies
  // on.
  ASSERT_TRUE(store.saveActiveAlerts().succeeded());
  const QString host = QString::fromStdString((machine.folder() / "d" / "Shared" / "VEDRIX Corporation" /
                                               "Drive Steward" / "activeAlerts.xml").string());
  EXPECT_TRUE(QFile::exists(host)) << host.toStdString();
}

TEST(AlertsStoreTest, AFailedFolderQueryKeepsNoFilesAnywhere) {
  // A null folder entry makes the machine's folder query fail.
  testing_support::TestMachine machine(R"({"volumes": [], "folders": {"CommonAppData": null}})");
  QString name;
  EXPECT_FALSE(AlertsStore::alertsFolderName(name).succeeded());
  // An empty folder name would turn the file name into a relative path, so the current directory
  // is where a stray file would land.
  const QString before = QDir::currentPath();
  AlertsStore store;
  EXPECT_FALSE(store.folderError().succeeded());
  EXPECT_FALSE(store.loadAlerts({}));
  // Adding must still be accepted without a folder; only the save reports the failure.
  store.addAlert(alertOf(Alert::OutOfWarranty, QStringLiteral("M"), QStringLiteral("S")));
  EXPECT_FALSE(store.saveActiveAlerts().succeeded());
  EXPECT_FALSE(QFile::exists(QDir(before).filePath(QStringLiteral("activeAlerts.xml"))));
}
