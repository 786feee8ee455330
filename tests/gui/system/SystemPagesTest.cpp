// The system details page and the host report page, as a user meets them: what they ask
// the core for and when, what they show of the answers, the save flow with its checks of
// the destination, and both pages wired to the real core on the default machine.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "mainwindow/MainWindowFixture.h"
#include "ui_MainWindow.h"
#include "app/ErrorCategories.h"
#include "app/ProgressListener.h"
#include "report/ReportFormatter.h"
#include "report/ReportReceiver.h"
#include "report/WorkItemSystemDetails.h"
#include "support/DriveOnMachine.h"
#include "system/HostReportSaveLogPane.h"
#include "system/SystemDetails.h"

using namespace qel::trestan;

// (Texts print as text in failure messages through the main window fixture's printer.)

namespace {

// Section titles and their rows ("label|value") of the page's tree.
QStringList TreeText(SystemDetails& page) {
  // The tree is found by its object name, so renaming the widget in the form breaks each test that
  // reads it through this helper.
  auto* tree = page.findChild<QTreeWidget*>("treeWidget");
  QStringList lines;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* section = tree->topLevelItem(i);
    lines << section->text(0);
    // Two levels are read. Rows are indented by two blanks, which lets a test tell a row from a
    // section title, and a row with an empty second column still ends in the bar, as in "  None|".
    for (int j = 0; j < section->childCount(); ++j)
      lines << "  " + section->child(j)->text(0) + "|" + section->child(j)->text(1);
  }
  return lines;
}

QString StatusText(QWidget& page) { return page.findChild<QLabel*>("status")->text(); }

class SystemPages : public testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each test has a fresh machine. Being a
  // member, the machine outlives the pages and cores declared in the test body.
  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};
};

// ---------------------------------------------------------------- system details

TEST_F(SystemPages, SystemDetailsAskOncePerShowingAndRebuildTheTree) {
  // Nothing is connected to the request signal except the spy, so a request stays open until the
  // test itself hands the page an answer.
  SystemDetails page;
  QSignalSpy requests(&page, &SystemDetails::getSystemDetails);
  page.show();
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 1);  // the first request is still open

  // The input holds more than the page is to show: the machine and network sections are expected
  // to be left out, and the bare 5 in the processor list, which is not a map, is to be skipped
  // without losing the processor after it.
  const QVariantMap properties{
      {"OS Info", QVariantMap{{"Operating System", "Windows 10"}, {"User Locale", "en-US"}}},
      {"Machine Info", QVariantMap{{"Computer Name", "PC"}}},
      {"Network Info", QVariantMap{{"Host name", "PC"}}},
      {"Processor Info", QVariantList{QVariantMap{{"Processor Name", "A"}}, 5, QVariantMap{{"Processor Name", "B"}}}},
      {"BIOS Info", QVariantMap{{"BIOS Mode", "UEFI"}}}};
  // The keys are chosen so that the order matters: a QVariantMap sorts them as text, giving 1, 10,
  // 2, while the page must list 1, 2, 10.
  const QVariantMap others{
      {"Third-party Devices",
       QVariantMap{{"2", QVariantMap{{"Model Name", "Two (SATA)"}, {"Capacity", "500GB"}}},
                   {"10", QVariantMap{{"Model Name", "Ten (NVMe)"}, {"Capacity", "1TB"}}},
                   {"1", QVariantMap{{"Model Name", "One (USB)"}, {"Capacity", "0GB"}}}}}};
  page.receivePropertiesMap(properties, others);
  const QStringList expected{"BIOS Info", "  BIOS Mode|UEFI", "OS Info", "  Operating System|Windows 10",
                             "  User Locale|en-US", "Processor Info", "  Processor Name|A", "  Processor Name|B",
                             "Other Drives", "  Drive :1|Capacity:0GB  Model Name:One (USB)",
                             "  Drive :2|Capacity:500GB  Model Name:Two (SATA)",
                             // by disk number, not as text
                             "  Drive :10|Capacity:1TB  Model Name:Ten (NVMe)"};
  EXPECT_EQ(TreeText(page), expected);

  page.hide();
  page.show();
  // The answer closed the first request, so this showing sends a second one, unlike the showing
  // above that found the first still open.
  EXPECT_EQ(requests.size(), 2);
  EXPECT_EQ(TreeText(page), QStringList());  // empty until the new answer
  page.receivePropertiesMap(properties, others);
  EXPECT_EQ(TreeText(page), expected);  // nothing listed twice
}

