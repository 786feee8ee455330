#pragma once
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// The NVMe admin commands of a drive on a transport that carries raw admin commands (the
// maker's driver, Intel RST). They are no drive slots: the drive's native access and its
// namespace objects call them. Results: 0, a negative status, or a positive NVMe status.
class NVMeDeviceOperations {
 public:
  // 4096 bytes each.
  virtual int IdentifyController(uint8_t* buffer, LogCallback log) = 0;
  // -43 for an inactive namespace id (an all-zero page).
  virtual int IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) = 0;
  // The vector is resized to 512 bytes.
  virtual int ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, LogCallback log) = 0;
  virtual int ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                          LogCallback log) = 0;
  virtual int CreateNamespace(uint64_t nsze, uint64_t ncap, uint8_t flbas, uint8_t dps, uint8_t nmic,
                              uint32_t* nsid, LogCallback log) = 0;
  virtual int DeleteNamespace(uint32_t nsid, LogCallback log) = 0;
  // With the controller id of the controller the drive answers on.
  virtual int AttachNamespace(uint32_t nsid, LogCallback log) = 0;
  virtual int DetachNamespace(uint32_t nsid, LogCallback log) = 0;
  virtual int AttachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) = 0;
  virtual int DetachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) = 0;

 protected:
  ~NVMeDeviceOperations() = default;
};

}  // namespace qel::zazorucore
