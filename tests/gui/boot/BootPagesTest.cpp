// The boot-media erase page and the bootable USB page, acting as a user on the default
// machine (one USB stick U: plugged in, a second one unplugged).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "app/ErrorCategories.h"
#include "boot/BootTools.h"
#include "boot/BootableSSDPellPane.h"
#include "boot/BootmediaErasePane.h"
#include "device/DeviceImpl.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "erase/SecureErasePane.h"
#include "update/NetQt.h"
#include "support/GuiDrives.h"
#include "widgets/QELComboBox.h"

using namespace qel::trestan;

namespace {

// Answers the next modal box with the button of this text; records its text.
void answerNextBox(const QString& button, QString* text) {
  // The timer is armed before the click that opens the box. A modal box holds that click in its
  // own event loop, so only something already scheduled can press a button while it is open.
  // Calling this after the click would leave the box waiting for an answer.
  QTimer::singleShot(50, [button, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no box";
      return;
    }
    // The text is copied before the click, while the box is certainly still there. The caller's
    // string is written from the timer, so it must live until the box has been answered; a null
    // pointer means the text is not wanted.
    if (text) *text = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button) b->click();
  });
}

// Changes the presence flag in the current simulated machine only, and an id that matches no
// device changes nothing. A page that is already open keeps its list until its Refresh button is
// clicked.
void plug(const char* id, bool present) {
  sim::Machine::Current().Modify([&](sim::Json& m) {
    for (sim::Json& d : m["devices"])
      if (d["id"] == id) d["present"] = present;
  });
}

// Waits in slices of 10 ms that keep the event loop running, so reports queued from the core's
// threads can reach the page between two checks. A plain sleep would hold them back until the time
// ran out.
bool waitFor(const std::function<bool()>& done, int ms = testing_support::hangGuardMs()) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QTest::qWait(10);
  // The condition is asked once more, so one that came true during the last slice still counts as
  // met.
  return done();
}

// Gives each test its own copy of the default machine and an open drive on it. The protected disk
// source is set through a static call and would carry over from one test to the next, so it is
// emptied both before and after each test.
class BootPages : public testing::Test {
 protected:
  void SetUp() override {
    BootTools::setProtectedDiskSource({});
    drive = testing_support::OpenDrive("SIMF0101");
  }
  void TearDown() override { BootTools::setProtectedDiskSource({}); }

  // Declared before the drive, so it is built first and destroyed last: the drive is opened on
  // this machine in SetUp and must not outlive it.
  testing_support::TestMachine machine{sim::Machine::DefaultDescription()};
  Device drive;
};

