// The three alert files: what goes in comes back, whatever the drive's model and serial
// hold; earlier files stay readable; a write that stops before the replace loses nothing;
// the history grows by appended lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "alerts/AlertFileWriter.h"
#include "alerts/AlertsStore.h"
#include "alerts/CSVReadWriter.h"
#include "benchmark/XmlReaderWriter.h"
#include "device/DriveKey.h"

using namespace qel::trestan;

namespace {

QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }

Alert alertOf(int type, const QString& model, const QString& serial, qint64 raised = 1700000000000) {
  return Alert(type, 42, at(raised), model, serial, at(raised + 5000), type > 1, type == 1 || type == 7 ? 1 : 0);
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Texts {
  const char* what;
  QString model, serial;
};

const Texts kAwkward[] = {
    {"plain", QStringLiteral("BRENMOR SATA SSD 512GB"), QStringLiteral("SIMF0101")},
    {"comma", QStringLiteral("SSD, 1TB"), QStringLiteral("S1,2")},
    {"quotes", QStringLiteral("The \"Fast\" one"), QStringLiteral("\"S\"")},
    {"line feed", QStringLiteral("two\nlines"), QStringLiteral("S\n1")},
    {"carriage return", QStringLiteral("two\r\nlines"), QStringLiteral("S\r1")},
    {"markup", QStringLiteral("<a>&amp;</a>"), QStringLiteral("]]>")},
    {"blanks", QStringLiteral("  spaced  "), QStringLiteral("   ")},
    {"separator", QStringLiteral("A/B\\C"), QStringLiteral("/")},
    {"empty", QString(), QString()},
    {"non-ASCII", QStringLiteral("Gr\u00F6\u00DFe \u65E5\u672C"), QStringLiteral("\u0416")},
};

class AlertFilesTest : public testing::Test {
 protected:
  void TearDown() override { AlertFileWriter::setBeforeReplace({}); }
  QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir m_dir;
};

}  // namespace

TEST(DriveKeyTest, ModelAndSerialNeverRunTogether) {
  EXPECT_NE(DriveKey::of(QStringLiteral("AB"), QStringLiteral("C1")), DriveKey::of(QStringLiteral("A"), QStringLiteral("BC1")));
  EXPECT_NE(DriveKey::of(QStringLiteral("A/"), QStringLiteral("B")), DriveKey::of(QStringLiteral("A"), QStringLiteral("/B")));
  EXPECT_NE(DriveKey::of(QStringLiteral("A\\"), QStringLiteral("B")), DriveKey::of(QStringLiteral("A"), QStringLiteral("\\B")));
  for (const Texts& t : kAwkward) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(DriveKey::legacyOf(DriveKey::of(t.model, t.serial)), t.model + t.serial);
  }
  EXPECT_EQ(DriveKey::legacyOf(QStringLiteral("no separator")), QString());
  EXPECT_EQ(alertOf(2, QStringLiteral("AB"), QStringLiteral("C1")).deviceKey(), DriveKey::of(QStringLiteral("AB"), QStringLiteral("C1")));
}

TEST_F(AlertFilesTest, AwkwardModelsAndSerialsRoundTripThroughAllThreeFiles) {
  QList<Alert> alerts;
  LastSmartValuesFile values;
  int n = 0;
  for (const Texts& t : kAwkward) {
    alerts << alertOf(n % Alert::kTypeCount, t.model, t.serial, 1700000000000 + n);
    LastSmartValues v;
    v.temperature = 30 + n;
    v.unsafePowerLossCount = n;
    v.lifeLeft = 90 - n;
    values.byKey.insert(DriveKey::of(t.model, t.serial), v);
    ++n;
  }
  ASSERT_TRUE(XmlReaderWriter::writeAlerts(alerts, path("activeAlerts.xml"), QStringLiteral("ActiveAlerts")).succeeded());
  ASSERT_TRUE(CSVReadWriter::writeHistoricalAlerts(alerts, path("alertsHistory.csv")).succeeded());
  ASSERT_TRUE(CSVReadWriter::writeLastSmartValues(values, path("lastSmartValues.csv")).succeeded());

  QList<Alert> active, history;
  LastSmartValuesFile readValues;
  int skipped = 0;
  ASSERT_TRUE(XmlReaderWriter::readAlerts(active, path("activeAlerts.xml")).succeeded());
  ASSERT_TRUE(CSVReadWriter::readHistoricalAlerts(history, path("alertsHistory.csv"), &skipped).succeeded());
  ASSERT_TRUE(CSVReadWriter::readLastSmartValues(readValues, path("lastSmartValues.csv"), &skipped).succeeded());
  EXPECT_EQ(skipped, 0);
  ASSERT_EQ(active.size(), alerts.size());
  ASSERT_EQ(history.size(), alerts.size());
  for (qsizetype i = 0; i < alerts.size(); ++i) {
    SCOPED_TRACE(kAwkward[i].what);
    for (const Alert& got : {active.at(i), history.at(i)}) {
      EXPECT_EQ(got.model(), alerts.at(i).model());
      EXPECT_EQ(got.serial(), alerts.at(i).serial());
      EXPECT_EQ(got.alertId(), alerts.at(i).alertId());
      EXPECT_EQ(got.value(), 42);
      EXPECT_EQ(got.dateTime(), alerts.at(i).dateTime());
      EXPECT_EQ(got.isDismissable(), alerts.at(i).isDismissable());
      EXPECT_EQ(got.category(), alerts.at(i).category());
    }
    EXPECT_EQ(history.at(i).endDateTime(), alerts.at(i).endDateTime());
    const QString key = DriveKey::of(kAwkward[i].model, kAwkward[i].serial);
    ASSERT_TRUE(readValues.byKey.contains(key));
    LastSmartValues expected = values.byKey.value(key);
    expected.crcErrorCount = -1;  // not taken from the file
    EXPECT_EQ(readValues.byKey.value(key), expected);
  }
}

