#include "app/SmartTestOverrides.h"

#include <QSettings>

namespace qel::trestan {

namespace {

void readInt(const QSettings& store, const char* key, std::optional<int>& value) {
  if (store.contains(QLatin1String(key))) value = store.value(QLatin1String(key)).toInt();
}

void readFlag(const QSettings& store, const char* key, std::optional<bool>& value) {
  if (store.contains(QLatin1String(key))) value = store.value(QLatin1String(key)).toInt() != 0;
}

}  // namespace

SmartTestOverrides SmartTestOverrides::read() {
  const QSettings store;
  SmartTestOverrides overrides;
  readInt(store, "Test__OverrideTemperature", overrides.temperature);
  readInt(store, "Test__OverrideLifeLeft", overrides.lifeLeft);
  readFlag(store, "Test__OverrideOutOfWarranty", overrides.outOfWarranty);
  readInt(store, "Test__OverrideCrcCount", overrides.crcCount);
  readInt(store, "Test__OverrideUnsafePowerLossCount", overrides.unsafePowerLossCount);
  readFlag(store, "Test__OverridePowerLossProtectionFailed", overrides.powerLossProtectionFailed);
  readFlag(store, "Test__OverrideAvailableSpareBelowThreshold", overrides.availableSpareBelowThreshold);
  readFlag(store, "Test__OverrideReliabilityDegraded", overrides.reliabilityDegraded);
  readFlag(store, "Test__OverrideReadOnly", overrides.readOnly);
  return overrides;
}

}  // namespace qel::trestan
