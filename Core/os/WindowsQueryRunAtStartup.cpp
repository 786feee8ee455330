#include "os/WindowsQueryRunAtStartup.h"

#include "os/CommandExecutor.h"
#include "os/RunAtStartupTask.h"
#include "os/TaskDefinition.h"

namespace qel::trestan {

WindowsQueryRunAtStartup::WindowsQueryRunAtStartup() : Command(RunAtStartupTask::kTimeLimit) {}

ErrorCondition WindowsQueryRunAtStartup::execute(QString& response) {
  const QString name = QLatin1String(RunAtStartupTask::kName);
  CommandExecutor executor(QStringLiteral("schtasks"), {QStringLiteral("/query"), QStringLiteral("/tn"), name}, false,
                           timeLimit);
  const ErrorCondition result = executor.execute();
  response = executor.output();
  if (!result.succeeded() || !TaskDefinition::listsTask(response, name)) response.clear();
  return result;
}

}  // namespace qel::trestan
