#include "paths/WindowsNativeAtaDevicePathImpl.h"

#include "passthrough/AtaPassThroughDirect.h"
#include "passthrough/AtaViaSat.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr int kMaxAttempts = 3;

constexpr uint8_t kSmart = 0xB0;
constexpr uint8_t kDownloadMicrocode = 0x92, kDownloadMicrocodeDma = 0x93, kVendorFe = 0xFE;
constexpr uint8_t kFirstSecurityCommand = 0xF1, kLastSecurityCommand = 0xF6;

// A drive that aborted a command is asked again, except where a repeat does harm: a
// firmware download must not be sent twice, and every security command counts against
// the drive's password attempts or depends on the command before it (ERASE UNIT needs a
// fresh ERASE PREPARE).
bool MayRetry(uint8_t command) {
  if (command == kDownloadMicrocode || command == kDownloadMicrocodeDma || command == kVendorFe) return false;
  return command < kFirstSecurityCommand || command > kLastSecurityCommand;
}

// SMART subcommands that some drivers refuse through ATA pass-through.
bool PrefersSat16(const AtaTaskFile& task) {
  return task.command == kSmart && (task.featuresLow == 0xC3 || task.featuresLow >= 0xE0);
}

}  // namespace

WindowsNativeAtaDevicePathImpl::WindowsNativeAtaDevicePathImpl(int devInst, const std::string& interfacePath,
                                                               const std::string& osPath)
    : WindowsAtaDevicePathImpl(kTag, devInst, interfacePath, osPath, PROTOCOL_ATA, ACCESS_ATA_PASS_THROUGH) {}

int WindowsNativeAtaDevicePathImpl::SendOnce(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data,
                                             uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  const uint8_t in = dataIn ? 1 : 0;
  if (PrefersSat16(task)) {
    const AtaTaskFile request = task;
    if (WindowsHelpers::AtaViaSat16(handle, task, in, data, length, true, timeoutSeconds, log) == STATUS_SUCCESS)
      return STATUS_SUCCESS;
    task = request;
  }
  return WindowsHelpers::AtaPassThroughDirect(handle, task, in, data, length, timeoutSeconds, log);
}

int WindowsNativeAtaDevicePathImpl::DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data,
                                                         uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  // The transports overwrite the task file with the drive's output registers; a repeat
  // must carry the caller's registers again.
  const AtaTaskFile request = task;
  int retries = 0;
  int status = SendOnce(handle, task, dataIn, data, length, timeoutSeconds, log);
  while (status == STATUS_ATA_ERROR && MayRetry(request.command)) {
    if (++retries >= kMaxAttempts) break;
    task = request;
    status = SendOnce(handle, task, dataIn, data, length, timeoutSeconds, log);
  }
  if (status != STATUS_SUCCESS || retries > 0)
    log(LOG_LEVEL_ERROR, "ATA status: 0x%02x error: 0x%02x [cmd:%02X feat:%02X] retry#%d (status:%d)\n", task.status,
        task.error, request.command, request.featuresLow, retries, status);
  return status;
}

}  // namespace qel::zazorucore
