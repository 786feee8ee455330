#pragma once
// A work item whose work and end a test decides, and a few helpers to wait for queued
// signals and for threads.
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "HangGuard.h"
#include "app/WorkItem.h"

// Lines that several threads add to, read back in order.
class EventLog {
 public:
  void add(const std::string& line) {
    std::lock_guard<std::mutex> g(m_mutex);
    m_lines.push_back(line);
  }
  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_lines;
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class TestWorkItem : public qel::trestan::WorkItem {
 public:
  TestWorkItem(std::string name, EventLog& log, std::function<void()> work = {})
      : m_name(std::move(name)), m_log(log), m_work(std::move(work)) {
    // Direct: recorded on the thread that emits, in the order of emission.
    connect(this, &WorkItem::started, this, [this] { m_log.add(m_name + " started"); }, Qt::DirectConnection);
    connect(this, &WorkItem::finished, this, [this] { m_log.add(m_name + " finished"); }, Qt::DirectConnection);
  }
  ~TestWorkItem() override { m_log.add(m_name + " destroyed"); }

  std::atomic<QThread*> ranOn{nullptr};

 protected:
  void doWork() override {
    ranOn = QThread::currentThread();
    m_log.add(m_name + " runs");
    if (m_work) m_work();
  }

 private:
  std::string m_name;
  EventLog& m_log;
  std::function<void()> m_work;
};

// Counts a signal on the thread that made the counter (QSignalSpy counts on the
// emitting thread, which would race with the test reading it).
class QueuedCounter : public QObject {
 public:
  template <class Sender, class Signal>
  QueuedCounter(Sender* sender, Signal signal) {
    QObject::connect(sender, signal, this, [this] { ++m_count; }, Qt::QueuedConnection);
  }
  int count() const { return m_count; }

 private:
  int m_count = 0;
};

// Processes events of this thread until pred holds or the time is up (by default only a
// guard against a hang: HangGuard.h).
template <class Pred>
bool processEventsUntil(Pred pred, std::chrono::milliseconds limit = testing_support::hangGuard()) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}
