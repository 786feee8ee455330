// The main window's dialogs as a keyboard user and a screen reader meet them. Each dialog a
// user reaches from the drives of the default machine (the password pop-ups of each kind, the
// master-password and PSID pop-ups, the progress and result windows, the message boxes of the
// firmware update, the erase, the revert and the language, and Qt's file dialog of an update
// from a file) is opened through the real window over the real core, as a user opens it, and
// walked as the pages are: it opens with the focus in it, Tab goes round every control it
// shows, each with a name and the focus frame drawn over it, and Return on the focused button
// answers it. Once a flow's last box has gone, the focus is back in the window where the
// flow began.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <map>
#include <set>

#include "OpalState.h"
#include "UpdateServer.h"
#include "CatalogueServer.h"
#include "device/DeviceImpl.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "mainwindow/KeyboardWalk.h"
#include "mainwindow/MainWindowFixture.h"
#include "app/ApplicationProperties.h"
#include "update/NetQt.h"
#include "update/PendingResets.h"
#include "widgets/FocusFrame.h"

namespace qel::trestan {
namespace {

using testing_support::accessibleName;
using testing_support::describe;
using testing_support::isUsable;
using testing_support::unnamedPartsOf;
using testing_support::waitUntil;

// The default machine's drives of every kind, with the TCG portable and the portable NVMe
// drive of the maker, whose password pages open the pop-ups.
std::string dialogsMachine() {
  sim::Json m = sim::Json::parse(testing_support::defaultMachineWith(
      {"sata-maker", "nvme3", "sata-qj355", "nvme-usb", "sata-scbdrj"},
      {{"sata-qj355", "BRENMOR-QJ355"}, {"nvme-usb", "VEDRIX-VANDERA ZIDU Portable SSD"}}));
  m["drives"]["nvme-usb"]["opal"] = sim::Json::object();
  m["drives"]["nvme-usb"]["serial"] = "FB8000000004";  // 12 characters, as the drives of this kind
  return m.dump();
}

const QString kPassword = QStringLiteral("Walked2Keys");

// How a dialog is answered once walked: by Return on the button that accepts it (after
// typing the texts into its fields in Tab order) or on the one that dismisses it; a progress
// window is left to close itself. A pop-up whose work ends it (the PSID's, closed by the
// revert's result) stays open after its Return.
struct Answer {
  enum Kind { Dismiss, Accept, Leave } kind = Dismiss;
  QStringList typed;
  bool endedByItsWork = false;
};

// Walks every dialog shown while it watches, then answers it: by its class and title or its
// title from the given answers, a progress window by leaving it, any other by dismissing it.
class DialogWalk : public QObject {
 public:
  DialogWalk(FocusFrame* frame, std::map<QString, Answer> answers) : frame_(frame), answers_(std::move(answers)) {
    qApp->installEventFilter(this);
  }
  ~DialogWalk() override {
    qApp->removeEventFilter(this);
  }
  // Waits until the dialogs named ("class: title") have been walked and none is open.
  void expectWalked(const QStringList& names) {
    EXPECT_TRUE(waitUntil([&] {
      if (pending_ > 0 || QApplication::activeModalWidget()) return false;
      for (const QString& name : names)
        if (!walked.contains(name)) return false;
      return true;
    })) << "walked: " << walked.join(QStringLiteral(" | ")).toStdString();
  }

