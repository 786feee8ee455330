#include "discovery/UsbSpeed.h"

#include <algorithm>

namespace qel::zazorucore {
namespace {

// Speed values of the hub's connection information.
constexpr uint8_t kLowSpeed = 0, kFullSpeed = 1, kHighSpeed = 2, kSuperSpeed = 3;
// V2 flags.
constexpr uint32_t kOperatingSuperSpeed = 1u << 0, kSuperSpeedCapable = 1u << 1,
                   kOperatingSuperSpeedPlus = 1u << 2, kSuperSpeedPlusCapable = 1u << 3;

constexpr uint8_t kCapabilityDescriptor = 0x10, kSuperSpeedPlusCapability = 0x0A;
constexpr uint8_t kGigabitExponent = 3;
// bLength..wReserved, then the first sublink speed attribute.
constexpr size_t kSuperSpeedPlusMinimumLength = 16;

struct RateCode {
  int gbps;
  int code;
};
constexpr RateCode kRateCodes[] = {{10, USB_SPEED_SUPER_PLUS},
                                   {20, USB_SPEED_SUPER_PLUS_20G},
                                   {40, USB_SPEED_SUPER_PLUS_40G},
                                   {80, USB_SPEED_SUPER_PLUS_80G}};

int SuperSpeedCode(uint32_t flags) {
  if (flags & kOperatingSuperSpeedPlus) return USB_SPEED_SUPER_PLUS;
  if (flags & kOperatingSuperSpeed) return USB_SPEED_SUPER;
  return USB_SPEED_HIGH;
}

}  // namespace

void UsbSpeed::SetFromConnection(uint8_t speed, uint32_t v2Flags) {
  switch (speed) {
    case kHighSpeed: currentSpeed = SuperSpeedCode(v2Flags); break;
    // Some hub drivers name a SuperSpeed connection in the Speed field itself; it is at
    // least SuperSpeed whatever the flags add.
    case kSuperSpeed: currentSpeed = std::max<int>(SuperSpeedCode(v2Flags), USB_SPEED_SUPER); break;
    case kFullSpeed: currentSpeed = USB_SPEED_FULL; break;
    case kLowSpeed: currentSpeed = USB_SPEED_LOW; break;
    default: break;
  }
  if (v2Flags & kSuperSpeedPlusCapable)
    maxSpeed = USB_SPEED_SUPER_PLUS;
  else if (v2Flags & kSuperSpeedCapable)
    maxSpeed = USB_SPEED_SUPER;
  else
    maxSpeed = USB_SPEED_HIGH;
  // A device running at SuperSpeed is capable of it.
  if (speed == kSuperSpeed) maxSpeed = std::max<int>(maxSpeed, USB_SPEED_SUPER);
}

void UsbSpeed::ApplyBosDescriptors(const uint8_t* d, size_t length, LogCallback log) {
  size_t at = 0;
  // A descriptor of length 0 or one that runs past the answer ends the walk.
  while (at + 3 <= length && d[at] != 0 && at + d[at] <= length) {
    const uint8_t bLength = d[at];
    if (d[at + 1] != kCapabilityDescriptor || d[at + 2] != kSuperSpeedPlusCapability) {
      at += bLength;
      continue;
    }
    if (bLength < kSuperSpeedPlusMinimumLength) return;
    const uint8_t* cap = d + at;
    const unsigned rxLanes = cap[9] & 0x0F;  // bits 8-11 of wFunctionalitySupport
    const uint8_t* attribute = cap + 12;
    const unsigned exponent = (attribute[0] >> 4) & 0x03;
    const unsigned mantissa = unsigned(attribute[2]) | unsigned(attribute[3]) << 8;
    if (exponent != kGigabitExponent) return;
    const int rate = int(mantissa * rxLanes);
    log(LOG_LEVEL_DEBUG, "Platform::GetUSBBusSpeed: device capability bit rate %d GBs-1", rate);
    for (const auto& r : kRateCodes)
      if (r.gbps == rate) maxSpeed = r.code;
    return;
  }
}

void UsbSpeed::ApplyBcdUsb(uint16_t bcdUsb) {
  if (maxSpeed == USB_SPEED_SUPER_PLUS && bcdUsb == 0x0310) maxSpeed = USB_SPEED_SUPER_PLUS_USB31;
  if (maxSpeed < currentSpeed) currentSpeed = maxSpeed;
}

}  // namespace qel::zazorucore
