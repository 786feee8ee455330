#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Asks the drive for its TCGSecInfo_ state.
class WorkItemQueryTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemQueryTCGPassword(TcgDrive drive) : WorkItemTCGPasswordHelper(std::move(drive)) {}

 signals:
  void queryComplete(ushort TCGSecurityData, qel::trestan::TcgDrive drive);

 protected:
  void doWork() override;

 private:

};

}  // namespace qel::trestan
