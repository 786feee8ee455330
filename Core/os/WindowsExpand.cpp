#include "os/WindowsExpand.h"

#include "app/LogStream.h"

namespace qel::trestan {

namespace {
constexpr std::chrono::milliseconds kTimeLimit{30 * 60 * 1000};
}

WindowsExpand::WindowsExpand(const QString& volume, const QString& amount, const QString& disk)
    : DiskpartCommand("WindowsExpand", "ExpandWrite", kTimeLimit), volume(volume), amount(amount), disk(disk) {}

ErrorCondition WindowsExpand::execute(QString& output) {
  if (!isVolumeLetter(volume)) return refuse("volume", volume);
  if (!isDecimal(amount, 12)) return refuse("amount", amount);
  if (!isDecimal(disk, 9)) return refuse("disk", disk);
  QString reply;
  const ErrorCondition result =
      runScript({QLatin1String("select volume ") + volume,
                 QLatin1String("extend size=") + amount + QLatin1String(" disk=") + disk, QStringLiteral("exit")},
                reply);
  if (!(result == noError())) return result;
  output = reply;
  LogStream(2) << "WindowsExpand diskpart output: " << output << "\n";
  return result;
}

}  // namespace qel::trestan
