#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Reverts the drive to its factory state with the PSID printed on it: the data is lost.
class WorkItemRevertTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemRevertTCGPassword(TcgDrive drive, QString masterPassword) : WorkItemTCGPasswordHelper(std::move(drive)), masterPassword(std::move(masterPassword)) {}

 signals:
  void revertComplete();
  void revertFail(QString errorResponse);

 protected:
  void doWork() override;

 private:
  QString masterPassword;  // the PSID
};

}  // namespace qel::trestan