// Follows a request from the erase page through its host to whoever is connected to the host. Both
// handlers answer inside the signal, so when a click returns, the request is recorded and the page
// is ready for the next one.
TEST_F(BootPages, TheErasePageOffersOnlyWritableSticksAndConfirmsWithBothNames) {
  SecureEraseOrFormatPane host;
  host.resize(663, 620);
  host.show();
  host.deviceSelected(drive, drive->model());
  BootmediaErasePane& page = *host.bootmediaErase;
  QStringList requests;
  // Each request ends at once, as a creation the core refused would.
  QObject::connect(&host, &SecureEraseOrFormatPane::createMediaSecureErase,
                   [&](QString serial, QString destination, ProgressListener* l, WorkItemControl&) {
                     requests << "erase " + serial + " " + destination;
                     // A fatal assertion in a lambda leaves only the lambda, which is enough here
                     // to keep a null listener from being used in the next statement.
                     ASSERT_NE(l, nullptr);
                     emit l->taskComplete("refused", ErrorCondition(35, TrestanCategory()));
                   });
  QObject::connect(&host, &SecureEraseOrFormatPane::createMediaFormatNVMe,
          [&](QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool su, QString destination,
              ProgressListener* l, WorkItemControl&) {
            emit l->taskComplete("refused", ErrorCondition(35, TrestanCategory()));
            // Each arg() fills the lowest numbered place still open, so the calls must stay in the
            // order of the signal's parameters. The booleans are written as 0 or 1.
            requests << QString("format %1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(serial)
                            .arg(nsid)
                            .arg(lbaf)
                            .arg(ms)
                            .arg(pi)
                            .arg(pil)
                            .arg(ses)
                            .arg(su)
                            .arg(destination);
          });
  host.changeToBootmediaSecureErase();
  ASSERT_TRUE(page.isVisible());
  // Fatal, because the checks that follow read the first item.
  ASSERT_EQ(page.comboUSBDrives->count(), 1) << "not C:, the fixed drives or the unplugged stick";
  EXPECT_EQ(page.comboUSBDrives->itemText(0), "U: STICK");
  // The item's text is what the user reads, with the volume label; its data is the bare drive
  // name. The box shows the text, while the request carries the data, "U:".
  EXPECT_EQ(page.comboUSBDrives->itemData(0).toString(), "U:");
  EXPECT_TRUE(page.pushButtonCreate->isEnabled());

  // Cancel in the box sends nothing.
  answerNextBox("Cancel", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_TRUE(requests.isEmpty());
  QString text;
  answerNextBox("OK", &text);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_EQ(requests, QStringList{"erase SIMF0101 U:"});
  EXPECT_TRUE(text.contains("U: STICK")) << text.toStdString();
  EXPECT_TRUE(text.contains("SIMF0101")) << text.toStdString();

  // The format hand-over sends the format request; back to erase keeps the values but
  // sends the erase.
  requests.clear();
  // These seven values come back in the same order between serial and destination: 2, 1, false, 0,
  // true, 1, false gives "2 1 0 0 1 1 0".
  host.changeToBootmediaFormatNVM(2, 1, false, 0, true, 1, false);
  answerNextBox("OK", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  host.changeToBootmediaSecureErase();
  answerNextBox("OK", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_EQ(requests, (QStringList{"format SIMF0101 2 1 0 0 1 1 0 U:", "erase SIMF0101 U:"}));

  // A stick plugged in later shows after Refresh; one of the maker's drives never does.
  plug("usb-stick2", true);
  EXPECT_EQ(page.comboUSBDrives->count(), 1);
  QTest::mouseClick(page.pushButtonRefreshUSB, Qt::LeftButton);
  EXPECT_EQ(page.comboUSBDrives->count(), 2);
  // With disks 53 and 54 both protected, the two sticks listed a moment ago drop out, and an empty
  // list also disables Create.
  BootTools::setProtectedDiskSource([] { return std::set<int>{53, 54}; });
  QTest::mouseClick(page.pushButtonRefreshUSB, Qt::LeftButton);
  EXPECT_EQ(page.comboUSBDrives->count(), 0);
  EXPECT_FALSE(page.pushButtonCreate->isEnabled());

  // The page's Cancel goes back to the drive's erase page.
  QTest::mouseClick(page.pushButtonCancel, Qt::LeftButton);
  EXPECT_FALSE(page.isVisible());
  EXPECT_TRUE(host.secureErase->isVisible());
}

// Here the real core carries out the request on a thread of its own, so the result arrives some
// time after the click and has to be waited for.
TEST_F(BootPages, AFailedCreationShowsItsErrorAndEnablesThePageAgain) {
  // No update server answers: the image cannot be downloaded.
  ASSERT_EQ(NetQt::instance().setServer("127.0.0.1:1/none"), 0);
  TrestanCore core;
  BootmediaErasePane page;
  page.show();
  page.deviceSelected(drive, drive->model());
  QObject::connect(&page, &BootmediaErasePane::createMediaSecureErase, &core, &TrestanCore::createMediaSecureErase);
  answerNextBox("OK", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return page.status->text().startsWith("Error: "); })) << page.status->text().toStdString();
  EXPECT_TRUE(page.status->text().startsWith("Error: Failed to create bootable media - "));
  // The error text alone does not show that the work is over. Waiting for the thread count to
  // reach zero as well keeps the page from being destroyed while an item may still report to it.
  ASSERT_TRUE(waitFor([&] { return core.runningThreadCount() == 0 && page.isEnabled(); }));
  EXPECT_TRUE(page.currentTask->text().isEmpty());
  EXPECT_EQ(page.progressBar->value(), 0);
  // The server was set on an instance shared by the whole process, so the default is put back for
  // the tests that follow.
  NetQt::instance().setDefaultServer();
}

// The handler only keeps the listener and the control and reports nothing, so the creation counts
// as running until the test itself sends its end. That makes each state in between observable
// without any timing.
TEST_F(BootPages, CancelWhileMediaAreCreatedAsksForAStopAndThePageSaysWhatFollows) {
  SecureEraseOrFormatPane host;
  host.resize(663, 620);
  host.show();
  host.deviceSelected(drive, drive->model());
  BootmediaErasePane& page = *host.bootmediaErase;
  ProgressListener* listener = nullptr;
  WorkItemControl* control = nullptr;
  int sent = 0;
  QObject::connect(&host, &SecureEraseOrFormatPane::createMediaSecureErase,
                   [&](QString, QString, ProgressListener* l, WorkItemControl& c) {
                     ++sent;
                     listener = l;
                     control = &c;
                   });
  host.changeToBootmediaSecureErase();
  answerNextBox("OK", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  ASSERT_EQ(sent, 1);
  ASSERT_TRUE(control && listener);
  emit listener->startProgress("Creating bootable media");
  EXPECT_EQ(page.status->text(), "Bootable media creation in progress");
  EXPECT_FALSE(control->isAbortRequested());
  // While it runs only Cancel can be used; the window around it is not disabled.
  EXPECT_FALSE(page.pushButtonCreate->isEnabled());
  EXPECT_FALSE(page.comboUSBDrives->isEnabled());
  EXPECT_FALSE(page.pushButtonRefreshUSB->isEnabled());
  EXPECT_TRUE(page.pushButtonCancel->isEnabled());
  // Another drive chosen meanwhile leaves the running creation in view.
  host.deviceSelected(drive, drive->model());
  EXPECT_TRUE(page.isVisible());

  QTest::mouseClick(page.pushButtonCancel, Qt::LeftButton);
  EXPECT_TRUE(control->isAbortRequested());
  EXPECT_TRUE(page.isVisible()) << "Cancel stops the creation, it does not leave it";
  EXPECT_EQ(page.status->text(), BootmediaErasePane::stoppingText());
  EXPECT_FALSE(page.pushButtonCancel->isEnabled()) << "asked once";
  EXPECT_FALSE(page.pushButtonCreate->isEnabled()) << "no second write while the first still runs";

  // The creation's own word says what the stick holds.
  const QString stopped = "Bootable media creation stopped. The USB drive was not changed.";
  emit listener->taskComplete(stopped, ErrorCondition(41, TrestanCategory()));
  emit listener->stopProgress();
  // The status is put together from "Error: ", the message sent by the creation, and the text of
  // the error condition; 41 in this category reads "Process aborted by user".
  EXPECT_EQ(page.status->text(), "Error: " + stopped + " - Process aborted by user");
  EXPECT_TRUE(page.pushButtonCreate->isEnabled());
  EXPECT_TRUE(page.pushButtonCancel->isEnabled());

  // The next creation starts without the old stop; Cancel when idle goes back as before.
  answerNextBox("OK", nullptr);
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  ASSERT_EQ(sent, 2);
  EXPECT_FALSE(control->isAbortRequested());
  emit listener->taskComplete("Bootable media created successfully", noError());
  emit listener->stopProgress();
  EXPECT_EQ(page.status->text(), "Bootable media created successfully");
  QTest::mouseClick(page.pushButtonCancel, Qt::LeftButton);
  EXPECT_FALSE(page.isVisible());
}

// Answers the page's two questions from the test, so there is no box to be answered by a timer and
// a click returns with the decision already made.
class ScriptedPellPane : public BootableSSDPellPane {
 public:
  bool confirm = true;
  int asked = 0;

 protected:
  bool confirmOverwrite() override {
    ++asked;
    return confirm;
  }
  QString askImageFile() override { return QString(); }
};

TEST_F(BootPages, TheBootableUsbPageSendsEachConfirmedCreationAndWaitsForAnAbortsResult) {
  ScriptedPellPane page;
  page.show();
  ASSERT_EQ(page.comboUSBDrives->count(), 1);
  EXPECT_EQ(page.comboUSBDrives->itemText(0), "U: STICK");
  int sent = 0;
  ProgressListener* listener = nullptr;
  WorkItemControl* control = nullptr;
  QList<bool> menu;
  QObject::connect(&page, &BootableSSDPellPane::createBootableSSDPell,
          [&](QString image, QString usb, bool save, ProgressListener* l, WorkItemControl& c) {
            ++sent;
            listener = l;
            control = &c;
            EXPECT_EQ(usb, "U:");
            // The test never touches the check box or names an image, so these are the page's own
            // starting values: saving is on and the image name is a .dmg file.
            EXPECT_TRUE(save);
            EXPECT_TRUE(image.endsWith(".dmg")) << image.toStdString();
          });
  QObject::connect(&page, &BootableSSDPellPane::enableDisableAllMenuWidgets, [&](bool enable) { menu << enable; });

  // Not confirmed: nothing sent, the page as before with an empty status.
  page.confirm = false;
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_EQ(sent, 0);
  EXPECT_EQ(page.pushButtonCreate->text(), "Create");
  EXPECT_TRUE(page.comboUSBDrives->isEnabled());
  EXPECT_TRUE(page.labelStatus->text().isEmpty());

  page.confirm = true;
  // One button serves both purposes: after this click it reads Cancel, and the next click on it
  // asks for the stop instead of sending a second creation.
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  ASSERT_EQ(sent, 1);
  EXPECT_EQ(page.pushButtonCreate->text(), "Cancel");
  EXPECT_FALSE(page.comboUSBDrives->isEnabled());
  EXPECT_FALSE(page.checkBoxSaveImageFileToDisk->isEnabled());
  // Cancel: the item is asked to stop, and the page waits for its own word.
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_TRUE(control->isAbortRequested());
  EXPECT_EQ(page.labelStatus->text(), "Aborted");
  EXPECT_FALSE(page.pushButtonCreate->isEnabled()) << "no second write while the first still runs";
  EXPECT_FALSE(page.comboUSBDrives->isEnabled());
  // Completion alone brings this page back to idle; no stopProgress is sent here, unlike in the
  // test of the erase page.
  emit listener->taskComplete("Failed to create Bootable Drive Steward", ErrorCondition(41, TrestanCategory()));
  EXPECT_EQ(page.labelStatus->text(), "Error: Failed to create Bootable Drive Steward - Process aborted by user");
  EXPECT_TRUE(page.pushButtonCreate->isEnabled());
  EXPECT_EQ(page.pushButtonCreate->text(), "Create");

  // The next creation is sent again, with the abort flag cleared.
  QTest::mouseClick(page.pushButtonCreate, Qt::LeftButton);
  EXPECT_EQ(sent, 2);
  EXPECT_FALSE(control->isAbortRequested());
  emit listener->taskComplete("Bootable Drive Steward created successfully", noError());
  EXPECT_EQ(page.labelStatus->text(), "Bootable Drive Steward created successfully");
  // The declined attempt gives the first true; each of the two creations sent then adds a false
  // and later a true. The click that asks for the abort adds no entry of its own to these five.
  EXPECT_EQ(menu, (QList<bool>{true, false, true, false, true}));

  // Without a stick nothing can be created.
  plug("usb-stick1", false);
  QTest::mouseClick(page.pushButtonRefreshUSB, Qt::LeftButton);
  EXPECT_EQ(page.comboUSBDrives->count(), 0);
  EXPECT_FALSE(page.pushButtonCreate->isEnabled());
  EXPECT_FALSE(page.pushButtonBrowse->isEnabled());
}

}  // namespace
