// The report of the default machine and its support package, checked by outside tools:
// xmllint (well-formed XHTML), headless Chromium (renders, shows every drive) and
// unzip -t (a sound archive); entry order, the trace log copy, failures that say so, and
// no password of the password work items in anything the package holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <memory>

#include "HangGuard.h"
#include "Machine.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "app/ErrorCategories.h"
#include "app/Logger.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "factory/StorageDeviceFactory.h"
#include "report/HostProperties.h"
#include "report/ReportFormatter.h"
#include "report/WorkItemReportGenerator.h"
#include "report/WorkItemSaveReport.h"
#include "security/WorkItemPassword.h"
#include "security/WorkItemRemoveTCGPassword.h"
#include "security/WorkItemSetTCGPassword.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

bool HaveTool(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

struct ProcessResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ProcessResult RunTool(const QString& program, const QStringList& arguments,
                      int timeoutMs = testing_support::hangGuardMs()) {
  QProcess process;
  process.start(program, arguments);
  ProcessResult result;
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

// Entry names of an archive, in archive order.
QStringList Entries(const QString& zip) {
  const ProcessResult listed = RunTool("unzip", {"-Z1", zip});
  EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  return QString::fromUtf8(listed.out).split('\n', Qt::SkipEmptyParts);
}

QByteArray EntryData(const QString& zip, const QString& entry) { return RunTool("unzip", {"-p", zip, entry}).out; }

struct Saved {
  QStringList messages;
  QList<ErrorCondition> statuses;
};

Saved Save(const Report& report, const QString& path) {
  WorkItemSaveReport item(report, path);
  Saved saved;
  QObject::connect(&item, &WorkItem::taskComplete, [&](QString message, ErrorCondition status, QString) {
    saved.messages << message;
    saved.statuses << status;
  });
  item.run();
  return saved;
}

Report Generate(QList<MutableDevice> devices, std::shared_ptr<HostProperties> host) {
  WorkItemReportGenerator item(std::move(devices), host, nullptr, nullptr);
  Report report;
  QObject::connect(&item, &WorkItemReportGenerator::reportReady, [&](Report r) { report = r; });
  item.run();
  return report;
}

// ---------------------------------------------------------------- the default machine

class DefaultMachineReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    machine = std::make_unique<testing_support::TestMachine>(sim::Machine::DefaultDescription());
    for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
      std::shared_ptr<StorageDevice> device;
      if (it.GetStorageDevice(device, SilentLog) != 0) continue;
      drives.append(MutableDevice(new DeviceImpl(*device)));
    }
    auto host = std::make_shared<HostProperties>([] { return false; });
    report = new Report(Generate(drives, host));
    HTMLReportFormatter formatter;
    formatter.format(*report, false);
    html = new QByteArray(formatter.output());
  }
  static void TearDownTestSuite() {
    delete html;
    delete report;
    drives.clear();
    machine.reset();
  }

  // The report written where outside tools can read it.
  QString writeReport() {
    const QString path = dir.filePath("report.htm");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*html);
    return path;
  }
  QStringList chromium(const QString& mode) {
    return {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + dir.filePath("profile"), mode};
  }

  static inline std::unique_ptr<testing_support::TestMachine> machine;
  static inline QList<MutableDevice> drives;
  static inline Report* report = nullptr;
  static inline QByteArray* html = nullptr;
  QTemporaryDir dir;
};

