#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <thread>

#include "app/ThreadRelay.h"

using namespace qel::trestan;

namespace {

// What a worker relays and what it sends in Qt's queued calls to the same thread arrive
// there in the order the worker raised them, as the drive list's signals and its progress
// signals must.
TEST(ThreadRelay, ARelayedCallKeepsItsPlaceAmongTheQueuedCallsOfItsThread) {
  QObject receiver;
  ThreadRelay relay;
  QStringList arrived;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      relay.post([&arrived, i] { arrived << QStringLiteral("relayed %1").arg(i); });
      QMetaObject::invokeMethod(
          &receiver, [&arrived, i] { arrived << QStringLiteral("queued %1").arg(i); }, Qt::QueuedConnection);
    }
  });
  worker.join();
  const QDeadlineTimer deadline(10000);
  while (arrived.size() < 6 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(arrived.join(QStringLiteral(", ")).toStdString(),
            "relayed 0, queued 0, relayed 1, queued 1, relayed 2, queued 2");
}

}  // namespace
