#pragma once
#include "app/Progress.h"
#include "device/QELProgress.h"

namespace qel::trestan {

// Lets an application progress object be handed to a device-library call (a firmware
// download, for one): the percentage goes on unchanged and a stop request of the target
// comes back as "do not continue".
class CorelibProgressAdapter : public zazorucore::QELProgress {
 public:
  explicit CorelibProgressAdapter(Progress* target) : target(target) {}

  bool SetProgress(float percent) override { return !target->update(percent); }

 private:
  Progress* target;  // not owned
};

}  // namespace qel::trestan
