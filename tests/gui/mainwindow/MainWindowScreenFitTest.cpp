// The main window on a screen smaller than its fixed size (1366 x 768 at 125 % and 150 %): it
// takes the screen's room and its pages scroll, the bottom row of page buttons stays in view,
// and Tab scrolls the focused control into view; with room enough nothing changes, and the
// pages fit the window: none is wider than its view, a scrolled page shows its last line whole.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "HangGuard.h"
#include "device/DeviceImpl.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "mainwindow/MainWindowFixture.h"

namespace qel::trestan {
namespace {

using testing_support::settle;
using testing_support::waitUntil;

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

// The window at its own size on the default machine: its pages fit it.
class MainWindowPagesFit : public testing_support::MainWindowTest {
 protected:
  MainWindowPagesFit() : MainWindowTest(sim::Machine::DefaultDescription()) {}

  MainWindow& shown() {
    MainWindow& w = startWindow();
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  // Whether the widget lies wholly inside the scroll area's viewport, where it stands now.
  static bool wholeIn(QScrollArea* area, QWidget* widget) {
    const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(place);
  }
};

// The Help page is as wide as the window: no bar across it, and the page's own bar at its
// right edge in view (the page's layout had margins that left its scroll area narrower than
// the page).
TEST_F(MainWindowPagesFit, EveryPageOfTheWindowFitsItsWidth) {
  shown();
  const std::pair<QPushButton*, const char*> pages[] = {{form().pushButtonHelp_2, "scrollAreaHelp"},
                                                        {form().pushButtonSettings_2, "SettingScroll"},
                                                        {form().pushButtonSysDetails, "scrollAreaSystemDetails"}};
  for (const auto& [button, name] : pages) {
    SCOPED_TRACE(name);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* area = form().stackedWidget->findChild<QScrollArea*>(QLatin1String(name));
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(waitUntil([area] { return area->isVisible(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the page is " << area->widget()->width()
                                                         << " wide in a view of " << area->viewport()->width();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  }
  // The Help page's own scroll bar is in view.
  auto* inner = form().scrollAreaHelpWidget->findChild<QScrollArea*>(QStringLiteral("scrollAreaHelpSupport"));
  ASSERT_NE(inner, nullptr);
  auto* outer = form().stackedWidget->findChild<QScrollArea*>(QStringLiteral("scrollAreaHelp"));
  QTest::mouseClick(form().pushButtonHelp_2, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([inner] { return inner->isVisible(); }));
  EXPECT_TRUE(wholeIn(outer, inner));
}

// Scrolled to its end, the HS855's summary shows its last section's last line whole, above the
// window's bottom row.
TEST_F(MainWindowPagesFit, TheHs855SummaryShowsItsLastLineWholeAtTheEndOfItsScrollRange) {
  shown();
  bool found = false;
  for (const auto& [key, card] : window_->drivePanes())
    if (card->device()->model().contains(QLatin1String("HS855")) && !card->device()->model().contains("SSD")) {
      form().comboBoxDriveSelect->setCurrentIndex(form().comboBoxDriveSelect->findData(key));
      found = true;
    }
  ASSERT_TRUE(found);
  DriveDetailsPane* details = form().scrollAreaDriveDetailsWidget;
  auto* area = details->findChild<QScrollArea*>(QStringLiteral("scrollAreaSummary"));
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(waitUntil([&] { return details->device().data() && details->device()->model().contains("HS855") && area->isVisible(); }));
  // The capacity rows come with the drive's volumes, after the page shows.
  ASSERT_TRUE(waitUntil([area] { return area->verticalScrollBar()->maximum() > 0; })) << "the summary scrolls";
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  // The lowest label shown on the page.
  QLabel* last = nullptr;
  for (QLabel* label : area->widget()->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    if (!last || label->mapTo(area->widget(), QPoint(0, label->height())).y() >
                     last->mapTo(area->widget(), QPoint(0, last->height())).y())
      last = label;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(wholeIn(area, last)) << last->objectName().toStdString() << " \"" << last->text().toStdString()
                                   << "\" at " << last->mapTo(area->viewport(), QPoint(0, 0)).y() << " height "
                                   << last->height() << " in a view of " << area->viewport()->height();
  EXPECT_GE(last->height(), last->hasHeightForWidth() ? last->heightForWidth(last->width()) : last->sizeHint().height())
      << last->objectName().toStdString();
  // Nor does the window's bottom row of page buttons cover it.
  MainWindow& w = *window_;
  const int lastBottom = last->mapTo(&w, QPoint(0, last->height())).y();
  const int rowTop = form().pushButtonDetails->mapTo(&w, QPoint(0, 0)).y();
  EXPECT_LE(lastBottom, rowTop) << last->objectName().toStdString();
  EXPECT_LE(area->mapTo(&w, QPoint(0, area->height())).y(), rowTop) << "the summary's view ends under the bottom row";
}

}  // namespace
}  // namespace qel::trestan
