#pragma once
// A drive as the operating system exposes it: how to reach it, and the channel its raw
// ATA, SCSI and NVMe commands travel. Its platform path names it everywhere and
// Platform::GetPath turns that text back into a path of the same class.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ata/AtaTaskFile.h"
#include "volumes/BlockDeviceInfo.h"
#include "system/DeviceHandle.h"
#include "common/LogCallback.h"
#include "paths/NamespaceInfo.h"
#include "windows.h"

namespace qel::zazorucore {

struct ScsiCommandBlock;
struct NvmeCommand;

// Field separator of platform paths: every field, the last included, is followed by it.
inline constexpr char kPlatformPathSeparator = 0x19;

enum DeviceProtocol { PROTOCOL_ATA = 0, PROTOCOL_SCSI = 1, PROTOCOL_NVME = 2 };

enum DeviceAccessType {
  ACCESS_SCSI_PASS_THROUGH = 0,  // plain SCSI, or ATA inside SAT ATA PASS-THROUGH(16)
  ACCESS_ATA_PASS_THROUGH = 1,   // ATA pass-through, or ATA inside SAT ATA PASS-THROUGH(12)
  ACCESS_NVME_MINIPORT = 2,      // the maker's NVMe driver, or Intel RST
  ACCESS_CSMI = 3,               // ATA through a RAID controller's CSMI interface
  ACCESS_STORNVME = 4,           // the operating system's stornvme driver
};

class DevicePath {
 public:
  virtual const char* GetPlatformPath() = 0;
  virtual const char* GetInterfacePath() = 0;
  virtual const char* GetOSPath() = 0;
  virtual int GetProtocol() = 0;
  virtual int GetAccessType() = 0;
  virtual int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) = 0;
  virtual int GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) = 0;
  virtual int GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) = 0;
  virtual int GetRaidArrayNames(std::list<std::string>& out) = 0;
  virtual ~DevicePath() = default;
  virtual std::unique_ptr<DeviceHandle> Open(LogCallback log) = 0;
  virtual int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                                   uint32_t timeoutSeconds, LogCallback log) = 0;
  virtual int DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                           LogCallback log) = 0;
  virtual int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                            uint32_t timeoutSeconds, LogCallback log) = 0;
  virtual int DoJMicronCommand(ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data, uint32_t length,
                               uint32_t timeoutSeconds, LogCallback log) = 0;
  virtual int DoNvmeAdminCommand(NvmeCommand& command, bool dataIn, void* data, uint32_t length,
                                 uint32_t timeoutSeconds, LogCallback log) = 0;
  virtual int SendVendorNvmeE3Read(LogCallback log) = 0;
  virtual int SendVendorNvmeE3Select(LogCallback log) = 0;
  virtual int SendVendorNvmeE7(const std::vector<uint32_t>& payload, LogCallback log) = 0;
  virtual int SendVendorNvmeE3Data(const std::vector<uint16_t>& payload, LogCallback log) = 0;
};

}  // namespace qel::zazorucore
