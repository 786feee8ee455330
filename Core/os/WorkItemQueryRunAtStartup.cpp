/*
 * Runs the factory's query for the logon task and signals true when it leaves any text in the
 * response.
 */
#include "os/WorkItemQueryRunAtStartup.h"

#include "os/WindowsFactory.h"

namespace qel::trestan {

void WorkItemQueryRunAtStartup::doWork() {
  WorkItemProgress progress(this, tr("Detecting existing run at startup setting"));
  QSharedPointer<Factory> factory(new WindowsFactory());
  QString response;
  factory->queryRunAtStartup()->execute(response);
  emit result(!response.isEmpty());
  progress.update(100);
}

}  // namespace qel::trestan
