/*
 * Carries out one over-provisioning request on a volume, using commands supplied by a factory. The
 * constructor settles the disk number, and doWork then runs either the query or the change. A
 * change is judged by measuring the volume before and after the command, so a clean exit alone
 * does not count as success. The query's answer goes out in a signal of its own, and its failures
 * go through taskComplete.
 */
#include "erase/WorkItemVolumeDesize.h"

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "os/DiskpartReply.h"
#include "os/WindowsFactory.h"

namespace qel::trestan {

namespace {
// Reported when the command itself succeeded but the volume did not move in the requested
// direction.
constexpr int kCouldNotShrink = 31;
constexpr int kCouldNotExtend = 32;
}  // namespace

// Lets ProvCommand travel by name through queued signals. It runs for each item constructed, which
// is harmless because Qt accepts repeated registration of the same type.
void registerProvCommand() { qRegisterMetaType<ProvCommand>("qel::trestan::ProvCommand"); }

WorkItemVolumeDesize::WorkItemVolumeDesize(MutableDevice device, QString volumePath, QString reducedBy,
                                           ProvCommand command, QSharedPointer<Factory> factory)
    : MutableDeviceWorkItem(std::move(device)),
      volumePath(std::move(volumePath)),
      reducedBy(std::move(reducedBy)),
      command(command),
      factory(factory ? factory : QSharedPointer<Factory>(new WindowsFactory())) {
  registerProvCommand();
  // The device parameter has already been moved into the base, so it is read back through
  // mutableDevice(). A null device leaves the number empty.
  diskNumber = !mutableDevice().isNull() ? mutableDevice()->diskNumbers() : QString();
  if (diskNumber.contains(QLatin1Char(','))) {
    LogStream(3) << "Overprov multiple namespaces, reducing from " << diskNumber << "\n";
    // Keeps what stands before the first comma: "1,2" becomes "1".
    diskNumber = diskNumber.left(diskNumber.indexOf(QLatin1Char(',')));
  }
}

WorkItemVolumeDesize::~WorkItemVolumeDesize() = default;

void WorkItemVolumeDesize::doWork() {
  if (command == ProvCommand::QueryShrinkMax) runQuery();
  else runChange();
}

void WorkItemVolumeDesize::runQuery() {
  QString output;
  // output is also read after a failure, to find diskpart's own message.
  const ErrorCondition result = factory->queryShrinkMax(volumePath, reducedBy, diskNumber)->execute(output);
  if (result.succeeded()) {
    emit queryMaxResponse(device(), volumePath, output);
    return;
  }
  // diskpart's own words say why (no such volume, a file system it cannot shrink...); they
  // are only diskpart's when it ran and ended with an exit code of its own.
  const QString said = result.category == &TrestanCategory() ? DiskpartReply::lastMessage(output) : QString();
  const QString message =
      said.isEmpty() ? tr("The over provisioning on this drive cannot be modified ")
                     : tr("The over provisioning on this drive cannot be modified. diskpart: %1").arg(said);
  emit taskComplete(message, result);
}

void WorkItemVolumeDesize::runChange() {
  WorkItemProgress progress(this, tr("Processing Over provisioning..."));
  // Must be measured before the command runs, since it is the baseline for the comparison below.
  const std::optional<Size> before = selectedVolumeSize();
  const QSharedPointer<Command> change = command == ProvCommand::Shrink
                                             ? factory->shrink(volumePath, reducedBy, diskNumber)
                                             : factory->expand(volumePath, reducedBy, diskNumber);
  QString output;
  const ErrorCondition result = change->execute(output);
  // A failed command ends here: the volume is not measured again and no capacity update is sent.
  if (!result.succeeded()) {
    emit taskComplete(tr("Over Provisioning was unsuccessful"), result);
    return;
  }
  const std::optional<Size> after = selectedVolumeSize();
  const bool resized = before && after && after->totalBytes != before->totalBytes;
  // Shrinking from 500 to 450 GiB sets both resized and asked. If the size grows during a shrink,
  // only resized is set: the update is sent, but the request is reported as unsuccessful.
  const bool asked = resized && (command == ProvCommand::Shrink ? after->totalBytes < before->totalBytes
                                                                 : after->totalBytes > before->totalBytes);
  // A change in free space alone also sends the update, though it does not make the request a
  // success. If either measurement is missing, no update is sent.
  if (resized || (before && after && after->freeBytes != before->freeBytes))
    emit volumesCapacitiesUpdated(device(), true);
  if (asked) {
    emit taskComplete(tr("Over Provisioning completed successfully"), result);
    return;
  }
  // result holds success at this point, so a separate error code is needed to report the failure.
  const int notDone = command == ProvCommand::Shrink ? kCouldNotShrink : kCouldNotExtend;
  emit taskComplete(tr("Over Provisioning was unsuccessful"), ErrorCondition(notDone, TrestanCategory()));
}

std::optional<WorkItemVolumeDesize::Size> WorkItemVolumeDesize::selectedVolumeSize() {
  if (mutableDevice().isNull()) return std::nullopt;
  mutableDevice()->refreshVolumeCapacities();
  // Builds the mount path from the bare letter, "C" giving "C:\", and compares without regard to
  // case, so "c" finds the same volume.
  const QString key = volumePath + QStringLiteral(":\\");
  for (const Volume& volume : mutableDevice()->volumes()) {
    if (volume.mountPath().compare(key, Qt::CaseInsensitive) == 0)
      return Size{volume.totalBytes(), volume.freeBytes()};
  }
  return std::nullopt;
}

}  // namespace qel::trestan
