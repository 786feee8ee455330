/*
 * Declares what sets the QN4 drives apart from the QN7 base: overridden operations, the names and
 * table sizes the base code asks for through virtual calls, and a pair of mode dwords that steer
 * data transfers. The inherited routines hold the common flow and call back into these overrides,
 * so changing a size or a name here changes what the base code does for this family. The dwords
 * are object state, not arguments, so two operations on one object must not overlap.
 */
#pragma once
#include "diagnostics/QN7DiagnosticImpl.h"

namespace qel::zazorucore {

// The QN4 drives: the QN7 command set with their own lengths, a SMART status, the debug
// mini dump and physical NAND access. A physical NAND operation gives its data transfer
// the dwords of its read mode; every other transfer carries its length and offset.
class QN4DiagnosticImpl : public QN7DiagnosticImpl {
 public:
  using QN7DiagnosticImpl::QN7DiagnosticImpl;

  int GetDiagnosticType(LogCallback log) override;
  int readMNTDataManufacturingInformation(std::vector<uint8_t>& out, LogCallback log) override;
  int setModeLevel1(const std::vector<uint8_t>& data, LogCallback log) override;
  int setModeLevel1048(const std::vector<uint8_t>& data, LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF1(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                           LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddress(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                              LogCallback log) override;
  int PhysicalNANDAccessWriteByPhysicalAddress(const std::vector<uint8_t>& record, const std::vector<uint8_t>& data,
                                               LogCallback log) override;
  int PhysicalNANDAccessEraseByPhysicalAddress(const std::vector<uint8_t>& record, LogCallback log) override;
  int PhysicalNANDAccessReadByPhysicalAddressF6(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                                LogCallback log) override;
  int PhysicalNANDAccessBlockTranslationF7(const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                                           LogCallback log) override;
  int checkSmartStatus(LogCallback log) override;
  int readDebugMiniDump(std::vector<uint8_t>& out, LogCallback log) override;

  // The base's block loops call these two, which is where the mode dwords get into a transfer.
  int issueNvmeReadData(DevicePath* path, uint8_t* buffer, uint32_t length, uint64_t offset,
                        LogCallback log) override;
  int issueNvmeWriteData(DevicePath* path, const uint8_t* buffer, uint32_t length, uint64_t offset,
                         LogCallback log) override;

  // Both getters give zero unless a physical NAND operation is running.
  uint32_t Cdw10() const { return cdw10_; }
  uint32_t Cdw11() const { return cdw11_; }

 protected:
  // Also the prefix of the registry value names, as in "QN4ModeLevel1", so a change here makes the
  // key lookup miss.
  const char* Family() const override { return "QN4"; }
  const char* ClassName() const override { return "QN4DiagnosticImpl"; }
  const char* GeneralName() const override { return "QN4DiagnosticImpl"; }
  size_t StatisticsBytes() const override { return 28672; }
  size_t BadBlockBytes() const override { return 10240; }
  // Whole sectors like the two sizes above: 2392064 bytes are 4672 of them, read as two 1 MiB
  // transfers and one of 294912 bytes.
  size_t MappingTableBytes() const override { return 2392064; }

 private:
  int blockTranslation(const char* operation, const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                       LogCallback log);
  int physicalRead(const char* operation, const std::vector<uint8_t>& record, std::vector<uint8_t>& out,
                   LogCallback log);
  int dataTransfer(DevicePath* path, const char* operation, bool dataIn, uint8_t* buffer, uint32_t length, uint64_t offset,
                   LogCallback log);
  // The mode dwords hold for one physical NAND operation only, whatever its outcome.
  struct ModeDwords {
    QN4DiagnosticImpl& owner;
    ModeDwords(QN4DiagnosticImpl& o, uint32_t cdw10, uint32_t cdw11) : owner(o) {
      owner.cdw10_ = cdw10;
      owner.cdw11_ = cdw11;
    }
    // Clears to zero and does not restore earlier values, so guards must not be nested.
    ~ModeDwords() { owner.cdw10_ = owner.cdw11_ = 0; }
  };

  uint32_t cdw10_ = 0;
  uint32_t cdw11_ = 0;
};

}  // namespace qel::zazorucore
