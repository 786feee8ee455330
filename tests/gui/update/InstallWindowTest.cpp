// The restart and shut-down prompts, the program's install window and the tools update bar,
// acting as a user. The window runs its installs through the real core against the local
// update server, which offers the stand-in installer; the prompts ask the simulated machine,
// which records the shut-down and restart requests it accepts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <deque>
#include <functional>
#include <memory>

#include "HangGuard.h"
#include "InstallerServer.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "update/WorkItemUpdateTools.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "support/GuiTest.h"
#include "support/LinkClicks.h"
#include "update/InstallPellWindow.h"
#include "update/ShutdownRestartCommon.h"
#include "update/SoftwareSpecReceiver.h"
#include "update/UpdatePellPane.h"
#include "windows.h"

using namespace qel::trestan;
using testing_support::InstallerServer;

namespace {

// Answers the modal boxes as they open, one handler each, and records their titles and texts.
class Boxes : public QObject {
 public:
  using Handler = std::function<void(QMessageBox*)>;
  Boxes() {
    connect(&timer, &QTimer::timeout, this, [this] { poll(); });
    timer.start(10);
  }
  void then(Handler h) { handlers.push_back(std::move(h)); }
  static Handler press(const QString& text) {
    return [text](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return QTest::mouseClick(b, Qt::LeftButton);
      ADD_FAILURE() << "no button " << text.toStdString();
      box->reject();
    };
  }
  static Handler closeWindow() {
    return [](QMessageBox* box) { box->close(); };
  }
  // Waits until every handler has run and no box is open.
  bool settle(int ms = testing_support::hangGuardMs()) {
    QElapsedTimer t;
    t.start();
    while ((!handlers.empty() || QApplication::activeModalWidget()) && t.elapsed() < ms) QTest::qWait(10);
    return handlers.empty() && !QApplication::activeModalWidget();
  }

  QStringList titles, texts, buttons;

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen.contains(box)) return;
    seen.append(box);
    titles << box->windowTitle();
    texts << box->text();
    QStringList words;
    for (QAbstractButton* b : box->buttons()) words << b->text();
    words.sort();
    buttons << words.join('|');
    if (handlers.empty()) {
      ADD_FAILURE() << "unexpected box " << box->windowTitle().toStdString() << ": " << box->text().toStdString();
      QTimer::singleShot(20, box, [box] { box->reject(); });
      return;
    }
    Handler h = std::move(handlers.front());
    handlers.pop_front();
    QTimer::singleShot(20, box, [h, box] { h(box); });
  }
  QTimer timer;
  std::deque<Handler> handlers;
  QList<QPointer<QMessageBox>> seen;
};

class Prompts : public testing_support::GuiTest {
 protected:
  sim::Json requests() {
    return machine_.machine().Read([](const sim::Json& m) {
      return m.contains("os") && m["os"].contains("exitWindowsEx") ? m["os"]["exitWindowsEx"] : sim::Json::array();
    });
  }
};

TEST_F(Prompts, LaterAsksNothingOfWindowsAndRemindsOnlyOfAShutDown) {
  const struct {
    bool shutdown;
    bool closeInstead;  // the window's close button in place of Later
    const char* reminder;
  } cases[] = {
      {false, false, nullptr},
      {false, true, nullptr},
      {true, false, "To complete the update later, a full system shut down is required, and not just a restart."},
      {true, true, "To complete the update later, a full system shut down is required, and not just a restart."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.shutdown) + " " + std::to_string(c.closeInstead));
    Boxes boxes;
    boxes.then(c.closeInstead ? Boxes::closeWindow() : Boxes::press("Later"));
    if (c.reminder) boxes.then(Boxes::press("OK"));
    ShutdownRestartCommon(c.shutdown).promptCompleteUpdate();
    ASSERT_TRUE(boxes.settle());
    ASSERT_EQ(boxes.titles.size(), c.reminder ? 2 : 1);
    EXPECT_EQ(boxes.titles[0], "Complete the update");
    EXPECT_EQ(boxes.texts[0], c.shutdown ? "To complete this update, this computer must be shut down"
                                         : "To complete this update, this computer must be restarted");
    EXPECT_EQ(boxes.buttons[0], c.shutdown ? "Later|Shut down now" : "Later|Restart now");
    if (c.reminder) {
      EXPECT_EQ(boxes.titles[1], "Update pending");
      EXPECT_EQ(boxes.texts[1], c.reminder);
    }
  }
  EXPECT_TRUE(requests().empty());
}

