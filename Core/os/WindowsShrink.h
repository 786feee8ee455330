#pragma once
#include <QString>

#include "os/DiskpartCommand.h"

namespace qel::trestan {

// Shrinks a volume by an amount of MiB; the freed space is left to the drive.
class WindowsShrink : public DiskpartCommand {
 public:
  // volume: its drive letter; amount: MiB in decimal digits; disk: the disk number (kept, not used).
  WindowsShrink(const QString& volume, const QString& amount, const QString& disk);
  // On success output receives diskpart's output.
  ErrorCondition execute(QString& output) override;

 private:
  const QString volume;
  const QString amount;
  const QString disk;
};

}  // namespace qel::trestan