// One test: the drive objects of the whole machine take most of its time.
TEST_F(DefaultMachineReport, IsSoundXhtmlThatChromiumShowsWithEveryDrive) {
  ASSERT_GT(drives.size(), 10);
  // One entry per drive: the factory lists some drives once per path or namespace.
  QSet<QString> distinct;
  for (const MutableDevice& drive : drives) distinct.insert(drive->model() + '\n' + drive->serialNumber());
  EXPECT_EQ(report->ssds().size() + report->thirdPartyDevices().size(), distinct.size());
  EXPECT_GE(report->ssds().size(), 3);
  const QString path = writeReport();

  if (HaveTool("xmllint")) {
    const ProcessResult lint = RunTool("xmllint", {"--noout", path});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(lint.err.isEmpty()) << lint.err.toStdString();
  } else {
    ADD_FAILURE() << "xmllint is not installed (scripts/bootstrap installs it)";
  }

  if (!HaveTool("chromium")) GTEST_SKIP() << "chromium is not installed (scripts/bootstrap installs it)";
  const ProcessResult dom = RunTool("chromium", chromium("--dump-dom") << "file://" + path);
  ASSERT_EQ(dom.exitCode, 0) << dom.err.toStdString();
  const QString text = QString::fromUtf8(dom.out);
  EXPECT_FALSE(text.contains("parsererror"));
  for (const MutableDevice& drive : drives) {
    EXPECT_TRUE(text.contains(drive->model().toHtmlEscaped())) << drive->model().toStdString();
    if (drive->isSupported()) {
      EXPECT_TRUE(text.contains(drive->serialNumber())) << drive->model().toStdString();
    }
  }

  // The picture is kept in the build folder to be looked at.
  const QString picture = QStringLiteral(TRESTAN_BINARY_ROOT "/tests/core/host-report.png");
  QFile::remove(picture);
  const ProcessResult shot =
      RunTool("chromium", chromium("--screenshot=" + picture) << "--window-size=1280,12000" << "file://" + path);
  ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
  const QImage image(picture);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1280);
  // Not a blank page: the report's text leaves dark pixels all down the page.
  int darkRows = 0;
  for (int y = 0; y < image.height(); y += 8) {
    for (int x = 0; x < 600; ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        ++darkRows;
        break;
      }
    }
  }
  EXPECT_GT(darkRows, 100);
}

// ---------------------------------------------------------------- the package

class SupportPackage : public DeviceMachine {
 protected:
  QTemporaryDir dir;
};

TEST_F(SupportPackage, PassesUnzipAndHoldsEachPartInOrder) {
  if (!HaveTool("unzip")) GTEST_SKIP() << "unzip is not installed (scripts/bootstrap installs it)";
  // A trace log with Windows line ends, which the package keeps byte for byte.
  const QString logPath = dir.filePath("trace.log");
  const QByteArray log = "[2026-12-15 10:00:00.000] [core_log:info] first\r\n[2026-12-15 10:00:01.000] second\r\n";
  {
    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(log);
  }
  MutableDevice sata = open(kSata);
  MutableDevice nvme = open(kInboxNvme);
  MutableDevice sas = open(kSas);
  Report withLog = Generate({sata, nvme, sas}, nullptr);
  ASSERT_EQ(withLog.ssds().size(), 2);
  withLog.setApplicationLog(logPath);
  const QString zip = dir.filePath("SupportPackage_TEST.zip");
  const Saved saved = Save(withLog, zip);
  ASSERT_EQ(saved.messages, QStringList{"Report saved"});
  EXPECT_TRUE(saved.statuses[0].succeeded());

  const ProcessResult test = RunTool("unzip", {"-t", zip});
  EXPECT_EQ(test.exitCode, 0) << test.out.toStdString();

  QStringList expected{"report.htm"};
  const QVariantMap ssds = withLog.ssds();
  for (const QVariant& entry : ssds) {
    const QVariantMap drive = entry.toMap();
    const QVariantMap attributes = drive.value("SSD Attributes").toMap();
    const QString base = WorkItemSaveReport::safeNamePart(attributes.value("Model Name").toString()) + "_" +
                         WorkItemSaveReport::safeNamePart(attributes.value("Serial Number").toString());
    expected << "identify_" + base + ".txt";
    if (drive.contains("Operation logs (encrypted)")) expected << "oplog_" + base + ".bin";
  }
  expected << "drivesteward.log";
  EXPECT_EQ(Entries(zip), expected);

  EXPECT_EQ(EntryData(zip, "drivesteward.log"), log);
  HTMLReportFormatter english;
  english.format(withLog, false);
  // The same document apart from the date line.
  const QByteArray stored = EntryData(zip, "report.htm");
  EXPECT_EQ(stored.left(stored.indexOf("<hr>")).size(), english.output().left(english.output().indexOf("<hr>")).size());
  EXPECT_EQ(stored.mid(stored.indexOf("<hr>")), english.output().mid(english.output().indexOf("<hr>")));
  bool someIdentify = false;
  for (const QString& name : expected)
    if (name.startsWith("identify_") && EntryData(zip, name).contains("ACS-2")) someIdentify = true;
  EXPECT_TRUE(someIdentify);
}

