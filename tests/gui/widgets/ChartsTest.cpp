/*
 * Draws bar charts, gauges and pies into in-memory images and checks single pixels, so geometry
 * and colours are tested without a window. Stacked bars go through a painter straight onto a white
 * image, while the widgets are rendered by a helper onto a transparent one, where alpha 0 means
 * that nothing was painted. The probe coordinates follow from the sizes set in each test, so a
 * changed size needs new coordinates.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "support/GuiTest.h"
#include "widgets/BarChartBase.h"
#include "widgets/BarChartWidget.h"
#include "widgets/PieChartWidget.h"

namespace qel::trestan {
namespace {

using ChartsTest = testing_support::GuiTest;

// What a widget paints, on a transparent image of its size.
QImage painted(QWidget& widget) {
  // A new QImage holds undefined pixels, so the fill must come before the render. The flags leave
  // out DrawWindowBackground; with it the widget's background could cover the image and no widget
  // would count as blank.
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

int pixelsOf(const QImage& image, int y, QColor colour) {
  int n = 0;
  // Adds 0 or 1 per pixel. Only exact matches count, so a blended edge pixel belongs to no colour,
  // which is one reason for tolerances in the callers.
  for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

bool isBlank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return false;
  return true;
}

TEST_F(ChartsTest, AStackedBarOfAFourTerabyteDriveKeepsItsProportions) {
  // 4 TB counted in MiB, three quarters used, on a 963-pixel bar: the product of value and
  // width passes 2^31.
  const int total = int(4000787030016LL / 1048576);
  // Here total is 3815447 and used is 2861583; used * 963 is 2755704429, above the int limit of
  // 2147483647.
  const int used = total / 4 * 3;
  BarChartBase base;
  BarSegments bar(10, 5, 963, 10);
  bar.add({base.usedColour, used});
  bar.add({base.freeColour, total - used});

  QImage image(1000, 20, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  BarChartBase::drawStackedBar(painter, bar);
  painter.end();

  const int usedPixels = pixelsOf(image, 10, base.usedColour);
  const int freePixels = pixelsOf(image, 10, base.freeColour);
  // 963 * 3 / 4 gives 722 and 963 / 4 gives 240, which add up to 962, so rounding alone already
  // costs a pixel.
  EXPECT_NEAR(usedPixels, 963 * 3 / 4, 2);
  EXPECT_NEAR(freePixels, 963 / 4, 2);
  EXPECT_NEAR(usedPixels + freePixels, 963, 2);
  EXPECT_EQ(image.pixelColor(10, 10), base.usedColour);
}

TEST_F(ChartsTest, EqualSegmentsTruncateAndEndShortOfTheWidth) {
  BarSegments bar(0, 0, 100, 10);
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (QColor c : colours) bar.add({c, 1});
  EXPECT_EQ(bar.total, 3);
  QImage image(110, 12, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  BarChartBase::drawStackedBar(painter, bar);
  painter.end();
  // The first boundary falls at 100 / 3 = 33.3, so the probes take 32 and 34 and leave x = 33
  // open. Pixel 99 is the last inside the width and 100 the first outside.
  EXPECT_EQ(image.pixelColor(32, 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(34, 5), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(99, 5), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(100, 5), QColor(Qt::white));
}

TEST_F(ChartsTest, GaugeColourFollowsTheLevels) {
  struct Case {
    std::function<void(BarChartWidget&)> set;
    QColor bar;
  };
  // The cases sit on both sides of each limit. A temperature equal to a limit already takes the
  // worse colour, while remaining life runs the other way: up to 10 is danger, 11 to 20 is middle,
  // and 21 is good.
  const Case cases[] = {
      {[](BarChartWidget& g) { g.setTemperature(70, 50, 70); }, BarChartWidget::dangerColour()},
      {[](BarChartWidget& g) { g.setTemperature(50, 50, 70); }, BarChartWidget::middleColour()},
      {[](BarChartWidget& g) { g.setTemperature(49, 50, 70); }, BarChartWidget::goodColour()},
      {[](BarChartWidget& g) { g.setLifeLeft(10); }, BarChartWidget::dangerColour()},
      {[](BarChartWidget& g) { g.setLifeLeft(11); }, BarChartWidget::middleColour()},
      {[](BarChartWidget& g) { g.setLifeLeft(20); }, BarChartWidget::middleColour()},
      {[](BarChartWidget& g) { g.setLifeLeft(21); }, BarChartWidget::goodColour()},
  };
  for (const Case& c : cases) {
    BarChartWidget gauge;
    gauge.resize(230, 40);  // scale of 200 pixels from x = 15
    c.set(gauge);
    const QImage image = painted(gauge);
    // The lowest value used is 10, which fills 20 of the 200 pixels from x = 15, so x = 17 lies
    // inside the value bar in each case.
    EXPECT_EQ(image.pixelColor(17, 5), c.bar);
  }
}

TEST_F(ChartsTest, GaugeBandsAndOutOfRangeValues) {
  BarChartWidget gauge;
  gauge.resize(230, 40);
  // 60 % of 200 pixels ends the value bar near x = 135, between the two probes at 133 and 139. The
  // same gauge is used to the end of the test, so each setter must replace the value and limits
  // set before.
  gauge.setLifeLeft(60);
  QImage image = painted(gauge);
  EXPECT_EQ(image.pixelColor(15 + 118, 5), BarChartWidget::goodColour());  // 59 %
  EXPECT_EQ(image.pixelColor(15 + 124, 5), BarChartWidget::bandColour());  // 62 %

  gauge.setTemperature(120, 50, 110);  // past the scale: full bar, value kept
  EXPECT_EQ(gauge.shownValue, 100);
  EXPECT_EQ(gauge.rawValue, 120);
  image = painted(gauge);
  EXPECT_EQ(image.pixelColor(15 + 198, 5), BarChartWidget::dangerColour());

  gauge.setTemperature(40, 50, 130);  // critical above 100: no danger band, grey to the end
  image = painted(gauge);
  EXPECT_EQ(image.pixelColor(15 + 198, 5), BarChartWidget::bandColour());
  EXPECT_EQ(pixelsOf(image, 5, BarChartWidget::dangerColour()), 0);

  // A negative temperature counts as unavailable: no value bar, yet something is painted, unlike a
  // gauge that was never given a value.
  gauge.setTemperature(-1, 50, 70);
  image = painted(gauge);
  EXPECT_EQ(pixelsOf(image, 5, BarChartWidget::goodColour()), 0);
  EXPECT_FALSE(isBlank(image));  // "Value not available"
}

TEST_F(ChartsTest, GaugeEndLabelsStayWhole) {
  // "100°C" centred on the last tick would run past the right edge: it moves inwards.
  BarChartWidget gauge;
  gauge.resize(220, 40);
  gauge.setTemperature(40, 70, 80);
  const QImage image = painted(gauge);
  // Returns the strongest alpha in a column from y = 16 down, which keeps the bar, probed at y =
  // 5, out of the result.
  auto inkInColumn = [&](int x) {
    int ink = 0;
    for (int y = 16; y < image.height(); ++y) ink = std::max(ink, qAlpha(image.pixel(x, y)));
    return ink;
  };
  // Alpha below 96 passes as the faint edge of a smoothed glyph; a label cut off at the border
  // would leave stronger ink here.
  EXPECT_LT(inkInColumn(image.width() - 1), 96);
  EXPECT_LT(inkInColumn(0), 96);
  int lastInk = 0;
  for (int x = 0; x < image.width(); ++x)
    if (inkInColumn(x) >= 96) lastInk = x;
  EXPECT_GE(lastInk, image.width() - 6);  // still at the end of the scale
}

TEST_F(ChartsTest, GaugeTooSmallOrWithoutValueStaysBlank) {
  BarChartWidget gauge;
  gauge.resize(230, 40);
  EXPECT_TRUE(isBlank(painted(gauge)));
  gauge.setLifeLeft(50);
  // Each limit is crossed alone, first the width at 79 and then the height at 24; 80 by 25 is the
  // smallest size that paints.
  gauge.resize(79, 40);
  EXPECT_TRUE(isBlank(painted(gauge)));
  gauge.resize(230, 24);
  EXPECT_TRUE(isBlank(painted(gauge)));
  gauge.resize(80, 25);
  EXPECT_FALSE(isBlank(painted(gauge)));
}

TEST_F(ChartsTest, PieSlicesRunCounterClockwiseFromThreeOClock) {
  PieChartWidget pie;
  pie.resize(110, 110);  // box (5, 5, 100, 100), centre (55, 55)
  EXPECT_TRUE(isBlank(painted(pie)));

  // The last argument is the index of the last slice, not a count. Red gets 3 / 4 of the circle, 0
  // to 270 degrees, and blue the rest.
  pie.setData({3, 1}, {Qt::red, Qt::blue}, 1);
  QImage image = painted(pie);
  EXPECT_EQ(image.pixelColor(55, 20), QColor(Qt::red));   // twelve o'clock: 90 degrees
  EXPECT_EQ(image.pixelColor(20, 55), QColor(Qt::red));   // nine o'clock: 180 degrees
  EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::blue));  // 315 degrees

  // Shares are taken from the slices up to the last index only, so red is 3 of 3 and also covers
  // the point that was blue.
  pie.setData({3, 1}, {Qt::red, Qt::blue}, 0);  // one slice: the full circle
  image = painted(pie);
  EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::red));

  // Each slice would span 360 / 400 = 0.9 degrees and is left out, so the whole pie stays blank.
  pie.setData(QList<double>(400, 1.0), QList<QColor>(400, Qt::red), 399);  // every slice under 1 degree
  EXPECT_TRUE(isBlank(painted(pie)));

  pie.setData({0, 0}, {Qt::red, Qt::blue}, 1);  // nothing to share out
  EXPECT_TRUE(isBlank(painted(pie)));
  pie.setData({1}, {Qt::red}, 5);  // a last index past the data draws what there is
  EXPECT_EQ(painted(pie).pixelColor(80, 80), QColor(Qt::red));
}

}  // namespace
}  // namespace qel::trestan
