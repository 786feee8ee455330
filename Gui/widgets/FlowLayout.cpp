/*
 * Arranges items in rows that wrap at the right edge. doLayout holds the whole row algorithm and
 * serves both purposes: setGeometry runs it to place the items, heightForWidth runs it only to
 * measure. Both therefore wrap at the same points. Spacing comes from the constructor, else from
 * the parent, else from the widget's style.
 */
#include "widgets/FlowLayout.h"

#include <QWidget>
#include <algorithm>

namespace qel::trestan {

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), hSpace(hSpacing), vSpace(vSpacing) {
  setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : hSpace(hSpacing), vSpace(vSpacing) {
  setContentsMargins(margin, margin, margin, margin);
}

// The layout owns its items: takeAt unlinks each one before it is deleted, and returns null once
// the list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { itemList.append(item); }

Qt::Orientations FlowLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

QSize FlowLayout::minimumSize() const {
  QSize size;
  // Big enough for the largest single item, not for a row of them, since items can wrap down to
  // one per row.
  for (const QLayoutItem* item : itemList) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  doLayout(rect, false);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < itemList.size() ? itemList.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < itemList.size() ? itemList.takeAt(index) : nullptr;
}

int FlowLayout::count() const { return int(itemList.size()); }

bool FlowLayout::hasHeightForWidth() const { return true; }

// The zero height does no harm: doLayout reads only the position and width of the rectangle.
int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

QSize FlowLayout::sizeHint() const { return minimumSize(); }

int FlowLayout::horizontalSpacing() const {
  return hSpace >= 0 ? hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const {
  return vSpace >= 0 ? vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

// A top-level layout asks its parent widget's style, a nested one takes its parent layout's
// spacing. Without a parent the result is -1, which doLayout replaces for each widget.
int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const {
  QObject* owner = parent();
  if (!owner) return -1;
  if (owner->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(owner);
    return widget->style()->pixelMetric(pm, nullptr, widget);
  }
  return static_cast<QLayout*>(owner)->spacing();
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const {
  const QMargins margins = contentsMargins();
  const int left = rect.x() + margins.left();
  // QRect::right() is the last column inside: x 0 and width 100 give 99. With no margins, two 50
  // pixel items fit without spacing (50 + 50 - 1 = 99), but with a spacing of 10 the second wraps
  // (60 + 50 - 1 = 109).
  const int right = rect.right() - margins.right();
  int x = left;
  int y = rect.y() + margins.top();
  int lineHeight = 0;

  for (QLayoutItem* item : itemList) {
    QWidget* widget = item->widget();
    // Only widgets are put into a flow layout; an item without one takes no room.
    if (!widget || widget->isHidden()) continue;
    int spaceX = horizontalSpacing();
    if (spaceX == -1)
      spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    int spaceY = verticalSpacing();
    if (spaceY == -1)
      spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

    const QSize hint = item->sizeHint();
    // The item's last pixel column is x + w - 1: one that ends exactly on the right edge fits.
    if (x + hint.width() - 1 > right && lineHeight > 0) {
      // Reached only when the row already has some height, so an item wider than the whole layout
      // stays on its row instead of leaving an empty one above it.
      y += lineHeight + spaceY;
      x = left;
      lineHeight = 0;
    }
    if (!testOnly) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + spaceX;
    lineHeight = std::max(lineHeight, hint.height());
  }
  // Taking off rect.y() turns the bottom position into a height; the top margin is already in y.
  return y + lineHeight - rect.y() + margins.bottom();
}

}  // namespace qel::trestan
