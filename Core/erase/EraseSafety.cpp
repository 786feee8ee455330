/*
 * Decides whether a drive or namespace may be erased, and keeps the erase record in step with an
 * ATA erase. The two checks turn the drive's answer into an error condition: success lets the
 * caller go on, anything else must stop it, including a question that got no answer.
 * recordedSecureErase brackets the erase with an entry in EraseRecords, and
 * ataStateAfterFailedErase words what a failed one left behind. recordedSecureErase runs neither
 * check itself, so they have to come before it.
 */
#include "erase/EraseSafety.h"

#include <QCoreApplication>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/EraseRecords.h"
#include "security/SecurityInfo.h"

namespace qel::trestan {

namespace {

constexpr int kDriveContainsOperatingSystem = 9;

ErrorCondition refused(const DeviceImpl& device, const char* what) {
  LogStream(0) << "Refusing to erase " << device.serialNumber() << ": " << what << "\n";
  return ErrorCondition(kDriveContainsOperatingSystem, TrestanCategory());
}

}  // namespace

ErrorCondition checkDriveSafeToErase(const DeviceImpl& device) {
  if (device.isSystemDisk()) return refused(device, "it holds the system volume");
  // Each namespace Windows shows a disk for; one it shows none for holds no volume of
  // this system (and the drive's own question would count it unsafe for that alone).
  const QList<Namespace> namespaces = device.namespaces();
  // Tells a drive with at least one checked namespace from one with none. With namespace 1 shown
  // as a disk and namespace 2 detached, only 1 is asked and its yes is enough; with an empty list,
  // or no namespace that has a disk, the whole-drive question below decides.
  bool askedOne = false;
  for (const Namespace& ns : namespaces) {
    if (!ns.attached || ns.blockDevices.isEmpty()) continue;
    askedOne = true;
    const ErrorCondition one = checkNamespaceSafeToErase(device, ns.id);
    if (!one.succeeded()) return one;
  }
  if (askedOne) return noError();
  bool safe = false;
  const ErrorCondition asked = device.isSafeToErase(safe);
  if (!asked.succeeded()) {
    LogStream(0) << "Could not tell whether " << device.serialNumber() << " is safe to erase: " << asked.message()
                 << "\n";
    return asked;
  }
  if (!safe) return refused(device, "it holds the system volume or a page file, or a namespace Windows does not show");
  return noError();
}

// An id that is not in the list gives false, so checkNamespaceSafeToErase goes on to ask the drive
// and passes on whatever error that query returns.
bool namespaceHasNoDisk(const DeviceImpl& device, uint32_t nsid) {
  for (const Namespace& ns : device.namespaces())
    if (ns.id == nsid) return !ns.attached || ns.blockDevices.isEmpty();
  return false;
}

ErrorCondition checkNamespaceSafeToErase(const DeviceImpl& device, uint32_t nsid) {
  if (namespaceHasNoDisk(device, nsid)) {
    LogStream(0) << "Refusing to erase namespace " << nsid << " of " << device.serialNumber()
                 << ": Windows shows no disk for it, so its volumes cannot be checked\n";
    return ErrorCondition(zazorucore::STATUS_NAMESPACE_NOT_VISIBLE, CorelibCategory());
  }
  bool safe = false;
  // The value in safe counts only once the query itself has succeeded; a failed query returns its
  // own error, so an unknown state does not pass as safe.
  const ErrorCondition asked = device.isNamespaceSafeToErase(nsid, safe);
  if (!asked.succeeded()) {
    LogStream(0) << "Could not tell whether namespace " << nsid << " of " << device.serialNumber()
                 << " is safe to erase: " << asked.message() << "\n";
    return asked;
  }
  if (!safe) return refused(device, "the namespace holds the system volume or a page file");
  return noError();
}

QString ataStateAfterFailedErase(DeviceImpl& device) {
  if (device.isNVMe()) return QString();
  // A negative value is an error code, anything else the security word. On an error the stored
  // status stays as it was and the caller gets no sentence to show.
  const int word = device.readSecurityWord();
  if (word < 0) {
    LogStream(1) << "Security state of " << device.serialNumber() << " after the failed erase unknown: " << word
                 << "\n";
    return QString();
  }
  device.setAtaSecurityStatus(static_cast<uint16_t>(word));
  SecurityInfo info;
  info.setFromWord(static_cast<ushort>(word));
  LogStream(2) << "Security state of " << device.serialNumber() << " after the failed erase: enabled "
               << info.isEnabled() << ", locked " << info.isLocked() << ", frozen " << info.isFrozen() << "\n";
  // Without an enabled password there is nothing to warn about. Past this point one is set, and
  // the lock state only picks which advice is given.
  if (!info.isSupported() || !info.isEnabled()) return QString();
  if (info.isLocked())
    return QLatin1Char(' ') +
           QCoreApplication::translate("qel::trestan::EraseSafety",
                                       "The drive is now locked with the password the erase had set. Run the "
                                       "secure erase again to finish it and remove the password.");
  return QLatin1Char(' ') +
         QCoreApplication::translate("qel::trestan::EraseSafety",
                                     "The password the erase had set is still on the drive, which will lock at "
                                     "its next start. Run the secure erase again to finish it and remove the "
                                     "password.");
}

int recordedSecureErase(DeviceImpl& device, zazorucore::QELProgress* progress) {
  using namespace zazorucore;
  if (device.isNVMe()) return device.secureErase(progress);  // a format: no password involved
  const QString serial = device.serialNumber();
  // Before the drive is touched: a kill at any later point must find the entry. (Only the
  // maker's drives, which the program erases, have their serial number read.)
  if (serial.isEmpty()) return device.secureErase(progress);
  EraseRecords::add(serial, device.model());
  const int status = device.secureErase(progress);
  // True means the entry may go, which covers a finished erase as well as the listed failures. Any
  // other status leaves it false and lets the drive's security word decide: with a word of -5 the
  // entry stays, with a readable word and no password enabled it goes.
  bool untouched = false;
  switch (status) {
    case STATUS_SUCCESS:  // a finished erase takes its password with it
    case STATUS_UNMOUNT_LOCK_FAILED:
    case STATUS_UNMOUNT_DISMOUNT_FAILED:
    case STATUS_UNMOUNT_OFFLINE_FAILED:
    case STATUS_DRIVE_FROZEN:
    case STATUS_NO_SECURITY_FEATURE:
    case STATUS_RAID_MEMBER:
    case STATUS_PASSWORD_RETRIES_EXCEEDED: untouched = true; break;
    default: break;
  }
  if (!untouched) {
    // Cut short after it started: the entry stays while the drive holds a password (or
    // cannot be asked).
    const int word = device.readSecurityWord();
    SecurityInfo info;
    if (word >= 0) info.setFromWord(static_cast<ushort>(word));
    untouched = word >= 0 && !info.isEnabled();
  }
  if (untouched) EraseRecords::remove(serial);
  return status;
}

}  // namespace qel::trestan
