#include "app/WorkerThread.h"

#include <QThread>

#include "app/LogStream.h"
#include "app/WorkItem.h"

namespace qel::trestan {

WorkerThread::WorkerThread(QObject* parent) : QObject(parent), thread(new QThread(this)) {
  // main runs on the queue thread itself, straight from its start.
  connect(thread, &QThread::started, this, &WorkerThread::main, Qt::DirectConnection);
}

WorkerThread::~WorkerThread() {
  terminate();
  if (thread->isRunning())
    thread->wait();
  else
    discardQueued();
}

void WorkerThread::start() {
  {
    std::lock_guard<std::mutex> g(mutex);
    if (running) return;
    running = true;
  }
  thread->start();
}

void WorkerThread::enqueue(WorkItem* item) {
  if (!item) return;  // a null entry is the queue's own stop mark
  {
    std::lock_guard<std::mutex> g(mutex);
    if (closing) {
      LogStream(3) << "Closing - delete queued work item\n";
      delete item;
      return;
    }
  }
  item->moveToThread(thread);
  std::lock_guard<std::mutex> g(mutex);
  queue.push_back(item);
  semaphore.release();
}

void WorkerThread::terminate() {
  std::lock_guard<std::mutex> g(mutex);
  if (closing) return;
  LogStream(3) << "WorkerThread::terminate()\n";
  queue.push_back(nullptr);
  closing = true;
  semaphore.release();
}

bool WorkerThread::wait(unsigned long milliseconds) { return thread->wait(milliseconds); }

void WorkerThread::main() {
  emit started();
  for (;;) {
    semaphore.acquire();
    WorkItem* item;
    bool stop;
    {
      std::lock_guard<std::mutex> g(mutex);
      item = queue.front();
      queue.pop_front();
      stop = closing;
    }
    if (!item) break;
    if (stop)
      LogStream(3) << "Closing - delete queued work item\n";
    else
      item->run();
    delete item;
  }
  LogStream(3) << "dequeue zero, terminating\n";
  LogStream(3) << "WorkerThread finished\n";
  emit finished();
  thread->quit();  // returns at once from the event loop the thread enters next
}

void WorkerThread::discardQueued() {
  std::deque<WorkItem*> doomed;
  {
    std::lock_guard<std::mutex> g(mutex);
    doomed.swap(queue);
  }
  for (WorkItem* item : doomed) delete item;
}

}  // namespace qel::trestan
