#pragma once
#include <cstdint>

#include "device/Device.h"
#include "app/MutableDeviceWorkItem.h"

namespace qel::trestan {

// Runs Format NVM on one namespace of an NVMe drive (every namespace for the all-ones id)
// and announces the drive when its namespace list changed, after a failure as well: the
// list then shows what the drive holds now. In the page's simple mode it is the user's
// secure erase and speaks as WorkItemSecureErase does. It cannot be cancelled.
class WorkItemFormatNVM : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  WorkItemFormatNVM(MutableDevice device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                    bool simpleUser);
  ~WorkItemFormatNVM() override;

 signals:
  void deviceUpdated(qel::trestan::Device device);

 protected:
  void doWork() override;

 private:
  const uint32_t nsid;
  const int lbaf;
  const bool ms;
  const int pi;
  const bool pil;
  const int ses;
  const bool simpleUser;
};

}  // namespace qel::trestan
