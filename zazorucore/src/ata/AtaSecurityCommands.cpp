/*
 * Builds and sends the ATA security commands. Set, disable and unlock share one route: an
 * AtaSecurityBlock is built from the password, SendBlock wraps it in a task file and sends it by
 * path, and the block's destructor wipes the password when the function returns. The erase
 * differs, because its two commands must follow each other on one handle and the second may run
 * for hours.
 */
#include "ata/AtaSecurityCommands.h"

#include "ata/AtaSecurityBlock.h"
#include "ata/AtaUtil.h"
#include "paths/PlatformDevicePath.h"
#include "system/PlatformVersion.h"
#include "common/Status.h"

namespace qel::zazorucore::AtaSecurityCommands {
namespace {

constexpr uint8_t kSetPassword = 0xF1, kUnlock = 0xF2, kErasePrepare = 0xF3, kEraseUnit = 0xF4,
                  kDisablePassword = 0xF6;
constexpr uint32_t kMaxEraseSeconds = 1200;

AtaTaskFile SecurityTask(uint8_t command, uint32_t protocol) {
  AtaTaskFile task;
  task.command = command;
  // The count is in 512-byte blocks: one for the commands that carry the password block, none for
  // erase prepare.
  task.countLow = protocol == NonData ? 0 : 1;
  task.protocol = protocol;
  return task;
}

int SendBlock(DevicePath* path, uint8_t command, AtaSecurityBlock& block, LogCallback log) {
  AtaTaskFile task = SecurityTask(command, PioDataOut);
  return Platform::DoAtaCommand(path, task, false, block.Data(), AtaSecurityBlock::kSize, AtaUtil::kTimeoutSeconds,
                                log);
}

}  // namespace

int SecuritySetPassword(DevicePath* path, const char* password, bool master, bool maximum, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "Entering SetPassword\n");
  AtaSecurityBlock block(password, master);
  if (maximum) block.SetMaximumLevel();
  const int status = SendBlock(path, kSetPassword, block, log);
  // The status only decides about the log line here; the caller gets the failure on every Windows
  // version.
  if (status != STATUS_SUCCESS && !Platform::IsWindows8OrLater())
    log(LOG_LEVEL_DEBUG, "SetPassword failed with status %d\n", status);
  return status;
}

int SecurityDisablePassword(DevicePath* path, const char* password, bool master, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "Entering SecurityDisable\n");
  AtaSecurityBlock block(password, master);
  // Word 0 bit 8 marks a given password; for this command the bit is reserved and the drive
  // ignores it.
  if (password) block.MarkPasswordGiven();
  const int status = SendBlock(path, kDisablePassword, block, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "SecurityUnlock failed with status %d\n", status);
  return status;
}

int SecurityUnlock(DevicePath* path, const char* password, bool master, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "Entering SecurityUnlock\n");
  AtaSecurityBlock block(password, master);
  const int status = SendBlock(path, kUnlock, block, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "SecurityUnlock failed with status %d\n", status);
  return status;
}

int SecureEraseSequence(DevicePath* path, const uint8_t* identify, const char* password, bool master, bool enhanced,
                        QELProgress* progress, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "Entering SecureEraseSequence\n");
  uint32_t minutes = 0;
  // Stays in force when the drive states no erase time, that is, without security support or with
  // a zero in word 89.
  uint32_t timeout = kMaxEraseSeconds;
  if (AtaUtil::getSecureEraseTime(identify, minutes, log) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "SecureEraseSequence - Using max timeout.\n");
  } else {
    // Five spare minutes are added to the drive's own figure: 30 minutes give 35 * 60 = 2100
    // seconds. The longest figure, 65534 minutes, gives 3932340 seconds, which still fits in 32
    // bits.
    timeout = (minutes + 5) * 60;
    log(LOG_LEVEL_DEBUG, "SecureEraseSequence - Using timeout %u seconds (%u min).\n", timeout, minutes + 5);
  }
  std::unique_ptr<DeviceHandle> opened = Platform::Open(path, log);
  // The cast gives null both for a failed open and for a handle of another kind, so one test
  // covers both.
  auto* handle = dynamic_cast<WindowsHandleT*>(opened.get());
  if (handle == nullptr) return STATUS_COULD_NOT_CONNECT;
  AtaTaskFile prepare = SecurityTask(kErasePrepare, NonData);
  int status = Platform::DoAtaCommandOnHandle(*handle, prepare, false, nullptr, 0, AtaUtil::kTimeoutSeconds, log);
  // Without an accepted prepare the drive would refuse the erase, so the sequence ends before
  // anything is erased.
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_DEBUG, "SecureEraseSequence failed with status %d\n", status);
    return status;
  }
  if (progress) progress->SetProgress(66.66667f);
  AtaSecurityBlock block(password, master);
  if (enhanced) block.SetEnhancedErase();
  AtaTaskFile erase = SecurityTask(kEraseUnit, PioDataOut);
  // Blocks until the drive finishes or the time-out passes, so progress stays at its last value
  // meanwhile.
  status = Platform::DoAtaCommandOnHandle(*handle, erase, false, block.Data(), AtaSecurityBlock::kSize, timeout, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "SecureEraseSequence failed with status %d\n", status);
  return status;
}

}  // namespace qel::zazorucore::AtaSecurityCommands