TEST_F(Prompts, YesAsksWindowsForTheRightActionAndExplainsARefusal) {
  {
    Boxes boxes;
    boxes.then(Boxes::press("Restart now"));
    ShutdownRestartCommon(false).promptCompleteUpdate();
    ASSERT_TRUE(boxes.settle());
    EXPECT_EQ(boxes.titles.size(), 1);
  }
  {
    Boxes boxes;
    boxes.then(Boxes::press("Shut down now"));
    ShutdownRestartCommon(true).promptCompleteUpdate();
    ASSERT_TRUE(boxes.settle());
  }
  const sim::Json accepted = requests();
  ASSERT_EQ(accepted.size(), 2u);
  EXPECT_EQ(accepted[0]["flags"], EWX_REBOOT);
  EXPECT_EQ(accepted[1]["flags"], EWX_SHUTDOWN);
  QCoreApplication::processEvents();  // the quit the accepted requests asked for

  const struct {
    const char* fault;
    bool shutdown;
    const char* title;
    const char* text;
  } refusals[] = {
      {"OpenProcessToken", false, "Restart request failed",
       "The current user has insufficient privileges to perform the operation\nTo complete the update later, a "
       "restart is required."},
      {"ExitWindowsEx", false, "Restart request failed", "\nTo complete the update later, a restart is required."},
      {"ExitWindowsEx", true, "Shut down request failed",
       "\nTo complete the update later, a full system shut down is required, and not just a restart."},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.fault);
    machine_.machine().Modify([&](sim::Json& m) { m["apiFaults"][r.fault] = {{"error", 5}, {"count", 1}}; });
    Boxes boxes;
    boxes.then(Boxes::press("OK"));
    EXPECT_FALSE(ShutdownRestartCommon(r.shutdown).requestPowerAction());
    ASSERT_TRUE(boxes.settle());
    ASSERT_EQ(boxes.titles.size(), 1);
    EXPECT_EQ(boxes.titles[0], r.title);
    EXPECT_EQ(boxes.texts[0], r.text);
  }
  EXPECT_EQ(requests().size(), 2u);
}

// A token that does not hold the privilege: the adjustment goes through and Windows itself
// refuses the restart.
TEST_F(Prompts, ARestartWindowsRefusesForWantOfThePrivilegeIsExplained) {
  machine_.machine().Modify(
      [](sim::Json& m) { m["process"]["privileges"] = sim::Json::array({"SeChangeNotifyPrivilege"}); });
  Boxes boxes;
  boxes.then(Boxes::press("OK"));
  EXPECT_FALSE(ShutdownRestartCommon(false).requestPowerAction());
  ASSERT_TRUE(boxes.settle());
  ASSERT_EQ(boxes.titles.size(), 1);
  EXPECT_EQ(boxes.titles[0], "Restart request failed");
  EXPECT_EQ(boxes.texts[0], "\nTo complete the update later, a restart is required.");
  EXPECT_EQ(requests().size(), 0u);
}

TEST(InstallWindowTexts, TheImportanceWordComesFromTheCategoryNumber) {
  const struct {
    const char* category;
    const char* word;
  } cases[] = {{"1", "Optional"}, {"2", "Recommended"}, {"3", "Important"}, {"4", ""},
               {"", ""},          {"x3", ""},         {"03", "Important"}, {"-1", ""}};
  for (const auto& c : cases) EXPECT_EQ(InstallPellWindow::importanceWord(c.category), c.word) << c.category;

  MyWorkItemControl control;
  InstallPellWindow window(&control);
  window.deviceSelected(Device(), InstallerServer::offer("setup.signed", "9.1.0"));
  EXPECT_EQ(window.findChild<QLabel*>("labelImportance")->text(), "Important update to 9.1.0 available");
  SoftwareSpecifier plain("DriveSteward", "9.2.0", "windows", "10", "x86_64");
  window.deviceSelected(Device(), plain);
  EXPECT_EQ(window.findChild<QLabel*>("labelImportance")->text(), " update to 9.2.0 available");
}

