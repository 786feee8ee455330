// The wrapper against the local update server: the firmware lookup on plain drive values,
// the website addresses, and the specifier the queries fill.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <thread>

#include "UpdateServerThread.h"
#include "app/Progress.h"
#include "qt/NetQt.h"
#include "update/FirmwareSpecifier.h"

namespace {

using qel::trestan::FirmwareSpecifier;
using qel::trestan::NetQt;

class CountingProgress : public qel::trestan::Progress {
 public:
  bool update(float percent) override {
    last = percent;
    ++calls;
    return false;
  }
  float last = -1;
  int calls = 0;
};

class NetQtAgainstServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content_.isValid());
    QFile catalogue(content_.filePath("catalogue.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(R"({
      "websites": {"support": "https://support.example/s", "videos": "https://support.example/v"},
      "firmware": {"gp855": [{"ver": "GP855-1.2", "dir": "gp855_1_2", "release_notes": "notes.txt",
                              "category": "consumer", "is_i": "1"}]}})");
    catalogue.close();
    sim::server::UpdateServerConfig config;
    config.root = content_.path();
    server_ = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server_->started());
    // The program finds a local server through the environment.
    qputenv("TRESTAN_UPDATE_SERVER", server_->clientServer().toUtf8());
    ASSERT_EQ(NetQt::instance().setDefaultServer(), 0);
    ASSERT_EQ(NetQt::instance().server(), server_->clientServer());
  }

  QTemporaryDir content_;
  std::unique_ptr<sim::server::UpdateServerThread> server_;
};

TEST_F(NetQtAgainstServer, LatestFirmwareFillsTheSharedSpecifier) {
  FirmwareSpecifier spec("GP855.bin", "GP855-1.0", "BRENMOR-GP855", "SN 1");
  const FirmwareSpecifier copy = spec;
  CountingProgress progress;
  ASSERT_EQ(NetQt::instance().queryLatestFirmware(spec, &progress), 0);
  EXPECT_EQ(copy.version(), "GP855-1.2");
  EXPECT_EQ(copy.dir(), "gp855_1_2");
  EXPECT_EQ(copy.releaseNotesPath(), "firmware/gp855_1_2/notes.txt");
  EXPECT_TRUE(copy.isImportant());
  EXPECT_FALSE(copy.isDestructive());
  EXPECT_EQ(progress.last, 100.0f);
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].query.contains("&s=SN%201"));
  EXPECT_TRUE(requests[0].userAgent.startsWith("drivesteward/"));
  EXPECT_TRUE(requests[0].userAgent.contains(" zeduruz/zazoru-"));

  FirmwareSpecifier unknown("X.bin", "1", "OTHER", "S");
  EXPECT_EQ(NetQt::instance().queryLatestFirmware(unknown, nullptr), 78);
  EXPECT_EQ(unknown.version(), "1");
}

TEST_F(NetQtAgainstServer, WebsiteAddresses) {
  QString address = "stale";
  EXPECT_EQ(NetQt::instance().getWebsiteAddress("support", address), 0);
  EXPECT_EQ(address, "https://support.example/s");
  EXPECT_EQ(NetQt::instance().getWebsiteAddress("videos", address), 0);
  EXPECT_EQ(address, "https://support.example/v");
  EXPECT_EQ(NetQt::instance().getWebsiteAddress("unknown", address), 78);
  EXPECT_TRUE(address.isEmpty());
}

TEST(NetQt, OneInstanceFromTwoThreads) {
  NetQt* first = nullptr;
  NetQt* second = nullptr;
  std::thread worker([&] { first = &NetQt::instance(); });
  second = &NetQt::instance();
  worker.join();
  EXPECT_EQ(first, second);
}

TEST(NetQt, LookupModelAndLocalFiles) {
  QString code = "x", category = "x";
  bool enterprise = true;
  NetQt::instance().lookupModel("NO SUCH MODEL", code, category, &enterprise);
  EXPECT_TRUE(code.isEmpty());
  EXPECT_FALSE(enterprise);
  NetQt::instance().lookupModel("BRENMOR-GP855 1TB", code, category, &enterprise);
  EXPECT_EQ(code, "gp855");
  EXPECT_FALSE(enterprise);

  CountingProgress progress;
  QByteArray out;
  EXPECT_EQ(NetQt::instance().readLocalFile(QString(), out, progress), 14);
  EXPECT_EQ(NetQt::instance().readLocalFile("/nonexistent/file", out, progress), 15);
  QTemporaryDir dir;
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  file.close();
  EXPECT_EQ(NetQt::instance().readLocalFile(file.fileName(), out, progress), 0);
  EXPECT_EQ(out, "abc");
  EXPECT_EQ(progress.last, 100.0f);
}

TEST(FirmwareSpecifier, CopiesShareTextsAreCutAndPlain) {
  FirmwareSpecifier a("f", "1", "m", "s");
  FirmwareSpecifier b = a;
  b.setThirdText("2");
  EXPECT_EQ(a.version(), "2");
  EXPECT_TRUE(a == b);
  FirmwareSpecifier fresh("f", "2", "m", "s");
  EXPECT_TRUE(fresh == a);
  fresh.setSecondText("latest");
  EXPECT_FALSE(fresh == a);
  EXPECT_TRUE(a.dir().isEmpty());

  const std::string longText(300, 'a');
  a.setFourthText(longText.c_str());
  EXPECT_EQ(a.model().toStdString(), std::string(255, 'a'));
  a.setFifthText("%s%n%d");
  EXPECT_EQ(a.serial(), "%s%n%d");
  EXPECT_TRUE(a.releaseNotesPath().isEmpty());
}

TEST(FirmwareSpecifier, ReadersDuringAnAnswerSeeItWhole) {
  FirmwareSpecifier spec("f", "old", "m", "s", "old");
  LibNetFirmwareInfoX answer = spec.snapshot();
  std::strcpy(answer.ver, "new");
  std::strcpy(answer.dir, "new");
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) spec.assign(answer);
  });
  for (int i = 0; i < 2000; ++i) {
    const LibNetFirmwareInfoX seen = spec.snapshot();
    EXPECT_EQ(std::strcmp(seen.ver, seen.dir), 0);
  }
  writer.join();
}

}  // namespace
