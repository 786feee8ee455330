#pragma once
#include "app/Progress.h"
#include "device/QELProgress.h"

namespace qel::trestan {

// Lets an application progress object be handed to a device-library call (a firmware
// download, for one): the percentage goes on unchanged and a stop request of the target
// comes back as "do not continue".
//
// The library takes that answer only where stopping leaves nothing half done on our side:
// a sanitize wait ends early, but the call then reports the drive as still in use
// (STATUS_DRIVE_IN_USE), since the drive sanitizes on regardless. Firmware downloads, secure
// erase, format and self-test waits do not stop: the drive would go on (or keep a partial
// image), so the call runs to its end and reports what the drive did. A caller must never
// show such an operation as stopped.
class CorelibProgressAdapter : public zazorucore::QELProgress {
 public:
  explicit CorelibProgressAdapter(Progress* target) : target(target) {}

  bool SetProgress(float percent) override { return !target->update(percent); }

 private:
  Progress* target;  // not owned
};

}  // namespace qel::trestan
