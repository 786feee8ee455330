#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "TestMachine.h"
#include "device/DeviceImpl.h"
#include "drive/InterfaceDetails.h"
#include "support/GuiDrives.h"

namespace qel::trestan {
namespace {

const char* const kGreen = ":/ssdpell_images/Green.png";
const char* const kAmber = ":/ssdpell_images/help/AmberBullet.gif";
const char* const kRed = ":/ssdpell_images/Red.png";

class InterfaceDetailsTest : public testing::Test {
 protected:
  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};
  InterfaceDetails widget_;

  void SetUp() override {
    widget_.resize(400, 120);
    widget_.show();
  }

  QLabel* label(const char* name) { return widget_.findChild<QLabel*>(QString::fromLatin1(name)); }
  QString text(const char* name) { return label(name)->text(); }
  bool shown(const char* name) { return label(name)->isVisible(); }
  // Which bullet a label shows: a picture path, or empty for none.
  QString bullet(const char* name) {
    const QImage shownImage = label(name)->pixmap().toImage();
    if (shownImage.isNull()) return {};
    for (const char* path : {kGreen, kAmber, kRed})
      if (QPixmap(QString::fromLatin1(path)).toImage() == shownImage) return QString::fromLatin1(path);
    return QStringLiteral("?");
  }

  MutableDevice select(const char* serial) {
    MutableDevice device = testing_support::OpenDrive(serial);
    if (device) widget_.deviceSelected(device, QStringLiteral("ignored"));
    return device;
  }

  static void moveUsbDevice(const char* id, const char* port) {
    sim::Machine::Current().Modify([&](sim::Json& m) {
      for (sim::Json& node : m["devices"])
        if (node.value("id", std::string()) == id)
          node["locationInformation"] = std::string("Port_#000") + port + ".Hub_#0001";
    });
  }
};

TEST_F(InterfaceDetailsTest, SataDrivesNameTheirPortAndAhciState) {
  // On the AHCI controller.
  select("S3Z1NB0K123456A");
  EXPECT_EQ(text("ifType"), QStringLiteral("SATA 6 Gbit/s"));
  EXPECT_EQ(bullet("dot"), QString::fromLatin1(kGreen));
  EXPECT_EQ(text("detail"), QStringLiteral("Your SSD is connected to a SATA 6 Gbit/s port"));
  EXPECT_TRUE(shown("ahciStatus"));
  EXPECT_EQ(text("ahciStatus"), QStringLiteral("AHCI mode: On"));
  EXPECT_EQ(bullet("ahciDot"), QString::fromLatin1(kGreen));
  EXPECT_EQ(text("ahciDetail"), QStringLiteral("AHCI mode is set correctly"));
  EXPECT_EQ(widget_.interfaceText(), text("ifType"));

  // The same drive behind a controller whose driver is not of the AHCI class.
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& node : m["devices"]) {
      const std::string id = node.value("id", std::string());
      if (id == "ahci") node["service"] = "megasas";
    }
  });
  const MutableDevice raid = select("S3Z1NB0K123456A");
  ASSERT_FALSE(raid->hasSupportedDriver());
  EXPECT_EQ(text("ahciStatus"), QStringLiteral("AHCI mode: Off"));
  EXPECT_EQ(bullet("ahciDot"), QString::fromLatin1(kRed));
  EXPECT_EQ(text("ahciDetail"),
            QStringLiteral("Enable AHCI mode in your computer's BIOS to allow optimal operation and management"));
}

TEST_F(InterfaceDetailsTest, NvmeDrivesCompareTheirLinkWithTheFastestTheySupport) {
  // A generation 4 drive; its controller's link as the machine reports it.
  const auto setLink = [](int speed, int width) {
    sim::Machine::Current().Modify([&](sim::Json& m) {
      for (sim::Json& node : m["devices"])
        if (node.value("id", std::string()) == "m-vb2-ctrl") {
          node["devProperties"]["PciCurrentLinkSpeed"] = speed;
          node["devProperties"]["PciCurrentLinkWidth"] = width;
        }
    });
  };
  struct Case {
    int speed, width;
    const char* bullet;
    const char* message;  // %1: the link text, or the fastest link for "could perform better"
    bool fastest;
  };
  const Case cases[] = {
      {4, 4, kGreen, "Your SSD is connected to a %1 port", false},
      {3, 4, kAmber, "Your SSD could perform better if connected to a %1 port", true},
      {4, 2, kAmber, "Your SSD could perform better if connected to a %1 port", true},
      {0, 4, kAmber, "Failed to query %1 interface speed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gen " << c.speed << " x" << c.width);
    setLink(c.speed, c.width);
    const MutableDevice device = select("VB200000000000000000");
    ASSERT_TRUE(device);
    EXPECT_FALSE(shown("ahciStatus"));
    EXPECT_TRUE(shown("detail"));
    EXPECT_EQ(text("ifType"), device->linkSpeedText());
    EXPECT_EQ(bullet("dot"), QString::fromLatin1(c.bullet));
    EXPECT_EQ(text("detail"), QString::fromLatin1(c.message).arg(c.fastest ? device->maxLinkSpeedText()
                                                                           : device->linkSpeedText()));
  }
}

