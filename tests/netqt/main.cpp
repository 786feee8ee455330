// The client's transfers run their own event loops, which need an application object; the
// local update server's test authority is the one extra authority the client trusts.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "UpdateServer.h"

int main(int argc, char** argv) {
  qputenv("TRESTAN_TRUSTED_ROOTS",
          QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
