#pragma once
// The pass-through wrappers for NVMe drives and RAID members: the miniport requests of the
// maker's NVMe driver ("NvmeMini", `qelioctl`), of stornvme's firmware interface
// ("FIRMWARE"), of Intel RST ("IntelNvm") and of CSMI RAID drivers ("CSMISAS"), and the
// JMicron USB bridge's three-transfer tunnel. Every function takes the device handle first
// and the log callback last, and returns a library status: 0, a negative code, or a
// positive NVMe status (the completion's status field) where the drive refused a command.
#include <cstdint>
#include <string>

#include "ata/AtaTaskFile.h"
#include "paths/FirmwareInfo.h"
#include "common/LogCallback.h"
#include "nvme/NvmeCommand.h"
#include "scsi/ScsiCommandBlock.h"
#include "ntddscsi.h"
#include "windows.h"

namespace qel::zazorucore {

namespace WindowsHelpers {

// IOCTL_SCSI_MINIPORT with `buffer` (SRB_IO_CONTROL first) in and out: 0 or -24.
int ScsiMiniport(HANDLE handle, void* buffer, uint32_t size, LogCallback log);

// The maker's NVMe driver.
int NvmeMiniPassThrough(HANDLE handle, const uint32_t cdw[16], uint32_t outCompletion[4], uint32_t queueId,
                        const void* writeData, uint32_t writeLength, void* readData, uint32_t readLength,
                        uint32_t timeoutSeconds, LogCallback log);
int SendNvmeMiniCommand(HANDLE handle, NvmeCommand& command, uint32_t queueId, void* data, uint32_t length,
                        uint32_t timeoutSeconds, LogCallback log);
int ProbeNvmeMiniIdentify(HANDLE handle);
int ProbeNvmeMiniIdentify(const char* path);
int QueryVendorDriverValue(HANDLE handle, uint32_t value, uint32_t* out);
int QueryVendorDriverValue(const char* path, uint32_t value, uint32_t* out);

// The "FIRMWARE" miniport requests.
int FirmwareGetInfo(HANDLE handle, FirmwareInfo& out, LogCallback log);
int FirmwareDownload(HANDLE handle, uint32_t offset, const uint8_t* image, uint32_t length, uint32_t* returnCode,
                     LogCallback log);
int FirmwareActivate(HANDLE handle, uint32_t slot, uint32_t* returnCode, LogCallback log);

// The SCSI address of a disk and the name of its port ("\\.\ScsiN:"): 0 or -24.
int GetScsiAddress(HANDLE handle, SCSI_ADDRESS& address, std::string& portName);

// CSMI STP pass-through to the SATA drive at `sasAddress`; the drive's status FIS is
// copied into the task file's output registers.
int CsmiStpPassThrough(HANDLE handle, const uint8_t sasAddress[8], AtaTaskFile& task, bool dataIn, void* data,
                       uint32_t length, LogCallback log);

// The JMicron USB bridge: `header` gives CDB bytes 0-2 and the CDB length of the command
// transfer; `nvmeCommand` the 64-byte submission entry and 12 more bytes.
int DoJMicronPassThroughDirect(HANDLE handle, ScsiCommandBlock& header, const uint8_t* nvmeCommand, void* data,
                               uint32_t length, uint32_t timeoutSeconds, LogCallback log);

}  // namespace WindowsHelpers

// SendNvmeMiniCommand with an error line.
int SendNVMeCommand(HANDLE handle, NvmeCommand& command, uint32_t queueId, void* data, uint32_t length,
                    uint32_t timeoutSeconds, LogCallback log);

// Intel RST: an NVMe admin command to the member at `address` through its SCSI port. The
// command's `result` and `status` are filled from the completion entry.
int DoNVMeAdminCommandViaRST(HANDLE port, const SCSI_ADDRESS& address, NvmeCommand& command, bool dataIn, void* data,
                             uint32_t length, uint32_t timeoutSeconds, LogCallback log);
int DoNVMeViaRST(HANDLE disk, NvmeCommand& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                 LogCallback log);
int IsRSTNVMe(HANDLE disk, LogCallback log);
int IsRSTNVMe(const char* path, LogCallback log);

}  // namespace qel::zazorucore
