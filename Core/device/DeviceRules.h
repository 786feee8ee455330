#pragma once
#include <QString>

namespace qel::trestan {

// Small model and driver rules of the drive object.
struct DeviceRules {
  // The life left shown for a drive: the predecessor model with firmware 12.2 reports on
  // a scale of its own, mapped here to percent. A drive that reports 0 is worn out on any
  // scale and stays at 0.
  static int normalisedLifeLeft(const QString& model, const QString& firmwareRevision, int reported);
  // The number the first two characters of a driver version text make ("19.5.0" gives 19,
  // "100.2" gives 10); 0 when they are not a number ("1.5", "x1").
  static int driverMajorVersion(const QString& version);
  // The product line of the second-generation portable drive, as its model names it.
  static const char* portableGen2Suffix();
};

}  // namespace qel::trestan
