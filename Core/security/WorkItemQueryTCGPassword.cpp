/*
 * Answers each request with one queryComplete: state starts at 8, meaning it could not be told,
 * and is replaced only when the sedutil program file exists and queryState runs.
 */
#include "security/WorkItemQueryTCGPassword.h"

#include <QFileInfo>

#include "app/CoreLog.h"

namespace qel::trestan {

void WorkItemQueryTCGPassword::doWork() {
  logDebug("WorkItemQueryTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  int state = 8;
  if (!QFileInfo::exists(ConcreteSedUtilHelper::programPath()))
    logError("WorkItemQueryTCGPassword: sed-util not found, reinstall Drive Steward immediately.\n");
  else
    state = queryState();
  emit queryComplete(static_cast<ushort>(state), drive());
}

}  // namespace qel::trestan
