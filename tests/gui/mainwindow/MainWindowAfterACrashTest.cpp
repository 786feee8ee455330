// What the main window tells at its start about work that an earlier run left unfinished:
// the recovery file of a password setup that never heard its outcome, and a secure erase
// that left its password on the drive. The unfinished work is made as a crash makes it:
// the real operation runs in a process of its own and is killed part way.
#include <QFile>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <csignal>
#include <set>
#include <sstream>

#include "ChildProcess.h"
#include "MainWindowHost.h"
#include "app/ApplicationProperties.h"
#include "app/WorkItem.h"
#include "DefaultMachineWith.h"
#include "DrivePower.h"
#include "Journal.h"
#include "OpalState.h"
#include "app/LoggerNames.h"
#include "ata/AtaBasedStorageDevice.h"
#include "device/DeviceImpl.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "erase/EraseRecords.h"
#include "mainwindow/MainWindowFixture.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "security/RemovePasswordPopUp.h"
#include "support/DriveOnMachine.h"
#include "widgets/PasswordBox.h"
#include "widgets/PasswordPopUp.h"

namespace qel::trestan {
namespace {

using testing_support::waitUntil;

constexpr const char* kPortableSerial = "FB8000000004";

class MainWindowAfterACrash : public testing_support::MainWindowTest {
 protected:
  void TearDown() override {
    QFile::remove(NVMePasswordProtectionPane::recoveryFileFor(kPortableSerial));
    MainWindowTest::TearDown();
  }
};

// The recovery file a setup left: shown once at the start with the drive's serial number,
// then gone. A file that holds no master password of the drive is left alone.
TEST_F(MainWindowAfterACrash, ALeftOverRecoveryFileIsShownOnceThenRemoved) {
  const QString path = NVMePasswordProtectionPane::recoveryFileFor(kPortableSerial);
  const QString master = QString(kPortableSerial) + "ABCDEFGHIJKLMNOPQRST";
  struct Case {
    const char* name;
    QByteArray content;
    bool shown;
  } cases[] = {
      {"a setup's file",
       "This file contains the master password, you can use this to recover your drive with Drive Steward.\n"
       "If you are unable to recover your drive using this password contact VEDRIX customer services\n\n" +
           master.toUtf8(),
       true},
      {"another drive's password", "x\ny\n\nOTHERSERIAL0ABCDEFGHIJKLMNOPQRST", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    file.close();
    QString shown, note;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      auto* popUp = qobject_cast<MasterPasswordPopUp*>(QApplication::activeModalWidget());
      if (!popUp) return;
      shown = popUp->textBrowser->toPlainText();
      note = popUp->labelRecovery->text();
      popUp->pushButtonClose->click();  // warns
      popUp->pushButtonClose->click();  // closes
    });
    answerer.start(10);
    startWindow();
    if (c.shown) {
      ASSERT_TRUE(waitUntil([&] { return !QFile::exists(path); })) << "the file stayed";
      EXPECT_EQ(shown, master);
      EXPECT_TRUE(note.contains(kPortableSerial)) << note.toStdString();
    } else {
      testing_support::settle();
      EXPECT_TRUE(shown.isEmpty());
      EXPECT_TRUE(QFile::exists(path));
    }
    window_.reset();
  }
}

// ---- a password setup that a kill cut short

constexpr const char* kPortableId = "nvme-usb";
// The second-generation portable drive, whose page drives TCG Opal.
constexpr const char* kTcgId = "sata-scbdrj";
constexpr const char* kTcgSerial = "SIMF0108";

constexpr const char* kUserPassword = "Portable2024";

// Where a password page is found: its drive, the details button that opens it and the
// page's object name.
struct PageOf {
  const char* driveId;
  const char* serial;
  const char* button;
  const char* page;
};
constexpr PageOf kNvmePage{kPortableId, kPortableSerial, "pushButtonNVMePassword", "widgetNvmePassword"};
constexpr PageOf kTcgPage{kTcgId, kTcgSerial, "pushButtonTCGPassword", "widgetTCGPassword"};

class MainWindowAfterAKilledPasswordSetup : public MainWindowAfterACrash {
 protected:
  // Whether sedutil-cli is held inside a command on some drive.
  bool toolHeld() {
    return machine_.machine().Read([](const sim::Json& m) {
      for (const auto& [id, drive] : m["drives"].items())
        if (drive.contains("sedutilHeld")) return true;
      return false;
    });
  }
  // Whether sedutil-cli carried out `command` on the drive, with success.
  bool toolFinished(const char* driveId, const std::string& command) {
    for (const sim::Json& entry : sim::Journal::Read(machine_.machine(), driveId))
      if (entry.value("kind", std::string()) == "sedutil" && entry.value("command", std::string()) == command)
        return entry.value("status", -1) == 0;
    return false;
  }
  sim::Json opal(const char* driveId = kPortableId) {
    return machine_.machine().Read([driveId](const sim::Json& m) { return m["drives"][driveId]["opal"]; });
  }
  QPushButton* detailsButton(const char* name) {
    return form().scrollAreaDriveDetailsWidget->findChild<QPushButton*>(QLatin1String(name));
  }
  // A drive's password page, opened as the user opens it: its card's details, then its
  // Security button.
  template <class Page>
  Page* openPasswordPage(const PageOf& of) {
    for (const auto& [key, card] : window_->drivePanes())
      if (card->device()->serialNumber() == QLatin1String(of.serial)) card->on_pushButtonDetails_clicked();
    QPushButton* security = detailsButton(of.button);
    if (!security || !security->isEnabled()) return nullptr;
    security->click();
    return form().scrollAreaDriveDetailsWidget->findChild<Page*>(QLatin1String(of.page));
  }
  // Leaves the password page and comes back to it: the page asks the drive again.
  void showPasswordPageAgain(const PageOf& of) {
    detailsButton("pushButtonSummary")->click();
    detailsButton(of.button)->click();
  }
  // Runs the setup of a page of the kind ("nvme" or "tcg") in the probe and kills it once
  // `commandsDone` of its commands have succeeded (0 or less: at its password pop-up); with
  // `duringNext`, once sedutil-cli is held inside the next command (a "hold" fault of the
  // drive's).
  void killSetup(const char* kind, const char* serial, int commandsDone, bool duringNext = false) {
    testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/gui/password_setup_probe"),
                                        {kind, serial, kUserPassword});
    // What it wrote to its error output, once it no longer runs.
    const auto errors = [&probe] {
      probe.Kill();
      probe.Wait();
      return probe.ErrorOutput();
    };
    ASSERT_EQ(probe.ReadLine(), "asking") << errors();
    for (int done = 0; done < commandsDone; ++done) {
      ASSERT_TRUE(probe.WriteLine(""));
      ASSERT_EQ(probe.ReadLine(), "step " + std::to_string(done + 1)) << errors();
    }
    if (duringNext) {
      ASSERT_TRUE(probe.WriteLine(""));
      ASSERT_TRUE(waitUntil([&] { return toolHeld(); }, std::chrono::seconds(60)))
          << "sedutil-cli never reached the command: " << errors();
    }
    probe.Kill();
    ASSERT_EQ(probe.Wait(), 128 + SIGKILL);
  }
  // Power cycles the drive and shows its page again, which asks the drive (the core answers
  // with `answered`): whether the drive now refuses reads.
  template <class Signal>
  bool powerCycleAndShowAgain(const PageOf& of, Signal answered) {
    QSignalSpy answers(&window_->core(), answered);
    EXPECT_TRUE(sim::PowerCycleDrive(machine_.machine(), of.driveId));
    showPasswordPageAgain(of);
    EXPECT_TRUE(waitUntil([&] { return !answers.isEmpty(); })) << "the page did not ask the drive";
    return sim::OpalState::RefusesRead(
        machine_.machine().Read([&of](const sim::Json& m) { return m["drives"][of.driveId]; }));
  }
  // The page opened, once it has asked the drive (the core answers with `answered`); null
  // when there is no such page or it did not ask.
  template <class Page, class Signal>
  Page* openAnsweredPasswordPage(const PageOf& of, Signal answered) {
    QSignalSpy answers(&window_->core(), answered);
    auto* page = openPasswordPage<Page>(of);
    if (!page) return nullptr;
    if (!waitUntil([&] { return !answers.isEmpty(); })) {
      ADD_FAILURE() << "the page did not ask the drive";
      return nullptr;
    }
    testing_support::settle();
    return page;
  }
  // Power cycled, the drive locks exactly when `locks`: the page then offers the unlock,
  // which the user password does, and otherwise tells no protection.
  template <class Page, class Signal>
  void expectPowerCycleShows(Page& page, const PageOf& of, Signal answered, bool locks) {
    EXPECT_EQ(locks, powerCycleAndShowAgain(of, answered));
    if (locks) return expectLockedThenUnlocked(page);
    testing_support::settle();
    EXPECT_NE(page.pageState(), Page::PasswordSet) << "protection told of a drive that does not lock";
    EXPECT_NE(page.pageState(), Page::Locked);
  }
  template <class Page>
  static void expectLockedThenUnlocked(Page& page);
};

