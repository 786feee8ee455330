#include "os/WindowsFactory.h"

#include "os/WindowsExpand.h"
#include "os/WindowsQueryRunAtStartup.h"
#include "os/WindowsQueryshrinkMax.h"
#include "os/WindowsSetRunAtStartup.h"
#include "os/WindowsShrink.h"

namespace qel::trestan {

QSharedPointer<Command> WindowsFactory::shrink(const QString& volume, const QString& amount, const QString& disk) {
  return QSharedPointer<Command>(new WindowsShrink(volume, amount, disk));
}

QSharedPointer<Command> WindowsFactory::expand(const QString& volume, const QString& amount, const QString& disk) {
  return QSharedPointer<Command>(new WindowsExpand(volume, amount, disk));
}

QSharedPointer<Command> WindowsFactory::queryShrinkMax(const QString& volume, const QString& amount,
                                                       const QString& disk) {
  return QSharedPointer<Command>(new WindowsQueryshrinkMax(volume, amount, disk));
}

QSharedPointer<Command> WindowsFactory::queryRunAtStartup() {
  return QSharedPointer<Command>(new WindowsQueryRunAtStartup());
}

QSharedPointer<Command> WindowsFactory::setRunAtStartup(bool enable) {
  return QSharedPointer<Command>(new WindowsSetRunAtStartup(enable));
}

}  // namespace qel::trestan
