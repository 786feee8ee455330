// A process that crashes with the program's crash handler installed, for tests:
//   crash_probe segv          a write through a bad pointer on the main thread
//   crash_probe two-threads   two threads fault at the same moment
//   crash_probe in-log        a fault inside a log call, which holds the log files' locks
// Before it crashes it holds a password in memory and writes a log record.
#include <QCoreApplication>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/ApplicationProperties.h"
#include "app/LoggerNames.h"
#include "CrashHandler.h"
#include "app/LogStream.h"
#include "app/Logger.h"
#include "app/LoggerSet.h"
#include "app/LoggingSetup.h"

namespace {

const char kSecret[] = "Secret-Passw0rd-4711";

[[gnu::noinline]] void writeThroughBadPointer() { *reinterpret_cast<volatile int*>(0x10) = 1; }

}  // namespace

int main(int argc, char** argv) {
  SetUnhandledExceptionFilter(qel::trestan::unhandledExceptionFilter);
  QCoreApplication app(argc, argv);
  qel::trestan::setProductProperties(app);
  qel::trestan::setApplicationIdentity();
  qel::trestan::LoggerSet loggers;
  qel::trestan::setUpLogging(loggers);

  // A password as the program holds one while it unlocks a drive: on the heap, with a
  // pointer to it and a copy of it on the stack.
  std::string* volatile onHeap = new std::string(std::string(kSecret) + std::string(200, '.'));
  volatile char onStack[64];
  std::memcpy(const_cast<char*>(onStack), kSecret, sizeof kSecret);
  qel::trestan::LogStream(2) << "last record before the crash\n";
  std::printf("crashing %s\n", qel::trestan::Logger::traceLogPath().toUtf8().constData());
  std::fflush(stdout);

  const std::string mode = argc > 1 ? argv[1] : "segv";
  if (mode == "two-threads") {
    std::atomic<int> ready{0};
    auto fault = [&] {
      ++ready;
      while (ready < 2) {
      }
      writeThroughBadPointer();
    };
    std::thread a(fault), b(fault);
    a.join();
    b.join();
  }
  if (mode == "in-log") {
    // The record's source file is read as the record is written into the trace file, with
    // that file's lock held: a bad one faults there.
    const spdlog::source_loc bad{reinterpret_cast<const char*>(0x10), 1, "crash"};
    spdlog::get(qel::trestan::LoggerNames::kCore)->log(bad, spdlog::level::err, "in a log call");
  }
  writeThroughBadPointer();
  return onStack[0] + static_cast<int>(onHeap->size());
}
