/*
 * Declares the work item that removes a TCG password and tells its two points of failure apart.
 */
#pragma once
#include "security/WorkItemTCGPasswordHelper.h"

namespace qel::trestan {

// Removes the password protection without erasing the data.
class WorkItemRemoveTCGPassword : public WorkItemTCGPasswordHelper {
  Q_OBJECT

 public:
  WorkItemRemoveTCGPassword(TcgDrive drive, QString masterPassword) : WorkItemTCGPasswordHelper(std::move(drive)), masterPassword(std::move(masterPassword)) {}

 signals:
  void removeComplete();
  // The first revert failed and the TPer revert was not tried.
  void removeFail_1();
  // Only the TPer revert failed.
  void removeFail_2();

 protected:
  void doWork() override;

 private:
  QString masterPassword;
};

}  // namespace qel::trestan
