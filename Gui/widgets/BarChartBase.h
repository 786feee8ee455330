#pragma once
// The capacity charts' common palette and painters: used and free space, and bars of
// stacked segments.
#include <QColor>
#include <QWidget>

#include "widgets/BarSegments.h"

class QPainter;

namespace qel::trestan {

class BarChartBase : public QWidget {
  Q_OBJECT
 public:
  explicit BarChartBase(QWidget* parent = nullptr);

  static QColor overProvisionColour() { return QColor(170, 177, 183); }

  // A rectangle filled and outlined in one colour.
  static void fillBox(QPainter& painter, QColor colour, int x, int y, int w, int h);
  // The segments left to right, each as wide as its share of the total; draw only a bar
  // whose total is not 0.
  static void drawStackedBar(QPainter& painter, const BarSegments& bar);

  QColor usedColour;
  QColor freeColour;

 protected:
  // The 10 x 10 legend square at (10, 10).
  void paintLegendSquare(QColor colour);
};

}  // namespace qel::trestan
