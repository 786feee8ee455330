#include "widgets/BarChartBase.h"

#include <QPainter>

namespace qel::trestan {

BarChartBase::BarChartBase(QWidget* parent) : QWidget(parent), usedColour(1, 84, 138), freeColour(56, 181, 229) {}

void BarChartBase::fillBox(QPainter& painter, QColor colour, int x, int y, int w, int h) {
  painter.setPen(QPen(colour));
  painter.setBrush(colour);
  painter.drawRect(QRectF(x, y, w, h));
}

void BarChartBase::drawStackedBar(QPainter& painter, const BarSegments& bar) {
  if (bar.total == 0) return;
  int x = bar.left;
  for (const BarSegment& segment : bar.segments) {
    // 64-bit product: a multi-terabyte drive counted in MiB times a bar width in pixels
    // does not fit into 32 bits.
    const int w = int(qint64(segment.value) * bar.width / bar.total);
    fillBox(painter, segment.colour, x, bar.top, w, bar.height);
    x += w;
  }
}

void BarChartBase::paintLegendSquare(QColor colour) {
  QPainter painter(this);
  fillBox(painter, colour, 10, 10, 10, 10);
}

}  // namespace qel::trestan
