#include "os/WindowsRescan.h"

namespace qel::trestan {

WindowsRescan::WindowsRescan() : DiskpartCommand("WindowsRescan", "rescantemp", kTimeLimit) {}

ErrorCondition WindowsRescan::execute(QString& output) {
  return runScript({QStringLiteral("RESCAN"), QStringLiteral("exit")}, output);
}

}  // namespace qel::trestan
