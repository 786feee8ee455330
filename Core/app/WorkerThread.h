#pragma once
#include <QObject>
#include <deque>
#include <mutex>
#include <semaphore>

class QThread;

namespace qel::trestan {

class WorkItem;

// Runs background work items one at a time, first in first out, on one thread of its
// own. enqueue and terminate are called on the GUI thread.
//
// Its owner deletes it (make it a child of the owner): deleting it ends the queue like
// terminate and waits for the running item, so no pointer to it is ever left dangling.
class WorkerThread : public QObject {
  Q_OBJECT

 public:
  explicit WorkerThread(QObject* parent = nullptr);
  ~WorkerThread() override;

  // Starts the queue thread; a second call does nothing.
  void start();
  // Hands the item to the queue, which owns it from then on. After terminate the item
  // is deleted at once, unrun.
  void enqueue(WorkItem* item);
  // The queue stops after the item that runs now; everything still queued is deleted
  // unrun. Later calls do nothing.
  void terminate();
  // Blocks until the queue thread has ended (after terminate); true when it has.
  bool wait(unsigned long milliseconds);

 signals:
  void started();
  void finished();

 public slots:
  // The queue loop; runs on the queue thread.
  void main();

 private:
  // Deletes what is queued, for a queue whose thread never ran.
  void discardQueued();

  QThread* thread;
  std::mutex mutex;                   // guards queue, closing and running
  std::counting_semaphore<> semaphore{0};  // one release per queued entry
  std::deque<WorkItem*> queue;        // a null entry means stop
  bool closing = false;
  bool running = false;
};

}  // namespace qel::trestan