TEST_F(InterfaceDetailsTest, AnNvmeDriveOnTheInboxDriverReadsItsControllersLink) {
  // The HS855 on stornvme: its controller reports a Gen3 x4 link of a Gen4 x4 slot.
  const MutableDevice device = select("SHS85500000000000000");
  ASSERT_TRUE(device);
  // The link comes from the controller's PCI properties, not from the drive.
  EXPECT_EQ(text("ifType"), QStringLiteral("PCIe\u00ae 3.0 (4x8 GT/s)"));
  EXPECT_EQ(device->maxLinkSpeedText(), QStringLiteral("PCIe\u00ae 4.0 (4x16 GT/s)"));
  EXPECT_EQ(bullet("dot"), QString::fromLatin1(kGreen));
  EXPECT_EQ(text("detail"), QStringLiteral("Your SSD is connected to a PCIe\u00ae 3.0 (4x8 GT/s) port"));
}

TEST_F(InterfaceDetailsTest, UsbDrivesGetTheirGenerationAndStoreItInTheDrive) {
  // The portable NVMe drive on the hub's Gen2, USB 3 and USB 2 ports: the port decides
  // the connection, and on a USB 3 port the bridge reports no more than Gen1.
  struct Case {
    const char* port;
    const char* name;
    const char* bullet;
    const char* message;
  };
  const Case cases[] = {
      {"3", "USB 3.2 Gen2", kGreen, "Your SSD is connected to a USB 3.2 Gen2 port"},
      {"2", "USB 3.2 Gen1", kGreen, "Your SSD is connected to a USB 3.2 Gen1 port"},
      {"1", "USB 2.0", kAmber, "Your SSD could perform better if connected to a USB 3.2 Gen1 port"},
      // No port of the hub: no speed to tell.
      {"9", "USB", kRed, "Failed to detect USB interface speed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    moveUsbDevice("usb-p3", c.port);
    const MutableDevice device = select("FB8000000004");
    ASSERT_TRUE(device);
    EXPECT_FALSE(shown("ahciStatus"));
    EXPECT_EQ(text("ifType").toStdString(), c.name);
    // Stored in the shared drive object for the details page and the host report.
    EXPECT_EQ(device->linkSpeedText().toStdString(), c.name);
    EXPECT_EQ(bullet("dot").toStdString(), c.bullet);
    EXPECT_EQ(text("detail").toStdString(), c.message);
  }

  // A USB 3 bridge on a USB 3 port.
  select("SIMF0108");
  EXPECT_EQ(text("ifType").toStdString(), "USB 3.2 Gen1");
  EXPECT_EQ(bullet("dot").toStdString(), kGreen);
  EXPECT_EQ(text("detail").toStdString(), "Your SSD is connected to a USB 3.2 Gen1 port");

  for (int code = 0; code <= 10; ++code) {
    const char* names[] = {"USB", "USB 1.0", "USB 1.1", "USB 2.0", "USB 3.2 Gen1", "USB 3.2 Gen2",
                           "USB 3.2 Gen2", "USB 3.2 Gen2x2", "USB4 Gen3x2", "USB4 Gen4x2", "USB"};
    EXPECT_EQ(InterfaceDetails::usbGenerationName(code).toStdString(), names[code]) << code;
  }
}

TEST_F(InterfaceDetailsTest, ASasDriveAfterASataDriveGetsItsOwnVerdict) {
  select("S3Z1NB0K123456A");
  ASSERT_EQ(bullet("dot"), QString::fromLatin1(kGreen));
  const MutableDevice sas = select("QSS0000001");
  ASSERT_TRUE(sas);
  EXPECT_FALSE(shown("ahciDot"));
  EXPECT_FALSE(shown("ahciStatus"));
  EXPECT_FALSE(shown("ahciDetail"));
  EXPECT_EQ(text("ifType"), sas->linkSpeedText());
  // Nothing of the SATA drive stays: no bullet, and the message names this drive's bus.
  EXPECT_EQ(bullet("dot"), QString());
  EXPECT_EQ(text("detail"), QStringLiteral("Your SSD is connected to a %1 port").arg(sas->linkSpeedText()));
  EXPECT_EQ(widget_.device().data(), sas.data());
}

}  // namespace
}  // namespace qel::trestan
