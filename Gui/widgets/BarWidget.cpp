/*
 * Keeps three GiB figures and asks for a repaint; paintEvent rebuilds the stacked bar from them at
 * each paint, so a new widget width needs no extra handling.
 */
#include "widgets/BarWidget.h"

#include <QPainter>

namespace qel::trestan {

void BarWidget::setValues(int usedGiB, int freeGiB, int overProvisioningGiB) {
  used = usedGiB;
  free = freeGiB;
  overProvisioning = overProvisioningGiB;
  update();
}

void BarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  BarSegments bar(0, 0, width(), barHeight);
  bar.add({usedColour, used});
  bar.add({freeColour, free});
  bar.add({overProvisionColour(), overProvisioning});
  if (bar.total != 0) drawStackedBar(painter, bar);
}

}  // namespace qel::trestan
