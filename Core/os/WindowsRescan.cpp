#include "os/WindowsRescan.h"

namespace qel::trestan {

WindowsRescan::WindowsRescan() : DiskpartCommand("WindowsRescan", "rescantemp", timeLimit()) {}

// Run as every diskpart command is, "/s" and the script: the option spelt with a blank
// after it is not diskpart's, and with its exit code unread a rescan that never ran would
// go unnoticed. The rescan's log is the main window's attempt lines; the script is not
// written out.
ErrorCondition WindowsRescan::execute(QString& output) {
  return runScript({QStringLiteral("RESCAN"), QStringLiteral("exit")}, output, ScriptLog::Quiet);
}

bool WindowsRescan::crashed() const { return lastExitCode >= 0x80000000u && lastExitCode < 0xD0000000u; }

}  // namespace qel::trestan