// Power cycled, a drive whose range locks is locked: the page says so and offers the
// unlock, and the user password unlocks it.
template <class Page>
void MainWindowAfterAKilledPasswordSetup::expectLockedThenUnlocked(Page& page) {
  EXPECT_TRUE(waitUntil([&] { return page.pageState() == Page::Locked; })) << "the page shows state " << page.pageState();
  if (page.pageState() != Page::Locked) return;
  EXPECT_TRUE(page.form.lineEditEnterPassword->isVisible());
  EXPECT_TRUE(page.form.pushButtonCreatePassword->isVisible());
  EXPECT_EQ(page.form.pushButtonCreatePassword->text(), "Unlock device");
  QStringList titles;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    // One pop-up shows each message in turn; OK closes the showing at once.
    auto* popUp = qobject_cast<PasswordPopUp*>(QApplication::activeModalWidget());
    if (!popUp) return;
    titles << popUp->windowTitle();
    popUp->findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->click();
  });
  answerer.start(10);
  QTest::keyClicks(page.form.lineEditEnterPassword, QLatin1String(kUserPassword));
  EXPECT_TRUE(page.form.pushButtonCreatePassword->isEnabled());
  page.form.pushButtonCreatePassword->click();
  EXPECT_TRUE(waitUntil([&] { return titles.contains("Password Accepted"); })) << titles.join(", ").toStdString();
  // The drive's state the unlock asks for.
  EXPECT_TRUE(waitUntil([&] { return page.pageState() == Page::PasswordSet; }))
      << "the page shows state " << page.pageState();
}

