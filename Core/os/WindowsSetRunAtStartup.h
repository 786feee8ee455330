#pragma once
#include <QStringList>

#include "os/Command.h"

namespace qel::trestan {

// Creates the logon task that starts the program minimised with the highest privileges,
// or deletes it. The task is made with schtasks, exported, edited (see TaskDefinition)
// and made again from the edited definition.
class WindowsSetRunAtStartup : public Command {
 public:
  explicit WindowsSetRunAtStartup(bool enable);
  // response: the output of the last schtasks run.
  ErrorCondition execute(QString& response) override;

 private:
  ErrorCondition create(QString& response);
  ErrorCondition schtasks(const QStringList& arguments, QString& response);
  // Makes the task again from a definition; the file is removed afterwards.
  ErrorCondition createFromDefinition(const QString& xml, QString& response);

  const bool enable;
};

}  // namespace qel::trestan
