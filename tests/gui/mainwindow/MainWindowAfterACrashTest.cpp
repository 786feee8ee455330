// What the main window tells at its start about work that an earlier run left unfinished:
// the recovery file of a password setup that never heard its outcome.
#include <QFile>
#include <QLabel>
#include <QTextBrowser>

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

}  // namespace
}  // namespace qel::trestan