TEST_F(SystemPages, SystemDetailsSayNoneOnlyWithoutTheOtherDrivesList) {
  SystemDetails page;
  page.receivePropertiesMap({{"Machine Info", QVariantMap{{"Computer Name", "PC"}}}}, {});
  // A missing outer entry gives the row "None", and the machine section leaves no trace. The
  // parentheses around the list keep the preprocessor from taking its comma as a separator of
  // macro arguments.
  EXPECT_EQ(TreeText(page), (QStringList{"Other Drives", "  None|"}));
  // The core's answer on a machine without such drives: the outer entry, no drive in it.
  page.receivePropertiesMap({}, {{"Third-party Devices", QVariantMap()}});
  EXPECT_EQ(TreeText(page), QStringList{"Other Drives"});
}

TEST_F(SystemPages, ARequestThatNeverAnswersDoesNotBlockLaterShowings) {
  SystemDetails page;
  // The short limit lets the request become overdue quickly; the longer hang guard below only
  // bounds the wait on a slow machine.
  page.setRequestTimeLimit(50);
  QSignalSpy requests(&page, &SystemDetails::getSystemDetails);
  page.show();
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 1);
  // The answer never comes: the request passes its limit.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.isRequestOverdue(); }, testing_support::hangGuardMs()));
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 2);
  // The second request is open in its turn: an overdue request is replaced by a new one and does
  // not leave the page without any.
  EXPECT_TRUE(page.isRequestPending());
}

TEST_F(SystemPages, SystemDetailsShowProgressAndErrors) {
  SystemDetails page;
  page.startBackgroundTask("Processing system details...");
  EXPECT_EQ(StatusText(page), "Processing system details...");
  page.stopBackgroundTask();
  EXPECT_EQ(StatusText(page), "");
  page.taskComplete("Done", noError());
  EXPECT_EQ(StatusText(page), "Done");
  const ErrorCondition failed(17, TrestanCategory());
  page.taskComplete("Could not read", failed);
  // The expected text takes its last part from the condition itself, so the test fixes the form
  // "Error: text - reason" without depending on the wording of the reason.
  EXPECT_EQ(StatusText(page), "Error: Could not read - " + failed.message());
}

TEST_F(SystemPages, SystemDetailsShowTheMachinesHostDataThroughTheCore) {
  TrestanCore core;
  SystemDetails page;
  // Both connections are made before show(), because showing the page emits the request; connected
  // afterwards, the core would never hear it and the wait below would run into the guard.
  QObject::connect(&core, &TrestanCore::sendSystemDetailsMaps, &page, &SystemDetails::receivePropertiesMap);
  QObject::connect(&page, &SystemDetails::getSystemDetails, &core, &TrestanCore::getSystemDetails);
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isRequestPending(); }, testing_support::hangGuardMs()));
  const QStringList text = TreeText(page);
  EXPECT_TRUE(text.contains("  Operating System|Microsoft Windows 10 Pro  64-bit (10.0.19045)"))
      << text.join('\n').toStdString();
  EXPECT_TRUE(text.contains("  Processor Name|12th Gen Intel(R) Core(TM) i7-12700"));
  EXPECT_TRUE(text.contains("  System Memory Size|16.0 GiB"));
  EXPECT_TRUE(text.contains("  BIOS Name|Cardinal Firmware Inc."));
  // contains() on a string list compares whole entries, so this looks for a section title; a row
  // would carry the two leading blanks.
  EXPECT_FALSE(text.contains("Network Info"));
  // The page can have its answer while a thread of the core is still finishing, so the test waits
  // for the count to reach zero before the core goes out of scope.
  ASSERT_TRUE(QTest::qWaitFor([&] { return core.runningThreadCount() == 0; }, testing_support::hangGuardMs()));
}

