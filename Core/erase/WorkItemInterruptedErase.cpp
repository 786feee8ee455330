#include "erase/WorkItemInterruptedErase.h"

#include <QStringList>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/EraseRecords.h"
#include "security/SecurityInfo.h"

namespace qel::trestan {

namespace {

// The drive's security word as SecurityInfo reads it, kept in the drive object; false when
// the drive gives none.
bool readSecurity(DeviceImpl& drive, SecurityInfo& info) {
  const int word = drive.readSecurityWord();
  if (word < 0) {
    LogStream(1) << "Security state of " << drive.serialNumber() << " unknown: " << word << "\n";
    return false;
  }
  drive.setAtaSecurityStatus(static_cast<uint16_t>(word));
  info.setFromWord(static_cast<ushort>(word));
  return true;
}

}  // namespace

void WorkItemFindInterruptedErases::doWork() {
  QString error;
  const QList<EraseRecords::Entry> entries = EraseRecords::entries(&error);
  if (!error.isEmpty()) {
    LogStream(0) << "The erase record " << EraseRecords::filePath() << " is unreadable: " << error << "\n";
    emit recordUnreadable(error);
    offerChecks();
    return;
  }
  for (const EraseRecords::Entry& entry : entries) {
    for (const MutableDevice& drive : m_drives) {
      if (!drive || drive->isNVMe() || drive->serialNumber() != entry.serial) continue;
      SecurityInfo info;
      if (!readSecurity(*drive, info)) break;  // asked again at the next start
      if (!info.isSupported() || !info.isEnabled()) {
        LogStream(2) << "The erase of " << entry.serial << " started " << entry.started.toString(Qt::ISODate)
                     << " left no password on the drive\n";
        EraseRecords::remove(entry.serial);
        break;
      }
      LogStream(0) << "The erase of " << entry.serial << " started " << entry.started.toString(Qt::ISODate)
                   << " was interrupted; the drive holds its password" << (info.isLocked() ? " and is locked" : "")
                   << "\n";
      emit interruptedEraseFound(Device(drive), info.isLocked());
      break;
    }
  }
}

void WorkItemFindInterruptedErases::offerChecks() {
  // The damaged file says nothing any more; a drive the user's check finds gets its entry
  // anew.
  if (!EraseRecords::replace({}))
    LogStream(0) << "The erase record " << EraseRecords::filePath() << " could not be written anew\n";
  QStringList offered;
  for (const MutableDevice& drive : m_drives) {
    if (!drive || drive->isNVMe() || drive->serialNumber().isEmpty()) continue;
    const QString serial = drive->serialNumber();
    // A drive listed twice is offered once.
    if (offered.contains(serial)) continue;
    SecurityInfo info;
    if (!readSecurity(*drive, info) || !info.isSupported() || !info.isEnabled()) continue;
    // Only a locked drive tells by an unlock whether its password is the erase's; an
    // unlocked one takes any unlock.
    if (!info.isLocked()) {
      LogStream(1) << "The password on " << serial << " cannot be told from the one an erase sets: the drive is "
                   << "unlocked\n";
      continue;
    }
    // A frozen or expired drive takes no unlock: nothing can be learnt from it now.
    if (info.isFrozen() || info.isCountExpired()) {
      LogStream(1) << "The password on " << serial << " cannot be checked now: the drive is "
                   << (info.isFrozen() ? "frozen" : "out of unlock attempts") << "\n";
      continue;
    }
    offered.append(serial);
    emit passwordCheckOffered(Device(drive));
  }
}

void WorkItemCheckErasePassword::doWork() {
  DeviceImpl& drive = *mutableDevice();
  const QString serial = drive.serialNumber();
  SecurityInfo info;
  int status = zazorucore::STATUS_DRIVE_LOCKED;
  // The drive may have changed since the offer: only a locked drive that can still take an
  // unlock is asked.
  if (readSecurity(drive, info) && info.isEnabled() && info.isLocked() && !info.isFrozen() && !info.isCountExpired()) {
    WorkItemProgress progress(this, tr("Unlocking SSD"));
    // The erase's password is the empty one.
    status = drive.unlockAtaPassword(QString());
  }
  if (status != zazorucore::STATUS_SUCCESS) {
    LogStream(2) << "The password on " << serial << " is not the one an erase sets (status " << status << ")\n";
    emit taskComplete(tr("The drive did not accept the password a secure erase sets: no erase of it was "
                         "interrupted, and it keeps its own password."),
                      noError(), QString());
    return;
  }
  readSecurity(drive, info);
  LogStream(0) << "The password on " << serial << " is the one an erase sets: its erase was interrupted\n";
  if (!EraseRecords::add(serial, drive.model()))
    LogStream(0) << "The erase record " << EraseRecords::filePath() << " could not be written anew\n";
  emit interruptedEraseFound(Device(mutableDevice()), info.isLocked());
}

void WorkItemUnlockInterruptedErase::doWork() {
  DeviceImpl& drive = *mutableDevice();
  const QString serial = drive.serialNumber();
  int status = zazorucore::STATUS_SUCCESS;
  SecurityInfo info;
  bool known = false;
  {
    WorkItemProgress progress(this, tr("Unlocking SSD"));
    known = readSecurity(drive, info);
    // The erase's password is the empty one.
    if (known && info.isEnabled() && info.isLocked()) status = drive.unlockAtaPassword(QString());
    if (known && info.isEnabled() && status == zazorucore::STATUS_SUCCESS) status = drive.removeAtaPassword(QString());
    if (status == zazorucore::STATUS_SUCCESS) known = readSecurity(drive, info);
  }
  if (status != zazorucore::STATUS_SUCCESS || !known || info.isEnabled()) {
    LogStream(0) << "Unlocking " << serial << " after the interrupted erase failed with status " << status << "\n";
    const ErrorCondition error =
        ErrorCondition(status != zazorucore::STATUS_SUCCESS ? status : zazorucore::STATUS_DRIVE_LOCKED, CorelibCategory());
    emit taskComplete(tr("The drive did not accept the password the interrupted erase had set. Run the secure erase "
                         "again to finish it"),
                      error, QString());
    return;
  }
  EraseRecords::remove(serial);
  LogStream(2) << "The password of the interrupted erase is off " << serial << "\n";
  emit taskComplete(tr("Drive unlocked"), noError(),
                    tr("The drive is unlocked and no longer holds the password the erase had set. The erase did not "
                       "finish: part of the drive's data may be erased."));
}

}  // namespace qel::trestan