  QStringList walked;
  QStringList texts;  // a message box's text, in the order walked; empty for other dialogs

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(object);
    if (!dialog || !dialog->isWindow()) return false;
    ++pending_;
    QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog)] {
      if (shown && shown->isVisible()) walk(shown);
      --pending_;
    });
    return false;
  }

 private:
  static QAbstractButton* shownButton(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(name));
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
  }
  static QAbstractButton* onlyButton(QDialog* dialog) {
    QAbstractButton* only = nullptr;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
      if (isUsable(button, dialog)) {
        if (only) return nullptr;
        only = button;
      }
    return only;
  }
  static QAbstractButton* acceptButton(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return ok;
      return box->button(QMessageBox::Yes);
    }
    for (const char* name : {"pushButtonOK", "pushButtonRemove", "pushButtonRemovePassword", "actionButton"})
      if (QAbstractButton* button = shownButton(dialog, name)) return button;
    return onlyButton(dialog);
  }
  static QAbstractButton* dismissButton(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      for (QMessageBox::StandardButton which : {QMessageBox::Cancel, QMessageBox::No})
        if (QAbstractButton* button = box->button(which)) return button;
      return box->escapeButton() ? box->escapeButton() : onlyButton(dialog);
    }
    for (const char* name : {"pushButtonCancel", "pushButtonClose", "cancelButton"})
      if (QAbstractButton* button = shownButton(dialog, name)) return button;
    // Qt's own dialogs (the file dialog) answer through their button box.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
      if (QAbstractButton* cancel = buttons->button(QDialogButtonBox::Cancel)) return cancel;
    return onlyButton(dialog);
  }
  // Presses Tab until the focus is on target; whether it got there.
  static bool tabTo(QWidget* target) {
    for (int step = 0; step < 100; ++step) {
      QWidget* now = QApplication::focusWidget();
      if (now == target) return true;
      if (!now) return false;
      QTest::keyClick(now, Qt::Key_Tab);
    }
    return false;
  }

  void walk(QPointer<QDialog> dialog) {
    const std::string kind = dialog->metaObject()->className();
    const QString title = dialog->windowTitle();
    walked.append(QString::fromStdString(kind) + QStringLiteral(": ") + title);
    const auto* box = qobject_cast<QMessageBox*>(dialog.data());
    texts.append(box ? box->text() : QString());
    const std::string where = kind + " \"" + title.toStdString() + "\"";
    const auto check = [&](bool holds, const std::string& finding) {
      if (!holds) ADD_FAILURE() << where << ": " << finding;
    };
    Answer answer;
    if (kind == "qel::trestan::PasswordStringFeedPopUp") answer.kind = Answer::Leave;
    // An answer given for the class and title ("class: title") before one for the title alone.
    if (const auto given = answers_.find(walked.last()); given != answers_.end()) answer = given->second;
    else if (const auto titled = answers_.find(title); titled != answers_.end()) answer = titled->second;

    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog)) << where << " is never the active window";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The focus comes with the dialog's activation.
    waitUntil([&dialog] {
      return !dialog || (QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog);
    });
    if (!dialog) return;
    QWidget* start = QApplication::focusWidget();
    const bool focusInside = start && start->window() == dialog;
    check(focusInside, "opens without the focus in it (it is on " + (start ? describe(start) : std::string("nothing")) + ")");
    std::vector<QWidget*> reached;
    for (QWidget* now = start; focusInside && now && reached.size() < 100;) {
      reached.push_back(now);
      check(frame_->framedWidget() == now, "no focus frame on " + describe(now));
      check(!accessibleName(now).isEmpty(), describe(now) + " has no accessible name");
      if (auto* button = qobject_cast<QAbstractButton*>(now))
        check(unnamedPartsOf(button).empty(), describe(now) + " holds parts read without a name:" + unnamedPartsOf(button));
      QTest::keyClick(now, Qt::Key_Tab);
      now = QApplication::focusWidget();
      if (now == start || !dialog) break;
    }
    if (!dialog) return;
    const std::set<QWidget*> seen(reached.begin(), reached.end());
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      if (!isUsable(w, dialog)) continue;
      if (w->focusPolicy() & Qt::TabFocus)
        check(seen.count(w) > 0, describe(w) + " is not reached by Tab");
      else if (auto* button = qobject_cast<QAbstractButton*>(w))
        check(!button->shortcut().isEmpty(), describe(w) + " takes no focus and has no key");
    }
    if (answer.kind == Answer::Leave) return;

    size_t field = 0;
    for (const QString& text : answer.typed) {
      while (field < reached.size() && !qobject_cast<QLineEdit*>(reached[field])) ++field;
      if (field == reached.size()) {
        ADD_FAILURE() << where << ": no field to type into";
        break;
      }
      QWidget* box = reached[field++];
      EXPECT_TRUE(tabTo(box)) << where << ": " << describe(box);
      QTest::keyClicks(box, text);
    }
    QAbstractButton* button = answer.kind == Answer::Accept ? acceptButton(dialog) : dismissButton(dialog);
    if (!button) {
      ADD_FAILURE() << where << ": no button answers it";
      dialog->reject();
      return;
    }
    const bool focused = tabTo(button);
    check(focused, describe(button) + " is not reached by Tab");
    if (focused) {
      QTest::keyClick(button, Qt::Key_Return);
      if (answer.endedByItsWork) return;
      // The master password's Close warns once before it closes: a dialog still waiting on
      // the same focused button gets its second press.
      if (dialog && dialog->isVisible() && button->hasFocus()) QTest::keyClick(button, Qt::Key_Return);
      check(!dialog || !dialog->isVisible(), "Return on the focused " + describe(button) + " does not answer it");
    }
    // Answered all the same, so that the walk goes on to the dialogs behind it.
    if (dialog && dialog->isVisible() && focused) QTest::keyClick(button, Qt::Key_Space);
    if (dialog && dialog->isVisible()) button->click();
  }

  FocusFrame* frame_;
  std::map<QString, Answer> answers_;
  int pending_ = 0;
};