// The other makers' drives of the default machine as the work item describes them: the
// model, then the bus name in brackets as the drive object holds it (a PCIe drive's with
// its trailing blank), and the capacity in whole gigabytes. The page shows every entry as
// it is given, a blank one too.
TEST_F(SystemPages, OtherDrivesAreDescribedAsTheirObjectsHoldThem) {
  QList<Device> drives;
  for (const char* serial : {"S3Z1NB0K123456A", "S5GXNF0R123456B", "SIMF0100", "OTHER000000000000000"})
    drives.append(testing_support::openDriveWithVolumes(serial));
  WorkItemSystemDetails item(drives, nullptr);
  SystemDetails page;
  QObject::connect(&item, &WorkItemSystemDetails::sendSystemDetailsMaps, &page, &SystemDetails::receivePropertiesMap);
  // The work item is run directly on the test's thread. Its signal is then delivered at once to
  // the page on the same thread, so the tree can be read as soon as run() returns, with no
  // waiting.
  item.run();
  const QStringList text = TreeText(page);
  // Five lines are the title "Other Drives" and one row for each of the four serial numbers. The
  // assertion must stop the test here, since the rows below are taken by position.
  ASSERT_EQ(text.size(), 5) << text.join('\n').toStdString();
  bool sawPcie = false;
  // The pattern is anchored at both ends, so a row with an empty number, capacity, model or bus
  // name fails. "  Drive :3|Capacity:500GB  Model Name:X (SATA)" matches, while the same row with
  // "Capacity:GB" does not.
  const QRegularExpression entry(QStringLiteral("^  Drive :[0-9]+\\|Capacity:[0-9]+GB  Model Name:.+ \\(.+\\)$"));
  for (const QString& line : text.mid(1)) {
    // The blank before the closing bracket is part of what is looked for: a page that trimmed the
    // bus name would leave sawPcie false.
    sawPcie |= line.contains(QString::fromUtf8("(PCIe\u00AE )"));
    EXPECT_TRUE(entry.match(line).hasMatch()) << line.toStdString();
  }
  EXPECT_TRUE(sawPcie) << text.join('\n').toStdString();

  // A second answer arrives with no hiding or showing in between. The expected list holds none of
  // the four earlier drives, so an answer has to replace the tree and not add to it.
  page.receivePropertiesMap({{"BIOS Info", QVariantMap{{"BIOS Date", ""}, {"BIOS Name", "X"}}}},
                            {{"Third-party Devices",
                              QVariantMap{{"0", QVariantMap{{"Model Name", ""}, {"Capacity", ""}}},
                                          {"1", QVariantMap{{"Model Name", "One (USB)"}, {"Capacity", ""}}}}}});
  EXPECT_EQ(TreeText(page), (QStringList{"BIOS Info", "  BIOS Date|", "  BIOS Name|X", "Other Drives",
                                         "  Drive :0|Capacity:  Model Name:", "  Drive :1|Capacity:  Model Name:One (USB)"}));
}

// ---------------------------------------------------------------- host report

// Answers the next modal message box with a button, recording its text.
class BoxAnswer : public QObject {
 public:
  // Create it before the call that opens the box. That call does not return until the box is
  // closed, so the click has to come from a timer that fires in the event loop the box runs.
  explicit BoxAnswer(QMessageBox::StandardButton button) : button(button) {
    connect(&timer, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // No box is open yet, or another kind of modal widget is in front; the timer repeats, so the
      // next tick in 10 ms tries again. For the same reason several boxes in a row are each
      // answered and recorded.
      if (!box) return;
      texts << box->text();
      // Inside the constructor the plain name means the parameter, which the lambda does not
      // capture; this->button reaches the member, which is still there when the timer fires.
      box->button(this->button)->click();
    });
    timer.start(10);
  }
  QMessageBox::StandardButton button;
  QStringList texts;
  QTimer timer;
};