// The window on the tools bar, wired to a core of its own, against the local server, on the
// default machine (the tools query names its operating system).
class InstallWindow : public testing::Test {
 protected:
  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};

  void SetUp() override {
    server = std::make_unique<InstallerServer>();
    ASSERT_TRUE(server->ready);
    core = std::make_unique<TrestanCore>();
    pane = std::make_unique<UpdatePellPane>();
    pane->attachCore(core.get());
    QObject::connect(core.get(), &TrestanCore::setQappProperty, core.get(),
                     [](QByteArray name, QVariant value) { qApp->setProperty(name.constData(), value); });
  }
  void TearDown() override {
    pane.reset();
    core.reset();
    server.reset();
    qApp->setProperty("UPDATE_RESET_ACTION", 0);
  }
  InstallPellWindow& window() { return pane->installWindow(); }
  QPushButton* button(const char* name) { return window().findChild<QPushButton*>(name); }
  // Offers a newer version on the bar and opens the window from its button.
  void open(const char* file = "setup.signed") {
    pane->updateToolsGUI(InstallerServer::offer(file));
    ASSERT_TRUE(pane->isVisibleTo(nullptr) || !pane->isHidden());
    QTest::mouseClick(pane->findChild<QPushButton*>("pushButtonUpdateTools"), Qt::LeftButton);
    ASSERT_TRUE(window().isVisible());
  }
  bool installed(int ms = testing_support::hangGuardMs()) {
    QElapsedTimer t;
    t.start();
    while ((window().isInstalling() || core->runningThreadCount() > 0) && t.elapsed() < ms) QTest::qWait(10);
    return !window().isInstalling() && core->runningThreadCount() == 0;
  }
  sim::Json runs() { return InstallerServer::runs(machine_.machine()); }

  std::unique_ptr<InstallerServer> server;
  std::unique_ptr<TrestanCore> core;
  std::unique_ptr<UpdatePellPane> pane;
};

