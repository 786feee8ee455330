// The main window on a screen smaller than its fixed size (1366 x 768 at 125 % and 150 %): it
// takes the screen's room and its pages scroll, the bottom row of page buttons stays in view,
// and Tab scrolls the focused control into view; with room enough nothing changes.
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "HangGuard.h"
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

TEST_F(MainWindowScreenFit, SmallScreenScrollsThePagesAndKeepsTheBottomButtonsInView) {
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
  EXPECT_EQ(content->width(), 1010);
  EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);

  // The bottom row of page buttons stays in the window below the scrolling pages, wherever
  // they are scrolled to.
  const auto inWindow = [&](QWidget* control) {
    return w.rect().contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size()));
  };
  QPushButton* first = form().pushButtonDetails;
  QPushButton* last = form().pushButtonHelp_2;
  // The pages take the height the row leaves, with no band between them or below the row.
  auto* row = w.findChild<QScrollArea*>(QStringLiteral("windowBottomRow"));
  ASSERT_NE(row, nullptr);
  const auto bottomOf = [&](QWidget* part) { return part->mapTo(&w, QPoint(0, part->height())).y(); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return bottomOf(row) == w.height(); }, testing_support::hangGuardMs()))
      << bottomOf(row);
  EXPECT_EQ(bottomOf(area), row->mapTo(&w, QPoint(0, 0)).y());
  EXPECT_TRUE(inWindow(first));
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  EXPECT_TRUE(inWindow(first));
  area->verticalScrollBar()->setValue(0);

  // Tab from the drive selector at the top walks the page to the row (its checked button);
  // the arrow keys go along it, and its last button, cut off at the right at first, scrolls
  // into view when it takes the focus; Space acts on it.
  EXPECT_FALSE(inWindow(last));
  form().comboBoxDriveSelect->setFocus(Qt::TabFocusReason);
  std::string walked;
  for (int step = 0; step < 200 && QApplication::focusWidget() != first; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    walked += " " + QApplication::focusWidget()->objectName().toStdString();
  }
  ASSERT_EQ(QApplication::focusWidget(), first) << walked;
  EXPECT_TRUE(inWindow(first));
  for (int step = 0; step < 4 && QApplication::focusWidget() != last; ++step)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), last);
  EXPECT_TRUE(inWindow(last));
  EXPECT_GT(area->horizontalScrollBar()->value(), 0);
  QTest::keyClick(last, Qt::Key_Space);
  EXPECT_EQ(form().stackedWidget->currentIndex(), MainWindow::HelpPage);
}

// At 125 % the screen (1093 x 614) is only short of height: the window keeps its width, the
// pages scroll and every page button, the bottom row's too, is in the window.
TEST_F(MainWindowScreenFit, ScreenShortOfHeightOnlyShowsEveryPageButton) {
  MainWindow& w = startWindow();
  w.fitInto(QSize(1093, 614));
  w.show();
  EXPECT_LE(w.height(), 614);
  auto* area = w.findChild<QScrollArea*>(QStringLiteral("windowScrollArea"));
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return area->height() > 300; }, testing_support::hangGuardMs())) << "laid out";
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "nothing to scroll across";
  for (QPushButton* button : {form().pushButtonDetails, form().pushButtonHelp_2}) {
    const QRect shown(button->mapTo(&w, QPoint(0, 0)), button->size());
    EXPECT_TRUE(w.rect().contains(shown)) << button->objectName().toStdString();
  }
}

}  // namespace
}  // namespace qel::trestan
