#pragma once
#include "app/WorkItem.h"

namespace qel::trestan {

// Tells whether the logon task exists; answers false when schtasks fails.
class WorkItemQueryRunAtStartup : public WorkItem {
  Q_OBJECT

 signals:
  void result(bool isEnabled);

 protected:
  void doWork() override;
};

}  // namespace qel::trestan
