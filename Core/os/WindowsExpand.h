#pragma once
#include <QString>

#include "os/DiskpartCommand.h"

namespace qel::trestan {

// Extends a volume by an amount of MiB into the free space after it on a disk.
class WindowsExpand : public DiskpartCommand {
 public:
  // volume: its drive letter; amount: MiB in decimal digits; disk: the disk number.
  WindowsExpand(const QString& volume, const QString& amount, const QString& disk);
  // On success output receives diskpart's output.
  ErrorCondition execute(QString& output) override;

 private:
  const QString volume;
  const QString amount;
  const QString disk;
};

}  // namespace qel::trestan
