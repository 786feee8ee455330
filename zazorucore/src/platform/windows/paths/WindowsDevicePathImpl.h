#pragma once
#include <string>

#include "paths/DevicePath.h"
#include "cfgmgr32.h"

namespace qel::zazorucore {

// The fields every Windows device path is built from, and the behaviour of an operation
// that a transport does not change: disk paths and controller paths alike fall back on it.
class WindowsDevicePathImpl : public DevicePath {
 public:
  WindowsDevicePathImpl(int devInst, std::string interfacePath, std::string osPath, std::string platformPath,
                        int protocol, int accessType);

  const char* GetPlatformPath() override { return platformPath_.c_str(); }
  const char* GetInterfacePath() override { return interfacePath_.c_str(); }
  const char* GetOSPath() override { return osPath_.c_str(); }
  int GetProtocol() override { return protocol_; }
  int GetAccessType() override { return accessType_; }

  int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) override;
  int GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) override;
  int GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) override;
  int GetRaidArrayNames(std::list<std::string>& out) override;
  std::unique_ptr<DeviceHandle> Open(LogCallback log) override;
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override;
  int DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                   LogCallback log) override;
  int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                    LogCallback log) override;
  int DoJMicronCommand(ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data, uint32_t length,
                       uint32_t timeoutSeconds, LogCallback log) override;
  int DoNvmeAdminCommand(NvmeCommand& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                         LogCallback log) override;
  // The maker's vendor commands through the in-box driver's protocol command; the same
  // for every transport.
  int SendVendorNvmeE3Read(LogCallback log) override;
  int SendVendorNvmeE3Select(LogCallback log) override;
  int SendVendorNvmeE7(const std::vector<uint32_t>& payload, LogCallback log) override;
  int SendVendorNvmeE3Data(const std::vector<uint16_t>& payload, LogCallback log) override;

  int GetDevInst() const { return devInst_; }

 protected:
  // The default bodies, on a device file other than the interface path.
  static int NamespacesOfDisk(const std::string& path, std::list<NamespaceInfo>& out, LogCallback log);
  static int BlockDevicesOfDisk(const std::string& path, std::list<BlockDeviceInfo>& out, LogCallback log);
  static int ScsiCommandThrough(const std::string& path, ScsiCommandBlock& command, bool dataIn, void* data,
                                uint32_t length, uint32_t timeoutSeconds, LogCallback log);
  static int NvmeAdminCommandThrough(const std::string& path, NvmeCommand& command, void* data, uint32_t length,
                                     uint32_t timeoutSeconds, LogCallback log);
  // The service and driver version of a storage adapter's devnode; with `atapiRule` the
  // grandparent stands in for an "atapi" channel.
  static int DriverOfAdapter(DEVINST adapter, bool atapiRule, std::string& name, std::string& version);

 private:
  int SendVendorCommand(uint8_t opcode, uint32_t cdw10, bool fromDevice, const void* payload, size_t payloadBytes,
                        LogCallback log);

  const int devInst_;
  const std::string interfacePath_;
  const std::string osPath_;
  const std::string platformPath_;
  const int protocol_;
  const int accessType_;
};

}  // namespace qel::zazorucore
