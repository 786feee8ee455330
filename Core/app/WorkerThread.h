#pragma once
#include <QObject>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>

class QThread;

namespace qel::trestan {

class WorkItem;

// Runs background work items one at a time, first in first out, on one thread of its
// own. enqueue and terminate are called on the GUI thread.
//
// Its owner deletes it (make it a child of the owner): deleting it ends the queue like
// terminate and waits for the running item, within the end limit. An item that has not
// ended by then is left running: its thread and the queue's state are kept until the
// item ends (for the rest of the process when it never does), and the queue thread no
// longer touches this object, so no pointer to it is ever left dangling.
class WorkerThread : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kDefaultEndLimit{30000};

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
  // How long finish (and so deleting) waits for the running item.
  void setEndLimit(std::chrono::milliseconds limit) { endLimit = limit; }
  // Ends the queue like terminate and waits for the running item within the end limit:
  // true when the queue thread has ended, false when the item was left running (logged).
  // An owner that frees what its items use calls it before deleting the worker, and keeps
  // those things when it says false. Later calls give the same answer.
  bool finish();

 signals:
  void started();
  void finished();

 public slots:
  // The queue loop; runs on the queue thread.
  void main();

 private:
  // What the queue thread shares with this object; it outlives an abandoned worker.
  struct Queue {
    std::mutex mutex;                        // guards entries, closing, running, abandoned, leaving
    std::counting_semaphore<> semaphore{0};  // one release per queued entry
    std::deque<WorkItem*> entries;           // a null entry means stop
    bool closing = false;
    bool running = false;
    bool abandoned = false;  // the worker has gone: the thread must not touch it
    bool leaving = false;    // the thread has left its loop and is saying so
  };

  // Deletes what is queued, for a queue whose thread never ran.
  void discardQueued();

  QThread* thread;
  std::shared_ptr<Queue> queue = std::make_shared<Queue>();
  std::chrono::milliseconds endLimit = kDefaultEndLimit;
  bool ended = false;
  bool leftRunning = false;
};

}  // namespace qel::trestan