// The setup killed before its recovery file is written and after each of its commands:
// the next start shows the master password of every file the setup left (it is the drive's
// owner password), and removes the file.
TEST_F(MainWindowAfterAKilledPasswordSetup, EachStepLeavesTheDrivesOwnerPasswordOfferedOnce) {
  const struct {
    const char* name;
    int commandsDone;  // 0: killed at the password pop-up, before the recovery file
    bool locks;        // the drive's range locks at power-on
  } points[] = {
      {"at the pop-up", 0, false},
      {"after the initial setup", 1, false},
      {"after the user password", 2, false},
      {"after the locking range", 3, true},
      {"after the activation", 4, true},
  };
  const QString recovery = NVMePasswordProtectionPane::recoveryFileFor(kPortableSerial);
  for (const auto& point : points) {
    SCOPED_TRACE(point.name);
    machine_.machine().Modify([](sim::Json& m) { m["drives"][kPortableId]["opal"] = sim::Json::object(); });
    killSetup("nvme", kPortableSerial, point.commandsDone);
    if (HasFatalFailure()) return;
    ASSERT_EQ(QFile::exists(recovery), point.commandsDone > 0) << "the file is written before the first command";
    QString master;
    if (QFile::exists(recovery)) {
      QFile file(recovery);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray content = file.readAll();
      master = QString::fromUtf8(content.mid(content.indexOf("\n\n") + 2));
      // The master password is the drive's owner password.
      sim::Json drive = machine_.machine().Read([](const sim::Json& m) { return m["drives"][kPortableId]; });
      EXPECT_EQ(opal().value("sid", std::string()),
                sim::OpalState(drive, kPortableId).Digest(master.toStdString()));
    }
    EXPECT_EQ(opal().value("lockingSP", std::string("inactive")) == "active", point.commandsDone > 0);

    QString shown;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      auto* popUp = qobject_cast<MasterPasswordPopUp*>(QApplication::activeModalWidget());
      if (!popUp) return;
      shown = popUp->textBrowser->toPlainText();
      popUp->pushButtonClose->click();  // warns
      popUp->pushButtonClose->click();  // closes
    });
    answerer.start(10);
    startWindow();
    if (!master.isEmpty()) {
      ASSERT_TRUE(waitUntil([&] { return !QFile::exists(recovery); })) << "the file stayed";
      EXPECT_EQ(shown, master);
    } else {
      EXPECT_TRUE(shown.isEmpty());
    }
    answerer.stop();

    // What the drive does at its next power-on, and what the page tells of it.
    auto* page =
        openAnsweredPasswordPage<NVMePasswordProtectionPane>(kNvmePage, &TrestanCore::updateNVMeSecurityData);
    ASSERT_NE(page, nullptr) << "no password page for the portable drive";
    // Until the drive shows at a power-on whether its range locks, the page cannot tell.
    EXPECT_EQ(page->pageState(), point.commandsDone > 0 ? NVMePasswordProtectionPane::UnknownOrNoLocking
                                                        : NVMePasswordProtectionPane::NoPassword);
    expectPowerCycleShows(*page, kNvmePage, &TrestanCore::updateNVMeSecurityData, point.locks);
    window_.reset();
  }
}

