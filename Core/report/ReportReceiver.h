#pragma once
#include <QObject>
#include <QString>

#include "app/ErrorCondition.h"
#include "report/Report.h"

namespace qel::trestan {

// The report page's receiver of a generated report, on the GUI thread. The core connects
// the report generator's results to its signals.
class ReportReceiver : public QObject {
  Q_OBJECT

 public:
  explicit ReportReceiver(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  void ready(qel::trestan::Report report);
  void fail(qel::trestan::ErrorCondition error, QString msg);
};

}  // namespace qel::trestan
