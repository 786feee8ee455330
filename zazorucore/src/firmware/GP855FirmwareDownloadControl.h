#pragma once
#include "firmware/StandardFirmwareDownloadControl.h"

namespace qel::zazorucore {

// The GP855 drives take their image only from standby.
class GP855FirmwareDownloadControl : public StandardFirmwareDownloadControl {
 public:
  int PreCommand(DevicePath* path, LogCallback log) override;
  void AfterSegment() override;
};

}  // namespace qel::zazorucore
