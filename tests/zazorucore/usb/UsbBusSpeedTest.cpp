// The USB speed of drives behind USB bridges, asked of the simulated hub.
#include <gtest/gtest.h>

#include "DeviceTree.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "discovery/UsbBusSpeed.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;

namespace {

// A disk path on a device node of the machine, as discovery would build it.
std::shared_ptr<DevicePath> DiskPath(const std::string& nodeId) {
  const std::string S(1, kPlatformPathSeparator);
  std::string text = sim::Machine::Current().Read([&](const sim::Json& m) {
    size_t i = *sim::DeviceTree::IndexOfId(m, nodeId);
    const sim::Json& d = m["devices"][i];
    return "SCSI" + S + std::to_string(i + 1) + S + d["interfaces"][0]["path"].get<std::string>() + S +
           "\\\\.\\PhysicalDrive" + std::to_string(d["diskNumber"].get<int>()) + S;
  });
  std::shared_ptr<DevicePath> path;
  EXPECT_EQ(Platform::GetPath(text.c_str(), path, SilentLog), STATUS_SUCCESS);
  return path;
}

void Set(const std::string& nodeId, const char* key, const sim::Json& value) {
  sim::Machine::Current().Modify([&](sim::Json& m) { m["devices"][*sim::DeviceTree::IndexOfId(m, nodeId)][key] = value; });
}

struct Case {
  const char* name;
  const char* port;   // the hub port's kind
  sim::Json device;   // the USB device on it
  bool hubNamesSuperSpeed;
  int max, current;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UsbBusSpeedTable : public testing::TestWithParam<Case> {};

TEST_P(UsbBusSpeedTable, PortAndDeviceGiveTheCodes) {
  const Case& c = GetParam();
  testing_support::TestMachine tm("transports");
  Set("roothub", "usbPorts", {{"1", c.port}, {"2", "usb3"}, {"3", "usb3-gen2"}});
  Set("usb-p1", "usbDevice", c.device);
  if (c.hubNamesSuperSpeed) Set("roothub", "usbHub", {{"speedField", "superSpeed"}});
  auto path = DiskPath("usb-p1-disk");
  UsbSpeed speed;
  ASSERT_EQ(Platform::GetUSBBusSpeed(path.get(), speed, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(speed.maxSpeed, c.max);
  EXPECT_EQ(speed.currentSpeed, c.current);
}

const sim::Json kUsb2 = {{"speed", "high"}, {"bcdUSB", 0x0200}};
const sim::Json kUsb21 = {{"speed", "high"}, {"bcdUSB", 0x0210}};
const sim::Json kSuper = {{"speed", "super"}, {"bcdUSB", 0x0300}};
const sim::Json kGen2 = {{"speed", "superPlus"}, {"bcdUSB", 0x0320}, {"laneGbps", 10}, {"lanes", 1}};
const sim::Json kGen2Usb31 = {{"speed", "superPlus"}, {"bcdUSB", 0x0310}, {"laneGbps", 10}, {"lanes", 1}};
const sim::Json kGen2x2 = {{"speed", "superPlus"}, {"bcdUSB", 0x0320}, {"laneGbps", 10}, {"lanes", 2}};

INSTANTIATE_TEST_SUITE_P(
    Ports, UsbBusSpeedTable,
    testing::Values(Case{"Usb21DeviceOnUsb2", "usb2", kUsb21, false, 3, 3},
                    Case{"SuperSpeedDeviceOnUsb2", "usb2", kSuper, false, 4, 3},
                    Case{"SuperSpeedDeviceOnUsb3", "usb3", kSuper, false, 4, 4},
                    Case{"HubNamingSuperSpeed", "usb3", kSuper, true, 4, 4},
                    Case{"Gen2DeviceOnUsb3", "usb3", kGen2, false, 6, 4},
                    Case{"Gen2DeviceOnGen2", "usb3-gen2", kGen2, false, 6, 6},
                    Case{"Gen2DeviceReportingUsb31OnUsb3", "usb3", kGen2Usb31, false, 5, 4},
                    Case{"Gen2DeviceReportingUsb31OnGen2", "usb3-gen2", kGen2Usb31, true, 5, 5},
                    Case{"Gen2x2DeviceOnGen2x2", "usb3-gen2x2", kGen2x2, false, 7, 6}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(UsbBusSpeedTest, TheMachinesPortsGiveTheirSpeeds) {
  testing_support::TestMachine tm("transports");
  const std::pair<const char*, int> disks[] = {{"usb-p1-disk", (4 << 8) + 3}, {"usb-p2-disk", (4 << 8) + 4},
                                               {"usb-p3-disk", (6 << 8) + 6}};
  for (auto [disk, packed] : disks) {
    UsbSpeed speed;
    LogCapture::Clear();
    EXPECT_EQ(Platform::GetUSBBusSpeed(DiskPath(disk).get(), speed, LogCapture::Log), STATUS_SUCCESS)
        << disk << ": " << (LogCapture::Lines().empty() ? "" : LogCapture::Lines().back().text);
    EXPECT_EQ(speed.Packed(), packed) << disk;
  }
}

TEST(UsbBusSpeedTest, ADiskNotOnUsbIsNoUsbDrive) {
  testing_support::TestMachine tm("transports");
  LogCapture::Clear();
  UsbSpeed speed;
  speed.maxSpeed = 9;
  EXPECT_EQ(Platform::GetUSBBusSpeed(DiskPath("sata-ahci").get(), speed, LogCapture::Log),
            STATUS_INVALID_DEVICE);
  EXPECT_EQ(speed.maxSpeed, 0);
  ASSERT_FALSE(LogCapture::Lines().empty());
  EXPECT_EQ(LogCapture::Lines().back().text, "Platform::GetUSBBusSpeed: target disk is not USB, ignoring");
  EXPECT_EQ(LogCapture::Lines().back().level, LOG_LEVEL_DEBUG);
}

TEST(UsbBusSpeedTest, ThePortNumberComesFromTheLocationText) {
  testing_support::TestMachine tm("transports");
  // Port 3 under a location text that names it with leading zeros.
  Set("usb-p1", "locationInformation", "Port_#0003.Hub_#0001");
  Set("usb-p3", "locationInformation", "Port_#0001.Hub_#0001");
  UsbSpeed speed;
  LogCapture::Clear();
  ASSERT_EQ(Platform::GetUSBBusSpeed(DiskPath("usb-p1-disk").get(), speed, LogCapture::Log), STATUS_SUCCESS);
  EXPECT_TRUE(LogCapture::Logged("got port number 3"));
  EXPECT_EQ(speed.Packed(), (4 << 8) + 4);  // the SuperSpeed device now on the Gen 2 port

  Set("usb-p1", "locationInformation", "Port_#abcd.Hub_#0001");
  LogCapture::Clear();
  EXPECT_EQ(Platform::GetUSBBusSpeed(DiskPath("usb-p1-disk").get(), speed, LogCapture::Log),
            STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("Platform::GetUSBBusSpeed: exception: stoi"));
  EXPECT_TRUE(LogCapture::Logged("Platform::GetUSBBusSpeed: failed to resolve the USB port"));

  Set("usb-p1", "locationInformation", "Hub_#0001");
  EXPECT_EQ(Platform::GetUSBBusSpeed(DiskPath("usb-p1-disk").get(), speed, SilentLog), STATUS_UNSPECIFIED);
}

TEST(UsbBusSpeedTest, ABrokenBosDescriptorEndsTheWalkNotTheQuery) {
  testing_support::TestMachine tm("transports");
  // A capability of length 0 ahead of a SuperSpeedPlus one of 2 x 10 Gb/s.
  sim::Json device = kGen2;
  device["bos"] = "050F180002 001003 10100A00 01000000 0022 0000 30400A00";
  Set("usb-p3", "usbDevice", device);
  UsbSpeed speed;
  ASSERT_EQ(Platform::GetUSBBusSpeed(DiskPath("usb-p3-disk").get(), speed, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(speed.maxSpeed, 6);  // from the V2 flags; the walk stopped at the empty descriptor
  EXPECT_EQ(speed.currentSpeed, 6);
}

}  // namespace
