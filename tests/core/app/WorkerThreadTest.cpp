#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "app/Logger.h"
#include "ProfileSandbox.h"
#include "TestWorkItem.h"
#include "app/WorkerThread.h"

using namespace qel::trestan;

namespace {

// Holds a work item inside doWork until the test lets it go.
class Gate {
 public:
  // An item that waits here ignores every stop; `guard` only keeps a broken run from
  // hanging the suite.
  void waitOpen(std::chrono::milliseconds guard = testing_support::hangGuard()) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_entered = true;
    m_cv.notify_all();
    m_cv.wait_for(lock, guard, [&] { return m_open; });
  }
  void waitEntered() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [&] { return m_entered; });
  }
  void open() {
    std::lock_guard<std::mutex> g(m_mutex);
    m_open = true;
    m_cv.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_entered = false;
  bool m_open = false;
};

class WorkerThreadQueue : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    setUpLogging();
  }

  int traceLinesWith(const QString& text) {
    flushLogs();
    int n = 0;
    for (const QString& line : readLines(Logger::traceLogPath()))
      if (line.endsWith(text)) ++n;
    return n;
  }

  EventLog log;
};

TEST_F(WorkerThreadQueue, RunsItemsOneAtATimeInTheOrderTheyCame) {
  auto worker = std::make_unique<WorkerThread>();
  QueuedCounter started(worker.get(), &WorkerThread::started);
  auto* a = new TestWorkItem("A", log, [] { QThread::msleep(20); });  // B must still wait for it
  auto* b = new TestWorkItem("B", log);
  auto* c = new TestWorkItem("C", log);
  std::atomic<QThread*> threadOfA{nullptr}, threadOfC{nullptr};
  QObject::connect(a, &WorkItem::finished, [&] { threadOfA = QThread::currentThread(); });
  QObject::connect(c, &WorkItem::finished, [&] { threadOfC = QThread::currentThread(); });
  worker->enqueue(a);
  worker->enqueue(b);
  worker->start();
  worker->start();  // a second start changes nothing
  worker->enqueue(c);
  ASSERT_TRUE(processEventsUntil([&] { return log.lines().size() == 12 && started.count() == 1; }));

  const std::vector<std::string> expected = {
      "A started", "A runs", "A finished", "A destroyed", "B started", "B runs",
      "B finished", "B destroyed", "C started", "C runs", "C finished", "C destroyed"};
  EXPECT_EQ(log.lines(), expected);
  EXPECT_NE(threadOfA.load(), QThread::currentThread());
  EXPECT_EQ(threadOfA.load(), threadOfC.load());
  EXPECT_EQ(started.count(), 1);
}

TEST_F(WorkerThreadQueue, TerminateDeletesQueuedItemsUnrunAndFinishesOnce) {
  auto worker = std::make_unique<WorkerThread>();
  QueuedCounter finished(worker.get(), &WorkerThread::finished);
  Gate gate;
  worker->start();
  worker->enqueue(new TestWorkItem("running", log, [&] { gate.waitOpen(); }));
  gate.waitEntered();
  worker->enqueue(new TestWorkItem("queued1", log));
  worker->enqueue(new TestWorkItem("queued2", log));
  worker->terminate();
  worker->enqueue(new TestWorkItem("late", log));  // after terminate: never queued
  worker->terminate();                              // a second terminate adds nothing
  gate.open();
  ASSERT_TRUE(worker->wait(testing_support::hangGuardMs()));
  ASSERT_TRUE(processEventsUntil([&] { return finished.count() >= 1; }));
  QCoreApplication::processEvents();

  const std::vector<std::string> expected = {"running started", "running runs",      "late destroyed",
                                             "running finished", "running destroyed", "queued1 destroyed",
                                             "queued2 destroyed"};
  EXPECT_EQ(log.lines(), expected);
  EXPECT_EQ(finished.count(), 1);
  // Three identical records within seconds: the trace file's duplicate filter keeps one.
  EXPECT_GE(traceLinesWith(QStringLiteral("Closing - delete queued work item")), 1);
  EXPECT_EQ(traceLinesWith(QStringLiteral("WorkerThread::terminate()")), 1);
  EXPECT_EQ(traceLinesWith(QStringLiteral("dequeue zero, terminating")), 1);
  EXPECT_EQ(traceLinesWith(QStringLiteral("WorkerThread finished")), 1);
}

TEST_F(WorkerThreadQueue, DeletingTheWorkerWaitsForTheRunningItem) {
  auto worker = std::make_unique<WorkerThread>();
  Gate gate;
  worker->start();
  worker->enqueue(new TestWorkItem("running", log, [&] {
    gate.waitOpen();
    QThread::msleep(20);
  }));
  worker->enqueue(new TestWorkItem("queued", log));
  gate.waitEntered();
  gate.open();
  worker.reset();  // returns only once the queue thread is done with every item

  const std::vector<std::string> expected = {"running started", "running runs", "running finished",
                                             "running destroyed", "queued destroyed"};
  EXPECT_EQ(log.lines(), expected);
}

// An item that does not end holds its worker's owner only for the end limit: deleting the
// worker then says so and returns, and the item, when it does end, finds nothing of the
// queue freed under it: it and the item behind it are deleted on the queue's thread.
TEST_F(WorkerThreadQueue, DeletingTheWorkerGivesUpOnAnItemThatOutlastsTheEndLimit) {
  auto worker = std::make_unique<WorkerThread>();
  worker->setEndLimit(std::chrono::milliseconds(200));
  Gate gate;
  worker->start();
  // The item would end by itself only after kItemEnds, far past the end limit.
  const std::chrono::milliseconds kItemEnds = testing_support::hangGuard();
  worker->enqueue(new TestWorkItem("stuck", log, [&] { gate.waitOpen(kItemEnds); }));
  worker->enqueue(new TestWorkItem("queued", log));
  gate.waitEntered();
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(worker->finish());
  EXPECT_FALSE(worker->finish()) << "the same answer again";
  worker.reset();
  EXPECT_LT(clock.elapsed(), kItemEnds.count()) << "not held until the item ends";
  EXPECT_EQ(traceLinesWith(QStringLiteral("it is left running on its own thread")), 1);

  gate.open();
  const std::vector<std::string> expected = {"stuck started", "stuck runs", "stuck finished", "stuck destroyed",
                                             "queued destroyed"};
  ASSERT_TRUE(processEventsUntil([&] { return log.lines().size() == expected.size(); }));
  EXPECT_EQ(log.lines(), expected);
  EXPECT_TRUE(processEventsUntil([&] { return traceLinesWith(QStringLiteral("the work item left running has ended")) == 1; }));
}

TEST_F(WorkerThreadQueue, AWorkerThatNeverStartedDeletesWhatWasQueued) {
  auto worker = std::make_unique<WorkerThread>();
  QueuedCounter finished(worker.get(), &WorkerThread::finished);
  worker->enqueue(new TestWorkItem("A", log));
  worker->enqueue(new TestWorkItem("B", log));
  worker.reset();
  const std::vector<std::string> expected = {"A destroyed", "B destroyed"};
  EXPECT_EQ(log.lines(), expected);
  EXPECT_EQ(finished.count(), 0);
}

}  // namespace
