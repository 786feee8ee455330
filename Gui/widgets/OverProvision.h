#pragma once
#include "widgets/BarChartBase.h"

namespace qel::trestan {

// Legend square of the capacity charts.
class OverProvision : public BarChartBase {
 public:
  using BarChartBase::BarChartBase;

 protected:
  void paintEvent(QPaintEvent*) override { paintLegendSquare(overProvisionColour()); }
};

}  // namespace qel::trestan
