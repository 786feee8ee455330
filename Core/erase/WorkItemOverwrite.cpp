/*
 * Overwrites the one attached namespace of a drive and reports through a single taskComplete.
 * doWork either finds a target or leaves it null with a failure in result. The safety check,
 * unmount, start wipe, property update and full overwrite then follow in that order, and a failure
 * at one step keeps the later ones from running. The steps share the one result, which the end of
 * doWork turns into a message; refusal and unmount texts come from WorkItemSecureErase.
 */
#include "erase/WorkItemOverwrite.h"

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/WorkItemControl.h"
#include "benchmark/BenchmarkImpl.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/EraseSafety.h"
#include "erase/WorkItemSecureErase.h"

namespace qel::trestan {

namespace {

// The start wipe is 65536 / 4096 = 16 requests.
constexpr uint64_t kStartWipeBytes = 65536;
constexpr int kStartWipeRequest = 4096;
constexpr int kOverwriteRequest = 1048576;
constexpr int kOverwritePasses = 2;
constexpr int kQueueDepth = 32;

ErrorCondition corelib(int status) {
  return status == zazorucore::STATUS_SUCCESS ? noError() : ErrorCondition(status, CorelibCategory());
}

}  // namespace

WorkItemOverwrite::WorkItemOverwrite(MutableDevice device, WorkItemControl* control)
    : MutableDeviceWorkItem(std::move(device)), control(control ? keptControl(*control) : nullptr) {}
WorkItemOverwrite::~WorkItemOverwrite() = default;

void WorkItemOverwrite::doWork() {
  DeviceImpl& drive = *mutableDevice();
  // Starts as a failure, so a sole namespace that is not attached ends up reported as not visible
  // without a branch of its own.
  ErrorCondition result(zazorucore::STATUS_NAMESPACE_NOT_VISIBLE, CorelibCategory());
  const QList<Namespace> namespaces = drive.namespaces();
  const Namespace* target = nullptr;
  if (drive.uniqueId().contains(QLatin1String("CSMI"))) {
    result = corelib(zazorucore::STATUS_RAID_MEMBER);
  } else if (namespaces.size() != 1) {
    LogStream(0) << "should never see WorkItemOverwrite on NVMe drive\n";
    result = corelib(zazorucore::STATUS_OPERATION_NOT_SUPPORTED);
  } else {
    for (const Namespace& ns : namespaces) {
      if (ns.attached) {
        // Points into the local list above, which therefore has to stay alive and unchanged for as
        // long as target is used.
        target = &ns;
        break;
      }
    }
  }
  if (target) {
    // Success here also replaces the initial not-visible failure; a refusal returns before any
    // volume is unmounted.
    result = checkDriveSafeToErase(drive);
    if (!result.succeeded()) {
      emit taskComplete(WorkItemSecureErase::refusalMessage(result), result, QString());
      return;
    }
  }
  if (target && target->blockSize == 0) {
    LogStream(0) << "Overwrite: the drive reports no block size\n";
    result = corelib(zazorucore::STATUS_INVALID_SIZE);
    // Clearing target skips the writing below, while result keeps the failure for the common
    // report at the end.
    target = nullptr;
  }

  if (target) {
    const std::string path =
        target->blockDevices.isEmpty() ? std::string() : target->blockDevices.firstKey().toUtf8().toStdString();
    const int blockSize = static_cast<int>(target->blockSize);
    const uint64_t blocks = target->blockCount;
    WorkItemProgress progress(this, tr("Overwriting..."), control.get());
    BenchmarkRunStats stats;
    // Volumes are unmounted before the first write; if that fails, nothing is written.
    result = corelib(drive.unmountVolumes());
    if (result.succeeded()) {
      LogStream(2) << "Trash MBR of " << path << "...\n";
      result = BenchmarkImpl::RunBenchmark(path.c_str(), blockSize, blocks, false, false, false, kStartWipeBytes,
                                           kStartWipeRequest, 1, kQueueDepth, stats, &progress, true, true);
    }
    if (result.succeeded()) result = corelib(drive.updateDiskProperties());
    if (result.succeeded()) {
      // Computed in 64 bits: 1,000,215,216 blocks of 512 bytes give 512,110,190,592 bytes, far
      // beyond a 32-bit int.
      const uint64_t total = blocks * uint64_t(blockSize);
      LogStream(2) << "Overwrite media: " << path << ", " << QString::number(total) << " bytes...\n";
      result = BenchmarkImpl::RunBenchmark(path.c_str(), blockSize, blocks, false, false, false, total,
                                           kOverwriteRequest, kOverwritePasses, kQueueDepth, stats, &progress, true,
                                           true);
    }
  }
  if (result.succeeded()) {
    emit taskComplete(tr("Success"), noError(), QString());
    return;
  }
  // The unmount's three failures have no text in the device library's table.
  const bool unmountFailed = result.category == &CorelibCategory() &&
                             (result.code == zazorucore::STATUS_UNMOUNT_LOCK_FAILED ||
                              result.code == zazorucore::STATUS_UNMOUNT_DISMOUNT_FAILED ||
                              result.code == zazorucore::STATUS_UNMOUNT_OFFLINE_FAILED);
  emit taskComplete(unmountFailed ? WorkItemSecureErase::outcomeMessage(result.code) : result.message(), result,
                    QString());
}

}  // namespace qel::trestan
