/*
 * Formats one namespace, or the whole drive, as a work item: the safety check comes first, then
 * the format, then one taskComplete with the result, and last a fresh read of the namespace list.
 * A refused check ends the run before the format is sent and skips that last read. The simple mode
 * changes only the wording, which it borrows from WorkItemSecureErase.
 */
#include "erase/WorkItemFormatNVM.h"

#include "app/ErrorCategories.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/EraseSafety.h"
#include "erase/WorkItemSecureErase.h"

namespace qel::trestan {

namespace {
constexpr int kDriveContainsOperatingSystem = 9;
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
}  // namespace

WorkItemFormatNVM::WorkItemFormatNVM(MutableDevice device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                                     bool simpleUser)
    : MutableDeviceWorkItem(std::move(device)),
      nsid(nsid),
      lbaf(lbaf),
      ms(ms),
      pi(pi),
      pil(pil),
      ses(ses),
      simpleUser(simpleUser) {}

WorkItemFormatNVM::~WorkItemFormatNVM() = default;

void WorkItemFormatNVM::doWork() {
  DeviceImpl& drive = *mutableDevice();
  const QString operation = simpleUser ? WorkItemSecureErase::tr("Erasing SSD") : tr("Formatting");
  const QString success = simpleUser ? WorkItemSecureErase::tr("Erase SSD completed successfully")
                                     : tr("Format completed successfully");
  const QString failure = simpleUser ? WorkItemSecureErase::tr("Erase SSD failed") : tr("Format failed");

  int status = zazorucore::STATUS_SUCCESS;
  // Kept apart from status because the two mean different things: a refusal says no format was
  // sent, while status is the format's own result. It is tested first, so the initial success in
  // status is not reported for a refused run.
  ErrorCondition refusal;
  {
    WorkItemProgress progress(this, operation);
    refusal = nsid == kAllNamespaces ? checkDriveSafeToErase(drive) : checkNamespaceSafeToErase(drive, nsid);
    // An unknown namespace is the format's own failure (-32), reported as such below.
    if (refusal == ErrorCondition(zazorucore::STATUS_UNKNOWN_NAMESPACE, CorelibCategory())) refusal = noError();
    if (refusal.succeeded()) status = drive.formatNVMSafe(nsid, lbaf, ms, pi, pil, ses, &progress);
  }
  if (!refusal.succeeded()) {
    QString message = failure;
    // Two refusals have their own text; any other, such as a query that failed, keeps the general
    // failure message and shows its cause through the error condition.
    if (refusal == ErrorCondition(kDriveContainsOperatingSystem, TrestanCategory()))
      message = simpleUser ? WorkItemSecureErase::refusalMessage(refusal)
                           : tr("This namespace holds the operating system or its page file and cannot be formatted.");
    else if (refusal == ErrorCondition(zazorucore::STATUS_NAMESPACE_NOT_VISIBLE, CorelibCategory()))
      message = tr("Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not "
                   "formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.");
    emit taskComplete(message, refusal, QString());
    return;
  }
  if (status == zazorucore::STATUS_SUCCESS) emit taskComplete(success, noError(), QString());
  else emit taskComplete(failure, ErrorCondition(status, CorelibCategory()), QString());

  // Also after a failure: a format cut short may have changed the drive all the same.
  if (drive.refreshNamespaces() > 0) emit deviceUpdated(device());
}

}  // namespace qel::trestan
