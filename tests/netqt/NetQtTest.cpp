// The wrapper against the local update server: the firmware lookup on plain drive values,
// the website addresses, and the specifier the queries fill.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <thread>

#include "UpdateServerThread.h"
#include "app/ErrorCategories.h"
#include "app/ErrorCondition.h"
#include "app/Progress.h"
#include "device/Device.h"
#include "update/NetQt.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

namespace {

using qel::trestan::FirmwareSpecifier;
using qel::trestan::NetQt;
using qel::trestan::SoftwareSpecifier;

// Returning false lets the transfer go on. The start value of -1 is no real percentage, so a test
// can tell "no report at all" from a report of 0.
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

// Asks to stop at the first report that follows data.
class StoppingProgress : public qel::trestan::Progress {
 public:
  bool update(float percent) override {
    ++calls;
    // Reports of 0 made before data arrives pass, so the transfer is cancelled with part of the
    // file already received, not at its start.
    return percent > 0.0f;
  }
  int calls = 0;
};

// Gives each test its own content folder, catalogue and running server. NetQt is one instance for
// the whole process, so it keeps state from one test to the next and has to be pointed at the new
// server every time.
class NetQtAgainstServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content_.isValid());
    QFile catalogue(content_.filePath("catalogue.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    // The catalogue is complete and closed before the server starts on the folder. It leaves out
    // is_d for the firmware and has no entry for some names the tests ask for, which they rely on
    // for the default value and for code 78.
    catalogue.write(R"({
      "websites": {"support": "https://support.example/s", "videos": "https://support.example/v"},
      "firmware": {"gp855": [{"ver": "GP855-1.2", "dir": "gp855_1_2", "release_notes": "notes.txt",
                              "category": "consumer", "is_i": "1"}]},
      "software": {"VEDRIXDriveSteward": {"ver": "3.1", "dir": "tools_3_1", "filename": "setup.exe",
                                          "invocation": "setup.exe /S", "release_notes": "notes.txt",
                                          "category": "tools"}}})");
    catalogue.close();
    sim::server::UpdateServerConfig config;
    config.root = content_.path();
    server_ = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server_->started());
    // The program finds a local server through the environment.
    qputenv("TRESTAN_UPDATE_SERVER", server_->clientServer().toUtf8());
    // Has to follow the change of the environment: the instance may still hold the address of an
    // earlier test's server, and this call makes it take the new one.
    ASSERT_EQ(NetQt::instance().setDefaultServer(), 0);
    ASSERT_EQ(NetQt::instance().server(), server_->clientServer());
  }

  QTemporaryDir content_;
  // Declared after content_ and so destroyed before it: the server is gone by the time its folder
  // is removed.
  std::unique_ptr<sim::server::UpdateServerThread> server_;
};

TEST_F(NetQtAgainstServer, LatestFirmwareFillsTheSharedSpecifier) {
  FirmwareSpecifier specifier("GP855.bin", "GP855-1.0", "BRENMOR-GP855", "SN 1");
  // The copy refers to the same record as the original, so the checks below read through it what
  // the query wrote into the specifier it was given.
  const FirmwareSpecifier copy = specifier;
  CountingProgress progress;
  ASSERT_EQ(NetQt::instance().queryLatestFirmware(specifier, &progress), 0);
  EXPECT_EQ(copy.version(), "GP855-1.2");
  EXPECT_EQ(copy.dir(), "gp855_1_2");
  // The path is put together from the answer's folder and its file name for the notes; the
  // catalogue holds just "notes.txt".
  EXPECT_EQ(copy.releaseNotesPath(), "firmware/gp855_1_2/notes.txt");
  EXPECT_TRUE(copy.isImportant());
  EXPECT_FALSE(copy.isDestructive());
  EXPECT_EQ(progress.last, 100.0f);
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  // The serial "SN 1" contains a blank, which has to be percent-encoded to travel in the query.
  EXPECT_TRUE(requests[0].query.contains("&s=SN%201"));
  EXPECT_TRUE(requests[0].userAgent.startsWith("drivesteward/"));
  EXPECT_TRUE(requests[0].userAgent.contains(" zeduruz/zazoru-"));

  FirmwareSpecifier unknown("X.bin", "1", "OTHER", "S");
  EXPECT_EQ(NetQt::instance().queryLatestFirmware(unknown, nullptr), 78);
  // A failed query leaves the record as the caller filled it, so the version asked with is still
  // there.
  EXPECT_EQ(unknown.version(), "1");
}

