#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Takes ownership of the drive and sets up a locked, password-protected drive; undoes
// its own work when a step fails.
class WorkItemSetTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemSetTCGPassword(TcgDrive drive, QString passText) : WorkItemTCGPasswordHelper(std::move(drive)), passText(std::move(passText)) {}

 signals:
  void setComplete();
  void setFail();
  void setRecover();

 protected:
  void doWork() override;

 private:
  QString passText;
};

}  // namespace qel::trestan
