#pragma once
// Drive classes of just the parts that native access and addressable spaces call: the
// transport, the identity texts and, for NVMe, the admin commands, sent through the
// drive's path to the emulated drives. Drive operations the spaces hand on are recorded.
#include <memory>
#include <string>
#include <vector>

#include "ata/AtaNativeAccessImpl.h"
#include "nvme/NVMeDeviceOperations.h"
#include "nvme/QelNVMeNativeAccessImpl.h"
#include "ata/SanitizeOperations.h"
#include "device/StorageDeviceImpl.h"

namespace spaces_test {

// What every drive class must answer, from its path; the rest is refused.
class PathDrive : public qel::zazorucore::StorageDeviceImpl {
 public:
  explicit PathDrive(std::shared_ptr<qel::zazorucore::DevicePath> path) : StorageDeviceImpl(std::move(path)) {}
  std::string GetPlatformPath() override;
  std::string GetInterfacePath() override;
  std::string GetOSPath() override;
  int GetInterfaceType(qel::zazorucore::LogCallback log) override;
  int GetProperties(qel::zazorucore::PropertyMap* out, qel::zazorucore::LogCallback log) override;
  qel::zazorucore::DeviceInfo GetDeviceInfo() override { return info; }
  int GetTotalCapacity(uint64_t* bytes, qel::zazorucore::LogCallback log) override;
  int GetLinkSpeed(qel::zazorucore::LogCallback log) override;
  int GetAddressableSpaceCount() override { return 1; }
  qel::zazorucore::AddressableSpace* GetAddressableSpace(int index, qel::zazorucore::LogCallback log) override;
  qel::zazorucore::AddressableSpace* GetAddressableSpaceById(uint32_t id, qel::zazorucore::LogCallback log) override;
  qel::zazorucore::FirmwareFileParser* GetFirmwareFileParser() override;

  // Public so that a test can set the identity after building the drive. GetDeviceInfo returns it
  // by value, so a later change here does not reach a DeviceInfo already handed out.
  qel::zazorucore::DeviceInfo info;
};

class AtaTestDrive : public PathDrive {
 public:
  explicit AtaTestDrive(std::shared_ptr<qel::zazorucore::DevicePath> path) : PathDrive(std::move(path)) {}
  int GetProtocol() override { return 0; }
  qel::zazorucore::NativeAccess* GetNativeAccess() override { return &nativeAccess; }
  int SecureErase(const char* password, qel::zazorucore::QELProgress* progress,
                  qel::zazorucore::LogCallback log) override;
  int GetSmartAttributes(std::vector<qel::zazorucore::SmartAttributeRecord>* out,
                         qel::zazorucore::LogCallback log) override;

  // Public for the test to read. A derived drive inherits this same list, so whatever it adds
  // stands in one order with the entries of the base class.
  std::vector<std::string> calls;

 private:
  // The drive passes itself while it is still being constructed. Virtual calls made at that moment
  // would not yet reach the overrides of a derived drive.
  qel::zazorucore::AtaNativeAccessImpl nativeAccess{this};
};

class SanitizingAtaTestDrive : public AtaTestDrive, public qel::zazorucore::SanitizeOperations {
 public:
  using AtaTestDrive::AtaTestDrive;
  int SanitizeCryptoScramble(qel::zazorucore::QELProgress* progress, qel::zazorucore::LogCallback log) override;
  int SanitizeBlockErase(qel::zazorucore::QELProgress* progress, qel::zazorucore::LogCallback log) override;
};

class NVMeTestDrive : public PathDrive, public qel::zazorucore::NVMeDeviceOperations {
 public:
  explicit NVMeTestDrive(std::shared_ptr<qel::zazorucore::DevicePath> path) : PathDrive(std::move(path)) {}
  int GetProtocol() override { return 2; }
  qel::zazorucore::NativeAccess* GetNativeAccess() override { return &nativeAccess; }
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                qel::zazorucore::LogCallback log) override;

  // The buffer comes without a length, so the caller must provide room for the whole identify
  // structure, which is 4096 bytes in NVMe.
  int IdentifyController(uint8_t* buffer, qel::zazorucore::LogCallback log) override;
  int IdentifyNamespace(uint32_t nsid, uint8_t* buffer, qel::zazorucore::LogCallback log) override;
  int ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, qel::zazorucore::LogCallback log) override;
  int ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                  qel::zazorucore::LogCallback log) override;
  int CreateNamespace(uint64_t nsze, uint64_t ncap, uint8_t flbas, uint8_t dps, uint8_t nmic, uint32_t* nsid,
                      qel::zazorucore::LogCallback log) override;
  int DeleteNamespace(uint32_t nsid, qel::zazorucore::LogCallback log) override;
  int AttachNamespace(uint32_t nsid, qel::zazorucore::LogCallback log) override;
  int DetachNamespace(uint32_t nsid, qel::zazorucore::LogCallback log) override;
  int AttachNamespace(uint32_t nsid, uint16_t controllerId, qel::zazorucore::LogCallback log) override;
  int DetachNamespace(uint32_t nsid, uint16_t controllerId, qel::zazorucore::LogCallback log) override;

 private:
  // The caller chooses the opcode, the namespace and command dword 10; the other command dwords
  // have no parameter here. The length belongs to data and is in the caller's hands.
  int Admin(uint8_t opcode, uint32_t nsid, uint32_t cdw10, void* data, uint32_t length,
            qel::zazorucore::LogCallback log);

  // One object fills both roles. The compiler converts each this to the type of its parameter, and
  // because the class has two bases the two pointers can hold different addresses.
  qel::zazorucore::QelNVMeNativeAccessImpl nativeAccess{this, this};
};

}  // namespace spaces_test