// The setup killed while sedutil-cli carries out each of its four commands. The tool is left
// to finish its command, as a child outlives its parent on Windows: a command is several TCG
// methods, each in a session of its own, and a tool ended among them would leave the drive in
// a state that no command leaves, or with a session open that the drive may keep until its
// next power cycle, refusing every other session meanwhile. Finished, the command leaves the
// drive as a kill after it does: its owner password is the recovery file's master password,
// and from the locking range on its range locks at power-on. The next start offers that
// password, and the page opens the locked drive with the user password.
TEST_F(MainWindowAfterAKilledPasswordSetup, ACommandUnderwayAtTheKillIsFinishedByTheTool) {
  const char* commands[] = {"--initialSetup", "--setAdmin1Pwd", "--enableLockingRange", "--setLockingRange"};
  const QString recovery = NVMePasswordProtectionPane::recoveryFileFor(kPortableSerial);
  QString master;
  for (int step = 1; step <= 4; ++step) {
    const char* command = commands[step - 1];
    SCOPED_TRACE(command);
    sim::Journal::Clear(machine_.machine(), kPortableId);
    machine_.machine().Modify([command](sim::Json& m) {
      m["drives"][kPortableId]["opal"] = sim::Json::object();
      m["drives"][kPortableId]["faults"].push_back({{"on", std::string("sedutil:") + command}, {"action", "hold"}});
    });
    killSetup("nvme", kPortableSerial, step - 1, /*duringNext=*/true);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(toolFinished(kPortableId, command));
    // Let go, the tool goes on with no program to tell.
    machine_.machine().Modify([](sim::Json& m) { m["drives"][kPortableId].erase("sedutilHeld"); });
    ASSERT_TRUE(waitUntil([&] { return toolFinished(kPortableId, command); }, std::chrono::seconds(60)))
        << "the tool did not finish its command";
    QFile file(recovery);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    master = QString::fromUtf8(content.mid(content.indexOf("\n\n") + 2));
    sim::Json drive = machine_.machine().Read([](const sim::Json& m) { return m["drives"][kPortableId]; });
    EXPECT_EQ(opal().value("sid", std::string()), sim::OpalState(drive, kPortableId).Digest(master.toStdString()));
    ASSERT_TRUE(sim::PowerCycleDrive(machine_.machine(), kPortableId));
    drive = machine_.machine().Read([](const sim::Json& m) { return m["drives"][kPortableId]; });
    EXPECT_EQ(sim::OpalState::RefusesRead(drive), step >= 3);
  }

  // The next start, after the last command was finished and the drive switched off and on.
  QString shown;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* popUp = qobject_cast<MasterPasswordPopUp*>(QApplication::activeModalWidget());
    if (!popUp) return;
    shown = popUp->textBrowser->toPlainText();
    popUp->pushButtonClose->click();  // warns
    popUp->pushButtonClose->click();  // closes
  });
  answerer.start(10);
  startWindow();
  ASSERT_TRUE(waitUntil([&] { return !QFile::exists(recovery); })) << "the file stayed";
  EXPECT_EQ(shown, master);
  answerer.stop();
  auto* page = openAnsweredPasswordPage<NVMePasswordProtectionPane>(kNvmePage, &TrestanCore::updateNVMeSecurityData);
  ASSERT_NE(page, nullptr) << "no password page for the portable drive";
  expectLockedThenUnlocked(*page);
}