class MainWindowDialogs : public testing_support::MainWindowTest {
 protected:
  MainWindowDialogs() : MainWindowTest(dialogsMachine()) {}

  void start() {
    MainWindow& w = startWindow();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    frame_ = w.findChild<FocusFrame*>();
    ASSERT_NE(frame_, nullptr);
  }

  DriveDetailsPane* details() { return form().scrollAreaDriveDetailsWidget; }
  // The control of that name on the page shown (each password page has its own).
  QPushButton* pageControl(const char* name) {
    const QList<QPushButton*> all = details()->findChildren<QPushButton*>(QLatin1String(name));
    for (QPushButton* button : all)
      if (button->isVisible()) return button;
    return all.isEmpty() ? nullptr : all.first();
  }

  // Shows the drive and opens one of its pages by its page tab.
  void openPage(const QString& modelPart, const char* tab) {
    bool found = false;
    for (const auto& [key, card] : window_->drivePanes())
      if (card->device()->model().contains(modelPart)) {
        form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(key));
        found = true;
        break;
      }
    ASSERT_TRUE(found) << modelPart.toStdString();
    ASSERT_TRUE(waitUntil([&] { return details()->device()->model().contains(modelPart); }));
    QPushButton* button = pageControl(tab);
    ASSERT_NE(button, nullptr) << tab;
    ASSERT_TRUE(waitUntil([button] { return button->isVisible() && button->isEnabled(); })) << tab;
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([button] { return button->isChecked(); })) << tab;
    // The page's own questions to the drive (on selection, on showing) are answered first:
    // an answer redraws the page and ends any pop-up it finds open.
    waitForOwnThreadItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }

  // Presses a control of the shown page as a keyboard user does: by its key when it takes no
  // focus, by Space with the focus on it otherwise.
  void press(const char* name) {
    QPushButton* button = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      button = pageControl(name);
      return button && button->isVisible() && button->isEnabled();
    })) << name;
    if (!(button->focusPolicy() & Qt::TabFocus)) {
      ASSERT_FALSE(button->shortcut().isEmpty()) << name;
      const QKeyCombination key = button->shortcut()[0];
      QTest::keyClick(window_.get(), key.key(), key.keyboardModifiers());
      return;
    }
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
  }

  // The drive page shown: the current page of the drive's page stack.
  QWidget* shownPage() {
    auto* pages = details()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    return pages ? pages->currentWidget() : nullptr;
  }

  // Once the last box has gone and the work behind it has ended, the main window is made the
  // active window again, as a window manager makes it; the control that then has the focus.
  QWidget* focusOnceAnswered(DialogWalk& walk) {
    walk.expectWalked({});
    waitForOwnThreadItems();
    EXPECT_TRUE(waitUntil([this] { return window_->isEnabled() && !QApplication::activeModalWidget(); }));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get(), testing_support::hangGuardMs()));
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
  }

  // The focus is on the first control of the page: one that takes Tab, from where Shift+Tab
  // leaves the page.
  static void expectFirstControlOf(QWidget* page, QWidget* focus) {
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    EXPECT_TRUE(page->isAncestorOf(focus)) << "the focus is on " << describe(focus);
    EXPECT_TRUE(focus->focusPolicy() & Qt::TabFocus) << describe(focus);
    QTest::keyClick(focus, Qt::Key_Backtab);
    EXPECT_FALSE(page->isAncestorOf(QApplication::focusWidget())) << describe(focus) << " is not the page's first control";
  }

  FocusFrame* frame_ = nullptr;
};