class HostReportPage : public SystemPages {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
  // temporary folder.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // A page that has received a small report.
  void withReport(HostReportSaveLogPane& page) {
    Report report;
    // The value has an angle bracket pair and an ampersand, so a report put into the page's HTML
    // unescaped would show in the tests.
    report.setHostInformation({{"OS Info", QVariantMap{{"Operating System", "Windows <10> & more"}}}});
    page.receiveReport(report);
  }
  QTemporaryDir dir;
};

TEST_F(HostReportPage, ShowingAsksOnceAndTheReportIsShownEscaped) {
  HostReportSaveLogPane page;
  QList<int> requests;  // the signal carries a reference, which a QSignalSpy cannot keep
  QObject::connect(&page, &HostReportSaveLogPane::generateReport, [&](ReportReceiver&, ProgressListener* listener) {
    requests << (listener != nullptr);
  });
  auto* save = page.findChild<QPushButton*>("save");
  page.show();
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 1);
  // Saving is impossible while the first report is awaited; withReport, which delivers one as the
  // core would, is what enables the button.
  EXPECT_FALSE(save->isEnabled());
  withReport(page);
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(page.reportHtml().contains("Windows &lt;10&gt; &amp; more"));
  EXPECT_EQ(page.findChild<QLabel*>("labelReport")->text(), page.reportHtml());
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 2);
  // A failed generation lets the next showing ask again.
  page.reportFailed(ErrorCondition(42, TrestanCategory()), "no report");
  page.hide();
  page.show();
  EXPECT_EQ(requests.size(), 3);
}

// The page shows the report as the formatter writes it, with nothing added or changed.
TEST_F(HostReportPage, TheReportIsShownAsTheFormatterWritesIt) {
  HostReportSaveLogPane page;
  Report report;
  report.setHostInformation({{"Manufacturer Info", QVariantMap{{"Manufacturer Model", "System Product Name"},
                                                               {"Manufacturer Name", "Tallis"}}}});
  page.receiveReport(report);
  // The expected HTML comes from the real formatter run on the same report, not from a fixed text.
  // A change of the formatter therefore leaves this test passing, and only something the page
  // adds, drops or alters makes it fail.
  HTMLReportFormatter formatter;
  formatter.format(report, true);
  auto* label = page.findChild<QLabel*>("labelReport");
  EXPECT_EQ(label->text(), formatter.html());
  EXPECT_TRUE(label->text().contains(QStringLiteral("System Product Name")));
}

TEST_F(HostReportPage, AReportThatNeverArrivesIsToldAfterTheLimitAndTheNextShowingAsksAgain) {
  HostReportSaveLogPane page;
  // The tests of this page wait on real time: the limit is 100 ms here, so the late message is
  // expected soon after that, and the hang guard bounds the wait.
  page.setRequestTimeLimit(100);
  int requests = 0;  // a core that never answers
  QObject::connect(&page, &HostReportSaveLogPane::generateReport, [&](ReportReceiver&, ProgressListener*) { ++requests; });
  auto* status = page.findChild<QLabel*>("status");
  auto* save = page.findChild<QPushButton*>("save");
  page.show();
  ASSERT_EQ(requests, 1);
  EXPECT_TRUE(status->text().isEmpty()) << "nothing to tell within the limit";
  page.hide();
  page.show();
  EXPECT_EQ(requests, 1) << "still awaited";
  ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == HostReportSaveLogPane::lateReportText(); },
                              testing_support::hangGuardMs()))
      << status->text().toStdString();
  // Telling the user that the report is late does not end the request: it remains pending and
  // there is still nothing to save. Only the next showing replaces it, which brings the count from
  // 1 to 2.
  EXPECT_TRUE(page.isRequestPending());
  EXPECT_FALSE(save->isEnabled());
  // The next showing asks again and no longer says the old request is late.
  page.hide();
  page.show();
  EXPECT_EQ(requests, 2);
  EXPECT_TRUE(status->text().isEmpty());
  withReport(page);
  EXPECT_TRUE(save->isEnabled());
  EXPECT_FALSE(page.isRequestPending());
  // An answer in time leaves nothing to tell: three limits pass in silence.
  page.hide();
  page.show();
  EXPECT_EQ(requests, 3);
  withReport(page);
  // qWaitFor gives false only when the condition has not held by the end, so a passing run takes
  // the full 300 ms. Events are processed meanwhile, so a limit timer left running after the
  // answer would fire and be noticed.
  EXPECT_FALSE(QTest::qWaitFor([&] { return !status->text().isEmpty(); }, 300));
}

