/*
 * Looks for the sedutil program file before asking the drive, and emits queryComplete once either
 * way, so the receiver gets 8 instead of silence when the tool is absent.
 */
#include "security/WorkItemQueryNVMePassword.h"

#include <QFileInfo>

#include "app/CoreLog.h"

namespace qel::trestan {

void WorkItemQueryNVMePassword::doWork() {
  logDebug("WorkItemQueryNVMePassword::doWork::process button pressed for %s\n", uniqueIdText().constData());
  int state = 8;
  if (!QFileInfo::exists(ConcreteSedUtilHelper::programPath()))
    logError("WorkItemQueryNVMePassword: sed-util not found, reinstall Drive Steward immediately.\n");
  else
    state = queryState();
  emit queryComplete(static_cast<ushort>(state), device());
}

}  // namespace qel::trestan