TEST_F(MainWindowDialogs, TheAtaPasswordPagesPopUpsAreWalkedByKeyboard) {
  start();
  DialogWalk walk(frame_, {});
  openPage(QStringLiteral("QJ355"), "pushButtonSATAPassword");
  press("pushButtonCreatePassword");
  walk.expectWalked({QStringLiteral("qel::trestan::PasswordPopUp: Change Password")});
  press("pushButtonRemovePwd");
  walk.expectWalked({QStringLiteral("qel::trestan::RemovePasswordPopUp: Remove Password")});
}

// A password set through the pop-ups: the progress window, the master password shown once,
// the result; then the removal's pop-up.
TEST_F(MainWindowDialogs, TheNvmePasswordPagesPopUpsAreWalkedByKeyboard) {
  start();
  DialogWalk walk(frame_, {{QStringLiteral("Create Password"), {Answer::Accept, {kPassword, kPassword}}}});
  openPage(QStringLiteral("ZIDU Portable"), "pushButtonNVMePassword");
  press("pushButtonCreatePassword");
  walk.expectWalked({QStringLiteral("qel::trestan::PasswordPopUp: Create Password"),
                     QStringLiteral("qel::trestan::PasswordPopUp: New Password Set")});
  press("pushButtonRemovePwd");
  walk.expectWalked({QStringLiteral("qel::trestan::MasterPasswordPopUp: Master Password"),
                     QStringLiteral("qel::trestan::MasterRemovePasswordPopUp: Remove Password")});
  std::cout << "walked: " << walk.walked.join(QStringLiteral(" | ")).toStdString() << std::endl;
}

TEST_F(MainWindowDialogs, TheTcgPasswordAndRevertPopUpsAreWalkedByKeyboard) {
  start();
  DialogWalk walk(frame_, {{QStringLiteral("Create Password"), {Answer::Accept, {kPassword, kPassword}}},
                           {QStringLiteral("Confirm Revert Device"), {Answer::Accept, {}}}});
  openPage(QStringLiteral("ZIDU G2"), "pushButtonTCGPassword");
  press("pushButtonCreatePassword");
  walk.expectWalked({QStringLiteral("qel::trestan::PasswordPopUp: Create Password"),
                     QStringLiteral("qel::trestan::PasswordPopUp: New Password Set")});
  openPage(QStringLiteral("ZIDU G2"), "pushButtonRevert");
  press("pushButtonRevertPSID");
  walk.expectWalked({QStringLiteral("qel::trestan::QELMessageBox: Confirm Revert Device"),
                     QStringLiteral("qel::trestan::MasterRemovePasswordPopUp: Revert Device")});
  std::cout << "walked: " << walk.walked.join(QStringLiteral(" | ")).toStdString() << std::endl;
}

