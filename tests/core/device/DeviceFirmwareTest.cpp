// Firmware through the drive object: preparing and identifying an image, writing it, and
// the cached answer of the update server about the newest firmware.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <cstring>
#include <memory>

#include "DeviceMachine.h"
#include "app/ErrorCategories.h"
#include "common/Status.h"
#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "UpdateServerThread.h"
#include "devices/DevicesTestSupport.h"
#include "update/NetQt.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

constexpr size_t kQn7RevisionOffset = 57748;

// An image of the QN7 family carrying `revision` where the family's parser reads it.
std::vector<uint8_t> qn7Image(const char* revision, size_t size = 60001) {
  std::vector<uint8_t> image(size, 0x5A);
  std::copy(revision, revision + 8, image.begin() + kQn7RevisionOffset);
  return image;
}

// The newest firmware of the HS855 drive (its model's product code goes out as key n).
constexpr const char* kCatalogue = R"({"firmware": {"lhs755": [{"ver": "TSAE9999", "dir": "hs855_9999",
                                        "release_notes": "notes.txt", "category": "consumer", "is_d": "1"}]}})";

class DeviceFirmware : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    ASSERT_TRUE(content.isValid());
    serve(kCatalogue);
  }
  void TearDown() override {
    NetQt::instance().setDefaultServer();
    server.reset();
    DeviceMachine::TearDown();
  }
  void serve(const char* catalogue) {
    server.reset();
    QFile file(content.filePath(QStringLiteral("catalogue.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(catalogue);
    file.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  // Firmware questions the server was asked.
  size_t queries() const {
    size_t count = 0;
    for (const auto& request : server->requests()) count += request.path.endsWith(QLatin1String("/van.php"));
    return count;
  }
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

TEST_F(DeviceFirmware, ImageVersionsAndRefusals) {
  struct Case {
    const char* name;
    Drive drive;
    std::vector<uint8_t> image;
    int status;
    const char* version;
  };
  const Case cases[] = {
      {"FamilyImage", kMakerNvme, qn7Image("8SME9999"), STATUS_SUCCESS, "8SME9999"},
      {"AnotherModelsImage", kMakerNvme, qn7Image("TSAE8612"), STATUS_FIRMWARE_INVALID, "kept"},
      // A family whose versions may be unknown still refuses an image that is not one.
      {"TruncatedImageWhereVersionsMayBeUnknown", kStorHs755, std::vector<uint8_t>(10, 1), STATUS_FIRMWARE_INVALID,
       "kept"},
      {"NoLayoutOnAnotherMakersDrive", kSas, std::vector<uint8_t>(4096, 1), STATUS_SUCCESS, "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MutableDevice device = open(c.drive);
    QString version = QStringLiteral("kept");
    const ErrorCondition result = device->firmwareImageVersion(c.image, version);
    EXPECT_EQ(result.code, c.status);
    EXPECT_EQ(result.category, &CorelibCategory());
    EXPECT_EQ(version, QString::fromUtf8(c.version));
  }
}

TEST_F(DeviceFirmware, PreparingPadsTheImageToTheTransferUnit) {
  const MutableDevice device = open(kMakerNvme);
  std::vector<uint8_t> image = qn7Image("8SME9999", 60001);
  bool done = true;
  EXPECT_TRUE(device->prepareFirmwareImage(image, done).succeeded());
  EXPECT_EQ(image.size(), 60004u);
  EXPECT_FALSE(done);
}

TEST_F(DeviceFirmware, TheServersAnswerIsKeptUntilOtherFirmwareIsWritten) {
  const MutableDevice device = open(kInboxNvme);
  FirmwareSpecifier specifier;
  bool changed = false;
  devices_test::CoreLogCapture log;
  const ErrorCondition asked = device->latestFirmwareVersionSpecifier(specifier, nullptr, changed);
  EXPECT_TRUE(log.lines().contains("debug:Fetching firmware spec for model " + device->model())) << log.lines().join('\n').toStdString();
  ASSERT_TRUE(asked.succeeded()) << asked.code << " " << asked.message().toStdString();
  EXPECT_TRUE(changed);
  EXPECT_EQ(specifier.version(), "TSAE9999");
  EXPECT_EQ(specifier.model(), device->model());
  EXPECT_EQ(specifier.dir(), "hs855_9999");
  EXPECT_EQ(specifier.releaseNotesPath(), "firmware/hs855_9999/notes.txt");
  EXPECT_TRUE(specifier.isDestructive());
  EXPECT_TRUE(specifier.isUpdateFor(device));
  // An older version is an update too; the same one or another drive's is not.
  const QByteArray model = device->model().toUtf8(), serial = device->serialNumber().toUtf8();
  EXPECT_TRUE(FirmwareSpecifier("f", "TSAE0001", model.constData(), serial.constData()).isUpdateFor(device));
  EXPECT_FALSE(FirmwareSpecifier("f", "TSAE9999", model.constData(), "other").isUpdateFor(device));
  EXPECT_FALSE(FirmwareSpecifier("f", "TSAE9999", "other", serial.constData()).isUpdateFor(device));
  EXPECT_FALSE(FirmwareSpecifier("f", device->firmwareRevision().toUtf8().constData(), model.constData(),
                                 serial.constData())
                   .isUpdateFor(device));
  ASSERT_EQ(queries(), 1u);
  // The question names the drive: its file family, revision, model and serial.
  const QUrlQuery sent(server->requests().back().query);
  EXPECT_EQ(sent.queryItemValue(QStringLiteral("d")), QStringLiteral("latest"));
  EXPECT_EQ(sent.queryItemValue(QStringLiteral("f")), device->firmwareFileName());
  EXPECT_EQ(sent.queryItemValue(QStringLiteral("v")), device->firmwareRevision());
  EXPECT_EQ(sent.queryItemValue(QStringLiteral("s"), QUrl::FullyDecoded), device->serialNumber());
  // The answer is kept: a second lookup asks nobody, and the copy it gives is its own.
  changed = false;
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(specifier, nullptr, changed).succeeded());
  EXPECT_EQ(queries(), 1u);
  EXPECT_FALSE(changed);
  EXPECT_EQ(log.lines().count("debug:latestFirmwareSpec is valid"), 1);
  specifier.setThirdText("changed");
  FirmwareSpecifier again;
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(again, nullptr, changed).succeeded());
  EXPECT_EQ(again.version(), "TSAE9999");

  // Other firmware on the drive: the newest known for the old one says nothing any more.
  // An image of the family's layout, which carries TSAE8800 in its header ("TS" at byte 21,
  // "88" at 5, "0" at 20 and 28).
  std::vector<uint8_t> image(65536, 0x5A);
  const std::pair<size_t, const char*> header[] = {{21, "TS"}, {5, "88"}, {20, "0"}, {28, "0"}};
  for (const auto& [at, text] : header)
    std::copy(text, text + std::strlen(text), image.begin() + static_cast<std::ptrdiff_t>(at));
  int reset = -1;
  ASSERT_EQ(device->downloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr),
            STATUS_SUCCESS);
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(specifier, nullptr, changed).succeeded());
  EXPECT_EQ(queries(), 2u);
}

TEST_F(DeviceFirmware, AWrittenImageIsRemembered) {
  const MutableDevice device = open(kMakerNvme);
  // This drive has no firmware file family: the server is not asked about it.
  FirmwareSpecifier specifier;
  bool changed = false;
  EXPECT_EQ(device->latestFirmwareVersionSpecifier(specifier, nullptr, changed).code, LIBNET_BAD_ARGUMENT);
  EXPECT_EQ(queries(), 0u);

  std::vector<uint8_t> image = qn7Image("8SME9999", 60004);
  int reset = -1;
  ASSERT_EQ(device->downloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr),
            STATUS_SUCCESS);
  EXPECT_EQ(device->lastDownloadedFirmwareVersion(), QStringLiteral("8SME9999"));
  EXPECT_TRUE(device->isValid());
}

