#pragma once
#include "app/WorkItem.h"

namespace qel::trestan {

// Creates or deletes the logon task; reports "OK", or "NOT OK" with error 30.
class WorkItemSetRunAtStartup : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemSetRunAtStartup(bool enable);

 protected:
  void doWork() override;

 private:
  const bool enable;
};

}  // namespace qel::trestan
