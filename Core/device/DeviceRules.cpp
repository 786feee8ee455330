/*
 * Corrects the life figure of one model and firmware pair, reads a driver's major version and
 * names a product line. The functions are independent and keep no state.
 */
#include "device/DeviceRules.h"

#include <algorithm>

#include "app/CoreLog.h"

namespace qel::trestan {

int DeviceRules::normalisedLifeLeft(const QString& model, const QString& firmwareRevision, int reported) {
  if (model != QLatin1String("QEL-ULMAR875") || firmwareRevision != QLatin1String("12.2")) return reported;
  if (reported <= 0) return reported;
  const int l = reported;
  int d;
  if (l > 9) {
    // Integer division drops the fraction at each step: 50 gives t 144, q 5 and d 95, while 100
    // gives exactly 100.
    const int t = (10 * l + 800) / 9;
    const int q = (200 - t) / 10;
    d = (9 * (200 - q)) / 10 - 80;
  } else {
    const int a = 200 - (99 * l) / 10;
    const int b = 200 - a / 10;
    d = b > 99 ? (9 * b) / 10 - 80 : (10 * b) / 99;
  }
  logDebug("Ulmar875 life left normalisation: %d->%d\n", l, d);
  // A report of 120 works out at 101, so the result is capped.
  return std::min(d, 100);
}

int DeviceRules::driverMajorVersion(const QString& version) {
  const QString head = version.left(2);
  int value = 0;
  for (const QChar c : head) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

const char* DeviceRules::portableGen2Suffix() { return "ZIDU G2 Portable"; }

}  // namespace qel::trestan