TEST_F(HostReportPage, CancellingTheDialogSavesNothing) {
  HostReportSaveLogPane page;
  withReport(page);
  int asked = 0;
  // The chooser takes the place of the file dialog, which a test could not operate. An empty path
  // is what a cancelled dialog gives, and the page must then stop without asking again.
  page.setFileChooser([&](QWidget*, const QString& proposed) {
    ++asked;
    EXPECT_TRUE(proposed.contains("/SupportPackage_QEL-DESKTOP_")) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(".zip"));
    return QString();
  });
  // Only the spy listens to the save signal, so no package is ever written in this test, and a
  // file found in the folder would have come from the page itself.
  QSignalSpy saves(&page, &HostReportSaveLogPane::saveReport);
  page.on_save_clicked();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(saves.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(HostReportPage, ADestinationWithoutRoomIsRefusedAndTheUserMayChooseAgain) {
  HostReportSaveLogPane page;
  withReport(page);
  const QString full = dir.filePath("full/package.zip");
  const QString roomy = dir.filePath("package.zip");
  QDir(dir.path()).mkpath("full");
  QStringList offered{full, roomy};
  // The first call gives the full folder and the second the roomy one. Further calls give an empty
  // path, so a page that kept asking would end as if cancelled and not loop forever.
  page.setFileChooser([&](QWidget*, const QString&) { return offered.isEmpty() ? QString() : offered.takeFirst(); });
  // The function is asked about the folder, not the file. The full one reports 1000 bytes, too few
  // for the package; the -1 reported for the other must not be taken as a lack of room.
  page.setFreeSpace([&](const QString& folder) { return folder.endsWith("full") ? qint64(1000) : qint64(-1); });
  QSignalSpy saves(&page, &HostReportSaveLogPane::saveReport);
  BoxAnswer ok(QMessageBox::Ok);
  page.on_save_clicked();
  // Exactly one box means that only the first destination was refused. The signal's second
  // argument, checked below, is the path the user chose in the end.
  EXPECT_EQ(ok.texts, QStringList{"Insufficient disk space"});
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(saves[0][1].toString(), roomy);
  // The probes are gone.
  EXPECT_TRUE(QDir(dir.filePath("full")).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(HostReportPage, AnUnwritableDestinationCanBeGivenUp) {
  HostReportSaveLogPane page;
  withReport(page);
  // On Linux nobody, not even root, can create a file directly in /proc, so the attempt to write
  // fails whatever user runs the tests. The chooser offers the same path each time, so only the
  // Cancel answer can end the exchange.
  page.setFileChooser([](QWidget*, const QString&) { return QStringLiteral("/proc/package.zip"); });
  QSignalSpy saves(&page, &HostReportSaveLogPane::saveReport);
  BoxAnswer cancel(QMessageBox::Cancel);
  page.on_save_clicked();
  EXPECT_EQ(cancel.texts, QStringList{"Insufficient disk space"});
  EXPECT_TRUE(saves.isEmpty());
}

TEST_F(HostReportPage, TheProbeLeavesAUsersFileOfItsNameAlone) {
  HostReportSaveLogPane page;
  withReport(page);
  const QString chosen = dir.filePath("package.zip");
  // The user's file bears the chosen name with .tmp added, the name a trial write beside the
  // package would naturally take. The page has to test the destination without opening, emptying
  // or removing this file.
  QFile mine(chosen + ".tmp");
  ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
  mine.write("keep me");
  mine.close();
  page.setFileChooser([&](QWidget*, const QString&) { return chosen; });
  QSignalSpy saves(&page, &HostReportSaveLogPane::saveReport);
  page.on_save_clicked();
  ASSERT_EQ(saves.size(), 1);
  ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
  EXPECT_EQ(mine.readAll(), "keep me");
  // No core is connected, so package.zip itself is not written and the user's file must be the
  // only entry; a second one would be a leftover of the page's own trial.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"package.zip.tmp"});
}

TEST_F(HostReportPage, ResultsOfTheSaveAreShown) {
  HostReportSaveLogPane page;
  page.taskComplete("Report saved", noError());
  EXPECT_EQ(StatusText(page), "Report saved");
  const ErrorCondition full(28, GenericCategory());
  page.taskComplete("Failed to save report", full);
  EXPECT_EQ(StatusText(page), "Error: Failed to save report - " + full.message());
  page.startBackgroundTask("Saving report");
  // The whole page is disabled while a task runs, so a second save cannot be started from it;
  // stopping the task enables it again.
  EXPECT_FALSE(page.isEnabled());
  page.stopBackgroundTask();
  EXPECT_TRUE(page.isEnabled());
}

TEST_F(HostReportPage, ThroughTheCoreTheReportIsShownAndThePackageSaved) {
  TrestanCore core;
  HostReportSaveLogPane page;
  QObject::connect(&page, &HostReportSaveLogPane::generateReport, &core, &TrestanCore::generateReport);
  QObject::connect(&page, &HostReportSaveLogPane::saveReport, &core, &TrestanCore::saveReport);
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isRequestPending(); }, testing_support::hangGuardMs()));
  EXPECT_TRUE(page.reportHtml().contains("Cardinal Firmware Inc.")) << page.reportHtml().toStdString();
  EXPECT_TRUE(page.reportHtml().contains("Host Overview"));

  const QString chosen = dir.filePath("SupportPackage.zip");
  page.setFileChooser([&](QWidget*, const QString&) { return chosen; });
  page.on_save_clicked();
  // The click only starts the save and the writing goes on in the core, so the status text is the
  // sign that the package is complete. Checking the archive earlier could find it half written.
  ASSERT_TRUE(QTest::qWaitFor([&] { return StatusText(page) == "Report saved"; }, testing_support::hangGuardMs()))
      << StatusText(page).toStdString();
  EXPECT_TRUE(page.isEnabled());
  // The archive check depends on a tool that may not be installed, and is left out without it.
  // With -t unzip tests the contents of the archive without extracting them, and exits with 0 when
  // they are intact.
  if (!QStandardPaths::findExecutable("unzip").isEmpty()) {
    EXPECT_EQ(QProcess::execute("unzip", {"-tq", chosen}), 0);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return core.runningThreadCount() == 0; }, testing_support::hangGuardMs()));
}

