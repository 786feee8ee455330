#pragma once
// Whether a shown dialog laid out by one vertical layout is the height of the widgets it
// shows: its rows (the shown child widgets, grouped where they overlap vertically) stand one
// layout spacing apart, the first a margin below the top and the last a margin above the
// bottom, so that no hidden row and no spacer of one takes room.
#include <gtest/gtest.h>

#include <QLayout>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <sstream>
#include <vector>

namespace testing_support {

inline testing::AssertionResult fitsTheWidgetsItShows(const QWidget* box) {
  if (!box->isVisible()) return testing::AssertionFailure() << "the box is not shown";
  const QLayout* layout = box->layout();
  if (!layout) return testing::AssertionFailure() << "the box has no layout";
  std::vector<QRect> shown;
  for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->isWindow()) shown.push_back(child->geometry());
  if (shown.empty()) return testing::AssertionFailure() << "the box shows nothing";
  std::sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  // Each row as the span from its top to one past its bottom.
  std::vector<std::pair<int, int>> rows;
  for (const QRect& r : shown) {
    if (!rows.empty() && r.top() < rows.back().second)
      rows.back().second = std::max(rows.back().second, r.bottom() + 1);
    else
      rows.push_back({r.top(), r.bottom() + 1});
  }
  const QMargins margins = layout->contentsMargins();
  std::vector<int> gaps{rows.front().first};
  std::vector<int> wanted{margins.top()};
  for (size_t i = 1; i < rows.size(); ++i) {
    gaps.push_back(rows[i].first - rows[i - 1].second);
    wanted.push_back(layout->spacing());
  }
  gaps.push_back(box->height() - rows.back().second);
  wanted.push_back(margins.bottom());
  if (gaps == wanted) return testing::AssertionSuccess();
  std::ostringstream text;
  text << "gaps from the top down, between " << rows.size() << " shown rows:";
  for (int g : gaps) text << ' ' << g;
  text << "; wanted:";
  for (int w : wanted) text << ' ' << w;
  text << " (box " << box->width() << " x " << box->height() << ")";
  return testing::AssertionFailure() << text.str();
}

}  // namespace testing_support