TEST_F(AlertFilesTest, ActiveAlertsFileIsReadByNameAndPastCommentsAndStrangers) {
  writeFile(path("activeAlerts.xml"), R"(<?xml version="1.0"?>
<ActiveAlerts version="1">
 <!-- kept by hand -->
 <Temperature>
  <Serial>S1</Serial>
  <Model>M</Model>
  <AlertCategory>0</AlertCategory>
  <Unknown>x</Unknown>
  <Dismissable>0</Dismissable>
  <DateTime>1000</DateTime>
  <Value>66</Value>
  <AlertId>0</AlertId>
 </Temperature>
 <!-- a comment between alerts -->
 <Whatever>
  <AlertId>7</AlertId><Value>9</Value><DateTime>abc</DateTime><Model>M</Model><Serial>S1</Serial>
  <Dismissable>true</Dismissable><AlertCategory>2</AlertCategory>
 </Whatever>
 <Temperature><AlertId>0</AlertId><Value>70</Value><Model>M</Model><Serial>S1</Serial><AlertCategory>0</AlertCategory></Temperature>
 <Bad><AlertId>11</AlertId><Model>M</Model></Bad>
 <Bad><Model>no id</Model></Bad>
</ActiveAlerts>
)");
  QList<Alert> alerts;
  ASSERT_TRUE(XmlReaderWriter::readAlerts(alerts, path("activeAlerts.xml")).succeeded());
  // The second type 0 alert equals the first; a type outside the known ones is skipped,
  // and one without an id reads as type 0.
  ASSERT_EQ(alerts.size(), 3);
  EXPECT_EQ(alerts[0].alertId(), 0);
  EXPECT_EQ(alerts[0].value(), 66);
  EXPECT_EQ(alerts[0].serial(), QStringLiteral("S1"));
  EXPECT_EQ(alerts[0].dateTime(), at(1000));
  EXPECT_EQ(alerts[1].alertId(), 7);
  EXPECT_EQ(alerts[1].category(), 1);
  EXPECT_FALSE(alerts[1].isDismissable());  // only "1" counts
  EXPECT_EQ(alerts[1].dateTime(), at(0));
  EXPECT_EQ(alerts[2].alertId(), 0);
  EXPECT_EQ(alerts[2].model(), QStringLiteral("no id"));
}

TEST_F(AlertFilesTest, DamagedOrEmptyActiveAlertsFiles) {
  struct Case {
    const char* what;
    QByteArray text;
    bool ok;
    int alerts;
  } cases[] = {
      {"empty list", "<?xml version=\"1.0\"?>\n<ActiveAlerts version=\"1\"/>\n", true, 0},
      {"empty file", "", false, 0},
      {"not XML", "1,2,3\n", false, 0},
      {"cut short", "<ActiveAlerts><Warranty><AlertId>5</AlertId></Warranty><Warranty><AlertId>", false, 0},
  };
  // A file that is not well-formed adds nothing to the list; what it held stays.
  const Alert held(Alert::LifeLow, 15, at(1000), QStringLiteral("M"), QStringLiteral("S"), at(1000), true, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(path("a.xml"), c.text);
    QList<Alert> alerts{held};
    const ErrorCondition e = XmlReaderWriter::readAlerts(alerts, path("a.xml"));
    EXPECT_EQ(e.succeeded(), c.ok);
    if (!c.ok) { EXPECT_EQ(e.code, 17); }
    ASSERT_EQ(alerts.size(), 1 + c.alerts);
    EXPECT_EQ(alerts[0], held);
  }
  QList<Alert> none;
  EXPECT_TRUE(XmlReaderWriter::readAlerts(none, path("missing.xml")).succeeded());
}