// The TCG setup of the second-generation portable drive killed at its pop-up and after
// each of its four commands. Once the Locking SP is active the drive reports locking
// enabled, but only a drive whose locking range was enabled locks: the restarted page
// tells no protection until it has seen the drive locked, before and after a power cycle;
// a drive that locked is opened by the password.
TEST_F(MainWindowAfterAKilledPasswordSetup, TheTcgPageTellsProtectionOnlyOfADriveSeenLocked) {
  machine_.machine().Modify(
      [](sim::Json& m) { m = sim::Json::parse(testing_support::defaultMachineWith({"sata-maker", kTcgId}, {})); });
  const struct {
    const char* name;
    int commandsDone;
    int shown;   // the page's view at the restart
    bool locks;  // the drive's range locks at power-on
  } points[] = {
      {"at the pop-up", 0, TCGPasswordProtectionPane::NoPassword, false},
      {"after taking ownership", 1, TCGPasswordProtectionPane::UnknownOrNoLocking, false},
      {"after activating the Locking SP", 2, TCGPasswordProtectionPane::UnknownOrNoLocking, false},
      {"after enabling the locking range", 3, TCGPasswordProtectionPane::UnknownOrNoLocking, true},
      {"after setting the locking range", 4, TCGPasswordProtectionPane::UnknownOrNoLocking, true},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.name);
    machine_.machine().Modify([](sim::Json& m) { m["drives"][kTcgId]["opal"] = sim::Json::object(); });
    killSetup("tcg", kTcgSerial, point.commandsDone);
    if (HasFatalFailure()) return;
    EXPECT_EQ(opal(kTcgId).value("lockingSP", std::string("inactive")) == "active", point.commandsDone > 1);

    startWindow();
    auto* page = openAnsweredPasswordPage<TCGPasswordProtectionPane>(kTcgPage, &TrestanCore::updateTCGSecurityData);
    ASSERT_NE(page, nullptr) << "no password page for the drive";
    EXPECT_EQ(page->pageState(), point.shown);
    EXPECT_FALSE(page->form.labelPasswordSplash->text().contains("password protected"));
    expectPowerCycleShows(*page, kTcgPage, &TrestanCore::updateTCGSecurityData, point.locks);
    window_.reset();
  }
}

// ---- a secure erase that a kill cut short

constexpr const char* kEraseId = "sata-maker";
constexpr const char* kEraseSerial = "SIMF0101";

