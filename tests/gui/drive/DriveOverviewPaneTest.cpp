/*
 * Drives a DriveOverviewPane through its public slots and signals, on a simulated machine whose
 * drive models are renamed first. Tests open a drive by serial number, hand it to the card with
 * setDevice, then read back the card's labels, picture and emitted signals. The fixture's request
 * recorder counts the card's firmware queries and keeps the receiver, through which a test plays
 * the server's answer or failure. A drive must therefore be selected before an answer can be sent.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>

#include "TestMachine.h"
#include "app/UnitFormats.h"
#include "device/DeviceImpl.h"
#include "drive/DriveOverviewPane.h"
#include "support/FirmwareAnswers.h"
#include "support/GuiDrives.h"
#include "widgets/DrivePicture.h"

namespace qel::trestan {
namespace {

using testing_support::FirmwareAnswer;

constexpr const char* kSata = "SIMF0106";
constexpr const char* kNvme = "S5GXNF0R123456B";
constexpr const char* kPortableNvme = "FB8000000004";
constexpr const char* kQj355 = "SIMF0107";
constexpr const char* kGen2 = "SIMF0108";

// The models are changed in the text, before the machine is built from it, because the card's
// pictures and security requests are expected to follow the model.
std::string machineText() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  machine["drives"]["sata-scbdrj"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
  // A SATA drive and the data drive as the maker's drives, whose serial numbers and
  // health the program reads.
  machine["drives"]["sata-gh655"]["model"] = "BRENMOR-GH655";
  machine["drives"]["nvme0"]["model"] = "BRENMOR-HS855";
  machine["drives"]["sata-qj355"]["model"] = "BRENMOR-QJ355";
  machine["drives"]["nvme-usb"]["model"] = "VEDRIX-VANDERA ZIDU Portable SSD";
  return machine.dump();
}

// Member order matters: the machine is built before the card and destroyed after it.
class DriveOverviewPaneTest : public testing::Test {
 protected:
  testing_support::TestMachine machine_{machineText()};
  DriveOverviewPane card_;
  testing_support::FirmwareRequests requests_;

  void SetUp() override {
    // Watching starts before any test calls setDevice, so the first selection's query is counted
    // too.
    requests_.watch(&card_);
    card_.show();
  }

  // The name must be the object name of a QLabel inside the card, as the result of findChild is
  // used directly.
  QString text(const char* name) { return card_.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  // Compares pixels, not paths. The null check is needed because two null images compare equal:
  // without it an empty label would match a picture that failed to load.
  bool showsPicture(const QString& path) {
    const QImage shown = card_.findChild<QLabel*>(QStringLiteral("labelDriveImage"))->pixmap().toImage();
    return !shown.isNull() && shown == QPixmap(path).toImage();
  }
  // Uses EXPECT because ASSERT cannot return from a function with a result; a drive that is not
  // found fails the test and is still returned.
  MutableDevice open(const char* serial) {
    MutableDevice device = testing_support::OpenDrive(serial);
    EXPECT_TRUE(device);
    return device;
  }
};

TEST_F(DriveOverviewPaneTest, ACardShowsTheDrivesRows) {
  EXPECT_EQ(text("label_Fd"), QStringLiteral("Querying..."));
  const MutableDevice device = open(kSata);
  card_.setDevice(device);
  EXPECT_EQ(requests_.count, 1);
  EXPECT_EQ(text("DriveName"), QStringLiteral("BRENMOR-GH655"));
  EXPECT_EQ(text("DriveNumber"), device->diskNumbers());
  // The drive's used-drive SMART set reports 31 degrees; Fahrenheit is truncated (87.8).
  EXPECT_EQ(text("label_Td"), QStringLiteral("31°C | 87°F"));
  // The expected text comes from the same formatter, so this checks the capacity passed on; the
  // NVMe case below checks a literal text.
  EXPECT_EQ(text("label_Cd"), formatBinaryUnits(static_cast<qint64>(device->totalCapacity()), QStringLiteral("B"), 0,
                                                true));
  EXPECT_EQ(text("label_Id"), QStringLiteral("SATA 6 Gbit/s"));
  // No answer has been delivered yet, so the row still waits.
  EXPECT_EQ(text("label_Fd"), QStringLiteral("Querying..."));
  EXPECT_TRUE(showsPicture(QStringLiteral(":/ssdpell_images/drives/GH655.png")));

  QSignalSpy details(&card_, &DriveOverviewPane::showDriveDetails);
  card_.findChild<QPushButton*>(QStringLiteral("pushButtonDetails"))->click();
  ASSERT_EQ(details.count(), 1);
  // Compares addresses: the signal must carry the same drive object that was selected.
  EXPECT_EQ(details[0][0].value<Device>().data(), device.data());

  // 1 000 204 886 016 bytes are 932 GiB; the portable drive's interface is its USB generation.
  card_.setDevice(open(kNvme));
  EXPECT_EQ(text("label_Cd"), QStringLiteral("932 GiB"));
  EXPECT_EQ(text("label_Hd"), QStringLiteral("93%"));
  // 38°C is 100.4°F, truncated to 100.
  EXPECT_EQ(text("label_Td"), QStringLiteral("38°C | 100°F"));
  card_.setDevice(open(kPortableNvme));
  EXPECT_TRUE(text("label_Id").startsWith(QStringLiteral("USB"))) << text("label_Id").toStdString();
}

// The zeros count as much as the ones: a drive must trigger its own kind of request and neither of
// the other two, and the two non-portable drives trigger none.
TEST_F(DriveOverviewPaneTest, EachPortableKindAsksForItsOwnSecurityStateOnly) {
  struct Case {
    const char* serial;
    int tcg, ata, nvme;
  };
  const Case cases[] = {
      {kSata, 0, 0, 0}, {kNvme, 0, 0, 0}, {kQj355, 0, 1, 0}, {kPortableNvme, 0, 0, 1}, {kGen2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    // A fresh card for each case keeps the previous drive's state and signals out of the counts.
    DriveOverviewPane card;
    QSignalSpy tcg(&card, &DriveOverviewPane::requestTCGSecurityData);
    QSignalSpy ata(&card, &DriveOverviewPane::requestSecurityData);
    QSignalSpy nvme(&card, &DriveOverviewPane::requestNVMeSecurityData);
    card.setDevice(open(c.serial));
    EXPECT_EQ(tcg.count(), c.tcg);
    EXPECT_EQ(ata.count(), c.ata);
    EXPECT_EQ(nvme.count(), c.nvme);
  }
  // A QJ355 drive's life left is not shown.
  card_.setDevice(open(kQj355));
  EXPECT_EQ(text("label_Hd"), QStringLiteral("Unknown"));
}

// The installed revision is JYAE8705. The row tests for difference, not for newer: JYAE8605 is
// offered, and only the equal version gives "Latest".
TEST_F(DriveOverviewPaneTest, FirmwareRowOffersAnyOtherVersion) {
  const MutableDevice device = open(kSata);
  const std::string model = device->model().toStdString();
  const std::string serial = device->serialNumber().toStdString();
  card_.setDevice(device);
  // The receiver comes from the query that setDevice sent; the emits below go through it.
  ASSERT_TRUE(requests_.receiver);
  struct Case {
    std::string version;
    QString row;
  };
  const Case cases[] = {
      {"JYAE8805", "JYAE8805 available"},
      {"JYAE8605", "JYAE8605 available"},  // older on the server: offered too
      {"JYAE8705", "Latest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    emit requests_.receiver->vantorQueryResult(FirmwareAnswer(model, serial, c.version));
    EXPECT_EQ(text("label_Fd"), c.row);
  }
  // The core's periodic check: for this drive only.
  card_.firmwareUpdateAvailable(open(kNvme), FirmwareAnswer(model, serial, "JYAE8905"));
  // The answer names this drive but arrives with another device, so the device argument decides.
  // The last case above must leave "Latest" here, or an ignored call could not be told from an
  // accepted one.
  EXPECT_EQ(text("label_Fd"), QStringLiteral("Latest"));
  card_.firmwareUpdateAvailable(device, FirmwareAnswer(model, serial, "JYAE8905"));
  EXPECT_EQ(text("label_Fd"), QStringLiteral("JYAE8905 available"));
  card_.libnetConnectionRestored(device, FirmwareAnswer(model, serial, "JYAE8705"));
  EXPECT_EQ(text("label_Fd"), QStringLiteral("Latest"));
  // A failed query shows the installed revision.
  emit requests_.receiver->fail(ErrorCondition(), QStringLiteral("Unable to connect"));
  EXPECT_EQ(text("label_Fd"), QStringLiteral("JYAE8705"));
}

// With no query sent, no answer would ever replace the initial "Querying...", so setDevice itself
// has to fill the rows.
TEST_F(DriveOverviewPaneTest, ADriveWithoutAModelDoesNotWaitForAnAnswer) {
  card_.setDevice(Device());
  EXPECT_EQ(requests_.count, 0);
  EXPECT_NE(text("label_Fd"), QStringLiteral("Querying..."));
  EXPECT_EQ(text("label_Fd"), QStringLiteral("Unknown"));
  EXPECT_EQ(text("label_Td"), QStringLiteral("Unknown"));
  EXPECT_EQ(text("label_Hd"), QStringLiteral("Unknown"));
}

TEST_F(DriveOverviewPaneTest, ALockedDriveLooksLocked) {
  struct Case {
    const char* serial;
    // Null means that locking leaves the normal picture in place.
    const char* locked;
  };
  const Case cases[] = {
      // A model that no picture rule names keeps its picture.
      {kPortableNvme, nullptr},
      {kQj355, ":/ssdpell_images/drives/QJ355_Locked.png"},
      // "ZIDU G2 Portable" is not "ZIDU Portable".
      {kGen2, ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable_Locked.png"},
  };
  // Done before the loop opens the drive, so that it is read under a model without a locked
  // picture.
  sim::Machine::Current().Modify([](sim::Json& m) { m["drives"]["nvme-usb"]["model"] = "VEDRIX Portable"; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    const MutableDevice device = open(c.serial);
    card_.setDevice(device);
    // The portables' pictures too are those their models name.
    const QString normal = getClosestDriveFilename(device->model());
    EXPECT_TRUE(showsPicture(normal));
    // A lock notice for a drive other than the selected one must leave the picture alone.
    card_.lockedDeviceAdded(open(kSata), true);
    EXPECT_TRUE(showsPicture(normal));
    card_.lockedDeviceAdded(device, true);
    EXPECT_TRUE(showsPicture(c.locked ? QString::fromLatin1(c.locked) : normal));
    // The same call with false brings the normal picture back without a new selection.
    card_.lockedDeviceAdded(device, false);
    EXPECT_TRUE(showsPicture(normal));
  }
}

}  // namespace
}  // namespace qel::trestan
