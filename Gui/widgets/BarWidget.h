#pragma once
#include "widgets/BarChartBase.h"

namespace qel::trestan {

// One horizontal bar of a volume's used space, free space and over-provisioning, in
// whole GiB, 20 pixels high across the widget's width. Nothing is drawn while all three
// are 0.
class BarWidget : public BarChartBase {
  Q_OBJECT
 public:
  explicit BarWidget(QWidget* parent = nullptr) : BarChartBase(parent) {}

  void setValues(int used, int free, int overProvisioning);
  int usedValue() const { return used; }
  int freeValue() const { return free; }
  int overProvisioningValue() const { return overProvisioning; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int barHeight = 20;
  int used = 0;
  int free = 0;
  int overProvisioning = 0;
};

}  // namespace qel::trestan
