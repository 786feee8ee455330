#pragma once
#include "security/WorkItemNVMePasswordHelper.h"

namespace qel::trestan {

// Opens a locked drive with the user password.
class WorkItemUnlockNVMePassword : public WorkItemNVMePasswordHelper {
  Q_OBJECT

 public:
  WorkItemUnlockNVMePassword(MutableDevice device, QString userPassword)
      : WorkItemNVMePasswordHelper(std::move(device)), userPassword(std::move(userPassword)) {}

 signals:
  void unlockComplete();
  void unlockFail();

 protected:
  void doWork() override;

 private:
  QString userPassword;
};

}  // namespace qel::trestan
