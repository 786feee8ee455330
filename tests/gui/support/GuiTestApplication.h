#pragma once
// The application object of the GUI tests and of the screenshot program: offscreen, with
// the program's properties, and with settings and application data in a temporary folder
// so that the real per-user ones are never touched. The offscreen screen is a desktop's
// (1920 x 1080 physical pixels unless told otherwise), large enough for the main window.
#include <QApplication>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

class GuiTestApplication {
 public:
  GuiTestApplication(int& argc, char** argv, QSize screenPixels = QSize(1920, 1080));
  ~GuiTestApplication();

  QApplication& application() { return *application_; }

 private:
  QTemporaryDir home_;
  std::unique_ptr<QApplication> application_;
};

}  // namespace testing_support
