#pragma once
#include <optional>

namespace qel::trestan {

// Values a tester puts into the settings store by hand to stand in for what a drive
// reports; the program never writes them. Only the device model's SMART refresh may
// read them (through read()), so they cannot leak into anything else.
class SmartTestOverrides {
 public:
  // Each member is set only when its key is present; flags are true for any nonzero value.
  static SmartTestOverrides read();

  std::optional<int> temperature;
  std::optional<int> lifeLeft;
  std::optional<bool> outOfWarranty;
  std::optional<int> crcCount;
  std::optional<int> unsafePowerLossCount;
  std::optional<bool> powerLossProtectionFailed;
  std::optional<bool> availableSpareBelowThreshold;
  std::optional<bool> reliabilityDegraded;
  std::optional<bool> readOnly;
};

}  // namespace qel::trestan
