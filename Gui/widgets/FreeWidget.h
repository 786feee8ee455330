#pragma once
#include "widgets/BarChartBase.h"

namespace qel::trestan {

// Legend square of the capacity charts.
class FreeWidget : public BarChartBase {
 public:
  using BarChartBase::BarChartBase;

 protected:
  void paintEvent(QPaintEvent*) override { paintLegendSquare(freeColour); }
};

}  // namespace qel::trestan
