#pragma once
// The alert work items: the SMART poll of every drive on the core's timer, the load of the
// stored alerts once the drives are found, and the dismissal of one alert.
#include <QList>
#include <QStringList>

#include "alerts/Alert.h"
#include "app/WorkItem.h"
#include "app/WorkItemAllDevices.h"
#include "device/Device.h"

namespace qel::trestan {

class AlertsStore;

// How often the drives' SMART values are polled: the caller's timer uses this interval.
namespace SmartPollPolicy {
inline constexpr int kShownIntervalMs = 60000;    // while the main window is shown
inline constexpr int kHiddenIntervalMs = 300000;  // while it is hidden
inline constexpr int intervalMs(bool windowShown) { return windowShown ? kShownIntervalMs : kHiddenIntervalMs; }
}  // namespace SmartPollPolicy

// Re-reads the SMART values of the maker's drives among the ones it was given, in list
// order, and announces each drive after its values are complete. Drives of other makers
// are skipped. Meant for the worker thread; one item per timer tick of the caller.
class WorkItemPollSmartAll : public WorkItemAllDevices {
  Q_OBJECT

 public:
  explicit WorkItemPollSmartAll(QList<Device> devices) : WorkItemAllDevices(std::move(devices)) {}

 signals:
  void attributesUpdated(qel::trestan::Device device);
  void temperatureUpdated(qel::trestan::Device device, int temperatureDegC);
  void lifeLeftUpdated(qel::trestan::Device device, int lifeLeftPercent);

 protected:
  void doWork() override;
};

// Loads the stored alerts and last SMART values into the store, sorted by the maker's
// drives present. Meant for the worker thread, once, after the drives are found.
class WorkItemLoadAlerts : public WorkItemAllDevices {
  Q_OBJECT

 public:
  WorkItemLoadAlerts(QList<Device> devices, AlertsStore& store)
      : WorkItemAllDevices(std::move(devices)), m_store(store) {}

  // The keys of the maker's drives among the ones given.
  static QStringList presentKeys(const QList<Device>& devices);

 signals:
  // Also when a file could not be read: polling may start on what was read.
  void alertsLoaded();

 protected:
  void doWork() override;

 private:
  AlertsStore& m_store;
};

// Dismisses one alert at the user's request, on a thread of its own.
class WorkItemDismissAlert : public WorkItem {
  Q_OBJECT

 public:
  WorkItemDismissAlert(AlertsStore& store, const Alert& alert) : m_store(store), m_alert(alert) {}

 signals:
  // Also when the alert was no longer active, so the pages refresh.
  void alertDismissed();

 protected:
  void doWork() override;

 private:
  AlertsStore& m_store;
  Alert m_alert;
};

}  // namespace qel::trestan
