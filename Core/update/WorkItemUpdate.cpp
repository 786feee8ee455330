#include "update/WorkItemUpdate.h"

#include "app/ApplicationProperties.h"
#include "app/CompoundProgress.h"
#include "app/LogStream.h"
#include "update/AbstractUpdate.h"

namespace qel::trestan {

WorkItemUpdate::WorkItemUpdate(Device device, QSharedPointer<BinaryUpdate> update)
    : MutableDeviceWorkItem(MutableDevice(device)), m_update(std::move(update)) {}

void WorkItemUpdate::waitForResetInfo(bool required) { m_resetKind = required ? 1 : 0; }

void WorkItemUpdate::setDeviceRemovedFlag() {
  LogStream(3) << "WorkItemUpdate::setDeviceRemovedFlag\n";
  m_deviceRemoved = true;
}

void WorkItemUpdate::doWork() {
  m_resetKind = 0;
  ErrorCondition status = noError();
  {
    WorkItemProgress progress(this, operationName());
    CompoundProgress steps(&progress, 2);
    status = m_update->fetch(steps);
    if (status.succeeded()) status = doUpdate(m_update->data(), &m_resetKind, steps);
  }
  if (!status.succeeded()) {
    emit taskComplete(tr("Update failed"), status, QString());
    return;
  }
  QString userAction;
  switch (m_resetKind) {
    case 2:
      userAction = tr("Update requires that you shut down your system in order to complete");
      if (m_update->isIntermediate()) userAction += tr("\nAnother update is available after you shut down your system.");
      break;
    case 1:
      userAction = tr("Update requires reboot in order to complete");
      if (m_update->isIntermediate()) userAction += tr("\nAnother update is available after reboot.");
      break;
    case 3: userAction = tr("Update requires device power cycle in order to complete"); break;
    default: break;
  }
  if (m_resetKind != 0) emit setQappProperty(QByteArray(AppProperty::UPDATE_RESET_ACTION), m_resetKind);
  emit taskComplete(tr("Update programmed successfully"), noError(), userAction);
  emit updateComplete(device());
}

}  // namespace qel::trestan