// A success, also one whose installer asks for a restart, shows nothing more: the installer
// is the one to close the program. A failure is told.
TEST_F(InstallWindow, EachWayTheInstallerEndsHidesTheWindowAndOnlyAFailureIsTold) {
  const struct {
    uint32_t exitCode;
    const char* text;  // the box's, none when null
  } cases[] = {
      {0, nullptr},
      {3010, nullptr},
      {1602, "Operation cancelled"},
      {7, "Error: Update failed - Tools update failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitCode);
    InstallerServer::arm(machine_.machine(), c.exitCode);
    open();
    EXPECT_TRUE(button("pushButtonInstallPell")->isEnabled());
    Boxes boxes;
    if (c.text) boxes.then(Boxes::press("OK"));
    QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
    EXPECT_FALSE(button("pushButtonInstallPell")->isEnabled());
    EXPECT_TRUE(window().findChild<QProgressBar*>("toolsProgress")->isVisible());
    ASSERT_TRUE(installed());
    ASSERT_TRUE(boxes.settle());
    if (c.text) {
      ASSERT_EQ(boxes.titles.size(), 1);
      EXPECT_EQ(boxes.titles[0], "Install latest Drive Steward version");
      EXPECT_EQ(boxes.texts[0], c.text);
    } else {
      EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.texts.join('|').toStdString();
    }
    EXPECT_FALSE(window().isVisible());
  }
  EXPECT_EQ(runs().size(), 4u);
  // A second opening after a success starts again from the install view.
  open();
  EXPECT_TRUE(button("pushButtonInstallPell")->isVisible());
  EXPECT_TRUE(button("pushButtonInstallPell")->isEnabled());
  EXPECT_TRUE(window().findChild<QLabel*>("labelDownloadComplete")->isVisible());
}

TEST_F(InstallWindow, TheServersOfferReachesTheBarAndInstallsFromIt) {
  QObject::connect(pane.get(), &UpdatePellPane::requestLatestToolsUpdate, core.get(),
                   &TrestanCore::requestLatestToolsUpdate);
  QString failure;
  QObject::connect(&pane->receiver(), &SoftwareSpecReceiver::fail,
                   [&](ErrorCondition e, QString m) { failure = m + ": " + e.message(); });
  // The question names the running version.
  const QString running = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion("1.0.0");
  pane->checkForToolsUpdate();
  QElapsedTimer t;
  t.start();
  while (pane->isHidden() && failure.isEmpty() && t.elapsed() < testing_support::hangGuardMs()) QTest::qWait(10);
  QCoreApplication::setApplicationVersion(running);
  ASSERT_FALSE(pane->isHidden()) << failure.toStdString();
  EXPECT_EQ(pane->offer().version(), "9.0.0");
  QTest::mouseClick(pane->findChild<QPushButton*>("pushButtonUpdateTools"), Qt::LeftButton);
  ASSERT_TRUE(window().isVisible());
  EXPECT_EQ(window().findChild<QLabel*>("labelImportance")->text(), "Recommended update to 9.0.0 available");
  Boxes boxes;  // none: the installer closes the program
  QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
  ASSERT_TRUE(installed());
  ASSERT_TRUE(boxes.settle());
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(runs().size(), 1u);
}

// The window warns that installing closes the program and offers no Cancel; only the tools
// page's control stops an installer that hangs.
TEST_F(InstallWindow, TheWindowOffersNoCancelAndATamperedPackageNeverStarts) {
  InstallerServer::arm(machine_.machine(), 0, /*hang=*/true);
  open();
  EXPECT_EQ(window().findChild<QLabel*>("labelDownloadComplete")->text(),
            "WARNING: Clicking the 'Install' button will close this instance of Drive Steward during the install "
            "process");
  EXPECT_FALSE(button("pushButtonCancelPellUpdate")->isVisible());
  {
    Boxes boxes;
    boxes.then(Boxes::press("OK"));
    QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
    QElapsedTimer t;
    t.start();
    while (runs().empty() && t.elapsed() < testing_support::hangGuardMs()) QTest::qWait(10);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_FALSE(button("pushButtonCancelPellUpdate")->isVisible());
    EXPECT_FALSE(window().findChild<QLabel*>("labelDownloadComplete")->isVisible());
    pane->workItemControl().requestAbort();
    ASSERT_TRUE(installed());
    ASSERT_TRUE(boxes.settle());
    EXPECT_EQ(boxes.texts, QStringList{"Operation cancelled"});  // the outcome is still told
  }

  InstallerServer::arm(machine_.machine(), 0);
  open("tampered.signed");
  Boxes refused;
  refused.then(Boxes::press("OK"));
  QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
  ASSERT_TRUE(installed());
  ASSERT_TRUE(refused.settle());
  ASSERT_EQ(refused.texts.size(), 1);
  EXPECT_TRUE(refused.texts[0].startsWith("Error: Update failed - ")) << refused.texts[0].toStdString();
  EXPECT_EQ(runs().size(), 1u);
}

// The installer's time limit cut to 10 s for one test, and the program's own limit again
// after it. The stand-in installer must record its start within the limit, which leaves it
// many times what that takes on a loaded machine.
struct ShortInstallerTimeLimit {
  ShortInstallerTimeLimit() { WorkItemUpdateTools::setInstallerTimeLimit(std::chrono::seconds(10)); }
  ~ShortInstallerTimeLimit() { WorkItemUpdateTools::setInstallerTimeLimit(WorkItemUpdateTools::kInstallerTimeLimit); }
};

// An installer that never ends (one waiting for an answer no one gives) is ended at the time
// limit, and the user is told that it timed out rather than left with a window that waits.
TEST_F(InstallWindow, AnInstallerPastItsTimeLimitIsEndedAndTheUserToldSo) {
  const ShortInstallerTimeLimit limit;
  InstallerServer::arm(machine_.machine(), 0, /*hang=*/true);
  open();
  Boxes boxes;
  boxes.then(Boxes::press("OK"));
  QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
  ASSERT_TRUE(installed());
  EXPECT_EQ(runs().size(), 1u);  // it was started, and ended only by the limit
  ASSERT_TRUE(boxes.settle());
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Error: Update failed - ")) << boxes.texts[0].toStdString();
  EXPECT_TRUE(boxes.texts[0].contains("timeout period expired")) << boxes.texts[0].toStdString();
}

// The tools page closes while its installer still runs (the program is ending, or the page is
// rebuilt): the install goes on to its own end without asking the closed page whether to stop
// (the sanitizer sees any such call), and the core still sees the item end.
TEST_F(InstallWindow, ClosingThePageWhileTheInstallerRunsLeavesTheInstallNothingOfThePage) {
  const ShortInstallerTimeLimit limit;
  InstallerServer::arm(machine_.machine(), 0, /*hang=*/true);
  open();
  Boxes boxes;  // none is expected: the page that would tell the outcome is gone
  QTest::mouseClick(button("pushButtonInstallPell"), Qt::LeftButton);
  QElapsedTimer t;
  t.start();
  while (runs().empty() && t.elapsed() < testing_support::hangGuardMs()) QTest::qWait(10);
  ASSERT_EQ(runs().size(), 1u);
  ASSERT_GT(core->runningThreadCount(), 0);  // held in the middle, by the installer that hangs
  pane.reset();
  t.restart();
  while (core->runningThreadCount() > 0 && t.elapsed() < testing_support::hangGuardMs()) QTest::qWait(10);
  EXPECT_EQ(core->runningThreadCount(), 0);  // ended at its limit, not left waiting on the page
  EXPECT_EQ(runs().size(), 1u);
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

// The program's release notes come from the server: their links open only as https
// addresses, and the notes window follows none of them itself.
TEST_F(InstallWindow, TheReleaseNotesOpenOnlyTheirHttpsLinks) {
  open();
  testing_support::expectOnlyHttpsLinksOpen(window().helpWindow(), [&](const QString& notes) {
    window().displayReleaseNotesHelper(notes);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().helpWindow()));
  });
}

