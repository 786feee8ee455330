#pragma once
// The application object of the GUI tests and of the screenshot program: offscreen, with
// the program's properties, and with settings and application data in a temporary folder
// so that the real per-user ones are never touched.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

class GuiTestApplication {
 public:
  GuiTestApplication(int& argc, char** argv);
  ~GuiTestApplication();

  QApplication& application() { return *application_; }

 private:
  QTemporaryDir home_;
  std::unique_ptr<QApplication> application_;
};

}  // namespace testing_support
