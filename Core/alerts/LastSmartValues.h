#pragma once
#include <QMap>
#include <QString>

namespace qel::trestan {

// The values of one drive's last SMART check, -1 where a value does not apply.
struct LastSmartValues {
  int temperature = -1;
  int outOfWarranty = -1;
  int crcErrorCount = -1;
  int unsafePowerLossCount = -1;
  int lifeLeft = -1;
  int spareBelowThreshold = -1;
  int reliabilityDegraded = -1;
  int readOnly = -1;

  bool operator==(const LastSmartValues&) const = default;
};

// What "lastSmartValues.csv" holds: records under the drive keys of this program, and
// records of earlier files, whose keys are model and serial run together.
struct LastSmartValuesFile {
  QMap<QString, LastSmartValues> byKey;
  QMap<QString, LastSmartValues> byLegacyKey;
};

}  // namespace qel::trestan
