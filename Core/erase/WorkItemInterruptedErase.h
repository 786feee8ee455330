#pragma once
// What a start does about the secure erases a crash or kill cut short (EraseRecords): the
// check of the recorded drives among those found, and the unlock that takes the erase's
// own password off a drive again. Finishing such an erase is a plain secure erase.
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
// recordUnreadable tells so, and each given ATA drive that is locked with a password is
// asked whether it is the erase's (an unlock with it). A drive that takes it is told as
// above and the record is written anew with those drives; a drive with another password
// has one unlock attempt less until its next power cycle. An unlocked drive cannot tell.
class WorkItemFindInterruptedErases : public WorkItem {
  Q_OBJECT

 public:
  explicit WorkItemFindInterruptedErases(QList<MutableDevice> drives) : m_drives(std::move(drives)) {}

 signals:
  void interruptedEraseFound(qel::trestan::Device device, bool locked);
  void recordUnreadable(QString reason);

 protected:
  void doWork() override;

 private:
  void findWithoutRecord();

  QList<MutableDevice> m_drives;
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
