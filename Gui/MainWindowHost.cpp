#include "MainWindowHost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "MainWindow.h"
#include "TrestanCore.h"
#include "app/ApplicationProperties.h"

namespace qel::trestan {

MainWindowHost::MainWindowHost(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {}

MainWindowHost::~MainWindowHost() {
  if (m_step != Step::Idle) QGuiApplication::restoreOverrideCursor();
  m_old.reset();
  m_window.reset();
}

void MainWindowHost::start(bool startHidden) {
  if (m_hooks.prepare) m_hooks.prepare();
  m_window = std::make_unique<MainWindow>();
  ++m_builds;
  if (m_hooks.attach) m_hooks.attach(*m_window);
  adopt(*m_window);
  m_window->init(startHidden);
}

std::unique_ptr<MainWindow> MainWindowHost::takeWindow() {
  // The loop may end between two steps of a rebuild, before the new window exists.
  return m_window ? std::move(m_window) : std::move(m_old);
}

void MainWindowHost::adopt(MainWindow& window) {
  window.setLanguageChangeHandler([this] { changeLanguage(); });
}

void MainWindowHost::changeLanguage() {
  if (m_step != Step::Idle || !m_window) return;
  m_old = std::move(m_window);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  next(Step::ShutDown);
}

void MainWindowHost::next(Step step) {
  m_step = step;
  // A timer, not a queued call: queued calls go before the loop's timers and input, and a
  // chain of them would keep those waiting until the last step.
  QTimer::singleShot(1, this, &MainWindowHost::run);
}

void MainWindowHost::run() {
  switch (m_step) {
    case Step::Idle:
      return;
    case Step::ShutDown:
      // The core waits for its running work inside an event loop of its own.
      if (!m_old->core().onShutDown()) {
        // Work that did not end in time still uses the old core: nothing of it goes, and the
        // program ends as it would have without this window.
        m_gaveUp = true;
        m_window = std::move(m_old);
        m_step = Step::Idle;
        QGuiApplication::restoreOverrideCursor();
        QCoreApplication::exit(kChangeLanguageExitCode);
        return;
      }
      next(Step::Prepare);
      return;
    case Step::Prepare:
      if (m_hooks.prepare) m_hooks.prepare();
      next(Step::Build);
      return;
    case Step::Build:
      m_window = std::make_unique<MainWindow>(MainWindow::FormOnly{});
      ++m_builds;
      next(Step::Finish);
      return;
    case Step::Finish:
      m_window->finishConstruction();
      // The user has answered this run's questions about interrupted erases already.
      m_window->core().skipStartEraseCheck();
      if (m_hooks.attach) m_hooks.attach(*m_window);
      adopt(*m_window);
      next(Step::Start);
      return;
    case Step::Start:
      // The old window goes first: its core's end stops the hotplug thread that the new
      // core starts again. Both in one step, so no turn of the loop finds no window shown.
      m_window->move(m_old->pos());
      m_old->hide();
      m_old.reset();
      m_window->init(false);
      m_step = Step::Idle;
      QGuiApplication::restoreOverrideCursor();
      emit rebuilt();
      return;
  }
}

}  // namespace qel::trestan
