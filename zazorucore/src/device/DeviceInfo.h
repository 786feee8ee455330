#pragma once
#include <cstdint>
#include <vector>

#include "device/HmbInfo.h"
#include "device/PowerStateDescriptor.h"

namespace qel::zazorucore {

// Identity and capabilities of a drive, filled by the factory before the drive object is
// built; each drive class keeps its own copy.
struct DeviceInfo {
  uint8_t isSolidState = 0;
  uint8_t trimSupported = 0;
  uint8_t smartSupported = 0;            // the drive has the SMART feature set (NVMe: always)
  uint8_t isVendorDrive = 0;             // one of the maker's own drives
  int32_t maxInterfaceGeneration = -1;
  int32_t sataGenerationSupported = -1;
  int32_t secureEraseSeconds = -1;
  uint8_t sanitizeSupported = 0;
  uint8_t cryptoEraseSupported = 0;
  uint8_t blockEraseSupported = 0;
  uint8_t namespaceManagementSupported = 0;
  uint8_t alternateEraseOptions = 0;     // the erase page offers its alternative option set
  uint8_t imageVersionMayBeUnknown = 0;  // show "unknown" when an image's version cannot be read
  uint8_t reportsBridgeLinkSpeed = 0;
  uint8_t hasOperationLogs = 0;
  uint8_t isUsbSataBridge = 0;
  uint8_t isUsbNvmeBridge = 0;
  uint8_t hmbSupported = 0;
  uint8_t hmbDisabledInRegistry = 0;     // filled by the application
  int32_t warningTemperature = 65;       // degrees Celsius
  int32_t criticalTemperature = 70;      // degrees Celsius
  std::vector<PowerStateDescriptor> powerStates;
  HmbInfo hmb;                           // filled by the application
};

}  // namespace qel::zazorucore