TEST_F(InstallWindow, TheReleaseNotesWindowKeepsItsPlaceWhenItsTextChanges) {
  open();
  QStringList asked;
  QObject::connect(&window(), &InstallPellWindow::displaySoftwareReleaseNotes, [&](QString p) { asked << p; });
  QTest::mouseClick(button("pushButtonToolsReleaseNotes"), Qt::LeftButton);
  EXPECT_EQ(asked, QStringList{"notes.txt"});
  // The core answers from its own thread, whenever the server has replied: wait for that
  // answer to open the window, so that it cannot arrive in the middle of what follows.
  QTextBrowser* help = window().helpWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, testing_support::hangGuardMs()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_EQ(help->windowTitle(), "Release Notes");
  EXPECT_EQ(help->size(), QSize(510, 400));
  // The server's notes are a plain text file: their lines and signs read as written.
  EXPECT_EQ(help->toPlainText(), QString::fromLatin1(InstallerServer::kNotes));
  window().displayReleaseNotesHelper("<p>first</p>");
  EXPECT_TRUE(help->toPlainText().contains("first"));
  // The platform answers every placement (the opening's, the user's move) with a geometry
  // change of its own, delivered when it gets to it: late on a busy machine, and then it
  // would undo a move made meanwhile. So each step waits until the platform's window
  // stands where the widget was put.
  QWindow* platform = help->windowHandle();
  ASSERT_NE(platform, nullptr);
  const auto settled = [&] { return platform->geometry() == help->geometry(); };
  const auto where = [&] {
    return QString("widget %1,%2 platform %3,%4")
        .arg(help->geometry().x())
        .arg(help->geometry().y())
        .arg(platform->geometry().x())
        .arg(platform->geometry().y())
        .toStdString();
  };
  ASSERT_TRUE(QTest::qWaitFor(settled, testing_support::hangGuardMs())) << where();
  // The user moves the window; where it then stands is the platform's answer (which may
  // add the window's frame to the place asked for).
  const QPoint before = help->pos();
  help->move(before + QPoint(30, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return help->pos() != before && settled(); }, testing_support::hangGuardMs()))
      << where();
  const QPoint moved = help->pos();
  // From here on any move is the text change's own.
  QSignalSpy xChanged(platform, &QWindow::xChanged);
  QSignalSpy yChanged(platform, &QWindow::yChanged);
  window().displayHelp("<p>second</p>");
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();  // whatever the change of text left pending
  EXPECT_EQ(help->windowTitle(), "Help");
  EXPECT_TRUE(help->toPlainText().contains("second"));
  EXPECT_EQ(help->pos(), moved);
  EXPECT_TRUE(settled()) << where();
  EXPECT_EQ(xChanged.size() + yChanged.size(), 0);
  EXPECT_EQ(help->size(), QSize(510, 400));
}

TEST_F(InstallWindow, TheBarShowsOnlyANewerVersionAndItsLinkOpensTheWindow) {
  pane->updateToolsGUI(InstallerServer::offer("setup.signed", QCoreApplication::applicationVersion().toUtf8()));
  EXPECT_TRUE(pane->isHidden());
  QList<SoftwareSpecifier> notified;
  QObject::connect(pane.get(), &UpdatePellPane::notifyToolsUpdateAvailable, [&](SoftwareSpecifier s) { notified << s; });
  pane->updateToolsGUI(InstallerServer::offer("setup.signed", "9.0.0"));
  EXPECT_FALSE(pane->isHidden());
  auto* label = pane->findChild<QLabel*>("labelButtonUpdateTools");
  EXPECT_TRUE(label->text().contains("9.0.0 available</a>")) << label->text().toStdString();
  EXPECT_EQ(label->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_FALSE(label->openExternalLinks());
  EXPECT_EQ(notified.size(), 1);
  emit label->linkActivated("https://www.vedrix.example/support");
  EXPECT_TRUE(window().isVisible());
  window().hide();

  pane->toolsQueryFail(ErrorCondition(7, LibnetCategory()), "no answer");
  EXPECT_TRUE(pane->isHidden());
  EXPECT_EQ(label->text(), "Unable to Check");
}

}  // namespace
