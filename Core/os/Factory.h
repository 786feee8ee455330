#pragma once
#include <QSharedPointer>
#include <QString>

#include "os/Command.h"

namespace qel::trestan {

// Makes the operating-system commands, so that work items never name a concrete one.
class Factory {
 public:
  virtual ~Factory() = default;
  virtual QSharedPointer<Command> shrink(const QString& volume, const QString& amount, const QString& disk) = 0;
  virtual QSharedPointer<Command> expand(const QString& volume, const QString& amount, const QString& disk) = 0;
  virtual QSharedPointer<Command> queryShrinkMax(const QString& volume, const QString& amount, const QString& disk) = 0;
  virtual QSharedPointer<Command> queryRunAtStartup() = 0;
  virtual QSharedPointer<Command> setRunAtStartup(bool enable) = 0;
};

}  // namespace qel::trestan
