/*
 * Checks both values, then has diskpart select the volume and shrink it, handing back its output
 * only on success.
 */
#include "os/WindowsShrink.h"

#include "app/LogStream.h"

namespace qel::trestan {

namespace {
// Shrinking a large volume moves its files out of the way, which takes a while.
constexpr std::chrono::milliseconds kTimeLimit{30 * 60 * 1000};
}

WindowsShrink::WindowsShrink(const QString& volume, const QString& amount, const QString& disk)
    : DiskpartCommand("WindowsShrink", "ShrinkWrite", kTimeLimit), volume(volume), amount(amount), disk(disk) {}

ErrorCondition WindowsShrink::execute(QString& output) {
  // Both values become part of the script text, so they are checked before it is built.
  if (!isVolumeLetter(volume)) return refuse("volume", volume);
  if (!isDecimal(amount, 12)) return refuse("amount", amount);
  QString reply;
  const ErrorCondition result = runScript(
      {QLatin1String("select volume ") + volume, QLatin1String("shrink desired=") + amount, QStringLiteral("exit")}, reply);
  // On failure output keeps what the caller had in it; the reply is dropped.
  if (!(result == noError())) return result;
  output = reply;
  LogStream(2) << "WindowsShrink diskpart output: " << output << "\n";
  return result;
}

}  // namespace qel::trestan
