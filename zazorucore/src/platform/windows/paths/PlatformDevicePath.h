#pragma once
// The Platform functions over device paths: turning a platform path back into its path
// object, and the forwarders through which drive classes reach a path's transport.
#include <memory>

#include "paths/DevicePath.h"

namespace qel::zazorucore {
struct ScsiCommandBlock;
struct NvmeCommand;
}  // namespace qel::zazorucore

namespace qel::zazorucore::Platform {

// 0 with a path of the text's class; -25 (and `out` empty) when no class takes the text;
// -26 when a CSMI RAID-set field is malformed.
int GetPath(const char* platformPath, std::shared_ptr<DevicePath>& out, LogCallback log);

int DoAtaCommand(DevicePath* path, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                 uint32_t timeoutSeconds, LogCallback log);
int DoScsiCommand(DevicePath* path, ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                  uint32_t timeoutSeconds, LogCallback log);
int DoJMicronCommand(DevicePath* path, ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data,
                     uint32_t length, uint32_t timeoutSeconds, LogCallback log);
int DoNvmeAdminCommand(DevicePath* path, NvmeCommand& command, bool dataIn, void* data, uint32_t length,
                       uint32_t timeoutSeconds, LogCallback log);
int SendVendorNvmeE3Select(DevicePath* path, LogCallback log);
int SendVendorNvmeE7(DevicePath* path, const std::vector<uint32_t>& payload, LogCallback log);
int SendVendorNvmeE3Data(DevicePath* path, const std::vector<uint16_t>& payload, LogCallback log);

std::unique_ptr<DeviceHandle> Open(DevicePath* path, LogCallback log);
// Several commands through one open handle (SECURITY ERASE PREPARE, then ERASE UNIT).
int DoAtaCommandOnHandle(WindowsHandleT& handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                         uint32_t timeoutSeconds, LogCallback log);

// 1 SATA, 2 SAS, 3 NVMe, 4 USB; -6 for another bus; -11 when the disk does not open.
int GetInterfaceType(DevicePath* path, LogCallback log);

}  // namespace qel::zazorucore::Platform
