#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "support/FitsItsContent.h"
#include "support/GuiTest.h"
#include "widgets/PasswordBox.h"
#include "widgets/PasswordPopUp.h"

namespace qel::trestan {
namespace {

enum class Variant { Ata, Tcg, Nvme };

class PasswordPopUpTest : public testing_support::GuiTest {
 protected:
  void open(Variant variant, int mode = PasswordPopUp::kNewPassword) {
    if (variant == Variant::Tcg) popUp.setTCGMode();
    if (variant == Variant::Nvme) popUp.setNVMeMode();
    popUp.setPasswordOutput(&password);
    popUp.setHintOutput(&hint);
    popUp.setMode(mode);
    popUp.show();
  }
  PasswordBox* field(const char* name) { return popUp.findChild<PasswordBox*>(QLatin1String(name)); }
  PasswordBox* one() { return field("passwordOne"); }
  PasswordBox* two() { return field("password2"); }
  PasswordBox* hintBox() { return field("hintText"); }
  QPushButton* ok() { return popUp.findChild<QPushButton*>(QStringLiteral("pushButtonOK")); }
  QPushButton* cancel() { return popUp.findChild<QPushButton*>(QStringLiteral("pushButtonCancel")); }
  QLabel* label(const char* name) { return popUp.findChild<QLabel*>(QLatin1String(name)); }
  QString why() { return label("labelWhyNoTextMatch")->isVisible() ? label("labelWhyNoTextMatch")->text() : QString(); }
  QString message() { return label("labelMessage")->text(); }
  void type(PasswordBox* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
  }
  void typeAll(const QString& p1, const QString& p2, const QString& h = QString()) {
    type(one(), p1);
    type(two(), p2);
    if (!h.isEmpty()) type(hintBox(), h);
  }

