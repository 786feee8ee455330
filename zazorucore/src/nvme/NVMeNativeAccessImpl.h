#pragma once
#include "device/NativeAccess.h"

namespace qel::zazorucore {

// Native access of NVMe drives: log pages, format and namespace management besides the
// identify and SMART data. What a driver cannot carry answers -34 ("Device is not using a
// supported driver") and leaves its outputs untouched.
class NVMeNativeAccessImpl : public NativeAccess {
 public:
  int GetProtocol() override;
  int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartData(std::vector<uint8_t>* out, LogCallback log) override;
  virtual int GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out, LogCallback log);
  virtual int GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log);
  virtual int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log);
  virtual int CreateNamespace(uint64_t size, uint64_t capacity, uint8_t flbas, uint8_t dps, uint8_t nmic,
                              uint32_t* nsid, LogCallback log);
  virtual int DeleteNamespace(uint32_t nsid, LogCallback log);
  // To and from the controller the drive answers on.
  virtual int AttachNamespace(uint32_t nsid, LogCallback log);
  virtual int DetachNamespace(uint32_t nsid, LogCallback log);
  virtual int AttachNamespaceToController(uint32_t nsid, uint16_t controllerId, LogCallback log);
  virtual int DetachNamespaceFromController(uint32_t nsid, uint16_t controllerId, LogCallback log);
  // Critical warning bits 3 and 4 of the SMART / health log of all namespaces.
  virtual int IsMediaReadOnly(bool* out, LogCallback log);
  virtual int IsBackupDeviceFailed(bool* out, LogCallback log);

 private:
  int CriticalWarningBit(int bit, bool* out, LogCallback log);
};

}  // namespace qel::zazorucore
