/*
 * Tests the positions a wrapping layout gives its widgets, using boxes of fixed size so that each
 * coordinate can be worked out by hand. The fixture fills a layout on a container that is never
 * shown; a test then sets the geometry itself and reads back where the boxes went.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "support/GuiTest.h"
#include "widgets/FlowLayout.h"

namespace qel::trestan {
namespace {

// A widget whose size hint is exactly what the test says.
class Box : public QWidget {
 public:
  Box(int w, int h) : hint(w, h) {}
  QSize sizeHint() const override { return hint; }
  QSize minimumSizeHint() const override { return hint; }
  QSize hint;
};

class FlowLayoutTest : public testing_support::GuiTest {
 protected:
  // Lays the boxes out in a rectangle of the given width; margin 2, spacings 1.
  FlowLayout& layOut(std::initializer_list<QSize> sizes) {
    // Only adds the boxes; positions are set once the caller calls setGeometry on the returned
    // layout.
    for (QSize s : sizes) {
      boxes.push_back(new Box(s.width(), s.height()));
      layout->addWidget(boxes.back());
    }
    return *layout;
  }
  QRect at(int i) const { return boxes[i]->geometry(); }

  QWidget container;
  // The container must be declared first, as its address is used here. It owns the layout and the
  // boxes added to it, so the vector's raw pointers are never deleted by the fixture.
  FlowLayout* layout = new FlowLayout(&container, 2, 1, 1);
  std::vector<Box*> boxes;
};

TEST_F(FlowLayoutTest, AWidgetThatEndsExactlyOnTheRightEdgeStaysOnTheRow) {
  // Usable area: x 2 .. 101 (100 pixels). 50 + 1 + 49 = 100 fits; one pixel more wraps.
  layOut({{50, 10}, {49, 10}, {1, 10}}).setGeometry(QRect(0, 0, 104, 40));
  EXPECT_EQ(at(0), QRect(2, 2, 50, 10));
  EXPECT_EQ(at(1), QRect(53, 2, 49, 10));
  EXPECT_EQ(at(2), QRect(2, 13, 1, 10));
  EXPECT_EQ(layout->heightForWidth(104), 2 + 10 + 1 + 10 + 2);
  // At 106 the usable width is 102, exactly 50 + 1 + 49 + 1 + 1, so all three share one row.
  EXPECT_EQ(layout->heightForWidth(106), 2 + 10 + 2);
}

TEST_F(FlowLayoutTest, HiddenWidgetsTakeNoRoomAndWideOnesOverflowTheirOwnRow) {
  layOut({{30, 10}, {30, 10}, {30, 12}, {300, 8}, {10, 10}});
  boxes[1]->hide();
  layout->setGeometry(QRect(0, 0, 104, 100));
  EXPECT_EQ(at(0), QRect(2, 2, 30, 10));
  // x is 2 + 30 + 1: the hidden box adds neither width nor spacing. This box's height of 12 sets
  // the row height, so the next row starts at 2 + 12 + 1 = 15.
  EXPECT_EQ(at(2), QRect(33, 2, 30, 12));
  EXPECT_EQ(at(3), QRect(2, 15, 300, 8));  // first of its row: never wraps
  EXPECT_EQ(at(4), QRect(2, 24, 10, 10));
}

TEST_F(FlowLayoutTest, HeightForWidthMovesNothingAndAnEmptyLayoutIsItsMargins) {
  FlowLayout empty(3, 1, 1);
  EXPECT_EQ(empty.heightForWidth(50), 6);
  // 5 rather than 6 is what a default QSize of -1 by -1 gives once the margins of 3 + 3 are added.
  EXPECT_EQ(empty.minimumSize(), QSize(5, 5));

  layOut({{60, 10}, {60, 10}}).setGeometry(QRect(0, 0, 200, 40));
  const QRect before = at(1);
  EXPECT_EQ(layout->heightForWidth(80), 2 + 10 + 1 + 10 + 2);
  EXPECT_EQ(at(1), before);
}

TEST_F(FlowLayoutTest, ZeroHighWidgetsNeverWrap) {
  // A row whose height is still 0 is treated as not begun, so the boxes run on past the width of
  // 80.
  layOut({{60, 0}, {60, 0}, {60, 0}}).setGeometry(QRect(0, 0, 80, 40));
  EXPECT_EQ(at(2).y(), 2);
  EXPECT_EQ(at(2).x(), 2 + 61 + 61);
}

TEST_F(FlowLayoutTest, TakeAtOutsideTheListChangesNothing) {
  layOut({{10, 10}, {10, 10}});
  EXPECT_EQ(layout->takeAt(-1), nullptr);
  EXPECT_EQ(layout->takeAt(2), nullptr);
  EXPECT_EQ(layout->itemAt(2), nullptr);
  EXPECT_EQ(layout->count(), 2);
  // takeAt hands the item to the caller, who must delete it; the box itself stays with the
  // container. Later items move down one index.
  delete layout->takeAt(0);
  EXPECT_EQ(layout->count(), 1);
  EXPECT_EQ(layout->itemAt(0)->widget(), boxes[1]);
}

TEST_F(FlowLayoutTest, NegativeSpacingFollowsTheStyle) {
  FlowLayout orphan(0, -1, -1);
  EXPECT_EQ(orphan.horizontalSpacing(), -1);  // no parent: each widget's style decides
  QWidget owner;
  // Declared after its parent, so it is destroyed first; in the reverse order the parent would
  // delete an object on the stack.
  FlowLayout styled(&owner, 0, -1, -1);
  EXPECT_EQ(styled.horizontalSpacing(), owner.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
  EXPECT_EQ(styled.verticalSpacing(), owner.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
}

}  // namespace
}  // namespace qel::trestan
