#pragma once
#include "os/Factory.h"

namespace qel::trestan {

// The commands over diskpart and schtasks.
class WindowsFactory : public Factory {
 public:
  QSharedPointer<Command> shrink(const QString& volume, const QString& amount, const QString& disk) override;
  QSharedPointer<Command> expand(const QString& volume, const QString& amount, const QString& disk) override;
  QSharedPointer<Command> queryShrinkMax(const QString& volume, const QString& amount, const QString& disk) override;
  QSharedPointer<Command> queryRunAtStartup() override;
  QSharedPointer<Command> setRunAtStartup(bool enable) override;
};

}  // namespace qel::trestan
