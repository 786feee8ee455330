#pragma once
#include <cstddef>
#include <cstdint>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// Speed codes of a USB connection: 0 not determined, 1 low, 2 full, 3 high, 4 SuperSpeed,
// 6 SuperSpeedPlus; maximum only: 5 a SuperSpeedPlus device reporting USB 3.1, 7, 8, 9
// SuperSpeedPlus at 20, 40 and 80 Gb/s.
enum UsbSpeedCode {
  USB_SPEED_UNKNOWN = 0,
  USB_SPEED_LOW = 1,
  USB_SPEED_FULL = 2,
  USB_SPEED_HIGH = 3,
  USB_SPEED_SUPER = 4,
  USB_SPEED_SUPER_PLUS_USB31 = 5,
  USB_SPEED_SUPER_PLUS = 6,
  USB_SPEED_SUPER_PLUS_20G = 7,
  USB_SPEED_SUPER_PLUS_40G = 8,
  USB_SPEED_SUPER_PLUS_80G = 9,
};

// How fast a drive's USB connection is and could be. The steps below are the hub's
// answers in the order they are asked.
struct UsbSpeed {
  int maxSpeed = 0;
  int currentSpeed = 0;

  // From the hub's connection information: its Speed field and the V2 speed flags.
  void SetFromConnection(uint8_t speed, uint32_t v2Flags);
  // From the BOS descriptor set (the bytes after the request header): a SuperSpeedPlus
  // capability with a sublink speed in Gb/s sets the maximum to its bit rate's code.
  void ApplyBosDescriptors(const uint8_t* descriptors, size_t length, LogCallback log);
  // From the device descriptor's bcdUSB: the USB 3.1 case of SuperSpeedPlus, and the
  // current speed never above the maximum.
  void ApplyBcdUsb(uint16_t bcdUsb);

  // The form the drive classes report: maximum in the high byte.
  int Packed() const { return (maxSpeed << 8) + currentSpeed; }
};

}  // namespace qel::zazorucore
