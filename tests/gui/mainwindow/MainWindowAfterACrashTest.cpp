// What the main window tells at its start about work that an earlier run left unfinished:
// the recovery file of a password setup that never heard its outcome. The unfinished work
// is made as a crash makes it: the real setup runs in a process of its own and is killed
// part way.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <csignal>

#include "ChildProcess.h"
#include "OpalState.h"
#include "device/DeviceImpl.h"
#include "mainwindow/MainWindowFixture.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/RemovePasswordPopUp.h"
#include "support/DriveOnMachine.h"

namespace qel::trestan {
namespace {

using testing_support::waitUntil;

constexpr const char* kPortableSerial = "FB80000000000000004";  // 19 characters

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

class MainWindowAfterAKilledPasswordSetup : public MainWindowAfterACrash {
 protected:
  sim::Json opal() {
    return machine_.machine().Read([](const sim::Json& m) { return m["drives"][kPortableId]["opal"]; });
  }
};

// The setup killed before its recovery file is written and after each of its commands:
// the next start shows the master password of every file the setup left (it is the drive's
// owner password), and removes the file.
TEST_F(MainWindowAfterAKilledPasswordSetup, EachStepLeavesTheDrivesOwnerPasswordOfferedOnce) {
  const struct {
    const char* name;
    int commandsDone;  // -1: killed at the password pop-up, before the recovery file
  } points[] = {
      {"at the pop-up", -1},
      {"after the initial setup", 1},
      {"after the user password", 2},
      {"after the locking range", 3},
      {"after the activation", 4},
  };
  const QString recovery = NVMePasswordProtectionPane::recoveryFileFor(kPortableSerial);
  for (const auto& point : points) {
    SCOPED_TRACE(point.name);
    machine_.machine().Modify([](sim::Json& m) { m["drives"][kPortableId]["opal"] = sim::Json::object(); });
    {
      testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/gui/password_setup_probe"),
                                          {kPortableSerial, "Portable#2024"});
      // What it wrote to its error output, once it no longer runs.
      const auto errors = [&probe] {
        probe.Kill();
        probe.Wait();
        return probe.ErrorOutput();
      };
      ASSERT_EQ(probe.ReadLine(std::chrono::seconds(60)), "asking") << errors();
      for (int done = 0; done < point.commandsDone; ++done) {
        ASSERT_TRUE(probe.WriteLine(""));
        ASSERT_EQ(probe.ReadLine(std::chrono::seconds(60)), "step " + std::to_string(done + 1)) << errors();
      }
      probe.Kill();
      ASSERT_EQ(probe.Wait(), 128 + SIGKILL);
    }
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
    window_.reset();
  }
}

}  // namespace
}  // namespace qel::trestan
