#pragma once
#include <QColor>

namespace qel::trestan {

// One segment of a stacked bar; the value is in a unit shared by the whole bar.
struct BarSegment {
  QColor colour;
  int value = 0;
};

}  // namespace qel::trestan
