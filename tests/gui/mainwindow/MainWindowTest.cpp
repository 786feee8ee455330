#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTextBrowser>
#include <algorithm>
#include <atomic>
#include <sstream>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "ChildProcess.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/LoggerNames.h"
#include "app/WorkItem.h"
#include "device/DeviceImpl.h"
#include "help/PopUpHelpWindow.h"
#include "os/WindowsRescan.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/LinkClicks.h"
#include "tray/SSDSystemTrayIcon.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

using testing_support::BoxAnswerer;
using testing_support::settle;
using testing_support::waitUntil;
using MainWindowStart = testing_support::MainWindowTest;
using MainWindowProgress = testing_support::MainWindowTest;
using MainWindowEvents = testing_support::MainWindowTest;
using MainWindowHelp = testing_support::MainWindowTest;
using MainWindowRescan = testing_support::MainWindowTest;

int g_exitCode = -1;
void recordExit(int code) { g_exitCode = code; }

TEST_F(MainWindowStart, FormIsFixedInSizeWithExclusivePageButtons) {
  MainWindow& w = makeWindow();
  EXPECT_EQ(w.objectName(), QStringLiteral("MainWindow"));
  EXPECT_EQ(w.minimumSize(), QSize(1010, 700));
  EXPECT_EQ(w.maximumSize(), QSize(1010, 700));
  EXPECT_EQ(w.windowTitle(), appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  EXPECT_EQ(form().stackedWidget->count(), 6);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::NoDrivesPage);
  EXPECT_EQ(form().labelNoDrivesAvailable->text(), QStringLiteral("Scanning for devices and status..."));
  EXPECT_TRUE(form().progressBar->isHidden());
  EXPECT_TRUE(w.helpWindow()->isHidden());
  EXPECT_TRUE(w.releaseNotesWindow()->isHidden());
  // Nothing runs until init.
  EXPECT_EQ(w.core().runningThreadCount(), 0);

  w.show();
  struct Case {
    QPushButton* button;
    int page;
  };
  // Without drives "Disk Information" shows the first page with its notice.
  for (const Case& c : {Case{form().pushButtonSettings_2, MainWindow::SettingsPage},
                        Case{form().pushButtonSysDetails, MainWindow::SystemDetailsPage},
                        Case{form().pushButtonHelp_2, MainWindow::HelpPage},
                        Case{form().pushButtonDetails, MainWindow::NoDrivesPage}}) {
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_EQ(form().stackedWidget->currentIndex(), c.page) << c.button->objectName().toStdString();
    for (QPushButton* other : {form().pushButtonSettings_2, form().pushButtonSysDetails, form().pushButtonHelp_2,
                               form().pushButtonDetails})
      EXPECT_EQ(other->isChecked(), other == c.button) << other->objectName().toStdString();
  }
  EXPECT_EQ(form().labelNoDrivesAvailable->text(), QStringLiteral("No supported drives found"));
}

// The window writes one "Startup:" record after each page block it wires.
TEST_F(MainWindowStart, EachWiredPageBlockWritesItsStartupRecord) {
  std::ostringstream text;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
  std::shared_ptr<spdlog::logger> gui = spdlog::get(LoggerNames::kGui);
  const bool own = !gui;
  if (own) {
    gui = std::make_shared<spdlog::logger>(LoggerNames::kGui, sink);
    spdlog::register_logger(gui);
  } else {
    gui->sinks().push_back(sink);
  }
  gui->set_level(spdlog::level::trace);
  makeWindow();
  gui->flush();
  // The window keeps the logger: it must not write into this test's text later.
  auto& sinks = gui->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), std::static_pointer_cast<spdlog::sinks::sink>(sink)), sinks.end());
  if (own) spdlog::drop(LoggerNames::kGui);
  for (const char* line : {"Startup: SATA pane created", "Startup: NVMe pane created", "Startup: Scbdrj pane created",
                           "Startup: Secure Erase pane created", "Startup: No drives page created",
                           "Startup: SMART pane created", "Startup: Update pane created"})
    EXPECT_NE(text.str().find(line), std::string::npos) << line;
}

