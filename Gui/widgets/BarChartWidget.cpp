/*
 * Paints a horizontal gauge from 0 to 100 for a temperature or for the life left. The two setters
 * choose the colours, danger zone and unit, then pass the number to setValue, which requests a
 * repaint. paintEvent works out scaleWidth first, because the segments and the scale both convert
 * units to pixels with it.
 */
#include "widgets/BarChartWidget.h"

#include <QPainter>
#include <algorithm>

#include "widgets/GuiConstants.h"

namespace qel::trestan {

BarChartWidget::BarChartWidget(QWidget* parent)
    : QWidget(parent), barColour(goodColour()), backgroundColour(bandColour()) {}

void BarChartWidget::setTemperature(int value, int warning, int critical) {
  // Critical is tested first and both limits are inclusive: with 60 and 70, a value of 59 is good,
  // 60 middle and 70 danger.
  barColour = value >= critical ? dangerColour() : value < warning ? goodColour() : middleColour();
  zoneStart = critical;
  zoneEnd = 100;
  unitText = tr("°C");
  isTemperature = true;
  setValue(value);
}

void BarChartWidget::setLifeLeft(int percent) {
  // 10 is still danger, 11 to 20 middle, 21 and up good; the first limit matches the hatched
  // zone's end.
  barColour = percent <= 10 ? dangerColour() : percent <= 20 ? middleColour() : goodColour();
  zoneStart = 0;
  zoneEnd = 10;
  unitText = percentText;
  isTemperature = false;
  setValue(percent);
}

void BarChartWidget::setValue(int value) {
  backgroundColour = bandColour();
  // The raw number is kept beside the clamped one because a negative value means no reading, which
  // clamping would turn into 0.
  rawValue = value;
  shownValue = std::clamp(value, 0, 100);
  hasValue = true;
  update();
}

void BarChartWidget::paintEvent(QPaintEvent*) {
  if (!hasValue || width() < 80 || height() <= 24) return;
  QPainter painter(this);
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  if (rawValue < 0) {
    painter.setPen(scaleColour());
    painter.drawText(rect(), Qt::AlignCenter, tr("Value not available"));
    return;
  }
  // Leaves 15 pixels on each side, matching the origin's x in drawBands: a width of 230 gives a
  // scale of 200, or 2 pixels per unit.
  scaleWidth = width() - 30;
  if (isTemperature)
    drawTemperature(painter);
  else
    drawLifeLeft(painter);
}

void BarChartWidget::drawTemperature(QPainter& painter) { drawBands(painter, zoneStart, zoneEnd, 0, zoneStart); }

void BarChartWidget::drawLifeLeft(QPainter& painter) { drawBands(painter, zoneStart, zoneEnd, zoneEnd, 100); }

// Later segments cover earlier ones, so the value bar comes last and lies over the band and the
// hatching.
void BarChartWidget::drawBands(QPainter& painter, int dangerFrom, int dangerTo, int bandFrom, int bandTo) {
  const QPointF origin(15, 0);
  drawSegment(painter, dangerFrom, dangerTo, origin, QBrush(dangerColour(), Qt::BDiagPattern));
  drawSegment(painter, bandFrom, bandTo, origin, QBrush(backgroundColour));
  drawSegment(painter, 0, shownValue, origin, QBrush(barColour));
  drawScale(painter, QPointF(15, 12));
}

void BarChartWidget::drawSegment(QPainter& painter, int from, int to, QPointF origin, const QBrush& brush) {
  // Skips empty ranges, such as a value of 0 or a danger zone starting at 100.
  if (from >= to) return;
  painter.setBrush(brush);
  painter.setPen(QPen(Qt::transparent, 0));
  const double s = scaleWidth / 100.0;
  painter.drawRect(QRectF(origin.x() + from * s, 0, (to - from) * s, 10));
}

void BarChartWidget::drawScale(QPainter& painter, QPointF origin) {
  painter.setPen(scaleColour());
  const double s = scaleWidth / 100.0;
  for (int d = 0; d <= 100; d += 10) {
    const double x = origin.x() + d * s;
    const bool labelled = d == 0 || d == 50 || d == 100;
    painter.drawLine(QPointF(x, origin.y()), QPointF(x, origin.y() + (labelled ? 4 : 2)));
    if (labelled) drawLabel(painter, QRectF(x - 25, origin.y() + 4, 50, 22), QString::number(d) + unitText);
  }
}

void BarChartWidget::drawLabel(QPainter& painter, QRectF box, const QString& label) {
  // A wide font or a long unit would let the end labels run past the widget's edge, where
  // they are cut: such a label moves inwards just far enough to be whole.
  const qreal half = painter.fontMetrics().horizontalAdvance(label) / 2.0;
  // With a width of 230, the last tick is at 215; a label 40 wide would end at 235 and so moves 5
  // to the left.
  const qreal centre = box.center().x();
  if (centre + half > width()) box.translate(width() - (centre + half), 0);
  if (centre - half < 0) box.translate(half - centre, 0);
  painter.drawText(box, Qt::AlignCenter, label);
}

}  // namespace qel::trestan