TEST_F(MainWindowDialogs, TheEraseAndLanguageQuestionsAreWalkedByKeyboard) {
  start();
  DialogWalk walk(frame_, {});
  openPage(QStringLiteral("GH655"), "pushButtonSecureEraseSata");
  press("pushButtonSecureErase");
  // Which question comes first depends on whether the drive may be erased here: either is
  // a message box of the program's.
  ASSERT_TRUE(waitUntil([&walk] { return !walk.walked.isEmpty(); }));
  walk.expectWalked({walk.walked.first()});
  EXPECT_TRUE(walk.walked.first().startsWith(QLatin1String("qel::trestan::QELMessageBox: ")))
      << walk.walked.first().toStdString();

  QTest::mouseClick(form().pushButtonSettings_2, Qt::LeftButton);
  auto* languages = form().scrollAreaSettingsWidget->findChild<QComboBox*>(QStringLiteral("comboBoxLang"));
  ASSERT_NE(languages, nullptr);
  languages->setFocus(Qt::TabFocusReason);
  languages->showPopup();
  ASSERT_TRUE(waitUntil([languages] { return languages->view()->isVisible(); }));
  QTest::keyClick(languages->view(), Qt::Key_Down);
  QTest::keyClick(languages->view(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&walk] { return walk.walked.size() >= 2; }));
  walk.expectWalked({walk.walked.last()});
  EXPECT_TRUE(walk.walked.last().startsWith(QLatin1String("qel::trestan::QELMessageBox: "))) << walk.walked.last().toStdString();
}

// The firmware update's confirmation, with the local update server offering the HS855 a
// newer firmware, and the file dialog of an update from a file.
TEST_F(MainWindowDialogs, TheFirmwareUpdatesConfirmationIsWalkedByKeyboard) {
  qputenv("TRESTAN_TRUSTED_ROOTS",
          QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
  testing_support::CatalogueServer server(R"({"firmware": {"VEDRIX-VANDERA_HS855": [{"ver": "TSAE8800", "dir": "hs855_tsae8800",
      "release_notes": "release_notes.txt", "category": "consumer", "is_d": "0", "is_i": "0"}]}})");
  ASSERT_TRUE(server.started());

  start();
  DialogWalk walk(frame_, {});
  openPage(QStringLiteral("HS855"), "pushButtonFirmware");
  press("pushButtonUpdate");
  walk.expectWalked({QStringLiteral("qel::trestan::QELMessageBox: Confirm")});

  // "Update from File" chosen by the arrow key opens Qt's file dialog, held to the same rules.
  auto* sources = details()->findChild<QComboBox*>(QStringLiteral("comboBoxSelectUpdateSource"));
  ASSERT_NE(sources, nullptr);
  ASSERT_TRUE(waitUntil([sources] { return sources->isVisible() && sources->isEnabled(); }));
  sources->setFocus(Qt::TabFocusReason);
  QTest::keyClick(sources, Qt::Key_Down);
  walk.expectWalked({QStringLiteral("QFileDialog: Please select a package supplied by VEDRIX Customer Support")});
  std::cout << "walked: " << walk.walked.join(QStringLiteral(" | ")).toStdString() << std::endl;
}

// ---- The focus once the boxes are answered
//
// When the last box of a flow has gone, the focus is back on the control that opened it, or
// on the first control of its page when that one takes no focus.

// The revert's button, pressed by Space with the focus on it, has the focus again after the
// revert's result, the drive reverted.
TEST_F(MainWindowDialogs, AfterThePsidRevertsResultTheFocusIsBackOnTheRevertButton) {
  start();
  const QString psid = QString::fromStdString(sim::OpalState::DefaultPsid("SIMF0108"));
  DialogWalk walk(frame_, {{QStringLiteral("Confirm Revert Device"), {Answer::Accept, {}}},
                           {QStringLiteral("qel::trestan::MasterRemovePasswordPopUp: Revert Device"),
                            {Answer::Accept, {psid}, true}}});
  openPage(QStringLiteral("ZIDU G2"), "pushButtonRevert");
  QPushButton* revert = pageControl("pushButtonRevertPSID");
  ASSERT_NE(revert, nullptr);
  ASSERT_TRUE(revert->focusPolicy() & Qt::TabFocus);
  press("pushButtonRevertPSID");
  // The caution before the revert and its result share their title.
  const QString box = QStringLiteral("qel::trestan::QELMessageBox: Revert Device");
  ASSERT_TRUE(waitUntil([&] { return walk.walked.count(box) == 2 && !QApplication::activeModalWidget(); }))
      << walk.walked.join(QStringLiteral(" | ")).toStdString();
  ASSERT_EQ(walk.walked, (QStringList{QStringLiteral("qel::trestan::QELMessageBox: Confirm Revert Device"),
                                      QStringLiteral("qel::trestan::MasterRemovePasswordPopUp: Revert Device"), box,
                                      box}));
  EXPECT_TRUE(walk.texts.last().startsWith(QLatin1String("Device reverted."))) << walk.texts.last().toStdString();
  QWidget* focus = focusOnceAnswered(walk);
  EXPECT_EQ(focus, revert) << "the focus is on " << (focus ? describe(focus) : std::string("nothing"));
  EXPECT_EQ(frame_->framedWidget(), revert);
}

