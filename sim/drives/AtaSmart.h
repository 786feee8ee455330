#pragma once
// SMART of an emulated ATA drive: READ DATA and READ THRESHOLDS from the attribute list
// in the drive's "smart" entry, RETURN STATUS (a pre-failure attribute at or below its
// threshold reports the threshold-exceeded signature), ENABLE/DISABLE OPERATIONS, and
// READ LOG / WRITE LOG, which go to the drive's logs.
#include <cstdint>

#include "AtaRequest.h"

namespace sim {

class AtaSmart {
 public:
  explicit AtaSmart(const Json& drive) : drive_(drive) {}
  // A drive without the feature set ("smart": {"supported": false}) announces none of it
  // and aborts every SMART command.
  bool Supported() const;
  bool Enabled() const;
  bool ThresholdExceeded() const;

  static void Execute(AtaRequest& request);
  // The attribute list a drive has when its entry gives none: its family's set.
  static Json DefaultAttributes(const Json& drive);
  // Attribute 12 (power cycles) and friends follow the drive's power cycles.
  static void PowerCycle(Json& drive);
  // An attribute with "rawGrowth" is a count that goes on growing (a drive losing
  // blocks): each READ DATA adds the step to its raw value after it was read.
  static void Grow(Json& drive);

 private:
  Json Attributes() const;
  const Json& drive_;
};

}  // namespace sim
