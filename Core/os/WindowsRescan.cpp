#include "os/WindowsRescan.h"

namespace qel::trestan {

WindowsRescan::WindowsRescan() : DiskpartCommand("WindowsRescan", "rescantemp", timeLimit()) {}

ErrorCondition WindowsRescan::execute(QString& output) {
  return runScript({QStringLiteral("RESCAN"), QStringLiteral("exit")}, output);
}

bool WindowsRescan::crashed() const { return lastExitCode >= 0x80000000u && lastExitCode < 0xD0000000u; }

}  // namespace qel::trestan
