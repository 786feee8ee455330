#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QtTest/QTest>

#include "support/GuiTest.h"
#include "widgets/GuiConstants.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {
namespace {

using MessageBoxTest = testing_support::GuiTest;

QString widthRule(int width) { return QStringLiteral("width: %1px;").arg(width); }

// Clicks the button with the given text of the modal box once it is shown.
void clickWhenShown(const QString& text, QString* seenTitle) {
  QTimer::singleShot(0, [text, seenTitle] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *seenTitle = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == text) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    box->reject();
  });
}

TEST_F(MessageBoxTest, ShortcutsReturnTheButtonTheUserClicked) {
  QString title;
  clickWhenShown(QStringLiteral("No"), &title);
  EXPECT_EQ(QELMessageBox::question(nullptr, QStringLiteral("Erase"), QStringLiteral("Sure?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
            QMessageBox::No);
  EXPECT_EQ(title, QStringLiteral("Erase"));

  clickWhenShown(QStringLiteral("OK"), &title);
  EXPECT_EQ(QELMessageBox::warning(nullptr, QStringLiteral("Careful"), QStringLiteral("Text")), QMessageBox::Ok);

  clickWhenShown(QStringLiteral("Cancel"), &title);
  EXPECT_EQ(QELMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Error: x"),
                                    QMessageBox::Ok | QMessageBox::Cancel),
            QMessageBox::Cancel);
}

TEST_F(MessageBoxTest, ButtonsGetTheProgramsWordsStyleAndOneWidth) {
  QELMessageBox shortWords(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                           QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(shortWords.styleSheet(), messageBoxStyle);
  for (QAbstractButton* b : shortWords.buttons()) {
    EXPECT_TRUE(b->styleSheet().contains(widthRule(72))) << b->styleSheet().toStdString();
    EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("background: rgb(26, 188, 239)")));
    EXPECT_TRUE(b->icon().isNull());
    EXPECT_EQ(b->font().pixelSize(), 12);
  }
  EXPECT_EQ(shortWords.button(QMessageBox::Yes)->text(), QStringLiteral("Yes"));

  const QString longWord = QStringLiteral("Remove the password from this drive now");
  QELMessageBox ownWords(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok, longWord, QStringLiteral("Keep"),
                         QStringLiteral("unused"), QStringLiteral("Fine"));
  QFont font = ownWords.button(QMessageBox::Yes)->font();
  const int expected = QFontMetrics(font).boundingRect(longWord).width() + 8;
  ASSERT_GT(expected, 72);
  EXPECT_EQ(ownWords.button(QMessageBox::Yes)->text(), longWord);
  EXPECT_EQ(ownWords.button(QMessageBox::No)->text(), QStringLiteral("Keep"));
  EXPECT_EQ(ownWords.button(QMessageBox::Ok)->text(), QStringLiteral("Fine"));
  EXPECT_EQ(ownWords.button(QMessageBox::Cancel), nullptr);
  ownWords.show();
  for (QAbstractButton* b : ownWords.buttons()) {
    EXPECT_TRUE(b->styleSheet().contains(widthRule(expected))) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace qel::trestan
