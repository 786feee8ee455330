/*
 * Sends one ATA command described by a task file and puts the drive's answer back into the same
 * task file. Outgoing data is copied into the aligned buffer before the request, and incoming data
 * is copied out only after the drive has reported no error. A request that Windows fails returns
 * STATUS_ATA_REJECTED with the task file untouched, while a drive error returns STATUS_ATA_ERROR
 * with the registers already updated.
 */
#include "passthrough/AtaPassThroughDirect.h"

#include <cstring>
#include <vector>

#include "system/PlatformVersion.h"
#include "common/AtaFailure.h"
#include "common/Status.h"
#include "ntddscsi.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

constexpr uintptr_t kAlignment = 16384;

USHORT FlagsOf(const AtaTaskFile& t, bool dataIn, uint32_t length) {
  USHORT flags = 0;
  // A command without data gets neither direction flag.
  if (length > 0) flags |= dataIn ? ATA_FLAGS_DATA_IN : ATA_FLAGS_DATA_OUT;
  if (t.protocol == Dma || t.protocol == UdmaDataIn || t.protocol == UdmaDataOut) flags |= ATA_FLAGS_USE_DMA;
  if (t.extended) flags |= ATA_FLAGS_48BIT_COMMAND;
  if (t.drdyRequired) flags |= ATA_FLAGS_DRDY_REQUIRED;
  return flags;
}

}  // namespace

int AtaPassThroughDirect(HANDLE handle, AtaTaskFile& t, uint8_t dataIn, void* data, uint32_t length,
                         uint32_t timeoutSeconds, LogCallback log) {
  // Many controllers want an aligned buffer for a direct transfer. The bounce buffer holds
  // the aligned start plus `length` bytes; only `length` bytes of the caller's buffer are
  // ever read or written.
  std::vector<uint8_t> bounce(size_t(length) + kAlignment + 4);
  // Rounds the start up to a multiple of 16384: 0x10010 + 0x3FFF = 0x1400F, masked to 0x14000. The
  // shift is at most 16383 bytes, which the extra kAlignment bytes of the buffer cover.
  uint8_t* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(bounce.data()) + kAlignment - 1) &
                                                ~(kAlignment - 1));
  if (!dataIn && length && data) std::memcpy(aligned, data, length);

  ATA_PASS_THROUGH_DIRECT apt{};
  apt.Length = sizeof apt;
  apt.AtaFlags = FlagsOf(t, dataIn != 0, length);
  apt.DataTransferLength = length;
  apt.TimeOutValue = timeoutSeconds;
  apt.DataBuffer = length ? aligned : nullptr;
  if (t.extended) {
    // A 48-bit command has two bytes for each count, LBA and features register: the previous set
    // carries the high ones (LBA bits 24 to 47), the current set the low ones. For other commands
    // the previous set stays zero.
    const UCHAR previous[8] = {t.featuresHigh, t.countHigh, t.lba3, t.lba4, t.lba5, t.device, 0, 0};
    std::memcpy(apt.PreviousTaskFile, previous, 8);
  }
  const UCHAR current[8] = {t.featuresLow, t.countLow, t.lba0, t.lba1, t.lba2, t.device, t.command, 0};
  std::memcpy(apt.CurrentTaskFile, current, 8);

  DWORD returned = 0;
  if (!DeviceIoControl(handle, IOCTL_ATA_PASS_THROUGH_DIRECT, &apt, sizeof apt, &apt, sizeof apt, &returned,
                       nullptr)) {
    // Windows 8 and later refuse SECURITY SET PASSWORD in many stacks; that is expected.
    const DWORD error = GetLastError();
    if (!(t.command == 0xF1 && Platform::IsWindows8OrLater()))
      log(LOG_LEVEL_ERROR, "IOCTL-ATA direct Error: %d\n", error);
    return STATUS_ATA_REJECTED;
  }
  if (t.extended) {
    t.countHigh = apt.PreviousTaskFile[1];
    t.lba3 = apt.PreviousTaskFile[2];
    t.lba4 = apt.PreviousTaskFile[3];
    t.lba5 = apt.PreviousTaskFile[4];
  }
  t.error = apt.CurrentTaskFile[0];
  t.countLow = apt.CurrentTaskFile[1];
  t.lba0 = apt.CurrentTaskFile[2];
  t.lba1 = apt.CurrentTaskFile[3];
  t.lba2 = apt.CurrentTaskFile[4];
  t.device = apt.CurrentTaskFile[5];
  t.status = apt.CurrentTaskFile[6];
  t.transferred = apt.DataTransferLength;
  // Bit 0 of the status register is ERR: 0x51 has it set, 0x50 does not.
  if (t.status & 0x01) {
    log(LOG_LEVEL_ERROR, "ATA status: 0x%02x error: 0x%02x [cmd:%02X feat:%02X]\n", t.status, t.error, t.command,
        t.featuresLow);
    NoteAtaFailure(t.command, t.status, t.error);
    return STATUS_ATA_ERROR;
  }
  if (dataIn && length && data) std::memcpy(data, aligned, length);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::WindowsHelpers
