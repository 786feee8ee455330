#pragma once
#include <QString>
#include <atomic>
#include <chrono>

#include "os/DiskpartCommand.h"

namespace qel::trestan {

// Asks Windows to look at the disks again ("RESCAN" through diskpart), after a drive's lock
// state changed or the computer resumed. Each run writes a fresh private script, and a run
// that passes its time limit is ended before the script goes, so one run never overlaps
// another or loses its script.
class WindowsRescan : public DiskpartCommand {
 public:
  static constexpr std::chrono::milliseconds kTimeLimit{2000};

  WindowsRescan();
  // output receives diskpart's output when it ran.
  ErrorCondition execute(QString& output) override;
  // The last run ended in a crash: an exit code in the range of the exception statuses
  // Windows gives a process that died of one (0x80000000 to 0xCFFFFFFF). An error code of
  // diskpart's own, a run that did not start and one ended at the time limit are not.
  bool crashed() const;
  // The script of the last run when it could not be removed, else empty.
  QString scriptLeftBehind() const { return undeletedScript; }

  // Tests that count diskpart's runs give its stand-in more than the real limit: on a
  // loaded machine the stand-in alone may take longer to start. Zero restores the limit.
  static void setTimeLimitForTests(std::chrono::milliseconds limit) { s_testLimitMs = limit.count(); }

 private:
  static std::chrono::milliseconds timeLimit() {
    const long long limit = s_testLimitMs;
    return limit > 0 ? std::chrono::milliseconds(limit) : kTimeLimit;
  }
  static inline std::atomic<long long> s_testLimitMs{0};
};

}  // namespace qel::trestan
