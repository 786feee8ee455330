#include "update/WorkItemUpdate.h"

#include <QCoreApplication>

#include "app/ApplicationProperties.h"
#include "app/CompoundProgress.h"
#include "app/CorelibProgressAdapter.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "update/PendingResets.h"

namespace qel::trestan {

namespace ResetKind {

int combined(int a, int b) {
  const auto rank = [](int kind) {
    switch (kind) {
      case None: return 0;
      case ShutDown: return 3;
      case Restart: return 2;
      default: return 1;  // a power cycle, or a value no drive should report
    }
  };
  const int strongest = std::max(rank(a), rank(b));
  switch (strongest) {
    case 0: return None;
    case 3: return ShutDown;
    case 2: return Restart;
    default: return PowerCycle;
  }
}

}  // namespace ResetKind

WorkItemUpdate::WorkItemUpdate(MutableDevice device, QSharedPointer<BinaryUpdate> update)
    : MutableDeviceWorkItem(std::move(device)), m_update(std::move(update)) {
  m_pendingReset = appProperty(AppProperty::UPDATE_RESET_ACTION).toInt();
}

void WorkItemUpdate::waitForResetInfo(bool required) { m_resetKind = required ? 1 : 0; }

void WorkItemUpdate::setDeviceRemovedFlag() {
  LogStream(3) << "WorkItemUpdate::setDeviceRemovedFlag\n";
  m_deviceRemoved = true;
}

void WorkItemUpdate::doWork() {
  m_resetKind = 0;
  ErrorCondition status = noError();
  bool intermediate = false;
  {
    WorkItemProgress progress(this, operationName());
    if (!m_update) {
      status = appError(36);
    } else {
      // The fetch fills the first half of the bar, the install step the second.
      CompoundProgress steps(&progress, 2);
      status = m_update->fetch(steps);
      if (status.succeeded()) {
        // The fetch is done (also when the image was there already): whatever the install
        // step reports from here fills the second half.
        steps.update(100);
        int kind = 0;
        status = doUpdate(m_update->data(), &kind, steps);
        m_resetKind = ResetKind::combined(m_resetKind.load(), kind);
      }
      intermediate = m_update->isIntermediate();
    }
  }  // 100 % and the end of the progress display, before the outcome
  if (!status.succeeded()) {
    emit taskComplete(tr("Update failed"), status, QString());
    return;
  }
  // What this update needs and what earlier ones in this run still owe: the stronger.
  const int owed = ResetKind::combined(m_pendingReset, m_resetKind.load());
  QString userAction;
  switch (owed) {
    case ResetKind::ShutDown:
      userAction = tr("Update requires that you shut down your system in order to complete");
      if (intermediate) userAction += tr("\nAnother update is available after you shut down your system.");
      break;
    case ResetKind::Restart:
      userAction = tr("Update requires reboot in order to complete");
      if (intermediate) userAction += tr("\nAnother update is available after reboot.");
      break;
    case ResetKind::PowerCycle:
      userAction = tr("Update requires device power cycle in order to complete");
      break;
    default:
      break;  // the drive runs the new firmware already
  }
  if (owed != ResetKind::None) emit setQappProperty(QByteArray(AppProperty::UPDATE_RESET_ACTION), QVariant(owed));
  emit taskComplete(tr("Update programmed successfully"), noError(), userAction);
  emit updateComplete(device());
}

QString WorkItemUpdateFirmware::operationName() const { return WorkItemUpdate::tr("Updating firmware on SSD"); }

ErrorCondition WorkItemUpdateFirmware::doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) {
  if (image.empty() || image.size() > UINT32_MAX) return appError(36);
  // Programming a drive is not stopped half way: the adapter always answers "continue".
  struct Unstoppable : zazorucore::QELProgress {
    Progress& target;
    explicit Unstoppable(Progress& t) : target(t) {}
    bool SetProgress(float percent) override {
      target.update(percent);
      return true;
    }
  } adapter(progress);
  int kind = 0;
  DeviceImpl& drive = *mutableDevice();
  const QString serial = drive.serialNumber();
  const QString from = drive.firmwareRevision();
  const int status = drive.downloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &kind, &adapter);
  if (status != 0) return ErrorCondition(status, CorelibCategory());
  const QString taken = drive.lastDownloadedFirmwareVersion();
  // A drive said to need no reset that still runs its old revision after taking an image of
  // another version holds the image for its next power-on: that is the reset it waits for.
  if (kind == ResetKind::None && drive.firmwareRevision() == from && !taken.isEmpty() && taken != from) {
    LogStream(1) << "The drive " << serial << " still runs " << from << " after taking " << taken
                 << "; the new image runs after a power cycle\n";
    kind = ResetKind::PowerCycle;
  }
  *resetKind = kind;
  // Kept on disk at once: the drive waits for its reset also when this program ends (or
  // is killed) first, and the next start must not offer the update again.
  if (!serial.isEmpty()) {
    if (kind != ResetKind::None)
      PendingResets::add({serial, drive.model(), from, taken, kind, QDateTime(),
                          drive.powerCycleCount()});
    else
      PendingResets::remove(serial);  // runs the new image already
  }
  return noError();
}

}  // namespace qel::trestan
