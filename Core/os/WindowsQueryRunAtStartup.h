#pragma once
#include "os/Command.h"

namespace qel::trestan {

// Asks schtasks whether the logon task exists.
class WindowsQueryRunAtStartup : public Command {
 public:
  WindowsQueryRunAtStartup();
  // response: schtasks' answer when it names the task, else empty (also when schtasks
  // failed, whatever it printed).
  ErrorCondition execute(QString& response) override;
};

}  // namespace qel::trestan
