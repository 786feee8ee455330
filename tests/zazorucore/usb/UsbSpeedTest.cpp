// How the USB speed codes are worked out from the hub's answers.
#include <gtest/gtest.h>

#include <vector>

#include "WrapperTestSupport.h"
#include "discovery/UsbSpeed.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;

namespace {

constexpr uint32_t kOpSs = 1, kCapSs = 2, kOpSsp = 4, kCapSsp = 8;

struct ConnectionCase {
  uint8_t speed;
  uint32_t flags;
  int current, max;
};

TEST(UsbSpeedTest, ConnectionInformationGivesTheCodes) {
  const ConnectionCase cases[] = {
      {0, 0, 1, 3},                                   // low speed
      {1, 0, 2, 3},                                   // full speed
      {2, 0, 3, 3},                                   // high speed, USB 2 device
      {2, kCapSs, 3, 4},                              // SuperSpeed device on a USB 2 port
      {2, kOpSs | kCapSs, 4, 4},                      // the hub reports high with operating-at-SuperSpeed
      {2, kOpSs | kCapSs | kOpSsp | kCapSsp, 6, 6},   // SuperSpeedPlus
      {2, kOpSs | kCapSs | kCapSsp, 4, 6},            // SuperSpeedPlus device on a USB 3.0 port
      {3, kOpSs | kCapSs, 4, 4},                      // a hub driver that names SuperSpeed itself
      {3, kOpSs | kCapSs | kOpSsp | kCapSsp, 6, 6},
      {3, 0, 4, 4},                                   // ... even without the V2 flags
      {7, kOpSs | kCapSs, 0, 4},                      // an unknown speed leaves the current speed open
  };
  for (const auto& c : cases) {
    UsbSpeed s;
    s.SetFromConnection(c.speed, c.flags);
    EXPECT_EQ(s.currentSpeed, c.current) << int(c.speed) << "/" << c.flags;
    EXPECT_EQ(s.maxSpeed, c.max) << int(c.speed) << "/" << c.flags;
  }
}

// A BOS descriptor set: header, USB 2.0 extension, then what the test adds.
std::vector<uint8_t> Bos(std::vector<uint8_t> capabilities) {
  std::vector<uint8_t> b = {5, 0x0F, 0, 0, 2, 7, 0x10, 0x02, 2, 0, 0, 0};
  b.insert(b.end(), capabilities.begin(), capabilities.end());
  b[2] = uint8_t(b.size());
  return b;
}

// A SuperSpeedPlus capability with one sublink speed: lane speed exponent and mantissa,
// minimum receive lane count.
std::vector<uint8_t> SuperSpeedPlus(unsigned exponent, unsigned mantissa, unsigned rxLanes) {
  const uint32_t attribute = mantissa << 16 | 1u << 14 | exponent << 4;
  std::vector<uint8_t> c = {16, 0x10, 0x0A, 0, 0, 0, 0, 0, 0, uint8_t(rxLanes | rxLanes << 4), 0, 0};
  for (int i = 0; i < 4; ++i) c.push_back(uint8_t(attribute >> (8 * i)));
  return c;
}

TEST(UsbSpeedTest, SuperSpeedPlusBitRateSetsTheMaximum) {
  struct Case {
    unsigned exponent, mantissa, lanes;
    int max;
  } cases[] = {
      {3, 10, 1, 6}, {3, 10, 2, 7}, {3, 20, 2, 8}, {3, 40, 2, 9},
      {3, 5, 1, 4},      // 5 Gb/s is no SuperSpeedPlus rate: the maximum stands
      {2, 10000, 1, 4},  // a rate in Mb/s is not read
  };
  for (const auto& c : cases) {
    UsbSpeed s;
    s.maxSpeed = 4;
    const auto bos = Bos(SuperSpeedPlus(c.exponent, c.mantissa, c.lanes));
    LogCapture::Clear();
    s.ApplyBosDescriptors(bos.data(), bos.size(), LogCapture::Log);
    EXPECT_EQ(s.maxSpeed, c.max) << c.mantissa << "x" << c.lanes;
    if (c.exponent == 3) {
      EXPECT_TRUE(LogCapture::Logged("device capability bit rate " + std::to_string(c.mantissa * c.lanes) +
                                          " GBs-1"));
    }
  }
}

TEST(UsbSpeedTest, TheDescriptorWalkEndsAtABrokenDescriptor) {
  const auto ssp = SuperSpeedPlus(3, 10, 2);
  // A descriptor of length 0 ahead of the capability would loop for ever.
  std::vector<uint8_t> zero = {5, 0x0F, 0, 0, 2, 0, 0x10, 0x03};
  zero.insert(zero.end(), ssp.begin(), ssp.end());
  // A descriptor that claims more bytes than came back.
  std::vector<uint8_t> overlong = {5, 0x0F, 0, 0, 2, 200, 0x10, 0x02, 0, 0, 0, 0};
  overlong.insert(overlong.end(), ssp.begin(), ssp.end());
  // The capability itself cut short.
  std::vector<uint8_t> truncated = Bos(ssp);
  truncated.resize(truncated.size() - 6);
  // A capability too short to hold a sublink speed.
  std::vector<uint8_t> tooShort = Bos({8, 0x10, 0x0A, 0, 0, 0, 0, 0});
  for (const auto* bytes : {&zero, &overlong, &truncated, &tooShort}) {
    UsbSpeed s;
    s.maxSpeed = 4;
    s.ApplyBosDescriptors(bytes->data(), bytes->size(), SilentLog);
    EXPECT_EQ(s.maxSpeed, 4);
  }
}

TEST(UsbSpeedTest, DeviceDescriptorSettlesUsb31AndCapsTheCurrentSpeed) {
  struct Case {
    int max, current;
    uint16_t bcd;
    int wantMax, wantCurrent;
  } cases[] = {
      {6, 4, 0x0310, 5, 4},  // 10 Gb/s device reporting USB 3.1 on a USB 3.0 port
      {6, 6, 0x0310, 5, 5},
      {6, 6, 0x0320, 6, 6},
      {7, 6, 0x0310, 7, 6},  // only the 10 Gb/s code has a USB 3.1 form
      {3, 4, 0x0300, 3, 3},  // never faster than the device can be
  };
  for (const auto& c : cases) {
    UsbSpeed s;
    s.maxSpeed = c.max;
    s.currentSpeed = c.current;
    s.ApplyBcdUsb(c.bcd);
    EXPECT_EQ(s.maxSpeed, c.wantMax);
    EXPECT_EQ(s.currentSpeed, c.wantCurrent);
    EXPECT_EQ(s.Packed(), c.wantMax * 256 + c.wantCurrent);
  }
}

}  // namespace
