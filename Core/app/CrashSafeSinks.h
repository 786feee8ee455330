#pragma once
// The program's log sinks, with a lock that a crash handler can try without waiting: a
// crash inside a log call (a record being formatted or written) leaves its sink's lock held
// by the crashed thread, and a handler that flushed the logs as usual would wait on it for
// ever. `flushLogsWithoutWaiting` flushes each sink whose lock is free and passes over the
// others, taking no other lock (not the logger registry's either).
#include <spdlog/details/file_helper.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
// The compiled library holds these templates only for its own mutex types: the definitions,
// for the one here.
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/rotating_file_sink-inl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qel::trestan {

// A mutex that knows its holder, so that a try by that same thread fails instead of being
// undefined.
class LogSinkMutex {
 public:
  void lock() {
    m_.lock();
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  bool try_lock() {
    if (owner_.load(std::memory_order_relaxed) == std::this_thread::get_id()) return false;
    if (!m_.try_lock()) return false;
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
  }
  void unlock() {
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    m_.unlock();
  }

 private:
  std::mutex m_;
  std::atomic<std::thread::id> owner_{};
};

class TryFlushable {
 public:
  virtual ~TryFlushable() = default;
  // Flushes when the sink's lock is free at once; false, without waiting, when it is not.
  virtual bool tryFlush() = 0;
};

template <typename Sink>
class CrashSafeSink : public Sink, public TryFlushable {
 public:
  using Sink::Sink;
  bool tryFlush() override {
    std::unique_lock<LogSinkMutex> lock(this->mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    this->flush_();
    return true;
  }
};

// A file appended to (or emptied first), as the library's own file sink (which takes no
// subclass) writes it.
class DatedFile : public spdlog::sinks::base_sink<LogSinkMutex> {
 public:
  DatedFile(const std::string& path, bool truncate) { file_.open(path, truncate); }
  const std::string& filename() const { return file_.filename(); }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    file_.write(formatted);
  }
  void flush_() override { file_.flush(); }

 private:
  spdlog::details::file_helper file_;
};
using DatedFileSink = CrashSafeSink<DatedFile>;
using TraceFileSink = spdlog::sinks::rotating_file_sink<LogSinkMutex>;
// Its children are reached only through it: holding its lock, nobody is inside them.
using DuplicateFilterSink = CrashSafeSink<spdlog::sinks::dup_filter_sink<LogSinkMutex>>;

// The sinks the crash handler flushes (held weakly: logging may end before the process).
void watchForCrashFlush(const std::shared_ptr<TryFlushable>& sink);
// Safe in a crash handler: no allocation, no lock waited for.
void flushLogsWithoutWaiting();

}  // namespace qel::trestan
