/*
 * Runs an ATA command as a SCSI one: a builder turns the task file into a CDB,
 * ScsiPassThroughDirect sends it, and DecodeSatRegisters takes the drive's registers from the
 * sense data. The 16-byte and 12-byte entry points differ in the builder, the CDB length and
 * whether CK_COND is set. A failure from the SCSI layer ends the call before any decoding, so the
 * task then holds zero in status and error.
 */
#include "passthrough/AtaViaSat.h"

#include "passthrough/ScsiPassThroughDirect.h"
#include "common/AtaFailure.h"
#include "common/Status.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

using CdbBuilder = void (*)(const AtaTaskFile&, bool, uint8_t*);

int AtaViaSat(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length, bool checkCondition,
              bool setCkCond, CdbBuilder build, uint32_t cdbLength, uint32_t timeoutSeconds, LogCallback log) {
  // DecodeSatRegisters leaves the task alone when it does not recognise the sense data. An ERR bit
  // left from an earlier command would then count as a failure of this one.
  task.status = 0;
  task.error = 0;
  ScsiCommandBlock block;
  build(task, dataIn != 0, block.cdb);
  if (setCkCond) block.cdb[2] |= 0x20;
  block.cdbLength = cdbLength;
  int status = ScsiPassThroughDirect(handle, block, dataIn, data, length, timeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  task.transferred = block.transferred;
  DecodeSatRegisters(block.sense, task, checkCondition, log);
  if (task.status & 0x01) {
    log(LOG_LEVEL_ERROR, "ATA I/O error, ata_op=0x%02x ata_status=0x%02x ata_error=0x%02x\n", task.command,
        task.status, task.error);
    NoteAtaFailure(task.command, task.status, task.error);
    return STATUS_ATA_ERROR;
  }
  return STATUS_SUCCESS;
}

}  // namespace

void DecodeSatRegisters(const uint8_t* s, AtaTaskFile& t, bool checkCondition, LogCallback log) {
  // The mask drops bit 7 (valid) and bit 0 (current or deferred), so 0x70, 0x71, 0xF0 and 0xF1 all
  // pass as fixed format.
  if ((s[0] & 0x7E) == 0x70) {
    if (!(s[0] & 0x80)) log(LOG_LEVEL_DEBUG, "sensedata.valid not set, ATA status may be invalid\n");
    t.error = s[3];
    t.status = s[4];
    t.device = s[5];
    t.countLow = s[6];
    // COMMAND-SPECIFIC INFORMATION: the flags, then LBA (7:0), (15:8), (23:16).
    t.lba0 = s[9];
    t.lba1 = s[10];
    t.lba2 = s[11];
    return;
  }
  // Descriptor format, taken only when the first descriptor, at byte 8, is the ATA Status Return
  // one: type 0x09 with 12 bytes after its length field.
  if ((s[0] & 0x7E) == 0x72 && s[8] == 0x09 && s[9] == 0x0C) {
    t.error = s[11];
    t.countLow = s[13];
    t.lba0 = s[15];
    t.lba1 = s[17];
    t.lba2 = s[19];
    t.device = s[20];
    t.status = s[21];
    // The extend bit: without it the task's high bytes stay as they were.
    if (s[10] & 0x01) {
      t.countHigh = s[12];
      t.lba3 = s[14];
      t.lba4 = s[16];
      t.lba5 = s[18];
    }
    return;
  }
  if (checkCondition) log(LOG_LEVEL_DEBUG, "unrecognised sense data 0x%02X, ata status may not be valid\n", s[0]);
}

int AtaViaSat16(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length, bool checkCondition,
                uint32_t timeoutSeconds, LogCallback log) {
  return AtaViaSat(handle, task, dataIn, data, length, checkCondition, checkCondition, AtaPassThroughCdb16, 16,
                   timeoutSeconds, log);
}

int AtaViaSat12(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length, bool checkCondition,
                uint32_t timeoutSeconds, LogCallback log) {
  return AtaViaSat(handle, task, dataIn, data, length, checkCondition, false, AtaPassThroughCdb12, 12,
                   timeoutSeconds, log);
}

}  // namespace qel::zazorucore::WindowsHelpers
