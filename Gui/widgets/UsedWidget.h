#pragma once
#include "widgets/BarChartBase.h"

namespace qel::trestan {

// Legend square of the capacity charts.
class UsedWidget : public BarChartBase {
 public:
  using BarChartBase::BarChartBase;

 protected:
  void paintEvent(QPaintEvent*) override { paintLegendSquare(usedColour); }
};

}  // namespace qel::trestan