// The settings page changes the core's settings; the help page's help buttons open the help
// window.
TEST_F(MainWindowStart, SettingsAndHelpPagesReachTheCoreAndTheHelpWindow) {
  MainWindow& w = makeWindow();
  w.show();
  QTest::mouseClick(form().pushButtonSettings_2, Qt::LeftButton);
  auto* verbose = form().scrollAreaSettingsWidget->findChild<QCheckBox*>(QStringLiteral("logVerbose"));
  ASSERT_NE(verbose, nullptr);
  const bool before = w.core().settings().logVerbose();
  verbose->click();
  EXPECT_EQ(w.core().settings().logVerbose(), !before);

  QTest::mouseClick(form().pushButtonHelp_2, Qt::LeftButton);
  auto* contact = form().scrollAreaHelpWidget->findChild<HeaderWithHelp*>(QStringLiteral("contactUsHeader"));
  ASSERT_NE(contact, nullptr);
  contact->findChild<QAbstractButton*>()->click();
  EXPECT_TRUE(testing_support::waitUntil([&] { return w.helpWindow()->isVisible(); }));
}

// Without administrator rights: the warning, then the end with exit code 1, and the core
// never starts (no thread, no scan, no timer).
TEST_F(MainWindowStart, WithoutAdministratorRightsWarnsAndEndsWithOneBeforeTheCoreStarts) {
  machine_.machine().Modify([](sim::Json& m) { m["process"]["administrator"] = false; });
  g_exitCode = -1;
  MainWindow::setStartupHooks({nullptr, &recordExit});
  BoxAnswerer boxes;
  MainWindow& w = makeWindow();
  w.init(false);
  EXPECT_EQ(g_exitCode, 1);
  ASSERT_EQ(boxes.titles.size(), 1);
  EXPECT_EQ(boxes.titles[0], appPropertyString(AppProperty::FULL_PRODUCT_NAME) + QStringLiteral(" cannot run"));
  EXPECT_EQ(boxes.texts[0], QStringLiteral("This program must be run as administrator."));
  settle();
  EXPECT_EQ(w.core().runningThreadCount(), 0);
  EXPECT_EQ(w.core().volumePollPeriod(), 0);
  EXPECT_TRUE(w.drivePanes().empty());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowStart, InitialScanFillsTheDriveSelectorAndShowsTheFirstDrive) {
  MainWindow& w = startWindow();
  EXPECT_TRUE(w.isVisible());
  // The maker's five drives, each once, in ascending key order; the foreign one is not
  // shown. The adapter without a namespace has no disk number: its key lies above them all.
  ASSERT_EQ(w.drivePanes().size(), 5u);
  QComboBox* selector = form().comboBoxDriveSelect;
  // Each entry at its disk number's position, separators at the other 32 numbered positions;
  // every namespace disk of the in-box drive; the drive without a disk has no number in its
  // caption and comes after them.
  EXPECT_EQ(selectorEntries(), (std::map<int, std::string>{{3, "Disk 3,4,5: VEDRIX-VANDERA HS855"},
                                                           {10, "Disk 10: VEDRIX-VANDERA ZIDU Portable SSD"},
                                                           {12, "Disk 12: BRENMOR-GH655"},
                                                           {18, "Disk 18: BRENMOR-QJ355"},
                                                           {32, "Disk : VEDRIX-VANDERA HS755"}}));
  EXPECT_EQ(selector->count(), 33);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::DriveDetailsPage);
  EXPECT_EQ(w.currentDiskNumber(), 3);
  EXPECT_EQ(selector->currentIndex(), 3);
  EXPECT_FALSE(selector->isHidden());
  EXPECT_TRUE(form().DriveName->isHidden());
  EXPECT_EQ(form().scrollAreaDriveDetailsWidget->device()->serialNumber(), QStringLiteral("HS770000000000000003"));
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  // Five cards, 220 pixels each.
  EXPECT_EQ(form().scrollAreaWidgetContents->minimumHeight(), 1100);
  // The scan's progress has ended.
  EXPECT_TRUE(waitUntil([&] { return w.progressCount() == 0; }));
  EXPECT_TRUE(form().progressBar->isHidden());
}

// A work item that holds its progress display open until the test lets it go.
class HeldWorkItem : public WorkItem {
 public:
  explicit HeldWorkItem(QSemaphore& release) : release_(release) {}
  std::atomic<bool>* running = nullptr;

 protected:
  void doWork() override {
    {
      WorkItemProgress progress(this, QStringLiteral("held"));
      progress.update(40);
      release_.acquire();
    }
    // The result comes after the display's own stop, as every work item sends it.
    emit taskComplete(QStringLiteral("held done"), noError());
  }

