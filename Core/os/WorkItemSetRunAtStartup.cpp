/*
 * Runs the factory's command for the logon task and turns its outcome into one taskComplete
 * signal.
 */
#include "os/WorkItemSetRunAtStartup.h"

#include "app/ErrorCategories.h"
#include "os/WindowsFactory.h"

namespace qel::trestan {

namespace {
constexpr int kSubprocessFailed = 30;
}

WorkItemSetRunAtStartup::WorkItemSetRunAtStartup(bool enable) : enable(enable) {}

void WorkItemSetRunAtStartup::doWork() {
  WorkItemProgress progress(this, enable ? tr("Setting run at startup") : tr("Clearing run at startup function"));
  QSharedPointer<Factory> factory(new WindowsFactory());
  QString response;
  const ErrorCondition result = factory->setRunAtStartup(enable)->execute(response);
  progress.update(100);
  // Only the code is compared. Whatever error the command gave, the listener gets 30 in its place,
  // and the response text is dropped.
  if (result.code == noError().code) emit taskComplete(tr("OK"), noError(), QString());
  else emit taskComplete(tr("NOT OK"), ErrorCondition(kSubprocessFailed, TrestanCategory()), QString());
}

}  // namespace qel::trestan