TEST_F(AlertFilesTest, EarlierCsvFilesStayReadable) {
  // Unquoted lines of the earlier writer, one with a quote inside a field, a CRLF line, a
  // history line without its line end, and lines of the wrong width.
  writeFile(path("h.csv"),
            "1,5,1,1000,Mo\"del,S1,2000,1,0\r\n"
            "1,2,7,1000,BAD,LINE,WITH,COMMA,2000,1,0\n"
            "1,3,4,1000,M,S2,2000,1,2");
  QList<Alert> history;
  int skipped = 0;
  ASSERT_TRUE(CSVReadWriter::readHistoricalAlerts(history, path("h.csv"), &skipped).succeeded());
  ASSERT_EQ(history.size(), 2);
  EXPECT_EQ(history[0].model(), QStringLiteral("Mo\"del"));
  EXPECT_EQ(history[1].category(), 2);
  EXPECT_EQ(skipped, 1);

  writeFile(path("v.csv"), "1,AB12,40,0,7,3,95,0,0,0\n2,A/B12,41,0,7,3,94,0,0,0\n");
  LastSmartValuesFile values;
  ASSERT_TRUE(CSVReadWriter::readLastSmartValues(values, path("v.csv")).succeeded());
  ASSERT_TRUE(values.byLegacyKey.contains(QStringLiteral("AB12")));
  EXPECT_EQ(values.byLegacyKey.value(QStringLiteral("AB12")).temperature, 40);
  EXPECT_EQ(values.byLegacyKey.value(QStringLiteral("AB12")).crcErrorCount, -1);
  EXPECT_EQ(values.byLegacyKey.value(QStringLiteral("AB12")).unsafePowerLossCount, 3);
  ASSERT_TRUE(values.byKey.contains(QStringLiteral("A/B12")));
  EXPECT_EQ(values.byKey.value(QStringLiteral("A/B12")).lifeLeft, 94);
}

TEST_F(AlertFilesTest, StoreFindsValuesOfEarlierFilesUnderTheLegacyKey) {
  writeFile(path("lastSmartValues.csv"), "1,AB12,40,1,7,3,95,0,0,0\n");
  AlertsStore store(nullptr, m_dir.path());
  ASSERT_TRUE(store.loadAlerts({}));
  const QString key = DriveKey::of(QStringLiteral("AB"), QStringLiteral("12"));
  EXPECT_TRUE(store.hasDevice(key));
  EXPECT_EQ(store.lastValue(key, Alert::OutOfWarranty), 1);
  EXPECT_EQ(store.lastValue(key, Alert::LifeLow), 95);
  // Until a drive of that legacy key has a record of its own, the old record stays.
  ASSERT_TRUE(store.saveLastSmartValues().succeeded());
  EXPECT_TRUE(readFile(path("lastSmartValues.csv")).contains("1,AB12,40"));
  store.updateLastSmartValues(key, LastSmartValues{});
  ASSERT_TRUE(store.saveLastSmartValues().succeeded());
  EXPECT_EQ(readFile(path("lastSmartValues.csv")), QByteArray("2,AB/12,-1,-1,-1,-1,-1,-1,-1,-1\n"));
}

TEST_F(AlertFilesTest, AStopBetweenWritingAndReplacingLosesNothing) {
  const QString model = QStringLiteral("M");
  {
    AlertsStore store(nullptr, m_dir.path());
    ASSERT_TRUE(store.loadAlerts({DriveKey::of(model, QStringLiteral("S1"))}));
    store.addAlertIfAbsent(alertOf(5, model, QStringLiteral("S1")));
    store.addAlertIfAbsent(alertOf(8, model, QStringLiteral("S1")));
    ASSERT_TRUE(store.saveActiveAlerts().succeeded());
    ASSERT_TRUE(store.dismissAlert(alertOf(8, model, QStringLiteral("S1"))));
  }
  const QByteArray active = readFile(path("activeAlerts.xml"));
  const QByteArray history = readFile(path("alertsHistory.csv"));
  ASSERT_FALSE(history.isEmpty());

  // The crash: every file is written and abandoned before it replaces the old one.
  QStringList stopped;
  AlertFileWriter::setBeforeReplace([&](const QString& p) {
    stopped << p;
    return false;
  });
  AlertsStore store(nullptr, m_dir.path());
  ASSERT_TRUE(store.loadAlerts({DriveKey::of(model, QStringLiteral("S1"))}));
  store.addAlertIfAbsent(alertOf(9, model, QStringLiteral("S1")));
  EXPECT_FALSE(store.saveActiveAlerts().succeeded());
  EXPECT_TRUE(store.dismissAlert(alertOf(5, model, QStringLiteral("S1"))));
  EXPECT_EQ(stopped.size(), 3);  // the history is appended to, not replaced
  EXPECT_EQ(readFile(path("activeAlerts.xml")), active);
  const QByteArray grown = readFile(path("alertsHistory.csv"));
  EXPECT_TRUE(grown.startsWith(history));
  EXPECT_EQ(grown.count('\n'), history.count('\n') + 1);
  for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
    EXPECT_TRUE(name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".csv"))) << name.toStdString();

  // What the stopped writes carried is still in memory and reaches the files next time.
  AlertFileWriter::setBeforeReplace({});
  ASSERT_TRUE(store.saveActiveAlerts().succeeded());
  AlertsStore again(nullptr, m_dir.path());
  ASSERT_TRUE(again.loadAlerts({DriveKey::of(model, QStringLiteral("S1"))}));
  const QList<Alert> now = again.getActiveAlertsByKey(DriveKey::of(model, QStringLiteral("S1")));
  ASSERT_EQ(now.size(), 1);
  EXPECT_EQ(now[0].alertId(), 9);
}