 private:
  QSemaphore& release_;
};

TEST_F(MainWindowProgress, TwoOverlappingBackgroundOperationsKeepTheWindowDisabledUntilBothEnd) {
  MainWindow& w = makeWindow();
  w.show();
  TrestanCore& core = w.core();
  QSemaphore releaseFirst, releaseSecond;
  int finished = 0;
  auto run = [&](QSemaphore& release) {
    auto* item = new HeldWorkItem(release);
    QObject::connect(item, &WorkItem::finished, &w, [&finished] { ++finished; });
    core.connectToCore(item, true);
    ASSERT_TRUE(core.runWorkItem(item));
  };
  run(releaseFirst);
  run(releaseSecond);
  ASSERT_TRUE(waitUntil([&] { return w.progressCount() == 2 && w.backgroundTaskCount() == 2; }));
  EXPECT_FALSE(w.isEnabled());
  EXPECT_TRUE(form().progressBar->isVisible());
  EXPECT_EQ(form().progressBar->value(), 40);

  releaseFirst.release();
  ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
  settle();
  EXPECT_FALSE(w.isEnabled()) << "enabled while the second operation still runs";
  EXPECT_EQ(w.progressCount(), 1);
  EXPECT_TRUE(form().progressBar->isVisible());

  releaseSecond.release();
  ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
  // The window comes back with the second operation's end, which the core tells after the
  // item's own end.
  EXPECT_TRUE(waitUntil([&] { return w.isEnabled(); }));
  EXPECT_EQ(w.progressCount(), 0);
  EXPECT_TRUE(form().progressBar->isHidden());
  EXPECT_EQ(form().progressBar->value(), 0);

  // A later operation's display still opens and closes: the count did not run below 0.
  emit core.startProgress(QStringLiteral("later"));
  emit core.updateProgress(70);
  EXPECT_TRUE(form().progressBar->isVisible());
  emit core.stopProgress();
  emit core.stopProgress();  // a stray stop
  EXPECT_EQ(w.progressCount(), 0);
  EXPECT_TRUE(form().progressBar->isHidden());
}

TEST_F(MainWindowProgress, ResultsShowTheErrorBoxThenTheInformationBox) {
  MainWindow& w = makeWindow();
  w.show();
  BoxAnswerer boxes;
  TrestanCore& core = w.core();
  emit core.taskComplete(QStringLiteral("Quiet"), noError(), QString());
  settle();
  EXPECT_TRUE(boxes.titles.isEmpty());

  emit core.taskComplete(QStringLiteral("Format failed"), ErrorCondition(30, TrestanCategory()),
                         QStringLiteral("Restart the computer."));
  EXPECT_EQ(boxes.titles, (QStringList{QStringLiteral("Error"), QStringLiteral("Information")}));
  EXPECT_EQ(boxes.texts, (QStringList{QStringLiteral("Format failed: [Subprocess failed]"),
                                      QStringLiteral("Restart the computer.")}));

  boxes.titles.clear();
  boxes.texts.clear();
  emit core.taskComplete(QStringLiteral("Done"), noError(), QStringLiteral("Remove the drive."));
  EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Information")});
}

// -minimise: hidden in the notification area with RunInBackground (a balloon only with the
// system-events switch on), minimised without it; hidden, the core polls at its slow pace.
TEST_F(MainWindowEvents, MinimiseFollowsRunInBackground) {
  struct Case {
    const char* what;
    bool runInBackground;
    bool systemEvents;
    bool hidden;
    int balloons;
  };
  for (const Case& c : {Case{"in background, announced", true, true, true, 1},
                        Case{"in background, quiet", true, false, true, 0},
                        Case{"not in background", false, true, false, 0}}) {
    SCOPED_TRACE(c.what);
    window_.reset();
    setSetting(SettingsKeys::kRunInBackground, c.runInBackground);
    setSetting(SettingsKeys::kSystemEvents, c.systemEvents);
    MainWindow& w = startWindow(true);
    RecordingNotificationArea* area = w.trayIcon()->recording();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(w.isVisible(), !c.hidden);
    EXPECT_EQ(w.isMinimized(), !c.hidden);
    ASSERT_EQ(area->balloons().size(), c.balloons);
    if (c.balloons) {
      EXPECT_EQ(area->balloons()[0].text, QStringLiteral("Drive Steward is monitoring your SSDs"));
    }
    // Hidden, the core does not poll capacities. The drives' firmware queries at start got
    // the update server's answer, which brings the update check back to hourly even hidden.
    if (c.hidden) {
      EXPECT_TRUE(waitUntil([&] { return w.core().updateCheckPeriod() == TrestanCore::kUpdateCheckShownMs; }))
          << w.core().updateCheckPeriod();
      EXPECT_EQ(w.core().volumePollPeriod(), 0);
    }
  }
}

