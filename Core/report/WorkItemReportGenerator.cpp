/*
 * Collects the report drive by drive and hands it over by signal. doWork calls build, which fills
 * in the host facts, then each drive, then the log path and alerts, moving the progress on as it
 * goes. A drive whose data cannot be read stays in the report with that data empty, while an
 * exception ends the build and becomes the failure signal.
 */
#include "report/WorkItemReportGenerator.h"

#include <QCoreApplication>
#include <exception>
#include <stdexcept>

#include "alerts/AlertsStore.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/Logger.h"
#include "app/SubProgress.h"
#include "benchmark/PersistentStore.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "report/HostProperties.h"

namespace qel::trestan {

namespace {

constexpr int kUnexpectedError = 42;
constexpr int kNoSuchItem = 37;

// The share of 98 percent that k of total steps stand for, to the nearest whole percent.
int percentOf(int k, int total) {
  if (total <= 0) return 0;
  // Adding a half before the cast rounds to nearest, as the value is never negative here. With two
  // drives (total 6), step 1 gives 16.33, so 16.
  return static_cast<int>(static_cast<float>(k * 98.0 / total) + 0.5f);
}

// An empty record stands for "no result": it is returned for a null store and for any failed
// fetch. The old key is tried only when the first lookup says there is no such item, not after
// other errors.
StoredBenchmarkResult storedResultOf(PersistentStore* store, const DeviceImpl& drive) {
  StoredBenchmarkResult record;
  if (!store) return record;
  ErrorCondition status = store->fetchResult(DriveKey::of(drive.model(), drive.serialNumber()), record);
  // Results stored under the old key of model and serial run together are still found.
  if (status == ErrorCondition(kNoSuchItem, TrestanCategory()))
    status = store->fetchResult(DriveKey::legacy(drive.model(), drive.serialNumber()), record);
  // Drops whatever a failed fetch may have left in the record.
  if (!status.succeeded()) record = StoredBenchmarkResult();
  return record;
}

}  // namespace

WorkItemReportGenerator::WorkItemReportGenerator(QList<MutableDevice> devices,
                                                 std::shared_ptr<HostProperties> hostProperties,
                                                 std::shared_ptr<PersistentStore> persistentStore,
                                                 std::shared_ptr<AlertsStore> alertsStore)
    : devices(std::move(devices)),
      hostProperties(std::move(hostProperties)),
      persistentStore(std::move(persistentStore)),
      alertsStore(std::move(alertsStore)) {}

void WorkItemReportGenerator::doWork() {
  const QString operation = QCoreApplication::translate("qel::trestan::WorkItemReportGenerator", "Generating report");
  Report report;
  bool built = false;
  QString failure;
  // The adapter shows the operation and 0 now, 100 and the end of the display when it goes.
  WorkItemProgress progress(this, operation);
  // build has no error return; it reports failure by throwing, and the text of the exception goes
  // out with the failed signal.
  try {
    report = build(progress, progress);
    built = true;
  } catch (const std::exception& error) {
    failure = QString::fromLocal8Bit(error.what());
  }
  emit updateProgress(100);
  if (built) {
    emit reportReady(report);
  } else {
    LogStream(0) << "Report generation failed: " << failure << "\n";
    emit failed(ErrorCondition(kUnexpectedError, TrestanCategory()), failure);
  }
}

Report WorkItemReportGenerator::build(Progress& progress, zazorucore::QELProgress& deviceProgress) {
  Report report;
  if (hostProperties) report.setHostInformation(hostProperties->allProperties());

  // Three steps are counted for every drive; the maker's drives take two of them (identify
  // data, then the rest), any other drive one, and the progress then jumps to 100.
  const int total = 3 * static_cast<int>(devices.size());
  // Counts finished steps. One supported drive and one other end at 3 of 6, which is 49 percent.
  int k = 0;

  for (const MutableDevice& device : devices) {
    // Looked at once per drive, so a read already under way is completed first. The throw lands in
    // doWork's handler and no partial report is sent.
    if (stop && stop->load()) throw std::runtime_error("the program is ending");
    DeviceImpl& drive = *device;
    if (drive.isSupported()) {
      std::vector<uint8_t> identify;
      int status = drive.readIdentify(identify);
      if (status != 0) {
        LogStream(2) << "Support package: failed to get identify data for " << drive.model() << ", status:" << status
                     << "\n";
        // Bytes from a failed read must not pass for identify data; the drive is still added
        // below.
        identify.clear();
      }
      progress.update(static_cast<float>(percentOf(++k, total)));

      std::vector<uint8_t> operationLogs;
      if (drive.identity().hasOperationLogs) {
        SubProgress sub(&deviceProgress, static_cast<float>(k * 98.0 / total),
                        static_cast<float>((k * 98.0 + 1) / total));
        status = drive.readOperationLogs(0, operationLogs, &sub);
        if (status != 0) {
          LogStream(3) << drive.model() << " has oplogs, but download failed, status:" << status << "\n";
          operationLogs.clear();
        }
      }
      report.addSsd(Device(device), identify, operationLogs, storedResultOf(persistentStore.get(), drive));
    } else {
      report.addThirdPartyDevice(Device(device));
    }
    // Shared by both branches: the second step of a supported drive, the only one of any other.
    progress.update(static_cast<float>(percentOf(++k, total)));
  }

  // Only the path is kept; the file is opened when the package is saved, so lines logged in
  // between can still get in.
  report.setApplicationLog(Logger::traceLogPath());
  QList<Alert> active;
  QList<Alert> history;
  if (alertsStore) {
    alertsStore->getActiveAlertsForAllDevices(active);
    alertsStore->getHistoricalAlertsForAllDevices(history);
  }
  // Set even without a store, in which case both lists are empty.
  report.setActiveAlerts(active);
  report.setAlertHistory(history);
  return report;
}

}  // namespace qel::trestan
