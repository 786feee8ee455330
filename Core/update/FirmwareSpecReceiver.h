#pragma once
// A page's receiver of one newest-firmware query: the core relays the query's progress to
// it, and its answer (vantorQueryResult) or its failure (fail), queued on the GUI thread.
#include <QString>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

class FirmwareSpecReceiver : public ProgressListener {
  Q_OBJECT

 public:
  explicit FirmwareSpecReceiver(QObject* parent = nullptr) : ProgressListener(parent) {}

 signals:
  void vantorQueryResult(qel::trestan::FirmwareSpecifier specifier);
  void fail(qel::trestan::ErrorCondition error, QString msg);
};

}  // namespace qel::trestan