TEST_F(NetQtAgainstServer, WebsiteAddresses) {
  QString address = "stale";
  EXPECT_EQ(NetQt::instance().getWebsiteAddress(QStringLiteral("support"), address), 0);
  EXPECT_EQ(address, "https://support.example/s");
  EXPECT_EQ(NetQt::instance().getWebsiteAddress("videos", address), 0);
  EXPECT_EQ(address, "https://support.example/v");
  EXPECT_EQ(NetQt::instance().getWebsiteAddress("unknown", address), 78);
  // On failure the address is emptied, so the result of the previous successful call cannot be
  // mistaken for this one's. A cancelled getFile differs: it leaves its output alone.
  EXPECT_TRUE(address.isEmpty());
}

TEST_F(NetQtAgainstServer, ToolsQueryAsksForTheLatestAndReadsTheAnswer) {
  SoftwareSpecifier specifier("VEDRIXDriveSteward", "3.0", "windows", "10.0 (build 19045)", "x86_64", "tools_3_0");
  const SoftwareSpecifier copy = specifier;
  ASSERT_EQ(NetQt::instance().queryLatestTools(specifier, nullptr), 0);
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].path.endsWith("/software/palv.php"));
  // The query asks for "latest" although the specifier was made with the folder "tools_3_0".
  // Blanks and parentheses in the system release are encoded, so "10.0 (build 19045)" is sent as
  // 10.0%20%28build%2019045%29.
  EXPECT_TRUE(requests[0].query.startsWith("d=latest&n=VEDRIXDriveSteward&v=3.0&o=windows&r=10.0%20%28build%2019045%29"))
      << requests[0].query.toStdString();
  EXPECT_EQ(copy.version(), "3.1");
  EXPECT_EQ(copy.dir(), "tools_3_1");
  EXPECT_EQ(copy.fileName(), "setup.exe");
  EXPECT_EQ(copy.invocation(), "setup.exe /S");
  EXPECT_EQ(copy.releaseNotes(), "notes.txt");
  EXPECT_EQ(copy.category(), "tools");

  // An item the server does not know: the question stays as it was.
  SoftwareSpecifier driver("nvmedisk", "1.0", "windows", "10", "x86_64");
  EXPECT_EQ(NetQt::instance().queryLatestDriver(driver, nullptr), 78);
  EXPECT_EQ(driver.version(), "1.0");
  // The specifier was made without a folder, so "latest" was put there by the query itself, and it
  // stays after the failure.
  EXPECT_EQ(driver.dir(), "latest");
  EXPECT_TRUE(driver.fileName().isEmpty());
}

// A stop the user asks for while the server has gone quiet: no data comes to report with,
// and still the download ends long before its idle time-out.
TEST_F(NetQtAgainstServer, AStopDuringAStalledDownloadIsHeardWithoutWaitingForData) {
  QFile image(content_.filePath("firmware/gp855_1_2/GP855.bin"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(image).path()));
  ASSERT_TRUE(image.open(QIODevice::WriteOnly));
  image.write(QByteArray(300000, 'i'));
  image.close();
  server_->setFault(sim::server::ServerFault::Stall);
  // Stops when it is still asked after 300 ms without new data: the silence after the half
  // of the file the stalled server sent. Reports that come with data come in quick
  // succession and never stop it.
  class StopInSilence : public qel::trestan::Progress {
   public:
    bool update(float percent) override {
      // A changed percentage counts as new data and restarts the clock; the same one again counts
      // as silence. The first call always takes this branch, since last starts at -1, so the timer
      // is running before elapsed is read.
      if (percent != last) {
        last = percent;
        since.start();
        return false;
      }
      // Demanding more than 0 keeps a slow start from counting as silence. With the server stuck
      // at half, the stop comes on a repeated report of the same percentage, 300 ms or more after
      // it first appeared. That works only if the wrapper keeps calling update while no data
      // arrives.
      return percent > 0.0f && since.elapsed() >= 300;
    }
    float last = -1.0f;
    QElapsedTimer since;
  } stop;
  QElapsedTimer clock;
  clock.start();
  QByteArray out;
  const int result = NetQt::instance().getFile("firmware/gp855_1_2/GP855.bin", out, &stop);
  EXPECT_EQ(result, LIBNET_CANCELLED);
  // The idle time-out (15 s) would end it with a time-out instead: the stop is heard first,
  // long before it.
  EXPECT_LT(clock.elapsed(), 15000) << "heard before the idle time-out of 15 s";
  EXPECT_TRUE(out.isEmpty());
  server_->setFault(sim::server::ServerFault::None);
}

