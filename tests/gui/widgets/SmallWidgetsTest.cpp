#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "app/ApplicationProperties.h"
#include "support/GuiTest.h"
#include "widgets/ClickableLabel.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PasswordBox.h"
#include "widgets/QELComboBox.h"

namespace qel::trestan {
namespace {

using SmallWidgetsTest = testing_support::GuiTest;

TEST_F(SmallWidgetsTest, PasswordBoxTakesTypingButNoCopyCutOrPaste) {
  PasswordBox box;
  box.setEchoMode(QLineEdit::Password);
  box.show();
  // The event is only valid during the signal: keep its key.
  QList<QKeyCombination> reported;
  QObject::connect(&box, &PasswordBox::keyPressed,
                   [&](QKeyEvent* event) { reported.append(event->keyCombination()); });
  QTest::keyClicks(&box, QStringLiteral("abc1"));
  EXPECT_EQ(box.text(), QStringLiteral("abc1"));
  EXPECT_EQ(reported.size(), 4);

  // Ctrl+C/X/V and the other bindings (Ctrl+Insert, Shift+Delete, Shift+Insert) do nothing and
  // are not reported; the lone modifier press before each is a key like any other.
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  box.selectAll();
  reported.clear();
  const QList<QKeyCombination> shortcuts = {
      Qt::ControlModifier | Qt::Key_C,      Qt::ControlModifier | Qt::Key_X,
      Qt::ControlModifier | Qt::Key_V,      Qt::ControlModifier | Qt::Key_Insert,
      Qt::ShiftModifier | Qt::Key_Delete, Qt::ShiftModifier | Qt::Key_Insert};
  for (QKeyCombination shortcut : shortcuts) QTest::keyClick(&box, shortcut.key(), shortcut.keyboardModifiers());
  EXPECT_EQ(box.text(), QStringLiteral("abc1"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
  for (QKeyCombination key : reported)
    EXPECT_TRUE(key.key() == Qt::Key_Control || key.key() == Qt::Key_Shift) << key.key();
  EXPECT_EQ(reported.size(), shortcuts.size());

  QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&box, &menuRequest);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QMenu*>(w) && w->isVisible());
}

TEST_F(SmallWidgetsTest, ClickableLabelReportsEachPress) {
  ClickableLabel label;
  label.setText(QStringLiteral("Contact us"));
  label.show();
  QSignalSpy clicks(&label, &ClickableLabel::clicked);
  QTest::mouseClick(&label, Qt::LeftButton);
  QTest::mouseClick(&label, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(SmallWidgetsTest, ComboBoxMarksTheChoiceInTheProgramsBlue) {
  QELComboBox combo;
  combo.addItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français")});
  combo.show();
  EXPECT_TRUE(combo.view()->styleSheet().contains(QStringLiteral("selection-background-color: rgb(28,132,183)")));
  QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
  combo.setFocus();
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Deutsch"));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(SmallWidgetsTest, HeaderHandsItsHelpTextToTheHelpButtonsListener) {
  HeaderWithHelp header;
  EXPECT_EQ(header.objectName(), QStringLiteral("qel__trestan__HeaderWithHelp"));
  header.setTitle(QStringLiteral("Drive details"));
  EXPECT_EQ(header.property("title").toString(), QStringLiteral("Drive details"));

  // The product-name placeholder is replaced by the product name.
  qApp->setProperty(AppProperty::PRODUCT_NAME_REPLACE, QStringLiteral("PRODUCT_NAME_HERE"));
  qApp->setProperty(AppProperty::PRODUCT_NAME, QStringLiteral("Steward X"));
  header.setHelpText(QStringLiteral("PRODUCT_NAME_HERE shows PRODUCT_NAME_HERE's drives."));
  qel::trestan::setProductProperties(*qApp);
  EXPECT_EQ(header.helpText(), QStringLiteral("Steward X shows Steward X's drives."));

  header.show();
  QSignalSpy clicked(&header, &HeaderWithHelp::clicked);
  auto* button = header.findChild<QPushButton*>(QStringLiteral("helpButton"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("Steward X shows Steward X's drives."));
  EXPECT_FALSE(button->icon().isNull());

  header.setTranslatedHelpText("first", nullptr);
  EXPECT_EQ(header.helpText(), QStringLiteral("first"));
  header.setTranslatedHelpText("first", " second");
  EXPECT_EQ(header.helpText(), QStringLiteral("first second"));
}

TEST_F(SmallWidgetsTest, HelpButtonShowsItsHoverAndPressedPictures) {
  HeaderWithHelp header;
  header.resize(600, 34);
  header.show();
  auto* button = header.findChild<QPushButton*>(QStringLiteral("helpButton"));
  ASSERT_NE(button, nullptr);
  const QImage idle = button->grab().toImage();
  button->setDown(true);
  const QImage pressed = button->grab().toImage();
  button->setDown(false);
  EXPECT_NE(idle, pressed);
  EXPECT_EQ(button->grab().toImage(), idle);
}

}  // namespace
}  // namespace qel::trestan
