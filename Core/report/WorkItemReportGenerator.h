#pragma once
#include <QList>
#include <QString>
#include <atomic>
#include <memory>

#include "app/ErrorCondition.h"
#include "app/WorkItem.h"
#include "device/MutableDevice.h"
#include "report/Report.h"

namespace qel::trestan {

class AlertsStore;
class HostProperties;
class PersistentStore;

// Gathers the host report on a thread of its own: the host tables, each drive's identify
// data, operation logs and stored benchmark result, and the alerts. Progress runs from 0
// to 98 over the drives' steps, then 100; the report arrives in reportReady.
class WorkItemReportGenerator : public WorkItem {
  Q_OBJECT

 public:
  // The core's three stores, shared so that they outlive the item; a null one is skipped.
  WorkItemReportGenerator(QList<MutableDevice> devices, std::shared_ptr<HostProperties> hostProperties,
                          std::shared_ptr<PersistentStore> persistentStore, std::shared_ptr<AlertsStore> alertsStore);

  // A flag its owner raises when the program ends: the report then stops before the next
  // drive (as a failure) instead of reading every drive after its owner has gone.
  void stopWhen(std::shared_ptr<const std::atomic<bool>> flag) { stop = std::move(flag); }

 signals:
  void reportReady(qel::trestan::Report report);
  // The report could not be built (an error raised while collecting host facts).
  void failed(qel::trestan::ErrorCondition error, QString msg);

 protected:
  void doWork() override;

 private:
  Report build(Progress& progress, zazorucore::QELProgress& deviceProgress);

  QList<MutableDevice> devices;
  std::shared_ptr<HostProperties> hostProperties;
  std::shared_ptr<PersistentStore> persistentStore;
  std::shared_ptr<AlertsStore> alertsStore;
  std::shared_ptr<const std::atomic<bool>> stop;
};

}  // namespace qel::trestan