TEST_F(NetQtAgainstServer, AStopFromTheProgressCancelsTheDownload) {
  QFile image(content_.filePath("firmware/gp855_1_2/GP855.bin"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(image).path()));
  ASSERT_TRUE(image.open(QIODevice::WriteOnly));
  image.write(QByteArray(300000, 'i'));
  image.close();
  server_->setFault(sim::server::ServerFault::Stall);
  StoppingProgress stop;
  QByteArray out = "stale";
  const int result = NetQt::instance().getFile("firmware/gp855_1_2/GP855.bin", out, &stop);
  EXPECT_EQ(result, LIBNET_CANCELLED);
  EXPECT_EQ(out, "stale") << "nothing of a cancelled download is handed back";
  EXPECT_GE(stop.calls, 1);
  // The library's number becomes a readable message through its category, so the wrapper's result
  // has to be passed on unchanged.
  EXPECT_EQ(qel::trestan::ErrorCondition(result, qel::trestan::LibnetCategory()).message(),
            QStringLiteral("Download cancelled"));

  // The same instance must be usable right after a cancelled transfer: the next download brings
  // the whole file and replaces the stale output.
  server_->setFault(sim::server::ServerFault::None);
  CountingProgress progress;
  ASSERT_EQ(NetQt::instance().getFile("firmware/gp855_1_2/GP855.bin", out, &progress), 0);
  EXPECT_EQ(out.size(), 300000);
}

TEST(NetQt, OneInstanceFromTwoThreads) {
  NetQt* first = nullptr;
  NetQt* second = nullptr;
  std::thread worker([&] { first = &NetQt::instance(); });
  second = &NetQt::instance();
  // Joining first makes the worker's write to first visible here; comparing earlier would be a
  // data race.
  worker.join();
  EXPECT_EQ(first, second);
}

TEST(NetQt, LookupModelAndLocalFiles) {
  QString code = "x", category = "x";
  bool enterprise = true;
  // An unknown model is not an error: the call gives 0 and clears its outputs. They start as "x"
  // and true so that an output left untouched would show.
  EXPECT_EQ(NetQt::instance().lookupModel("NO SUCH MODEL", code, category, &enterprise), 0);
  EXPECT_TRUE(code.isEmpty());
  EXPECT_FALSE(enterprise);
  NetQt::instance().lookupModel("BRENMOR-GP855 1TB", code, category, &enterprise);
  EXPECT_EQ(code, "gp855");
  EXPECT_FALSE(enterprise);
  NetQt::instance().lookupModel("QEL-PIRSK8555", code, category, &enterprise);
  EXPECT_EQ(category, "enterprise");
  EXPECT_TRUE(enterprise);

  CountingProgress progress;
  QByteArray out;
  // A null path and a file that cannot be opened have codes of their own, 14 and 15; a read that
  // runs dry gives 17 in the next test.
  EXPECT_EQ(NetQt::instance().readLocalFile(QString(), out, progress, 1024), 14);
  EXPECT_EQ(NetQt::instance().readLocalFile("/nonexistent/file", out, progress, 1024), 15);
  QTemporaryDir dir;
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  file.close();
  // The last argument equals the file's size of three bytes, the edge at which the read must still
  // succeed.
  EXPECT_EQ(NetQt::instance().readLocalFile(file.fileName(), out, progress, 3), 0);
  EXPECT_EQ(out, "abc");
  EXPECT_EQ(progress.last, 100.0f);
}

TEST(NetQt, ALocalFileThatEndsBeforeItsSizeIsAFailureNotAHang) {
  // sysfs files claim a page and hold a few bytes: the read runs dry before the size.
  const QString path = QStringLiteral("/sys/devices/system/cpu/online");
  // A missing file has size 0, so systems without this path skip the test as well.
  if (QFileInfo(path).size() <= 64) GTEST_SKIP() << "no sysfs file that claims more than it holds";
  CountingProgress progress;
  QByteArray out = "stale";
  EXPECT_EQ(NetQt::instance().readLocalFile(path, out, progress, 1 << 20), 17);
  // A failed local read empties the output, unlike the package reads below, which keep what was
  // there.
  EXPECT_TRUE(out.isEmpty());
}

