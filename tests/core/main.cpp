// The core tests need an application object (properties, translators, settings) and must
// never touch the real per-user settings or application data of the machine.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "UpdateServer.h"
#include "app/ApplicationProperties.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

  // The local update server's test authority is the one extra authority the client trusts.
  qputenv("TRESTAN_TRUSTED_ROOTS",
          QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));

  QCoreApplication application(argc, argv);
  qel::trestan::setProductProperties(application);
  qel::trestan::setApplicationIdentity();

  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  spdlog::shutdown();
  return result;
}