// The update's button takes no focus: after the update and its restart offer, the focus is
// on the firmware page's first control, from where Shift+Tab leaves the page.
TEST_F(MainWindowDialogs, AfterTheFirmwareUpdatesLastBoxTheFocusIsOnTheFirmwarePage) {
  qputenv("TRESTAN_TRUSTED_ROOTS",
          QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
  // The reset the update owes is forgotten afterwards, however the test ends.
  struct OwedResetForgotten {
    OwedResetForgotten() { qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0); }
    ~OwedResetForgotten() {
      qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
      QFile::remove(PendingResets::filePath());
    }
  } forgotten;
  testing_support::CatalogueServer server(R"({"firmware": {"VEDRIX-VANDERA_HS855": [{"ver": "TSAE8800", "dir": "hs855_tsae8800",
      "release_notes": "release_notes.txt", "category": "consumer", "is_d": "0", "is_i": "0"}]}})");
  ASSERT_TRUE(server.started());
  start();
  openPage(QStringLiteral("HS855"), "pushButtonFirmware");
  // An image of the family that names its version in the header's places.
  QByteArray image(65536, '\x5A');
  image.replace(21, 2, "TS");
  image.replace(5, 2, "88");
  image.replace(20, 1, "0");
  image.replace(28, 1, "0");
  ASSERT_TRUE(server.put(QStringLiteral("firmware/hs855_tsae8800/") + details()->device()->firmwareFileName(), image));
  QWidget* firmware = shownPage();
  ASSERT_NE(firmware, nullptr);

  DialogWalk walk(frame_, {{QStringLiteral("Confirm"), {Answer::Accept, {}}}});
  press("pushButtonUpdate");
  // The in-box driver's commit asks for a restart, offered and put off.
  walk.expectWalked({QStringLiteral("qel::trestan::QELMessageBox: Confirm"),
                     QStringLiteral("qel::trestan::QELMessageBox: Complete the update")});
  QWidget* focus = focusOnceAnswered(walk);
  auto* status = firmware->findChild<QLabel*>(QStringLiteral("status"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), QStringLiteral("Update programmed successfully"));
  EXPECT_EQ(shownPage(), firmware);
  expectFirstControlOf(firmware, focus);
}

// A pop-up or question put off gives the focus back to the button that opened it as well:
// the ATA password page's pop-ups, and the erase's question (its button disabled while it asks).
TEST_F(MainWindowDialogs, APopUpOrQuestionPutOffGivesTheFocusBackToItsButton) {
  const struct {
    const char* model;
    const char* tab;
    const char* button;
  } cases[] = {
      {"QJ355", "pushButtonSATAPassword", "pushButtonCreatePassword"},
      {"QJ355", "pushButtonSATAPassword", "pushButtonRemovePwd"},
      {"GH655", "pushButtonSecureEraseSata", "pushButtonSecureErase"},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    DialogWalk walk(frame_, {});
    openPage(QLatin1String(c.model), c.tab);
    QPushButton* button = pageControl(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->focusPolicy() & Qt::TabFocus);
    press(c.button);
    ASSERT_TRUE(waitUntil([&walk] { return !walk.walked.isEmpty(); }));
    QWidget* focus = focusOnceAnswered(walk);
    EXPECT_EQ(focus, button) << walk.walked.join(QStringLiteral(" | ")).toStdString() << ": the focus is on "
                             << (focus ? describe(focus) : std::string("nothing"));
  }
}

}  // namespace
}  // namespace qel::trestan