TEST_F(MainWindowEvents, CloseKeepsTheProgramInTheNotificationAreaOnlyWithRunInBackground) {
  setSetting(SettingsKeys::kSystemEvents, true);
  MainWindow& w = makeWindow();
  w.show();
  w.displayHelp(QStringLiteral("help"));
  ASSERT_TRUE(w.helpWindow()->isVisible());
  RecordingNotificationArea* area = w.trayIcon()->recording();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isVisible());
  const QString product = appPropertyString(AppProperty::FULL_PRODUCT_NAME);
  EXPECT_EQ(area->toolTip(), product);
  EXPECT_EQ(area->menuEntries(), (QStringList{QStringLiteral("Show ") + product, QStringLiteral("-"), QStringLiteral("Exit")}));

  w.core().settings().setRunInBackground(true);
  EXPECT_FALSE(w.close()) << "the close was not refused";
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.helpWindow()->isVisible());
  ASSERT_EQ(area->balloons().size(), 1);
  EXPECT_EQ(area->balloons()[0].text, QStringLiteral("Drive Steward is monitoring your SSDs"));

  // Back through the icon: a double click, the menu's entry, a click on a balloon.
  area->activate(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(w.isVisible());
  area->activate(QSystemTrayIcon::DoubleClick);
  EXPECT_TRUE(w.isVisible());
  w.hide();
  EXPECT_TRUE(area->triggerMenuEntry(QStringLiteral("Show ") + product));
  EXPECT_TRUE(w.isVisible());
  w.hide();
  EXPECT_TRUE(area->clickBalloon());
  EXPECT_TRUE(w.isVisible());

  // Without RunInBackground a close is a close (and the program quits).
  w.core().settings().setRunInBackground(false);
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
}

// A mouse press clears the firmware page's result; typing does not.
TEST_F(MainWindowEvents, MousePressClearsResultTextsButKeysDoNot) {
  MainWindow& w = makeWindow();
  w.show();
  int cleared = 0;
  QObject::connect(&w, &MainWindow::clearProgressBarAndTexts, [&] { ++cleared; });
  QTest::keyClick(&w, Qt::Key_A);
  EXPECT_EQ(cleared, 0);
  QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(cleared, 1);
}

// A resume from sleep (a power event from outside the process) rescans the disks and
// refreshes the drives, also after the window was built again for a language change; only
// the window that exists hears it.
TEST_F(MainWindowEvents, ResumeRescansAlsoAfterALanguageChange) {
  // A counted run must not be ended at the real limit because the machine is busy.
  WindowsRescan::setTimeLimitForTests(std::chrono::minutes(2));
  const auto restore = qScopeGuard([] { WindowsRescan::setTimeLimitForTests(std::chrono::milliseconds(0)); });
  auto armRescans = [&] {
    machine_.machine().Modify([](sim::Json& m) {
      m["programs"]["diskpart"]["failures"] = sim::Json::array();
      m["programs"]["diskpart"]["failures"].push_back(
          {{"when", {"/s"}}, {"exitCode", 0}, {"output", "rescanned\n"}, {"count", 100}});
    });
  };
  auto rescans = [&] {
    return machine_.machine().Read([](const sim::Json& m) {
      const auto& f = m["programs"]["diskpart"]["failures"];
      return f.empty() ? 100 : 100 - f[0]["count"].get<int>();
    });
  };
  auto resume = [&] {
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                         {"--machine", machine_.folder().string(), "power-event", "resume"});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  };

  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    window_.reset();  // the rebuild of a language change: the old window goes first
    MainWindow& w = startWindow();
    armRescans();
    resume();
    // The event reaches the window through its poll of the machine, between the start's own
    // work on the GUI thread, and the rescan then runs diskpart: slow on a loaded machine.
    ASSERT_TRUE(waitUntil([&] { return rescans() >= 1; })) << "no rescan after a resume";
    settle(std::chrono::milliseconds(600));
    EXPECT_EQ(rescans(), 1) << "one resume, one rescan";
    (void)w;
  }
}

