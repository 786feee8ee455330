#pragma once
#include "security/WorkItemNVMePasswordHelper.h"

namespace qel::trestan {

// Reads the drive's NVMe password state (NVMeSecInfo_).
class WorkItemQueryNVMePassword : public WorkItemNVMePasswordHelper {
  Q_OBJECT

 public:
  explicit WorkItemQueryNVMePassword(MutableDevice device) : WorkItemNVMePasswordHelper(std::move(device)) {}

 signals:
  void queryComplete(ushort nvmeSecurityData, qel::trestan::Device device);

 protected:
  void doWork() override;
};

}  // namespace qel::trestan