  PasswordPopUp popUp;
  QString password = QStringLiteral("untouched");
  QString hint = QStringLiteral("untouched");
};

// Only letters and digits reach a password field, whichever way the text arrives, and a
// refused character in the middle leaves the others in place.
TEST_F(PasswordPopUpTest, PasswordFieldsTakeOnlyLettersAndDigitsFromEveryInput) {
  open(Variant::Ata);
  type(one(), QStringLiteral("ab-c d!1"));
  EXPECT_EQ(one()->text(), QStringLiteral("abcd1"));

  // A bad character typed in the middle removes nothing.
  QTest::keyClick(one(), Qt::Key_Home);
  QTest::keyClick(one(), Qt::Key_Right);
  QTest::keyClick(one(), Qt::Key_Right);
  QTest::keyClicks(one(), QStringLiteral("#"));
  EXPECT_EQ(one()->text(), QStringLiteral("abcd1"));
  QTest::keyClicks(one(), QStringLiteral("Z"));
  EXPECT_EQ(one()->text(), QStringLiteral("abZcd1"));

  // Paste is refused outright; a dropped or composed text with a bad character is refused
  // whole, a clean one is taken.
  QApplication::clipboard()->setText(QStringLiteral("Paste1"));
  QTest::keyClick(two(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(two()->text(), QString());
  auto drop = [&](PasswordBox* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the field's own drop handling; the application routes drops only while a
    // drag of the platform's is under way.
    static_cast<QObject*>(box)->event(&event);
  };
  drop(hintBox(), QStringLiteral("my, dog"));
  EXPECT_EQ(hintBox()->text(), QString());
  drop(hintBox(), QStringLiteral("my dog"));
  EXPECT_EQ(hintBox()->text(), QStringLiteral("my dog"));
  hintBox()->clear();
  drop(two(), QStringLiteral("ab cd"));
  EXPECT_EQ(two()->text(), QString());
  drop(two(), QStringLiteral("Dropped9"));
  EXPECT_EQ(two()->text(), QStringLiteral("Dropped9"));
  two()->clear();
  auto compose = [&](PasswordBox* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
  };
  compose(two(), QStringLiteral("\u00e9t\u00e9"));
  compose(two(), QStringLiteral("\u30d1\u30b9"));
  EXPECT_EQ(two()->text(), QString());
  compose(two(), QStringLiteral("Ime7"));
  EXPECT_EQ(two()->text(), QStringLiteral("Ime7"));

  // The hint takes blanks, but no punctuation; all three hold 32 characters at most.
  type(hintBox(), QStringLiteral("my dog, rex"));
  EXPECT_EQ(hintBox()->text(), QStringLiteral("my dog rex"));
  for (PasswordBox* box : {one(), two(), hintBox()}) EXPECT_EQ(box->maxLength(), 32);
}

// Each variant's length rule, the confirmation and, for ATA security, the hint decide the
// OK button and the message under the first field.
TEST_F(PasswordPopUpTest, OkFollowsEachVariantsRules) {
  struct Case {
    Variant variant;
    const char* p1;
    const char* p2;
    const char* hint;
    bool ok;
    const char* why;
  };
  const Case cases[] = {
      {Variant::Ata, "abcd", "abcd", "", false, ""},                 // the hint is required
      {Variant::Ata, "abcd", "abcd", "hin", false, ""},              // and at least 4 long
      {Variant::Ata, "abcd", "abcd", "hint", true, ""},
      {Variant::Ata, "abc", "abc", "hint", false, "Password too short"},
      {Variant::Ata, "abcd", "abce", "hint", false, "Passwords do not match"},
      {Variant::Ata, "abcdef", "abc", "hint", false, "Passwords do not match"},
      {Variant::Tcg, "abcdefg", "abcdefg", "", false, "Password too short"},
      {Variant::Tcg, "abcdefg", "", "", false, ""},
      {Variant::Tcg, "abcdefgh", "abcdefgh", "", true, ""},
      {Variant::Tcg, "abcdefgh", "abcd", "", false, ""},             // still typing
      {Variant::Tcg, "abcdefgh", "abcdefgX", "", false, "Passwords do not match"},
      {Variant::Nvme, "abcdefg", "abcdefg", "", false, "Password too short"},
      {Variant::Nvme, "abcdefgh", "abcdefgh", "", true, ""},
  };
  for (const Case& c : cases) {
    PasswordPopUp fresh;
    if (c.variant == Variant::Tcg) fresh.setTCGMode();
    if (c.variant == Variant::Nvme) fresh.setNVMeMode();
    fresh.setMode(PasswordPopUp::kNewPassword);
    fresh.show();
    auto box = [&](const char* name) { return fresh.findChild<PasswordBox*>(QLatin1String(name)); };
    QTest::keyClicks(box("passwordOne"), QLatin1String(c.p1));
    QTest::keyClicks(box("password2"), QLatin1String(c.p2));
    QTest::keyClicks(box("hintText"), QLatin1String(c.hint));
    const auto* whyLabel = fresh.findChild<QLabel*>(QStringLiteral("labelWhyNoTextMatch"));
    const std::string what = std::string(c.p1) + "/" + c.p2 + "/" + c.hint;
    EXPECT_EQ(fresh.findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->isEnabled(), c.ok) << what;
    EXPECT_EQ(whyLabel->isVisible() ? whyLabel->text() : QString(), QLatin1String(c.why)) << what;
  }
}

TEST_F(PasswordPopUpTest, DeletingAHintCharacterDisablesOkAgain) {
  open(Variant::Ata);
  typeAll(QStringLiteral("abcd"), QStringLiteral("abcd"), QStringLiteral("hint"));
  EXPECT_TRUE(ok()->isEnabled());
  QTest::keyClick(hintBox(), Qt::Key_Backspace);
  EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(PasswordPopUpTest, AcceptedEntryReachesTheOutputs) {
  open(Variant::Ata);
  typeAll(QStringLiteral("Secret12"), QStringLiteral("Secret12"), QStringLiteral("my hint"));
  QTest::keyClick(hintBox(), Qt::Key_Return);
  EXPECT_EQ(popUp.result(), QDialog::Accepted);
  EXPECT_EQ(password, QStringLiteral("Secret12"));
  EXPECT_EQ(hint, QStringLiteral("my hint"));
}

TEST_F(PasswordPopUpTest, ReturnWithOkDisabledDoesNothingAndEscapeCancels) {
  open(Variant::Tcg);
  QSignalSpy cancelled(&popUp, &PasswordPopUp::cancelSet);
  typeAll(QStringLiteral("abcdefgh"), QStringLiteral("abcdefgX"));
  QTest::keyClick(two(), Qt::Key_Return);
  EXPECT_TRUE(popUp.isVisible());
  EXPECT_EQ(password, QStringLiteral("untouched"));
  QTest::keyClick(two(), Qt::Key_Escape);
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_EQ(popUp.result(), QDialog::Rejected);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_EQ(password, QStringLiteral("untouched"));
}

TEST_F(PasswordPopUpTest, CancelButtonReportsAndRejects) {
  open(Variant::Ata);
  QSignalSpy cancelled(&popUp, &PasswordPopUp::cancelSet);
  cancel()->click();
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_EQ(popUp.result(), QDialog::Rejected);
}

// The prompt names the length the variant asks for, in both entry modes.
TEST_F(PasswordPopUpTest, PromptNamesTheVariantsLength) {
  const QString four = QStringLiteral("Enter your new password (4-32 Alphanumeric characters)");
  const QString eight = QStringLiteral("Enter your new password (8-32 Alphanumeric characters)");
  struct Case {
    Variant variant;
    int mode;
    const QString& prompt;
    bool hintShown;
  };
  const Case cases[] = {
      {Variant::Ata, PasswordPopUp::kNewPassword, four, true},
      {Variant::Tcg, PasswordPopUp::kNewPassword, eight, false},
      {Variant::Nvme, PasswordPopUp::kNewPassword, eight, false},
      {Variant::Ata, PasswordPopUp::kNewPasswordWithHint, four, true},
      {Variant::Tcg, PasswordPopUp::kNewPasswordWithHint, eight, true},
  };
  for (const Case& c : cases) {
    PasswordPopUp fresh;
    if (c.variant == Variant::Tcg) fresh.setTCGMode();
    if (c.variant == Variant::Nvme) fresh.setNVMeMode();
    fresh.setMode(c.mode);
    fresh.show();
    EXPECT_EQ(fresh.findChild<QLabel*>(QStringLiteral("labelMessage"))->text(), c.prompt) << c.mode;
    EXPECT_EQ(fresh.findChild<PasswordBox*>(QStringLiteral("hintText"))->isVisible(), c.hintShown) << c.mode;
    EXPECT_TRUE(fresh.findChild<PasswordBox*>(QStringLiteral("passwordOne"))->isVisible());
    EXPECT_FALSE(fresh.findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->isEnabled());
    EXPECT_TRUE(fresh.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->isVisible());
  }
}

// The message modes show one text, the mode's padlock beside it (closed while a password
// protects the drive), and an enabled, focused OK that Return presses, closing the dialog
// without touching the outputs.
TEST_F(PasswordPopUpTest, MessageModesShowTheirTextAndOnlyOk) {
  struct Case {
    int mode;
    bool tcg;
    const char* text;
    const char* icon;
  };
  const Case cases[] = {
      {2, false, "          Password Incorrect          ", "widgetLock"},
      {3, false, "          Device Unlocked            ", "widgetUnlock"},
      {7, false, "Device Password Protected", "widgetLock"},
      {8, true, "<b>Failed to Set Password.</b>", nullptr},
      {8, false, "Your Portable SSD is not password protected. You should reconfigure your password.", nullptr},
      {9, false,
       "Your Portable SSD file system is not accessible.\nOccasionally data may still be inaccessible following "
       "unlock.\nIf this occurs, power cycle drive by removing from USB port and reinserting, to try again.",
       "widgetUnlock"},
      {0, false, "Please close this Window", nullptr},
      {5, false, "Please close this Window", nullptr},
  };
  for (const Case& c : cases) {
    PasswordPopUp fresh;
    QString out = QStringLiteral("untouched");
    if (c.tcg) fresh.setTCGMode();
    fresh.setPasswordOutput(&out);
    fresh.setHintOutput(&out);
    fresh.setMode(c.mode);
    fresh.show();
    QApplication::setActiveWindow(&fresh);
    EXPECT_EQ(fresh.findChild<QLabel*>(QStringLiteral("labelMessage"))->text(), QString::fromUtf8(c.text)) << c.mode;
    for (const char* name : {"widgetLock", "widgetUnlock"})
      EXPECT_EQ(fresh.findChild<QWidget*>(QLatin1String(name))->isVisible(), c.icon && qstrcmp(c.icon, name) == 0)
          << c.mode << name;
    for (const char* name : {"passwordOne", "password2", "hintText"})
      EXPECT_FALSE(fresh.findChild<PasswordBox*>(QLatin1String(name))->isVisible()) << c.mode << name;
    auto* okButton = fresh.findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
    EXPECT_FALSE(fresh.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->isVisible());
    EXPECT_TRUE(okButton->isEnabled());
    EXPECT_TRUE(okButton->hasFocus()) << c.mode;
    if (c.icon) {
      const QWidget* icon = fresh.findChild<QWidget*>(QLatin1String(c.icon));
      const QWidget* text = fresh.findChild<QLabel*>(QStringLiteral("labelMessage"));
      EXPECT_GT(icon->x(), text->x()) << c.mode << ": the padlock is beside the message";
      EXPECT_LT(icon->y(), text->geometry().bottom()) << c.mode;
      EXPECT_GT(icon->geometry().bottom(), text->y()) << c.mode;
    }
    QTest::keyClick(okButton, Qt::Key_Return);
    EXPECT_FALSE(fresh.isVisible()) << c.mode;
    EXPECT_EQ(fresh.result(), QDialog::Accepted);
    EXPECT_EQ(out, QStringLiteral("untouched"));
  }
}

// Each mode's box is the height of the widgets it shows, also when it opens after another
// mode's box, as the pages' one pop-up does (the entry, then its result): a row whose fields
// are hidden takes no room, whichever call hid them.
TEST_F(PasswordPopUpTest, EachModeIsTheHeightOfTheWidgetsItShows) {
  struct Case {
    Variant variant;
    int mode;
    bool variantAfterMode;
  };
  const Case cases[] = {
      {Variant::Ata, PasswordPopUp::kNewPassword, false},
      {Variant::Tcg, PasswordPopUp::kNewPassword, false},
      {Variant::Nvme, PasswordPopUp::kNewPassword, false},
      {Variant::Nvme, PasswordPopUp::kNewPassword, true},
      {Variant::Ata, PasswordPopUp::kNewPasswordWithHint, false},
      {Variant::Ata, PasswordPopUp::kPasswordIncorrect, false},
      {Variant::Tcg, PasswordPopUp::kDeviceUnlocked, false},
      {Variant::Nvme, PasswordPopUp::kPasswordProtected, false},
      {Variant::Tcg, PasswordPopUp::kSetFailed, false},
      {Variant::Nvme, PasswordPopUp::kSetFailed, false},
      {Variant::Tcg, PasswordPopUp::kFileSystemInaccessible, false},
      {Variant::Ata, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << ", mode " << c.mode
                                    << (c.variantAfterMode ? ", variant set after the mode" : ""));
    PasswordPopUp fresh;
    const auto setVariant = [&] {
      if (c.variant == Variant::Tcg) fresh.setTCGMode();
      if (c.variant == Variant::Nvme) fresh.setNVMeMode();
    };
    // The entry box first, shown and closed again.
    fresh.setMode(PasswordPopUp::kNewPassword);
    fresh.show();
    fresh.hide();
    if (!c.variantAfterMode) setVariant();
    fresh.setMode(c.mode);
    if (c.variantAfterMode) setVariant();
    fresh.adjustSize();
    fresh.show();
    EXPECT_TRUE(testing_support::fitsTheWidgetsItShows(&fresh));
  }
}

// The NVMe variant hands on its fixed hint when the mode is set before the variant.
TEST_F(PasswordPopUpTest, NvmeHintReachesTheOutputWhenSetAfterTheMode) {
  popUp.setPasswordOutput(&password);
  popUp.setHintOutput(&hint);
  popUp.setMode(PasswordPopUp::kNewPassword);
  popUp.setNVMeMode();
  popUp.show();
  typeAll(QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"));
  ok()->click();
  EXPECT_EQ(password, QStringLiteral("abcdefgh"));
  EXPECT_EQ(hint, QStringLiteral("nvmehint"));
}

// Each entry is named by its label, bold as the form gives it, so a screen reader tells
// the fields apart.
TEST_F(PasswordPopUpTest, EachFieldIsNamedByItsBoldLabel) {
  open(Variant::Ata);
  const struct {
    const char* label;
    const char* field;
    const char* name;
  } rows[] = {{"labelP1", "passwordOne", "New Password"},
              {"labelP2", "password2", "Confirm"},
              {"labelHint", "hintText", "Password Hint"}};
  for (const auto& row : rows) {
    EXPECT_EQ(label(row.label)->text(),
              QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">%1</span></p></body></html>")
                  .arg(QLatin1String(row.name)));
    EXPECT_EQ(label(row.label)->buddy(), field(row.field));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field(row.field));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(row.name));
    EXPECT_GT(field(row.field)->x(), label(row.label)->x()) << "the label comes first";
  }
}

}  // namespace
}  // namespace qel::trestan
