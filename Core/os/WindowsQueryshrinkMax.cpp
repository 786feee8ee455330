#include "os/WindowsQueryshrinkMax.h"

#include "app/LogStream.h"
#include "os/DiskpartReply.h"

namespace qel::trestan {

namespace {
constexpr std::chrono::milliseconds kTimeLimit{2 * 60 * 1000};
}

WindowsQueryshrinkMax::WindowsQueryshrinkMax(const QString& volume, const QString& size, const QString& disk)
    : DiskpartCommand("WindowsQueryshrinkMax", "QueryshrinkMaxWrite", kTimeLimit),
      volume(volume),
      size(size),
      disk(disk) {}

ErrorCondition WindowsQueryshrinkMax::execute(QString& output) {
  if (!isVolumeLetter(volume)) return refuse("volume", volume);
  return runScript({QLatin1String("select volume ") + volume, QStringLiteral("shrink querymax"), QStringLiteral("exit")},
                   output, ScriptLog::Written, [](const ErrorCondition& result, QString& reply) {
                     LogStream(2) << "WindowsQueryshrinkMax diskpart output: " << reply << "\n";
                     // A failed run keeps diskpart's words whole: they say why it failed.
                     if (result.succeeded()) parseOutput(reply);
                   });
}

void WindowsQueryshrinkMax::parseOutput(QString& text) { DiskpartReply::reduceToMaximumShrink(text); }

}  // namespace qel::trestan