TEST_F(DeviceFirmware, APowerLossDuringTheDownloadIsAFailure) {
  const MutableDevice device = open(kMakerNvme);
  modifyDrive(kMakerNvme, [](sim::Json& d) {
    // The drive drops off the bus in the middle of the transfer.
    d["faults"].push_back({{"on", "nvme:0x11"}, {"action", "windows-error"}, {"error", 1167}});
  });
  std::vector<uint8_t> image = qn7Image("8SME9999", 60004);
  int reset = -1;
  EXPECT_NE(device->downloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr),
            STATUS_SUCCESS);
  EXPECT_TRUE(device->lastDownloadedFirmwareVersion().isEmpty());
  EXPECT_EQ(device->firmwareRevision().toStdString(), driveState(kMakerNvme).value("firmware", std::string()));
}

TEST_F(DeviceFirmware, ServerAnswersOtherThanANewImage) {
  const MutableDevice device = open(kInboxNvme);
  FirmwareSpecifier specifier;
  bool changed = false;
  // Nothing for this drive: its own revision is the newest, and nothing is kept.
  serve(R"({"firmware": {}})");
  devices_test::CoreLogCapture log;
  ASSERT_TRUE(device->fetchLatestFirmwareSpec(specifier, nullptr, changed).succeeded());
  EXPECT_FALSE(changed);
  EXPECT_EQ(specifier.version(), device->firmwareRevision());
  EXPECT_TRUE(log.lines().contains("debug:fetchLatestFirmwareSpec for model " + device->model() + " failed to fetch file " +
                                   device->firmwareFileName() + ", assuming no file."))
      << log.lines().join('\n').toStdString();
  // A server that cannot be reached is a failure in the update client's terms.
  server->setFault(sim::server::ServerFault::Refuse);
  const ErrorCondition failed = device->latestFirmwareVersionSpecifier(specifier, nullptr, changed);
  EXPECT_EQ(failed.code, LIBNET_CONNECTION_REFUSED);
  EXPECT_EQ(failed.category, &LibnetCategory());
  EXPECT_FALSE(changed);
}

}  // namespace
