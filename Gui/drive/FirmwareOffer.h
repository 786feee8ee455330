#pragma once
// What the drive pages read of the update server's newest-firmware answer, which reaches
// them through a FirmwareSpecReceiver of their own.
#include <QString>

#include "device/Device.h"
#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

struct FirmwareOffer {
  // The offered version, the model and the serial number the answer is for.
  static QString version(const FirmwareSpecifier& specifier);
  static QString model(const FirmwareSpecifier& specifier);
  static QString serial(const FirmwareSpecifier& specifier);
};

}  // namespace qel::trestan
