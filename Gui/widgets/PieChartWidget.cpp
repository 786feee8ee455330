/*
 * Draws the values as pie slices in proportion to their sum. setData stores them and requests a
 * repaint, and paintEvent limits the last index to the data present.
 */
#include "widgets/PieChartWidget.h"

#include <QPainter>
#include <algorithm>

namespace qel::trestan {

PieChartWidget::PieChartWidget(QWidget* parent) : QWidget(parent) {}

void PieChartWidget::setData(QList<double> newValues, QList<QColor> newColours, int newLastIndex) {
  values = std::move(newValues);
  colours = std::move(newColours);
  lastIndex = newLastIndex;
  repaint();
  update();
}

void PieChartWidget::paintEvent(QPaintEvent*) {
  // A last index past the values or colours given would read outside them.
  const int last = std::min<qsizetype>({qsizetype(lastIndex), values.size() - 1, colours.size() - 1});
  if (last < 0) return;
  double sum = 0;
  for (int i = 0; i <= last; ++i) sum += values[i];
  // Written as a negation so that a NaN sum is turned away along with zero and negative ones.
  if (!(sum > 0)) return;

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::transparent, 1));
  const double d = std::min(width(), height()) - 10;
  const QRectF box(5, 5, d, d);
  double start = 0;
  for (int i = 0; i <= last; ++i) {
    // Values 1 and 3 give 90 and 270 degrees; drawPie takes sixteenths, so 90 becomes 1440.
    const double angle = values[i] / sum * 360;
    // A skipped slice does not advance start, so the next one closes up to the last one drawn.
    if (angle < 1) continue;
    painter.setBrush(colours[i]);
    painter.drawPie(box, int(start * 16), int(angle * 16));
    start += angle;
  }
}

}  // namespace qel::trestan
