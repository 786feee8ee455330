#pragma once
#include "security/WorkItemNVMePasswordHelper.h"

namespace qel::trestan {

// Puts password protection on a drive: the owner's (master) password, the user password,
// the locking range and its activation. The first failing step ends the chain; what the
// chain did before it is undone without erasing the drive.
class WorkItemSetNVMePassword : public WorkItemNVMePasswordHelper {
  Q_OBJECT

 public:
  WorkItemSetNVMePassword(MutableDevice device, QString userPassword, QString masterPassword)
      : WorkItemNVMePasswordHelper(std::move(device)),
        userPassword(std::move(userPassword)),
        masterPassword(std::move(masterPassword)) {}

 signals:
  // The four steps succeeded.
  void setComplete();
  // A step failed and the drive may be left part-configured.
  void setFail();
  // A step failed and the drive is as it was before the setup.
  void setRecover();

 protected:
  void doWork() override;

 private:
  QString userPassword;
  QString masterPassword;
};

}  // namespace qel::trestan
