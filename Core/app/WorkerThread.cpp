#include "app/WorkerThread.h"

#include <QDeadlineTimer>
#include <QThread>

#include "app/LogStream.h"
#include "app/WorkItem.h"

namespace qel::trestan {

WorkerThread::WorkerThread(QObject* parent) : QObject(parent), thread(new QThread(this)) {
  // main runs on the queue thread itself, straight from its start.
  connect(thread, &QThread::started, this, &WorkerThread::main, Qt::DirectConnection);
}

WorkerThread::~WorkerThread() { finish(); }

bool WorkerThread::finish() {
  if (ended) return !leftRunning;
  ended = true;
  terminate();
  if (!thread->isRunning()) {
    discardQueued();
    return true;
  }
  if (thread->wait(QDeadlineTimer(endLimit.count()))) return true;
  bool leaving = false;
  {
    std::lock_guard<std::mutex> g(queue->mutex);
    leaving = queue->leaving;
    if (!leaving) queue->abandoned = true;
  }
  if (leaving) {
    // The item has ended; the thread is only saying so on its way out.
    thread->wait();
    return true;
  }
  // Waiting on would hang whoever deletes the worker (the program's exit among them).
  // The item keeps its thread and the queue's state, which the thread holds a share of;
  // the thread object goes once the thread has ended (a QThread deleted while its thread
  // runs ends the process).
  LogStream(0) << "WorkerThread: the running work item did not end within " << static_cast<long long>(endLimit.count())
               << " ms of the queue's end; it is left running on its own thread\n";
  leftRunning = true;
  thread->setParent(nullptr);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  if (thread->isFinished()) thread->deleteLater();  // it ended meanwhile, before the connection
  thread = nullptr;
  return false;
}

void WorkerThread::start() {
  {
    std::lock_guard<std::mutex> g(queue->mutex);
    if (queue->running || ended) return;
    queue->running = true;
  }
  thread->start();
}

void WorkerThread::enqueue(WorkItem* item) {
  if (!item) return;  // a null entry is the queue's own stop mark
  {
    std::lock_guard<std::mutex> g(queue->mutex);
    if (queue->closing) {
      LogStream(3) << "Closing - delete queued work item\n";
      delete item;
      return;
    }
  }
  item->moveToThread(thread);
  std::lock_guard<std::mutex> g(queue->mutex);
  queue->entries.push_back(item);
  queue->semaphore.release();
}

void WorkerThread::terminate() {
  std::lock_guard<std::mutex> g(queue->mutex);
  if (queue->closing) return;
  LogStream(3) << "WorkerThread::terminate()\n";
  queue->entries.push_back(nullptr);
  queue->closing = true;
  queue->semaphore.release();
}

bool WorkerThread::wait(unsigned long milliseconds) { return thread && thread->wait(milliseconds); }

void WorkerThread::main() {
  // Its own share: a worker that gave up on a running item is gone when the item ends,
  // and from then on nothing of it is touched.
  const std::shared_ptr<Queue> shared = queue;
  emit started();
  for (;;) {
    shared->semaphore.acquire();
    WorkItem* item;
    bool stop;
    {
      std::lock_guard<std::mutex> g(shared->mutex);
      item = shared->entries.front();
      shared->entries.pop_front();
      stop = shared->closing;
    }
    if (!item) break;
    if (stop)
      LogStream(3) << "Closing - delete queued work item\n";
    else
      item->run();
    delete item;
  }
  LogStream(3) << "dequeue zero, terminating\n";
  {
    std::lock_guard<std::mutex> g(shared->mutex);
    if (shared->abandoned) {
      LogStream(1) << "WorkerThread: the work item left running has ended\n";
      QThread::currentThread()->quit();
      return;
    }
    shared->leaving = true;
  }
  LogStream(3) << "WorkerThread finished\n";
  emit finished();
  thread->quit();  // returns at once from the event loop the thread enters next
}

void WorkerThread::discardQueued() {
  std::deque<WorkItem*> doomed;
  {
    std::lock_guard<std::mutex> g(queue->mutex);
    doomed.swap(queue->entries);
  }
  for (WorkItem* item : doomed) delete item;
}

}  // namespace qel::trestan