class MainWindowAfterAKilledErase : public MainWindowAfterACrash {
 protected:
  void SetUp() override {
    MainWindowAfterACrash::SetUp();
    addSystemDisk();
    // The drive's own pauses between the erase's steps are for real drives.
    zazorucore::AtaBasedStorageDevice::SetDefaultPauses(zazorucore::AtaOperationPauses{
        std::chrono::milliseconds(0), std::chrono::milliseconds(0), std::chrono::milliseconds(0), 10});
  }
  void TearDown() override {
    zazorucore::AtaBasedStorageDevice::SetDefaultPauses(zazorucore::AtaOperationPauses{});
    QFile::remove(EraseRecords::filePath());
    MainWindowAfterACrash::TearDown();
  }
  sim::Json drive() {
    return machine_.machine().Read([](const sim::Json& m) { return m["drives"][kEraseId]; });
  }
  // Another process starts a secure erase of the drive and is killed once the drive has
  // taken SECURITY ERASE UNIT and works on it (held there by a delay on that command).
  void killAnEraseOnceTheDriveWorksOnIt() {
    machine_.machine().Modify([](sim::Json& m) {
      m["drives"][kEraseId]["faults"].push_back({{"on", "ata:0xF4"}, {"action", "delay"}, {"ms", 60000}});
    });
    testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/core/operation_probe"),
                                        {"secure-erase", kEraseSerial});
    const auto errors = [&probe] {
      probe.Kill();
      probe.Wait();
      return probe.ErrorOutput();
    };
    ASSERT_EQ(probe.ReadLine(), "running") << errors();
    ASSERT_TRUE(waitUntil([&] { return drive()["faults"].empty(); }))
        << "the erase never reached the drive's erase command: " << probe.ReadLine(std::chrono::seconds(1))
        << errors();
    probe.Kill();
    ASSERT_EQ(probe.Wait(), 128 + SIGKILL);
  }
  // Every Windows machine has its system disk with the system volume, which the erase's
  // check of what a drive holds looks for: the default machine's, with its device nodes.
  void addSystemDisk() {
    const sim::Json full = sim::Json::parse(sim::Machine::DefaultDescription());
    machine_.machine().Modify([&](sim::Json& m) {
      m["drives"]["sata0"] = full["drives"]["sata0"];
      std::set<std::string> have;
      for (const sim::Json& d : m["devices"]) have.insert(d.value("id", std::string()));
      std::string wanted;
      for (const sim::Json& d : full["devices"])
        if (d.value("drive", std::string()) == "sata0") wanted = d.value("id", std::string());
      while (!wanted.empty() && !have.count(wanted)) {
        std::string parent;
        for (const sim::Json& d : full["devices"])
          if (d.value("id", std::string()) == wanted) {
            m["devices"].push_back(d);
            have.insert(wanted);
            parent = d.value("parent", std::string());
          }
        wanted = parent;
      }
      for (const sim::Json& v : full["volumes"])
        if (v.value("system", false)) m["volumes"].push_back(v);
    });
  }
};

// The erase killed while the drive works on SECURITY ERASE UNIT, the drive then switched
// off and on: it comes up locked with the erase's password. The next start names the drive
// and offers to finish the erase or to unlock it; either answer leaves the drive without a
// password, unlocked, and the record of the erase gone.
// Answers the boxes of a start as a user would: the interrupted erase's offer with the
// given button, every other box with its first, keeping what each said.
class StartBoxes {
 public:
  // `check`: the answer to the question whether to try the erase's password on a locked
  // drive (asked when the record cannot be read).
  explicit StartBoxes(QMessageBox::StandardButton answer, QMessageBox::StandardButton check = QMessageBox::Yes) {
    QObject::connect(&timer, &QTimer::timeout, [this, answer, check] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == answered) return;
      answered = box;
      order << box->objectName();
      if (box->objectName() == QLatin1String("interruptedEraseBox")) {
        offer = box->text();
        ++offers;
        box->button(answer)->click();
      } else if (box->objectName() == QLatin1String("erasePasswordCheckBox")) {
        checkText = box->text();
        ++checks;
        box->button(check)->click();
      } else {
        told << box->text();
        box->buttons().first()->click();
      }
    });
    timer.start(10);
  }
  void stop() { timer.stop(); }

  QString offer, checkText;
  int offers = 0, checks = 0;
  QStringList told;
  QStringList order;  // the boxes' object names, as they opened

 private:
  QPointer<QMessageBox> answered;
  QTimer timer;
};

