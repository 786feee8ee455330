#include "support/GuiTestApplication.h"

#include <spdlog/spdlog.h>

#include "app/ApplicationProperties.h"

namespace testing_support {

GuiTestApplication::GuiTestApplication(int& argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("cache"))));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QApplication>(argc, argv);
  qel::trestan::setProductProperties(*application_);
  qel::trestan::setApplicationIdentity();
}

GuiTestApplication::~GuiTestApplication() {
  application_.reset();
  spdlog::shutdown();
}

}  // namespace testing_support