// ---------------------------------------------------------------- in the main window

using SystemDetailsInMainWindow = testing_support::MainWindowTest;

TEST_F(SystemDetailsInMainWindow, TheSystemButtonShowsTheHostAndTheOtherMakersDrives) {
  MainWindow& w = startWindow();
  EXPECT_TRUE(w.brokenWiring().isEmpty()) << w.brokenWiring().join('\n').toStdString();
  QTest::mouseClick(form().pushButtonSysDetails, Qt::LeftButton);
  auto* page = qobject_cast<SystemDetails*>(form().scrollAreaSystemDetailsWidget);
  // The cast gives null when the form's widget is not of the promoted class, so the test ends here
  // and does not use a null page below.
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isRequestPending(); }, testing_support::hangGuardMs()));
  const QStringList text = TreeText(*page);
  EXPECT_TRUE(text.contains("OS Info")) << text.join('\n').toStdString();
  const qsizetype others = text.indexOf("Other Drives");
  // indexOf gives -1 when the title is missing. Both assertions have to hold before the row after
  // the title may be read by its position.
  ASSERT_GE(others, 0);
  ASSERT_GT(text.size(), others + 1);
  EXPECT_TRUE(text[others + 1].startsWith("  Drive :")) << text[others + 1].toStdString();
  // The BIOS date as the host gives it: WMI's date-time text, unconverted.
  EXPECT_TRUE(text.contains("  BIOS Date|20230412000000.000000+000")) << text.join('\n').toStdString();
  // The machine's drives all have a model and a size: no empty part of a drive's line, no
  // bus name left hanging in its parentheses.
  for (const QString& line : text) {
    // Section titles have no indentation and no bar, so only rows are checked.
    if (!line.startsWith("  ")) continue;
    const QString value = line.section('|', 1);
    EXPECT_FALSE(line.startsWith("  Drive :|")) << line.toStdString();
    // Each pattern stands for one empty part. An empty capacity gives "Capacity:  Model Name:X",
    // caught by the colon with two blanks; an empty model gives a colon at the end; an empty or
    // blank-ended bus name gives "()" or " )".
    EXPECT_FALSE(value.contains(" )") || value.contains("()") || value.contains(":  ") || value.endsWith(':'))
        << line.toStdString();
  }
}