TEST_F(MainWindowAfterAKilledErase, TheStartOffersToFinishOrUnlockAndEitherLeavesTheDriveOpen) {
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    const char* told;  // the box that closes the answer
  } answers[] = {
      {"unlock", QMessageBox::No,
       "The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of "
       "the drive's data may be erased."},
      {"finish", QMessageBox::Yes, "Erase SSD completed successfully"},
  };
  for (const auto& a : answers) {
    SCOPED_TRACE(a.name);
    ASSERT_NO_FATAL_FAILURE(killAnEraseOnceTheDriveWorksOnIt());
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), {"power-cycle", kEraseId});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
    ASSERT_TRUE(drive()["security"].value("enabled", false));
    ASSERT_TRUE(drive()["security"].value("locked", false));
    ASSERT_TRUE(EraseRecords::contains(kEraseSerial));

    StartBoxes boxes(a.answer);
    const QString& offer = boxes.offer;
    const QStringList& told = boxes.told;
    startWindow();
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); })) << "no outcome told";
    boxes.stop();
    EXPECT_TRUE(offer.contains(kEraseSerial) && offer.contains("locked")) << offer.toStdString();
    EXPECT_EQ(told, QStringList{a.told});
    const sim::Json security = drive()["security"];
    EXPECT_FALSE(security.value("enabled", true));
    EXPECT_FALSE(security.value("locked", true));
    EXPECT_FALSE(EraseRecords::contains(kEraseSerial));
    window_.reset();
  }
}

// The record of the erase damaged in each way a file is damaged, the drive locked with the
// erase's password: the start tells that the record cannot be read, in a box and in the
// log, then asks whether to try the erase's password on the locked drive, naming it. The
// drive takes it and is offered to finish the erase or unlock it. "Later" keeps the drive
// in a record that reads again; "Unlock" takes the password off. Declined, nothing is sent
// to the drive: it stays locked with every unlock attempt.
TEST_F(MainWindowAfterAKilledErase, ADamagedRecordIsToldAndTheLockedDriveStillOffered) {
  ASSERT_NO_FATAL_FAILURE(killAnEraseOnceTheDriveWorksOnIt());
  const struct {
    const char* name;
    QByteArray text;
    QMessageBox::StandardButton answer;
    QMessageBox::StandardButton check = QMessageBox::Yes;
  } damages[] = {
      {"empty", QByteArray(), QMessageBox::Cancel},
      {"truncated", QByteArrayLiteral("{\"erases\": [{\"serial\": \"SIMF0101\", \"model\": \"BRENMOR-GH6"),
       QMessageBox::Cancel},
      {"wrong types", QByteArrayLiteral("{\"erases\": [{\"serial\": 101, \"model\": [\"BRENMOR-GH655\"]}]}"),
       QMessageBox::Cancel},
      // Declined before the last case, whose unlock takes the password off.
      {"check declined", QByteArray(), QMessageBox::Cancel, QMessageBox::No},
      {"binary", QByteArray("\x00\x9f\xff\x13PK\x03\x04\x00\xfe{\x01", 12), QMessageBox::No},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), {"power-cycle", kEraseId});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
    ASSERT_TRUE(drive()["security"].value("locked", false));
    {
      QFile file(EraseRecords::filePath());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(file.write(damage.text), damage.text.size());
    }
    // What the start logs, from the core and the window.
    std::ostringstream logText;
    std::vector<std::shared_ptr<spdlog::logger>> saved;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logText);
    for (const char* name : {LoggerNames::kCore, LoggerNames::kGui}) {
      saved.push_back(spdlog::get(name));
      spdlog::drop(name);
      auto logger = std::make_shared<spdlog::logger>(name, sink);
      logger->set_level(spdlog::level::trace);
      spdlog::register_logger(logger);
    }

    StartBoxes boxes(damage.answer, damage.check);
    const QString& offer = boxes.offer;
    const QStringList& told = boxes.told;
    const bool checked = damage.check == QMessageBox::Yes;
    startWindow();
    const int outcomes = damage.answer == QMessageBox::No ? 2 : 1;
    EXPECT_TRUE(waitUntil([&] { return boxes.checks == 1 && (!checked || !offer.isEmpty()) && told.size() >= outcomes; }))
        << "offer: " << offer.toStdString() << "; told: " << told.join(QLatin1Char('|')).toStdString();
    boxes.stop();
    waitForOwnThreadItems();
    window_.reset();
    const std::string log = logText.str();
    const char* names[] = {LoggerNames::kCore, LoggerNames::kGui};
    for (int i = 0; i < 2; ++i) {
      spdlog::drop(names[i]);
      if (saved[i]) spdlog::register_logger(saved[i]);
    }

    const QString unreadable = told.filter(QStringLiteral("cannot be read")).value(0);
    EXPECT_TRUE(unreadable.startsWith(
        QStringLiteral("The record of interrupted secure erases, erase-in-progress.json, cannot be read (")) &&
                unreadable.endsWith(QStringLiteral(
                    "). For each locked drive you are asked whether to try the password a secure erase sets.")))
        << unreadable.toStdString();
    EXPECT_NE(log.find("erase-in-progress.json is unreadable: "), std::string::npos) << log;
    // The notice first, then the question about the drive, then its offer; each once.
    QStringList expected{QString(), QStringLiteral("erasePasswordCheckBox")};
    if (checked) expected << QStringLiteral("interruptedEraseBox");
    EXPECT_EQ(boxes.order.mid(0, expected.size()), expected) << boxes.order.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.checkText.contains(kEraseSerial)) << boxes.checkText.toStdString();
    const sim::Json security = drive()["security"];
    if (!checked) {
      EXPECT_EQ(boxes.offers, 0);
      EXPECT_TRUE(security.value("locked", false));
      EXPECT_EQ(security.value("attemptsLeft", 5), 5) << "a password was tried without the user's word";
      EXPECT_FALSE(QFile::exists(EraseRecords::filePath()));
      continue;
    }
    EXPECT_EQ(boxes.offers, 1);
    EXPECT_TRUE(offer.contains(kEraseSerial)) << offer.toStdString();
    if (damage.answer == QMessageBox::No) {
      EXPECT_TRUE(told.contains(
          "The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: "
          "part of the drive's data may be erased."))
          << told.join(QLatin1Char('|')).toStdString();
      EXPECT_FALSE(security.value("enabled", true));
      EXPECT_FALSE(QFile::exists(EraseRecords::filePath()));
    } else {
      // Left for later: the drive keeps the password, and a record that reads names it.
      EXPECT_TRUE(security.value("enabled", false));
      QString error;
      const QList<EraseRecords::Entry> entries = EraseRecords::entries(&error);
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
      QStringList serials;
      for (const EraseRecords::Entry& entry : entries) serials << entry.serial;
      EXPECT_EQ(serials, QStringList{kEraseSerial});
    }
  }
}

