#pragma once
// What a start does about the secure erases a crash or kill cut short (EraseRecords): the
// check of the recorded drives among those found, the check the user allows of a locked
// drive when the record cannot be read, and the unlock that takes the erase's own password
// off a drive again. Finishing such an erase is a plain secure erase.
#include <QList>

#include "app/MutableDeviceWorkItem.h"
#include "app/WorkItem.h"
#include "device/Device.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

// Asks each given drive that has an entry whether it still holds a password: then
// interruptedEraseFound; otherwise the erase has ended for the drive and the entry goes.
// Entries of drives not given stay for a later check.
//
// A record that cannot be read no longer says which drives an erase left its password on:
// recordUnreadable tells so, the damaged file goes, and each given ATA drive that is locked
// with a password and could still take an unlock is named by passwordCheckOffered. Nothing
// is sent to those drives here: only an unlock tells whether a locked drive holds the
// erase's password, and one with another password would lose one of its unlock attempts
// (WorkItemCheckErasePassword asks it once the user agrees). An unlocked drive cannot tell.
class WorkItemFindInterruptedErases : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemFindInterruptedErases(QList<MutableDevice> drives) : m_drives(std::move(drives)) {}

 signals:
  void interruptedEraseFound(qel::trestan::Device device, bool locked);
  void recordUnreadable(QString reason);
  void passwordCheckOffered(qel::trestan::Device device);

 protected:
  void doWork() override;

 private:
  void offerChecks();

  QList<MutableDevice> m_drives;
};

// The check the user agreed to for a locked drive, with the record unreadable: an unlock
// with the erase's password. A drive that takes it gets its entry again and is told by
// interruptedEraseFound; one that refuses it is told by taskComplete.
class WorkItemCheckErasePassword : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  explicit WorkItemCheckErasePassword(MutableDevice device) : MutableDeviceWorkItem(std::move(device)) {}

 signals:
  void interruptedEraseFound(qel::trestan::Device device, bool locked);

 protected:
  void doWork() override;
};

// Unlocks the drive with the erase's password when it is locked, then removes that
// password, so the drive keeps what is left of its data and no longer locks at power-on.
class WorkItemUnlockInterruptedErase : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  explicit WorkItemUnlockInterruptedErase(MutableDevice device) : MutableDeviceWorkItem(std::move(device)) {}

 protected:
  void doWork() override;
};

}  // namespace qel::trestan
