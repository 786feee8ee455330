/*
 * Holds the drive and both passwords for one change and reports its result through one of three
 * signals.
 */
#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Changes the administrator password, then the owner password.
class WorkItemChangeTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemChangeTCGPassword(TcgDrive drive, QString oldPwd, QString newPwd) : WorkItemTCGPasswordHelper(std::move(drive)), oldPwd(std::move(oldPwd)), newPwd(std::move(newPwd)) {}

 signals:
  void changeComplete();
  // Sent when the administrator step fails; changeFail_2 belongs to the owner step.
  void changeFail_1();
  void changeFail_2();

 protected:
  void doWork() override;

 private:
  QString oldPwd;
  QString newPwd;
};

}  // namespace qel::trestan
