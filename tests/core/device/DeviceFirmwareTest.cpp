// Firmware through the drive object: preparing and identifying an image, writing it, and
// the cached answer of the update server about the newest firmware.
#include <gtest/gtest.h>

#include "DeviceMachine.h"
#include "app/ErrorCategories.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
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

// Stands in for the update server and counts what it was asked.
class ServerStub : public NetQt {
 public:
  int lookupModel(const QString&, QString& productCode, QString&, bool* isEnterprise) override {
    productCode = QStringLiteral("QN7");
    *isEnterprise = false;
    return 0;
  }
  int queryLatestFirmware(FirmwareSpecifier& spec, Progress*) override {
    ++queries;
    spec.setVersion(newest);
    return answer;
  }
  int queries = 0;
  int answer = 0;
  const char* newest = "8SME9999";
};

class DeviceFirmware : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    previous = NetQt::replaceInstance(&server);
  }
  void TearDown() override {
    NetQt::replaceInstance(previous);
    DeviceMachine::TearDown();
  }
  ServerStub server;
  NetQt* previous = nullptr;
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

TEST_F(DeviceFirmware, AWrittenImageIsRememberedAndTheServersAnswerAskedAgain) {
  const MutableDevice device = open(kMakerNvme);
  FirmwareSpecifier spec;
  bool changed = false;
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(spec, nullptr, changed).succeeded());
  EXPECT_TRUE(changed);
  EXPECT_EQ(spec.version(), "8SME9999");
  EXPECT_EQ(spec.model(), "Brenmor QN7");
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(spec, nullptr, changed).succeeded());
  EXPECT_EQ(server.queries, 1);

  std::vector<uint8_t> image = qn7Image("8SME9999", 60004);
  int reset = -1;
  ASSERT_EQ(device->downloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr),
            STATUS_SUCCESS);
  EXPECT_EQ(device->lastDownloadedFirmwareVersion(), QStringLiteral("8SME9999"));
  EXPECT_TRUE(device->isValid());
  ASSERT_TRUE(device->latestFirmwareVersionSpecifier(spec, nullptr, changed).succeeded());
  EXPECT_EQ(server.queries, 2);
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
  const MutableDevice device = open(kMakerNvme);
  FirmwareSpecifier spec;
  bool changed = false;
  server.answer = NetQt::kNoAdditionalUpdates;
  ASSERT_TRUE(device->fetchLatestFirmwareSpec(spec, nullptr, changed).succeeded());
  EXPECT_FALSE(changed);
  EXPECT_EQ(QString::fromStdString(spec.currentRevision()), device->firmwareRevision());
  server.answer = 6;
  const ErrorCondition failed = device->latestFirmwareVersionSpecifier(spec, nullptr, changed);
  EXPECT_EQ(failed.code, 6);
  EXPECT_EQ(failed.category, &LibnetCategory());
  EXPECT_EQ(server.queries, 2);
}

}  // namespace
