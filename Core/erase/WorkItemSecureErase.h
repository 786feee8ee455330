#pragma once
#include <QString>

#include "app/ErrorCondition.h"
#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

// Erases a whole drive with its own secure-erase command. It cannot be cancelled; the
// core runs it with the main window disabled.
class WorkItemSecureErase : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  explicit WorkItemSecureErase(MutableDevice device);
  ~WorkItemSecureErase() override;

  // The message for a drive-library status of the erase: success, the three unmount
  // failures (-52 lock, -53 dismount, -54 offline) or a plain failure. logLine receives the
  // error-level log line of the status (empty for success).
  static QString outcomeMessage(int status, QString* logLine = nullptr);
  // The message for a drive that must not be erased (see checkDriveSafeToErase).
  static QString refusalMessage(const ErrorCondition& refusal);

 protected:
  void doWork() override;
};

}  // namespace qel::trestan
