/*
 * Remembers across runs which drives have an unfinished password setup, as a list of DriveKey
 * strings in QSettings that set() edits and driveAnswered() clears.
 */
#include "security/UnfinishedPasswordSetups.h"

#include <QSettings>
#include <QStringList>

#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"

namespace qel::trestan {

bool UnfinishedPasswordSetups::contains(const Device& device) {
  if (!device.data() || device->serialNumber().isEmpty()) return false;
  return QSettings().value(QLatin1String(SettingsKeys::kUnfinishedPasswordSetups)).toStringList().contains(
      DriveKey::of(device));
}

void UnfinishedPasswordSetups::set(const Device& device, bool unfinished) {
  // Returning when the mark already matches prevents duplicate entries and needless writes; the
  // null test must precede the serial number call.
  if (!device.data() || device->serialNumber().isEmpty() || contains(device) == unfinished) return;
  QSettings store;
  QStringList drives = store.value(QLatin1String(SettingsKeys::kUnfinishedPasswordSetups)).toStringList();
  const QString key = DriveKey::of(device);
  if (unfinished)
    drives.append(key);
  else
    drives.removeAll(key);
  if (drives.isEmpty())
    store.remove(QLatin1String(SettingsKeys::kUnfinishedPasswordSetups));
  else
    store.setValue(QLatin1String(SettingsKeys::kUnfinishedPasswordSetups), drives);
  store.sync();
}

void UnfinishedPasswordSetups::driveAnswered(const Device& device, int state) {
  // States 0, 1 and 7 clear the mark; another value, such as 4, leaves it stored.
  if (state == 0 || state == 1 || state == 7) set(device, false);
}

}  // namespace qel::trestan