// A language change builds the window and its core again; the new core's start does not
// ask again what the user answered at this run's start: the unreadable record's notice,
// the question about the locked drive and the offer for the drive it found come once.
TEST_F(MainWindowAfterAKilledErase, ALanguageChangeAsksNothingAgainAboutTheErase) {
  ASSERT_NO_FATAL_FAILURE(killAnEraseOnceTheDriveWorksOnIt());
  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), {"power-cycle", kEraseId});
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  {
    QFile file(EraseRecords::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  }

  StartBoxes boxes(QMessageBox::Cancel);  // the offer left for later
  MainWindowHost host(MainWindowHost::Hooks{});
  host.start(false);
  ASSERT_TRUE(waitUntil([&] { return host.window()->initialScanDone() && boxes.offers == 1; }))
      << boxes.order.join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(boxes.order, (QStringList{QString(), "erasePasswordCheckBox", "interruptedEraseBox"}));
  ASSERT_TRUE(EraseRecords::contains(kEraseSerial)) << "the drive found is recorded again";

  host.window()->exitReboot(kChangeLanguageExitCode);
  ASSERT_TRUE(waitUntil([&] { return host.builds() == 2 && !host.rebuilding() && host.window()->initialScanDone(); }))
      << "no new window with its drives";
  // Whatever the new core's start queued has run once an item queued after it has.
  bool through = false;
  struct Marker : WorkItem {
    void doWork() override {}
  };
  auto* marker = new Marker;
  QObject::connect(marker, &WorkItem::finished, host.window(), [&through] { through = true; });
  ASSERT_TRUE(host.window()->core().enqueue(marker));
  ASSERT_TRUE(waitUntil([&] { return through; }));
  boxes.stop();
  EXPECT_EQ(boxes.order, (QStringList{QString(), "erasePasswordCheckBox", "interruptedEraseBox"}));
  EXPECT_TRUE(EraseRecords::contains(kEraseSerial));
}

}  // namespace
}  // namespace qel::trestan
