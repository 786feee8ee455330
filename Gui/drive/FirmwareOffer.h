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
  // The answer is for this drive (model and serial number equal) and offers a version newer
  // than its installed revision, compared as firmware versions. An older or equal version
  // on the server is no update; neither is an answer without a version.
  static bool isNewerFor(const FirmwareSpecifier& specifier, const Device& device);
};

}  // namespace qel::trestan