TEST(NetQt, PackageFilesOfTheDrivesImage) {
  QTemporaryDir dir;
  const qel::trestan::Device drive;  // names its image by its (empty) firmware file name
  const QByteArray image(4096, 'p');
  const QString path = dir.filePath("drive.pkg");
  ASSERT_EQ(NetQt::instance().writePackageFile(drive, image, path), 0);
  CountingProgress progress;
  QByteArray out;
  EXPECT_EQ(NetQt::instance().getFileFromPackage(drive, path, out, &progress), 0);
  EXPECT_EQ(out, image);
  EXPECT_EQ(progress.last, 100.0f);

  // A package without the drive's image gives no image at all, not the package's own code.
  const QString other = dir.filePath("other.pkg");
  ASSERT_EQ(LibPkg_writeFirmwareFile("OTHER.bin", image.constData(), 4096, QFile::encodeName(other).constData()), 0);
  out = "kept";
  EXPECT_EQ(NetQt::instance().getFileFromPackage(drive, other, out, nullptr), 17);
  EXPECT_EQ(out, "kept");

  // A path longer than the record holds is refused, not cut to the name of another package.
  QString cut = dir.path() + "/";
  // Pads the path to exactly 256 bytes. The length is taken in UTF-8, since the record holds
  // bytes, not characters: a folder part of 21 bytes gets 235 times c, one byte each.
  cut += QString(256 - cut.toUtf8().size(), 'c');
  ASSERT_EQ(cut.toUtf8().size(), 256);
  ASSERT_EQ(NetQt::instance().writePackageFile(drive, image, cut), 0);
  EXPECT_EQ(NetQt::instance().getFileFromPackage(drive, cut, out, nullptr), 0) << "256 bytes still fit";
  out = "kept";
  // This path has 260 bytes. Cut to 256 it would name the package just written and the read would
  // succeed, so code 17 and the kept output prove that it was refused.
  EXPECT_EQ(NetQt::instance().getFileFromPackage(drive, cut + ".pkg", out, nullptr), 17);
  EXPECT_EQ(out, "kept");
}

TEST(FirmwareSpecifier, CopiesShareTextsAreCutAndPlain) {
  FirmwareSpecifier a("f", "1", "m", "s");
  FirmwareSpecifier b = a;
  // The setters' numbers do not follow the constructor's order: the second text is the folder, the
  // third the version, the fourth the model and the fifth the serial.
  b.setThirdText("2");
  EXPECT_EQ(a.version(), "2");
  EXPECT_TRUE(a == b);
  // Equal by model, version and serial; a new specifier or a clone has a record of its own.
  FirmwareSpecifier fresh("other.bin", "2", "m", "s");
  EXPECT_TRUE(fresh == a);
  fresh.setSecondText("latest");
  EXPECT_TRUE(fresh == a);  // the folder is not compared
  EXPECT_TRUE(a.dir().isEmpty());
  fresh.setFifthText("t");
  EXPECT_FALSE(fresh == a);
  FirmwareSpecifier clone = a.clone();
  EXPECT_TRUE(clone == a);
  clone.setThirdText("3");
  EXPECT_EQ(a.version(), "2");
  EXPECT_FALSE(clone == a);

  const std::string longText(300, 'a');
  a.setFourthText(longText.c_str());
  // Of the 300 characters 255 are kept; a longer text is cut without an error.
  EXPECT_EQ(a.model().toStdString(), std::string(255, 'a'));
  a.setFifthText("%s%n%d");
  // Percent signs come back unchanged, so the text is stored as data and not used as a format.
  EXPECT_EQ(a.serial(), "%s%n%d");
  EXPECT_TRUE(a.releaseNotesPath().isEmpty());
}

TEST(FirmwareSpecifier, ReadersDuringAnAnswerSeeItWhole) {
  FirmwareSpecifier specifier("f", "old", "m", "s", "old");
  LibNetFirmwareInfoX answer = specifier.snapshot();
  // Version and folder are equal before the writer starts, both "old", and equal in the answer,
  // both "new". A snapshot taken halfway through an assign would pair one with the other, which
  // the comparison below would catch.
  std::strcpy(answer.ver, "new");
  std::strcpy(answer.dir, "new");
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) specifier.assign(answer);
  });
  for (int i = 0; i < 2000; ++i) {
    const LibNetFirmwareInfoX seen = specifier.snapshot();
    EXPECT_EQ(std::strcmp(seen.ver, seen.dir), 0);
  }
  writer.join();
}

TEST(SoftwareSpecifier, CopiesShareTextsAreCutAtTheirFields) {
  const std::string longText(300, 'n');
  SoftwareSpecifier a(longText.c_str(), "1.0", "windows", longText.c_str(), "x86_64");
  // The fields differ in length: the same 300 characters are cut to 127 in the name and to 255 in
  // the system release.
  EXPECT_EQ(a.name().toStdString(), std::string(127, 'n'));
  EXPECT_EQ(a.osRelease().toStdString(), std::string(255, 'n'));
  EXPECT_TRUE(a.dir().isEmpty());
  SoftwareSpecifier b = a;
  b.setSecondText("latest");
  b.setInvocation("%s setup");
  EXPECT_EQ(a.dir(), "latest");
  EXPECT_EQ(a.invocation(), "%s setup");
  SoftwareSpecifier other("x", "1.0", "windows", "10", "i386");
  EXPECT_FALSE(other == a);
  // Equality looks at name and version: system, release, architecture and folder all differ here.
  // The long name matches because both sides are cut to the same 127 characters.
  EXPECT_TRUE(SoftwareSpecifier(longText.c_str(), "1.0", "linux", "", "", "d") == a);
}

}  // namespace
