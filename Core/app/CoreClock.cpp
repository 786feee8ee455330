#include "app/CoreClock.h"

#include <QTimer>

namespace qel::trestan {

namespace {

class QtCoreTimer : public CoreTimer {
 public:
  QtCoreTimer(bool singleShot, std::function<void()> onTimeout) {
    m_timer.setSingleShot(singleShot);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTimeout));
  }
  void start(int milliseconds) override { m_timer.start(milliseconds); }
  void stop() override { m_timer.stop(); }
  bool isActive() const override { return m_timer.isActive(); }
  int interval() const override { return m_timer.interval(); }

 private:
  QTimer m_timer;
};

class QtCoreClock : public CoreClock {
 public:
  std::unique_ptr<CoreTimer> makeTimer(bool singleShot, std::function<void()> onTimeout) override {
    return std::make_unique<QtCoreTimer>(singleShot, std::move(onTimeout));
  }
};

}  // namespace

std::unique_ptr<CoreClock> makeQtClock() { return std::make_unique<QtCoreClock>(); }

}  // namespace qel::trestan