// The identify entry of a SATA drive as its reader meets it: the words of its word rows are
// what the drive answered (hdparm reads the same identity and security state from them),
// each word's block stands apart, and the rows read as their columns say.
TEST_F(SupportPackage, TheSataIdentifyEntryHoldsTheDrivesWordsInTheAtaLayout) {
  const QString hdparm = QStandardPaths::findExecutable("hdparm", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
  if (!HaveTool("unzip") || hdparm.isEmpty()) GTEST_SKIP() << "unzip or hdparm is not installed (scripts/bootstrap)";
  MutableDevice sata = open(kSata);
  const Report report = Generate({sata}, nullptr);
  const QString zip = dir.filePath("SupportPackage_TEST.zip");
  ASSERT_EQ(Save(report, zip).messages, QStringList{"Report saved"});
  QString entry;
  for (const QString& name : Entries(zip))
    if (name.startsWith("identify_")) entry = name;
  const QString text = QString::fromLatin1(EntryData(zip, entry));
  ASSERT_TRUE(text.startsWith("    Note:  All references are to ACS-2 Specification\r\n")) << entry.toStdString();

  // The words back from the word rows ("Word  60: (M)  0000h 0000h ..."), for hdparm.
  std::vector<uint16_t> words(256, 0);
  std::vector<bool> seen(256, false);
  const QRegularExpression wordRow(R"(^Word +(\d+): \([MOX]\)  ((?:[0-9a-f]{4}h ?)+))");
  for (const QString& line : text.split("\r\n")) {
    const QRegularExpressionMatch m = wordRow.match(line);
    if (!m.hasMatch()) continue;
    int index = m.captured(1).toInt();
    for (const QString& value : m.captured(2).split(' ', Qt::SkipEmptyParts)) {
      seen[index] = true;
      words[index++] = value.left(4).toUShort(nullptr, 16);
    }
  }
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(seen[i], i < 108 || i > 111) << "word " << i << ": only the world wide name has no word row";
  QString hex;
  for (int i = 0; i < 256; ++i) hex += QString::asprintf(i % 8 == 7 ? "%04x\n" : "%04x ", words[i]);
  QProcess reader;
  reader.start(hdparm, {"--Istdin"});
  ASSERT_TRUE(reader.waitForStarted());
  reader.write(hex.toLatin1());
  reader.closeWriteChannel();
  ASSERT_TRUE(reader.waitForFinished(testing_support::hangGuardMs()));
  const QString read = QString::fromLatin1(reader.readAllStandardOutput());
  const auto field = [&](const char* label) {
    const QRegularExpressionMatch m = QRegularExpression(QString("\\s%1:\\s*([^\\n]*?)\\s*\\n").arg(label)).match(read);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
  };
  EXPECT_EQ(field("Model Number"), sata->model()) << read.toStdString();
  EXPECT_EQ(field("Serial Number"), sata->serialNumber());
  // Word 128's bit rows say what hdparm says of the security state.
  const auto bit = [&](const char* meaning) {
    const QRegularExpressionMatch m = QRegularExpression(QString(R"(([01])b\s+\d+ 1 = %1\r\n)").arg(meaning)).match(text);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
  };
  EXPECT_EQ(bit("Security enabled"), read.contains("\tnot\tenabled") ? "0" : "1");
  EXPECT_EQ(bit("Security frozen"), read.contains("\tnot\tfrozen") ? "0" : "1");
  EXPECT_EQ(bit("Security supported"), "1");

  // One block a word: word 1 has its own, and word 47 shows no bit rows.
  EXPECT_TRUE(text.contains(QRegularExpression(R"(Obsolete\r\n\r\nWord  02: \(O\)  [0-9a-f]{4}h             Specific configuration\r\n)")));
  EXPECT_TRUE(text.contains(QRegularExpression(R"(READ/WRITE MULTIPLE support\r\n {49}Bits 15:8 = 80h\r\n)")));
  // A low byte row: 14 blanks between the value and its bits.
  EXPECT_TRUE(text.contains(QRegularExpression(
      R"(\r\n           V   [0-9a-f]{2}h              7:0 xxh = Current setting for number of logical sectors)")));
  EXPECT_TRUE(text.contains(QRegularExpression(R"(\r\n           X   [0-9a-f]{2}h              15:8 Reserved\r\n)")));
  // Word 93 bit by bit, as ACS-2 defines it.
  EXPECT_TRUE(text.contains(QRegularExpression(R"(\r\n           V   +[01]{2}b +2:1 How Device 0 determined the device number:\r\n)")));
  EXPECT_TRUE(text.endsWith("\r\n\r\n"));
}

TEST_F(SupportPackage, AFailedArchiveSaysSo) {
  struct Case {
    const char* what;
    QString path;
  };
  const Case cases[] = {
      {"a full disk", QStringLiteral("/dev/full")},
      {"a folder that cannot be written", QStringLiteral("/proc/support/SupportPackage.zip")},
      {"a missing folder", dir.filePath("no/such/folder/SupportPackage.zip")},
  };
  for (const Case& c : cases) {
    const Saved saved = Save(Report(), c.path);
    ASSERT_EQ(saved.messages, QStringList{"Failed to save report"}) << c.what;
    EXPECT_FALSE(saved.statuses[0].succeeded()) << c.what;
    EXPECT_FALSE(saved.statuses[0].message().isEmpty()) << c.what;
  }
  // The device is not a file the item made: it is never removed.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// A save cut short by the file system leaves the archive as far as it was written: the
// failure is told, and nothing is deleted.
TEST_F(SupportPackage, AFailedSaveLeavesTheArchiveItBegan) {
  const QString path = dir.filePath(QStringLiteral("SupportPackage.zip"));
  // Operation logs that do not compress, far larger than the file may grow.
  QByteArray logs(200000, '\0');
  uint32_t seed = 1;
  for (char& c : logs) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  const QVariantMap drive{{QStringLiteral("Operation logs (encrypted)"), logs}};
  const Report report(QVariantMap{{QStringLiteral("SSDs"), QVariantMap{{QStringLiteral("drive"), drive}}}});
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
  rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const Saved saved = Save(report, path);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  ASSERT_EQ(saved.messages, QStringList{"Failed to save report"});
  EXPECT_EQ(saved.statuses[0], ErrorCondition(EFBIG, GenericCategory()));
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_GT(QFileInfo(path).size(), 0);
}

// ---------------------------------------------------------------- passwords

// A password must not reach anything the package ships: the trace log, the report or the
// drives' data.
class PackagePasswords : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    setUpLogging();
  }
  void expectNowhere(const QString& zip, const QByteArray& secret) {
    const QStringList entries = Entries(zip);
    ASSERT_TRUE(entries.contains("drivesteward.log"));
    for (const QString& entry : entries)
      EXPECT_FALSE(EntryData(zip, entry).contains(secret)) << entry.toStdString() << " holds the password";
    EXPECT_FALSE(readAll(Logger::traceLogPath()).contains(secret));
  }
};

