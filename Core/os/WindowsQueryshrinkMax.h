#pragma once
#include <QString>

#include "os/DiskpartCommand.h"

namespace qel::trestan {

// Asks diskpart how far a volume can shrink; the answer is its number of GiB.
class WindowsQueryshrinkMax : public DiskpartCommand {
 public:
  // volume: its drive letter; size and disk are kept but not used.
  WindowsQueryshrinkMax(const QString& volume, const QString& size, const QString& disk);
  // output receives diskpart's reply: reduced by parseOutput after a successful run, whole
  // after a failed one.
  ErrorCondition execute(QString& output) override;

  // See DiskpartReply::reduceToMaximumShrink.
  static void parseOutput(QString& text);

 private:
  const QString volume;
  const QString size;
  const QString disk;
};

}  // namespace qel::trestan
