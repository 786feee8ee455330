#pragma once
// A gauge on a 0 to 100 scale with a hatched danger zone: the drive temperature or the
// life left.
#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

class QPainter;

namespace qel::trestan {

class BarChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BarChartWidget(QWidget* parent = nullptr);

  // Red from the critical value on, green below the warning value, amber between; the
  // danger zone runs from the critical value to 100.
  void setTemperature(int value, int warning, int critical);
  // Red up to 10 %, amber up to 20 %, green above; the danger zone is 0 to 10.
  void setLifeLeft(int percent);

  // The colours of the gauge.
  static QColor dangerColour() { return QColor(255, 0, 0); }
  static QColor goodColour() { return QColor(107, 192, 71); }
  static QColor middleColour() { return QColor(246, 179, 49); }
  static QColor bandColour() { return QColor(188, 192, 195); }
  static QColor scaleColour() { return QColor(93, 102, 109); }

  bool isTemperature = false;
  QColor barColour;
  bool hasValue = false;
  int scaleWidth = 0;
  int zoneStart = 0;
  int zoneEnd = 0;
  int rawValue = 0;
  int shownValue = 0;
  QString unitText;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void setValue(int value);
  void drawTemperature(QPainter& painter);
  void drawLifeLeft(QPainter& painter);
  void drawBands(QPainter& painter, int dangerFrom, int dangerTo, int bandFrom, int bandTo);
  void drawSegment(QPainter& painter, int from, int to, QPointF origin, const QBrush& brush);
  void drawScale(QPainter& painter, QPointF origin);
  void drawLabel(QPainter& painter, QRectF box, const QString& label);

  QColor backgroundColour;
};

}  // namespace qel::trestan
