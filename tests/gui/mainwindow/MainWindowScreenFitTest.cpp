// The main window on a screen smaller than its fixed size (1366 x 768 at 150 %): it takes the
// screen's room and its content scrolls, so the keyboard still reaches the bottom page
// buttons and Tab scrolls the focused control into view; with room enough nothing changes.
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "mainwindow/MainWindowFixture.h"

namespace qel::trestan {
namespace {

using testing_support::settle;

class MainWindowScreenFit : public testing_support::MainWindowTest {};

TEST_F(MainWindowScreenFit, WindowWithRoomKeepsItsFixedSizeAndForm) {
  MainWindow& w = startWindow();
  w.fitInto(QSize(1366, 768));
  EXPECT_EQ(w.size(), QSize(1010, 700));
  EXPECT_EQ(form().widgetNewGui->parentWidget(), form().centralWidget);
  EXPECT_EQ(w.findChild<QScrollArea*>(QStringLiteral("windowScrollArea")), nullptr);

}

TEST_F(MainWindowScreenFit, SmallScreenScrollsTheContentAndTabReachesTheBottomButtons) {
  MainWindow& w = startWindow();
  QWidget* content = form().widgetNewGui;
  const QSize room(910, 512);  // 1366 x 768 at 150 %
  w.fitInto(room);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_LE(w.width(), room.width());
  EXPECT_LE(w.height(), room.height());
  auto* area = w.findChild<QScrollArea*>(QStringLiteral("windowScrollArea"));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->widget(), content);
  EXPECT_EQ(content->size(), QSize(1010, 700));
  EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);

  // The bottom row is out of view at first; Tab from the drive selector at the top walks the
  // page to the row's button, and the area scrolls to show it; Space acts on it.
  QPushButton* bottom = form().pushButtonDetails;
  const auto inView = [&] {
    const QRect shown(bottom->mapTo(area->viewport(), QPoint(0, 0)), bottom->size());
    return area->viewport()->rect().contains(shown);
  };
  EXPECT_FALSE(inView());
  form().comboBoxDriveSelect->setFocus(Qt::TabFocusReason);
  std::string walked;
  for (int step = 0; step < 200 && QApplication::focusWidget() != bottom; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    walked += " " + QApplication::focusWidget()->objectName().toStdString();
  }
  ASSERT_EQ(QApplication::focusWidget(), bottom) << walked;
  EXPECT_TRUE(inView());
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
  form().pushButtonHelp_2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form().pushButtonHelp_2, Qt::Key_Space);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::HelpPage);
}

}  // namespace
}  // namespace qel::trestan
