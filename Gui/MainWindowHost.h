#pragma once
// Owns the program's main window and builds it again when the user changes the language,
// without leaving the event loop: the old window stays on the screen with a busy cursor
// while its core shuts down and the new window is built, one step per turn of the loop, so
// the program keeps painting and answering in between. The new window starts as at program
// start (it shows the scan's progress and fills as the drives arrive); the old one goes
// as the new one is shown.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace qel::trestan {

class MainWindow;

class MainWindowHost : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // Before every build: the translation and the texts that follow the language.
    std::function<void()> prepare;
    // After every build, before the window's core starts (the terminal report, the
    // activation window, unattended mode).
    std::function<void(MainWindow&)> attach;
  };

  explicit MainWindowHost(Hooks hooks, QObject* parent = nullptr);
  ~MainWindowHost() override;

  // Builds the first window and starts it (hidden, in the notification area or minimised
  // as init decides).
  void start(bool startHidden);

  MainWindow* window() const { return m_window.get(); }
  bool rebuilding() const { return m_step != Step::Idle; }
  // Windows built since start, the first one included.
  int builds() const { return m_builds; }
  // Set when the old window's core did not shut down in time: its window is kept (work
  // still uses it) and the event loop ends with the language-change exit code instead.
  bool gaveUp() const { return m_gaveUp; }
  // Hands the window over (the program's end decides whether it may be destroyed).
  std::unique_ptr<MainWindow> takeWindow();

 signals:
  // A language change has put the new window in place of the old one.
  void rebuilt();

 private:
  enum class Step { Idle, ShutDown, Prepare, Build, Finish, Start };
  void adopt(MainWindow& window);
  void changeLanguage();
  void next(Step step);
  void run();

  Hooks m_hooks;
  std::unique_ptr<MainWindow> m_window;
  std::unique_ptr<MainWindow> m_old;
  Step m_step = Step::Idle;
  int m_builds = 0;
  bool m_gaveUp = false;
};

}  // namespace qel::trestan
