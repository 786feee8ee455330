#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Unlocks a locked drive and switches its shadow MBR off.
class WorkItemUnlockTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemUnlockTCGPassword(TcgDrive drive, QString userPassword) : WorkItemTCGPasswordHelper(std::move(drive)), userPassword(std::move(userPassword)) {}

 signals:
  void unlockComplete();
  void unlockFail();

 protected:
  void doWork() override;

 private:
  QString userPassword;
};

}  // namespace qel::trestan
