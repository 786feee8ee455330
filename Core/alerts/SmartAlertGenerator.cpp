/*
 * Compares a drive's fresh readings with those stored at its previous check and raises alerts for
 * changes that matter. smartAttributesUpdated collects the drive's identity in a Run and passes it
 * through the checks, which build alerts and hand them to raise. The stored values are replaced
 * only after the last check, because the checks need the old ones. Both saves depend on the Run's
 * changed flag, so a check that alters the active alerts has to set it.
 */
#include "alerts/SmartAlertGenerator.h"

#include <QDateTime>

#include "alerts/AlertsStore.h"
#include "app/GlobalSettings.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"

namespace qel::trestan {

// The context of one pass, made anew for each update, so nothing of one drive carries over to the
// next.
struct SmartAlertGenerator::Run {
  Device device;
  QString key, model, serial;
  bool stored = false;  // the drive has last SMART values
  // An alert was added, removed or dismissed; decides whether the pass saves.
  bool changed = false;
};

SmartAlertGenerator::SmartAlertGenerator(QObject* parent, AlertsStore& store,
                                         std::function<bool()> suppressUnsafePowerLoss)
    : QObject(parent), m_store(store), m_suppressUnsafePowerLoss(std::move(suppressUnsafePowerLoss)) {
  // Calling an empty std::function throws, so a missing one is replaced here and the check can
  // call it untested.
  if (!m_suppressUnsafePowerLoss) m_suppressUnsafePowerLoss = [] { return GlobalSettings::suppressUnsafePowerLoss(); };
}

const QStringList& SmartAlertGenerator::unsafePowerLossExempt() {
  static const QStringList codes{QStringLiteral("sorvik"), QStringLiteral("sorvik6"), QStringLiteral("qvault2755"),
                                 QStringLiteral("qvaulth2")};
  return codes;
}

// Both time fields get the same moment. Temperature alerts are marked as not dismissable; critical
// temperature and end of life get category 1, the others 0.
Alert SmartAlertGenerator::build(const Run& run, int type, int value) const {
  const QDateTime now = QDateTime::currentDateTime();
  const bool dismissable = type != Alert::TemperatureHigh && type != Alert::TemperatureCritical;
  const int category = type == Alert::TemperatureCritical || type == Alert::LifeEnd ? 1 : 0;
  return Alert(type, value, now, run.model, run.serial, now, dismissable, category);
}

bool SmartAlertGenerator::raise(Run& run, const Alert& alert) {
  if (!m_store.addAlertIfAbsent(alert)) return false;
  run.changed = true;
  emit alertGenerated(alert, run.device);
  return true;
}

void SmartAlertGenerator::smartAttributesUpdated(Device device) {
  Run run;
  run.device = device;
  run.model = device->model();
  run.serial = device->serialNumber();
  run.key = DriveKey::of(run.model, run.serial);
  run.stored = m_store.hasDevice(run.key);

  checkTemperature(run);
  checkFlag(run, Alert::OutOfWarranty, device->outOfWarranty());
  checkCrcErrors(run);
  checkUnsafePowerLoss(run);
  checkLifeLeft(run);
  checkFlag(run, Alert::SpareLow, device->spareBelowThreshold());
  checkFlag(run, Alert::ReliabilityDegraded, device->reliabilityDegraded());
  checkFlag(run, Alert::ReadOnly, device->readOnly());

  LastSmartValues values;
  values.temperature = device->temperature();
  values.outOfWarranty = device->outOfWarranty();
  values.crcErrorCount = device->crcErrorCount();
  values.unsafePowerLossCount = device->unsafePowerLossCount();
  values.lifeLeft = device->lifeLeft();
  values.spareBelowThreshold = device->spareBelowThreshold();
  values.reliabilityDegraded = device->reliabilityDegraded();
  values.readOnly = device->readOnly();
  // Done on every pass, alert or not, so the next pass compares with this reading and not with the
  // one that last raised an alert.
  m_store.updateLastSmartValues(run.key, values);
  if (run.changed) {
    m_store.saveActiveAlerts();
    m_store.saveLastSmartValues();
  }
}

void SmartAlertGenerator::checkTemperature(Run& run) {
  const int t = run.device->temperature();
  // A reading outside 0..100 counts as none and leaves active temperature alerts as they are.
  if (t < 0 || t > 100) return;
  if (run.stored && m_store.lastValue(run.key, Alert::TemperatureHigh) == t) return;
  const auto identity = run.device->identity();
  const int warning = identity.warningTemperature;
  const int critical = identity.criticalTemperature;
  // Both alerts are built up front because they also serve to look up their active counterparts in
  // the store.
  const Alert high = build(run, Alert::TemperatureHigh, t);
  const Alert critic = build(run, Alert::TemperatureCritical, t);
  auto dismiss = [&](const Alert& alert) {
    Alert stored;
    if (!m_store.findActiveAlert(alert, stored)) return false;
    // Dismissed in between by the user: nothing to move.
    return m_store.dismissAlert(stored);
  };

  // With a warning limit of 70 and a critical limit of 80: 75 raises the high alert, 82 replaces
  // it with the critical one, a return to 75 puts the high alert back without announcing it, and
  // 60 dismisses it.
  if (t >= critical) {
    if (m_store.isAlertActive(run.device, critic)) return;
    dismiss(high);
    raise(run, critic);
  } else if (t >= warning) {
    if (m_store.isAlertActive(run.device, high)) return;
    if (dismiss(critic)) {
      // Cooling from critical to high announces no new alert.
      if (m_store.addAlertIfAbsent(high)) run.changed = true;
      run.changed = true;
      emit alertDismissed();
    } else {
      raise(run, high);
    }
  } else {
    if (dismiss(critic) || dismiss(high)) {
      run.changed = true;
      emit alertDismissed();
    }
  }
}

void SmartAlertGenerator::checkFlag(Run& run, int type, int flag) {
  if (flag != 1) return;
  // Only the change to 1 raises: a flag that stays at 1 is not reported again, even after its
  // alert was dismissed. A drive without stored values is reported at once.
  if (run.stored && m_store.lastValue(run.key, type) == 1) return;
  raise(run, build(run, type, 1));
}

void SmartAlertGenerator::checkCrcErrors(Run& run) {
  const int n = run.device->crcErrorCount();
  // A drive seen for the first time has no count to compare with; this pass only records one.
  if (n == -1 || !run.stored) return;
  const int s = m_store.lastValue(run.key, Alert::CrcErrors);
  if (s == -1 || s == n) return;
  // The count must grow by at least 2 between checks: 5 to 6 is silent, 5 to 7 raises, and a
  // falling count is silent too. The 64-bit difference cannot overflow.
  if (static_cast<qint64>(n) - s <= 1) return;
  raise(run, build(run, Alert::CrcErrors, n));
}

void SmartAlertGenerator::checkUnsafePowerLoss(Run& run) {
  if (unsafePowerLossExempt().contains(run.device->productCode())) return;
  const int n = run.device->unsafePowerLossCount();
  if (n == -1 || !run.stored) return;
  const int s = m_store.lastValue(run.key, Alert::UnsafePowerLoss);
  // An unavailable count in the last run is no count to compare with.
  if (s == -1 || s == n) return;
  if (static_cast<qint64>(n) - s <= 1) return;
  const Alert alert = build(run, Alert::UnsafePowerLoss, n);
  if (m_store.isAlertActive(run.device, alert)) return;
  // Asked last, when the alert would otherwise be raised. The new count is recorded even when
  // suppressed, so switching suppression off later does not report that growth.
  if (m_suppressUnsafePowerLoss()) return;
  raise(run, alert);
}

void SmartAlertGenerator::checkLifeLeft(Run& run) {
  const int p = run.device->lifeLeft();
  if (p == -1) return;
  const int s = run.stored ? m_store.lastValue(run.key, Alert::LifeLow) : 100;
  const Alert low = build(run, Alert::LifeLow, p);
  const Alert end = build(run, Alert::LifeEnd, p);
  // Two bands, up to 10 and 11 to 20, each reported on entry: 25 to 18 raises the low alert, 18 to
  // 15 is silent, 15 to 9 raises the end alert, 9 to 8 is silent.
  if (p <= 10) {
    if (run.stored && s <= 10) return;
    if (m_store.isAlertActive(run.device, end)) return;
    // The low alert gives way to the end alert, so the two are not active together.
    if (m_store.removeActiveAlert(low)) run.changed = true;
    raise(run, end);
  } else if (p <= 20) {
    if (run.stored && s > 10 && s <= 20) return;
    // With the end-of-life alert active the drive is still at the end of its life as
    // far as the user was told: nothing is stored, so nothing is announced.
    if (m_store.isAlertActive(run.device, end)) return;
    raise(run, low);
  }
}

}  // namespace qel::trestan
