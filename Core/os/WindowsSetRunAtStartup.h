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
  // Writes a definition to a private file in the encoding it declares; error 16 when that
  // cannot be done.
  ErrorCondition writeDefinition(const QString& xml, QString& path);
  // Makes the task from a definition file; the file is removed afterwards.
  ErrorCondition createFromFile(const QString& path, QString& response);

  const bool enable;
};

}  // namespace qel::trestan
