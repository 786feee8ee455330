// The start-up tests run in an application object of their own (the guarded application
// is tested in separate processes) and never touch the real per-user settings.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/ApplicationProperties.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
  qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication application(argc, argv);
  qel::trestan::setProductProperties(application);
  qel::trestan::setApplicationIdentity();

  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  spdlog::shutdown();
  return result;
}