// The other makers' drives of the whole default machine, as the System page lists them:
// each SSD with the capacity its drive reports, in whole gigabytes (the small USB sticks
// of the boot media read 0GB, as the whole-gigabyte rule gives).
TEST_F(SystemDetailsInMainWindow, EachOtherDriveOfTheDefaultMachineShowsItsCapacity) {
  // The whole description is replaced before the window is started, so that the window comes up on
  // the default machine and not on the fixture's own.
  machine_.machine().Modify([](sim::Json& m) { m = sim::Json::parse(sim::Machine::DefaultDescription()); });
  startWindow();
  QTest::mouseClick(form().pushButtonSysDetails, Qt::LeftButton);
  auto* page = qobject_cast<SystemDetails*>(form().scrollAreaSystemDetailsWidget);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isRequestPending(); }, testing_support::hangGuardMs()));
  const QStringList text = TreeText(*page);
  const QStringList drives = text.mid(text.indexOf("Other Drives") + 1).filter(QRegularExpression("^  Drive :"));
  ASSERT_FALSE(drives.isEmpty()) << text.join('\n').toStdString();
  for (const QString& line : drives) {
    if (line.contains("Flash Disk")) continue;
    // The first digit must be 1 to 9, so a capacity of 0GB fails here although it has the right
    // form.
    EXPECT_TRUE(QRegularExpression("Capacity:[1-9][0-9]*GB").match(line).hasMatch()) << line.toStdString();
  }
  // From "Capacity:400GB  Model Name:..." the first section() leaves what follows "Capacity:" and
  // the second what precedes "GB", which is "400". value(0) gives an empty string when no row
  // matches, so a missing drive fails the comparison instead of reading past the end of the list.
  EXPECT_EQ(drives.filter("SAS SSD").value(0).section("Capacity:", 1).section("GB", 0, 0), "400");
  EXPECT_EQ(drives.filter("VEDRIX Portable").value(0).section("Capacity:", 1).section("GB", 0, 0), "500");
  EXPECT_EQ(drives.filter("HtziNhozt").value(0).section("Capacity:", 1).section("GB", 0, 0), "512");
}

}  // namespace