// The rescan's scripts go to the temporary folder; a folder of the test's own keeps another
// test's scripts (tests run side by side) out of what it counts.
class PrivateTempFolder {
 public:
  PrivateTempFolder() : m_hadOld(qEnvironmentVariableIsSet("TMPDIR")), m_old(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", m_folder.path().toLocal8Bit());
  }
  // An unset TMPDIR stays unset: set but empty, the later tests of the same process would
  // find no temporary folder.
  ~PrivateTempFolder() {
    if (m_hadOld) qputenv("TMPDIR", m_old);
    else qunsetenv("TMPDIR");
  }

 private:
  QTemporaryDir m_folder;
  bool m_hadOld;
  QByteArray m_old;
};

TEST_F(MainWindowRescan, EachAttemptRunsDiskpartOnceAndLeavesNoScript) {
  PrivateTempFolder temp;
  // Counted runs must not be cut short by the machine's speed: the limit is not what is tested here.
  WindowsRescan::setTimeLimitForTests(std::chrono::minutes(2));
  const auto restore = qScopeGuard([] { WindowsRescan::setTimeLimitForTests(std::chrono::milliseconds(0)); });
  MainWindow& w = makeWindow();
  machine_.machine().Modify([](sim::Json& m) {
    m["programs"]["diskpart"]["failures"].push_back(
        {{"when", {"/s"}}, {"exitCode", 0}, {"output", "rescanned\n"}, {"count", 10}});
  });
  auto runs = [&] {
    return machine_.machine().Read([](const sim::Json& m) {
      const auto& f = m["programs"]["diskpart"]["failures"];
      return f.empty() ? 10 : 10 - f[0]["count"].get<int>();
    });
  };
  auto scripts = [] {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("rescantemp*")}, QDir::Files);
  };
  const QStringList before = scripts();
  w.rescanDrives(0);
  w.rescanDrives(-1);
  EXPECT_EQ(runs(), 0);
  w.rescanDrives();
  EXPECT_EQ(runs(), 1);
  w.rescanDrives(3);
  EXPECT_EQ(runs(), 4);
  EXPECT_EQ(scripts(), before);
}

TEST_F(MainWindowRescan, ARescanThatDoesNotEndIsEndedBeforeTheNextAttempt) {
  PrivateTempFolder temp;
  MainWindow& w = makeWindow();
  // diskpart would answer only after a minute, far past the attempt's limit: an attempt
  // that waited for it instead of ending it takes that minute, however fast the machine.
  constexpr qint64 kDiskpartTakes = 60000;
  machine_.machine().Modify([&](sim::Json& m) { m["programs"]["diskpart"]["delayMs"] = kDiskpartTakes; });
  QElapsedTimer timer;
  timer.start();
  const QStringList before = QDir(QDir::tempPath()).entryList({QStringLiteral("rescantemp*")}, QDir::Files);
  w.rescanDrives(1);
  const qint64 took = timer.elapsed();
  EXPECT_GE(took, WindowsRescan::kTimeLimit.count() - 100);
  EXPECT_LT(took, kDiskpartTakes) << "the attempt was not ended at its limit";
  // Its script went only after the process had ended.
  EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("rescantemp*")}, QDir::Files), before);
}

