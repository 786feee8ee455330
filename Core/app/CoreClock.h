#pragma once
// The core's timers behind a small interface, so that the polling policy can be driven by
// a clock a test controls. The program uses Qt's timers on the GUI thread.
#include <functional>
#include <memory>

namespace qel::trestan {

class CoreTimer {
 public:
  virtual ~CoreTimer() = default;
  // (Re)starts the timer with this period in milliseconds; a running timer starts over.
  virtual void start(int milliseconds) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  // The period of the last start; 0 before the first.
  virtual int interval() const = 0;
};

class CoreClock {
 public:
  virtual ~CoreClock() = default;
  // A stopped timer that calls onTimeout on the thread that made it; a single-shot timer
  // stops after it has fired once.
  virtual std::unique_ptr<CoreTimer> makeTimer(bool singleShot, std::function<void()> onTimeout) = 0;
};

// Qt's timers, on the calling thread.
std::unique_ptr<CoreClock> makeQtClock();

}  // namespace qel::trestan
