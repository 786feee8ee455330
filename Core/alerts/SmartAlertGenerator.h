#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "alerts/Alert.h"
#include "device/Device.h"

namespace qel::trestan {

class AlertsStore;

// Turns each fresh set of a drive's SMART-derived values into alerts: eight checks in a
// fixed order raise alerts into the store, temperature alerts leave the active list when
// the drive cools, every raised alert is announced, and the drive's values are recorded
// as its last SMART values. Runs on the GUI thread.
class SmartAlertGenerator : public QObject {
  Q_OBJECT

 public:
  // The unsafe-power-loss switch is asked at every check that would raise that alert;
  // by default it is the settings store's switch.
  SmartAlertGenerator(QObject* parent, AlertsStore& store, std::function<bool()> suppressUnsafePowerLoss = {});

  // Product codes of the drives that never get the unsafe power loss alert.
  static const QStringList& unsafePowerLossExempt();

 public slots:
  void smartAttributesUpdated(qel::trestan::Device device);

 signals:
  void alertGenerated(qel::trestan::Alert alert, qel::trestan::Device device);
  void alertDismissed();

 private:
  struct Run;
  void checkTemperature(Run& run);
  void checkFlag(Run& run, int type, int flag);
  void checkCrcErrors(Run& run);
  void checkUnsafePowerLoss(Run& run);
  void checkLifeLeft(Run& run);
  // Adds the alert unless an equal one is active, and announces it; true when added.
  bool raise(Run& run, const Alert& alert);
  Alert build(const Run& run, int type, int value) const;

  AlertsStore& m_store;
  std::function<bool()> m_suppressUnsafePowerLoss;
};

}  // namespace qel::trestan
