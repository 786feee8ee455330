#pragma once
// A pie of weighted slices.
#include <QColor>
#include <QList>
#include <QWidget>

namespace qel::trestan {

class PieChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PieChartWidget(QWidget* parent = nullptr);

  // Slices 0 .. lastIndex are drawn, each in its colour; -1 draws nothing.
  void setData(QList<double> values, QList<QColor> colours, int lastIndex);

  int lastIndex = -1;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QList<double> values;
  QList<QColor> colours;
};

}  // namespace qel::trestan
