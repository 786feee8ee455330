#pragma once
// A page's receiver of one software query (the tools, or a driver): the core relays the
// query's progress to it, and its answer or its failure, queued on the GUI thread.
#include <QString>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class SoftwareSpecReceiver : public ProgressListener {
  Q_OBJECT

 public:
  explicit SoftwareSpecReceiver(QObject* parent = nullptr) : ProgressListener(parent) {}

 signals:
  void driverQueryResult(qel::trestan::SoftwareSpecifier specifier, bool isResetRequired);
  void vantorQueryResult(qel::trestan::SoftwareSpecifier specifier);
  void fail(qel::trestan::ErrorCondition error, QString msg);
};

}  // namespace qel::trestan