TEST_F(PackagePasswords, NoAtaPasswordInThePackage) {
  if (!HaveTool("unzip")) GTEST_SKIP() << "unzip is not installed (scripts/bootstrap installs it)";
  const QString password = QStringLiteral("Qx7Secret42");
  constexpr Drive kPortableSata{"sata-qj355", "SIMF0107"};
  MutableDevice portable = open(kPortableSata);
  ASSERT_FALSE(portable.isNull());
  for (bool remove : {false, true}) {
    WorkItemPassword item(portable, true, password, QStringLiteral("hint"), remove);
    item.run();
  }
  WorkItemPassword wrong(portable, false, password + "x", QString(), false);
  wrong.run();
  flushLogs();
  ASSERT_FALSE(readAll(Logger::traceLogPath()).isEmpty());

  const Report report = Generate({portable}, nullptr);
  QTemporaryDir dir;
  const QString zip = dir.filePath("package.zip");
  ASSERT_EQ(Save(report, zip).messages, QStringList{"Report saved"});
  expectNowhere(zip, password.toUtf8());
}

class PackageTcgPasswords : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    setUpLogging();
  }
  testing_support::TestMachine machine{"opal"};
};

TEST_F(PackageTcgPasswords, NoOpalPasswordInThePackage) {
  if (!HaveTool("unzip")) GTEST_SKIP() << "unzip is not installed (scripts/bootstrap installs it)";
  const TcgDrive drive{QStringLiteral("\\\\.\\PhysicalDrive0"), QStringLiteral("SIM0000TEST"),
                       QStringLiteral("ATA\x19" "0\x19")};
  const QString password = QStringLiteral("Opal7Secret99");
  WorkItemSetTCGPassword set(drive, password);
  set.run();
  WorkItemRemoveTCGPassword removal(drive, password);
  removal.run();
  flushLogs();

  QTemporaryDir dir;
  const QString zip = dir.filePath("package.zip");
  ASSERT_EQ(Save(Generate({}, nullptr), zip).messages, QStringList{"Report saved"});
  const QByteArray log = EntryData(zip, "drivesteward.log");
  EXPECT_TRUE(log.contains("SIM0000TEST")) << "the items' lines are in the shipped log";
  EXPECT_FALSE(log.contains(password.toUtf8()));
}

}  // namespace