TEST_F(MainWindowHelp, HelpWindowShowsTextAndALinkOnlyToAnHttpsAddress) {
  struct Case {
    const char* address;
    bool link;
  };
  for (const Case& c : {Case{"https://videos.vedrix.example/help?a=1&b=2", true},
                        Case{"http://videos.vedrix.example/help", false},
                        Case{"javascript:alert(1)", false},
                        Case{"https://x.example/\"><img src=x onerror=alert(1)>", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.address);
    const QString footer = MainWindow::helpFooter(QString::fromUtf8(c.address), QStringLiteral("More <help>"));
    EXPECT_EQ(footer.contains(QStringLiteral("<a href=")), c.link);
    EXPECT_FALSE(footer.contains(QStringLiteral("<img")));
    EXPECT_FALSE(footer.contains(QStringLiteral("<help>")));
    EXPECT_TRUE(footer.contains(QStringLiteral("More &lt;help&gt;")));
  }
  EXPECT_TRUE(MainWindow::helpFooter(QStringLiteral("https://v.example/a?x=1&y=2"), QStringLiteral("More"))
                  .contains(QStringLiteral("href=\"https://v.example/a?x=1&amp;y=2\"")));

  qApp->setProperty(AppProperty::VIDEOS_URL, QStringLiteral("https://videos.vedrix.example/\"><b>bold</b>"));
  qApp->setProperty(AppProperty::HELP_MESSAGE, QStringLiteral("Further help available online"));
  MainWindow& w = makeWindow();
  w.move(100, 50);
  w.show();
  w.displayHelp(QStringLiteral("<p>How the <b>capacity</b> is counted</p>"));
  PopUpHelpWindow* help = w.helpWindow();
  ASSERT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
  EXPECT_EQ(help->size(), QSize(250, 400));
  EXPECT_TRUE(help->helpTextBrowser()->toPlainText().contains(QStringLiteral("How the capacity is counted")));
  EXPECT_EQ(help->footerTextBrowser()->toPlainText().trimmed(), QStringLiteral("Further help available online"));
  EXPECT_FALSE(help->footerTextBrowser()->toHtml().contains(QStringLiteral("href")));
  EXPECT_TRUE(help->footerTextBrowser()->openExternalLinks());
  // The footer is the bottom 21 rows, from corner (0, H - 21) to corner (W, H - 1), both included.
  EXPECT_EQ(help->footerTextBrowser()->geometry(), QRect(QPoint(0, 379), QPoint(250, 399)));

  qApp->setProperty(AppProperty::VIDEOS_URL, QStringLiteral("https://videos.vedrix.example/steward"));
  w.displayHelp(QStringLiteral("second"));
  EXPECT_TRUE(help->footerTextBrowser()->toHtml().contains(QStringLiteral("https://videos.vedrix.example/steward")));
  EXPECT_EQ(help->helpTextBrowser()->toPlainText(), QStringLiteral("second"));

  w.displayHelpIsReleaseNotes(QStringLiteral("<h3>Release 2</h3><p>Faster.</p>"));
  QTextBrowser* notes = w.releaseNotesWindow();
  ASSERT_TRUE(notes->isVisible());
  EXPECT_EQ(notes->windowTitle(), QStringLiteral("Release Notes"));
  EXPECT_EQ(notes->size(), QSize(510, 350));
  EXPECT_TRUE(notes->toPlainText().contains(QStringLiteral("Faster.")));
  EXPECT_FALSE(notes->toPlainText().contains(QStringLiteral("<p>")));
  // Notes read from a plain text file keep their line breaks and show their markup signs.
  w.displayHelpIsReleaseNotes(QStringLiteral("Release 3\n- fixes a < b\n- faster"));
  EXPECT_EQ(notes->toPlainText(), QStringLiteral("Release 3\n- fixes a < b\n- faster"));
  w.hideSMARTDescription();
  EXPECT_FALSE(notes->isVisible());
  qApp->setProperty(AppProperty::VIDEOS_URL, QVariant());
  qApp->setProperty(AppProperty::HELP_MESSAGE, QVariant());
}

// The firmware's release notes are the server's text: their links open only as https
// addresses, and the window follows none of them itself.
TEST_F(MainWindowHelp, ReleaseNotesOpenOnlyTheirHttpsLinks) {
  MainWindow& w = makeWindow();
  w.show();
  testing_support::expectOnlyHttpsLinksOpen(w.releaseNotesWindow(),
                                            [&](const QString& notes) { w.displayHelpIsReleaseNotes(notes); });
}

TEST_F(MainWindowHelp, HelpWindowResizeKeepsTheFooterAtTheBottom) {
  MainWindow& w = makeWindow();
  PopUpHelpWindow* help = w.helpWindow();
  help->resize(300, 500);
  QResizeEvent event(QSize(300, 500), QSize(250, 400));
  QApplication::sendEvent(help, &event);
  EXPECT_EQ(help->helpTextBrowser()->size(), QSize(300, 479));
  EXPECT_EQ(help->footerTextBrowser()->geometry(), QRect(QPoint(0, 479), QPoint(300, 499)));
}

}  // namespace
}  // namespace qel::trestan
