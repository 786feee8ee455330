/*
 * Turns drive operations into ATA task files and sends them down a device path. Commands with data
 * go through Send, which pads odd lengths and rejects short reads; those without data go straight
 * to the platform call. IDENTIFY and the SMART data and threshold blocks are also checked against
 * their checksum. The SCT functions are SMART log reads and writes at two fixed log addresses, and
 * SctCheckStatus interprets the status block. The last two functions send nothing and only decode
 * an IDENTIFY block.
 */
#include "ata/AtaUtil.h"

#include <cstdio>
#include <cstring>

#include "ata/AtaIdentify.h"
#include "paths/PlatformDevicePath.h"
#include "common/Status.h"

namespace qel::zazorucore::AtaUtil {
namespace {

constexpr uint8_t kSmart = 0xB0;

// Rounds up to whole blocks: 512 bytes are 1 block, 513 are 2, and 0 are 0.
uint16_t Blocks(uint32_t length) { return static_cast<uint16_t>((length + 511) / 512); }

// A read that the transport says moved less than it asked for: what is in the buffer is
// not the drive's.
int CheckTransferred(const AtaTaskFile& task, bool dataIn, uint32_t length, LogCallback log) {
  // Writes are not checked, and a transport that reports no count is taken at its status.
  if (!dataIn || task.transferred == AtaTaskFile::kTransferNotReported || task.transferred >= length)
    return STATUS_SUCCESS;
  log(LOG_LEVEL_ERROR, "ATA command 0x%02X moved %u of %u bytes\n", task.command, task.transferred, length);
  return STATUS_INVALID_SIZE;
}

// Sends a command whose data phase is whole 512-byte blocks. A caller's buffer that ends
// inside a block goes through a zero-padded copy, so the transfer the command announces
// never reads or writes past the caller's memory.
int Send(DevicePath* path, AtaTaskFile& task, bool dataIn, void* data, uint32_t length, LogCallback log) {
  if (length % 512 == 0) {
    const int status = Platform::DoAtaCommand(path, task, dataIn, data, length, kTimeoutSeconds, log);
    return status == STATUS_SUCCESS ? CheckTransferred(task, dataIn, length, log) : status;
  }
  // A 700-byte buffer becomes 2 blocks, 1024 bytes; on a write the last 324 are zeros.
  std::vector<uint8_t> padded(size_t(Blocks(length)) * 512, 0);
  if (!dataIn && data) std::memcpy(padded.data(), data, length);
  int status = Platform::DoAtaCommand(path, task, dataIn, padded.data(), static_cast<uint32_t>(padded.size()),
                                      kTimeoutSeconds, log);
  // Measured against the caller's length, not the padded one: of 1024 bytes requested for a
  // 700-byte buffer, 700 are enough.
  if (status == STATUS_SUCCESS) status = CheckTransferred(task, dataIn, length, log);
  // Copied only after both checks, so on this path a failed read leaves the caller's buffer as it
  // was.
  if (status == STATUS_SUCCESS && dataIn && data) std::memcpy(data, padded.data(), length);
  return status;
}

// The SMART data and threshold blocks, and IDENTIFY data that carries the signature 0xA5 in
// byte 510, end in a checksum: all 512 bytes add up to 0.
bool ChecksumHolds(const uint8_t* block) {
  // The sum wraps at 256 on purpose: if the first 511 bytes add up to 0x34 modulo 256, the last
  // must be 0xCC.
  uint8_t sum = 0;
  for (int i = 0; i < 512; ++i) sum = static_cast<uint8_t>(sum + block[i]);
  return sum == 0;
}

AtaTaskFile SmartTask(uint8_t feature, uint8_t count, uint8_t lba0, uint32_t protocol) {
  AtaTaskFile t;
  t.command = kSmart;
  t.featuresLow = feature;
  t.countLow = count;
  t.lba0 = lba0;
  // SMART commands must carry 0x4F and 0xC2 in these two registers, or the drive rejects them.
  t.lba1 = 0x4F;
  t.lba2 = 0xC2;
  t.protocol = protocol;
  return t;
}

AtaTaskFile LogExtTask(uint8_t command, uint8_t logAddress, uint16_t page, uint16_t features, uint32_t length,
                       uint32_t protocol) {
  AtaTaskFile t;
  t.command = command;
  t.featuresLow = static_cast<uint8_t>(features);
  t.featuresHigh = static_cast<uint8_t>(features >> 8);
  const uint16_t blocks = Blocks(length);
  t.countLow = static_cast<uint8_t>(blocks);
  t.countHigh = static_cast<uint8_t>(blocks >> 8);
  t.lba0 = logAddress;
  // The page number is split over two registers that are not neighbours: page 0x0102 puts 0x02 in
  // lba1 and 0x01 in lba4. The high half reaches the drive only because `extended` is set.
  t.lba1 = static_cast<uint8_t>(page);
  t.lba4 = static_cast<uint8_t>(page >> 8);
  t.protocol = protocol;
  t.extended = 1;
  return t;
}

int SmartReadBlock(DevicePath* path, uint8_t feature, std::vector<uint8_t>& data, LogCallback log) {
  data.assign(512, 0);
  AtaTaskFile t = SmartTask(feature, 1, 0, PioDataIn);
  const int status = Send(path, t, true, data.data(), 512, log);
  if (status != STATUS_SUCCESS) return status;
  // On a mismatch the vector still holds the bad block, so callers must go by the status and not
  // by the vector's size.
  if (!ChecksumHolds(data.data())) {
    log(LOG_LEVEL_ERROR, "SMART block 0x%02X fails its checksum\n", feature);
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

int Identify(DevicePath* path, uint8_t* identify512, LogCallback log) {
  AtaTaskFile t;
  t.command = 0xEC;
  t.countLow = 1;
  t.protocol = PioDataIn;
  const int status = Send(path, t, true, identify512, 512, log);
  if (status != STATUS_SUCCESS) return status;
  // Byte 510 says whether the drive supplies a checksum; without the signature the data is
  // accepted unchecked.
  if (identify512[510] == 0xA5 && !ChecksumHolds(identify512)) {
    log(LOG_LEVEL_ERROR, "IDENTIFY DEVICE data fails its checksum\n");
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

int SmartReadData(DevicePath* path, std::vector<uint8_t>& data, LogCallback log) {
  return SmartReadBlock(path, 0xD0, data, log);
}

int SmartReadThresholds(DevicePath* path, std::vector<uint8_t>& data, LogCallback log) {
  return SmartReadBlock(path, 0xD1, data, log);
}

int SmartReadLog(DevicePath* path, uint8_t logAddress, void* buffer, uint32_t length, LogCallback log) {
  AtaTaskFile t = SmartTask(0xD5, static_cast<uint8_t>(Blocks(length)), logAddress, PioDataIn);
  return Send(path, t, true, buffer, length, log);
}

int SmartWriteLog(DevicePath* path, uint8_t logAddress, const void* buffer, uint32_t length, LogCallback log) {
  AtaTaskFile t = SmartTask(0xD6, static_cast<uint8_t>(Blocks(length)), logAddress, PioDataOut);
  // The const_cast is harmless here, since Send only reads from the buffer when dataIn is false.
  const int status = Send(path, t, false, const_cast<void*>(buffer), length, log);
  // By now the transport may have replaced the task's count and LBA with the drive's output
  // registers, which is where an SCT command leaves its extended status. An lba0 of 0x01 and a
  // count of 0x07 print as 0x107.
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "Extended status: = 0x%X\n", t.lba0 << 8 | t.countLow);
  return status;
}

int ReadLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint16_t features, void* buffer, uint32_t length,
               LogCallback log) {
  AtaTaskFile t = LogExtTask(0x2F, logAddress, page, features, length, PioDataIn);
  return Send(path, t, true, buffer, length, log);
}

int ReadLogExtDma(DevicePath* path, uint8_t logAddress, uint16_t page, uint16_t features, void* buffer,
                  uint32_t length, LogCallback log) {
  // READ LOG DMA EXT: the DMA form has an opcode of its own.
  AtaTaskFile t = LogExtTask(0x47, logAddress, page, features, length, Dma);
  return Send(path, t, true, buffer, length, log);
}

int WriteLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, const void* buffer, uint32_t length,
                LogCallback log) {
  AtaTaskFile t = LogExtTask(0x3F, logAddress, page, 0, length, PioDataOut);
  return Send(path, t, false, const_cast<void*>(buffer), length, log);
}

int StandbyImmediate(DevicePath* path, LogCallback log) {
  AtaTaskFile t;
  t.command = 0xE0;
  t.protocol = NonData;
  return Platform::DoAtaCommand(path, t, false, nullptr, 0, kTimeoutSeconds, log);
}

int ReadNativeMaxAddressExt(DevicePath* path, uint64_t& maxLba, LogCallback log) {
  AtaTaskFile t;
  t.command = 0x27;
  t.protocol = NonData;
  t.extended = 1;
  const int status = Platform::DoAtaCommand(path, t, false, nullptr, 0, kTimeoutSeconds, log);
  // The answer comes back in the LBA registers, lba0 lowest. It is the highest address, not a
  // sector count, and maxLba changes only on success.
  if (status == STATUS_SUCCESS)
    maxLba = uint64_t(t.lba5) << 40 | uint64_t(t.lba4) << 32 | uint64_t(t.lba3) << 24 | uint64_t(t.lba2) << 16 |
             uint64_t(t.lba1) << 8 | t.lba0;
  return status;
}

// Takes the last address to remain accessible, not a number of sectors; only its low 48 bits are
// sent. ATA expects a READ NATIVE MAX ADDRESS EXT directly before this command, and none is sent
// here, so that order is up to the caller.
int SetMaxAddressExt(DevicePath* path, uint64_t maxLba, LogCallback log) {
  AtaTaskFile t;
  t.command = 0x37;
  t.countLow = 1;  // value volatile bit: keep the size across power cycles
  t.lba0 = static_cast<uint8_t>(maxLba);
  t.lba1 = static_cast<uint8_t>(maxLba >> 8);
  t.lba2 = static_cast<uint8_t>(maxLba >> 16);
  t.lba3 = static_cast<uint8_t>(maxLba >> 24);
  t.lba4 = static_cast<uint8_t>(maxLba >> 32);
  t.lba5 = static_cast<uint8_t>(maxLba >> 40);
  // Bit 6 selects LBA addressing.
  t.device = 0x40;
  t.protocol = NonData;
  t.extended = 1;
  return Platform::DoAtaCommand(path, t, false, nullptr, 0, kTimeoutSeconds, log);
}

// Log 0xE0 serves both directions of SCT control: reading it returns the status, writing it issues
// a command. Log 0xE1 carries the data of such a command.
int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return SmartReadLog(path, 0xE0, buffer, size, log);
}
int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log) {
  return SmartReadLog(path, 0xE1, buffer, size, log);
}
int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return SmartWriteLog(path, 0xE0, buffer, size, log);
}
int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log) {
  return SmartWriteLog(path, 0xE1, buffer, size, log);
}

// Reads the SCT status into the caller's buffer and judges the last command by it. The buffer must
// be exactly 512 bytes, and it stays filled after a parse error, so the caller can still look at
// the raw fields.
int SctCheckStatus(DevicePath* path, uint8_t* buffer, uint32_t size, LogCallback log) {
  if (size != 512) {
    log(LOG_LEVEL_ERROR, "AtaUtil::SctCheckStatus: invalid dataSize = %u\n", size);
    return STATUS_TOO_MUCH_DATA;
  }
  const int status = SctReadStatus(path, buffer, 512, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "AtaUtil::SctReadStatus: status = %d\n", status);
    return status;
  }
  // The offsets used below hold for status format 3, so any other format is refused before they
  // are read.
  if (buffer[0] != 3) {
    log(LOG_LEVEL_ERROR,
        "AtaUtil::SctCheckStatus: invalid sct version: bytes at offset SCT_RESP_FORMAT_VER_INDEX = %d: %02X %02X\n", 0,
        buffer[0], buffer[1]);
    return STATUS_SCT_PARSE;
  }
  const uint16_t extended = Le16(buffer + 14);
  // A non-zero state byte settles the result here: extended status 0xFFFF gives -20, any other
  // value success.
  if (buffer[10] != 0) return extended == 0xFFFF ? -20 : STATUS_SUCCESS;  // -20: still running in the background
  // In state 0 a non-zero extended status is an error, unless the action code at byte 16 is 0xFFFF
  // or the function code at byte 18 is 3.
  if (extended == 0 || Le16(buffer + 16) == 0xFFFF || Le16(buffer + 18) == 3) return STATUS_SUCCESS;
  log(LOG_LEVEL_ERROR, "AtaUtil::SctCheckStatus: sct error %d\n", extended);
  return STATUS_SCT_PARSE;
}

// For callers that need only the verdict and not the status block.
int SctCheckStatus(DevicePath* path, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "AtaUtil::SctCheckStatus: called\n");
  uint8_t buffer[512] = {};
  return SctCheckStatus(path, buffer, sizeof buffer, log);
}

int GetWWNStr(const uint8_t* identify, std::string& text, LogCallback log) {
  // Four words of four hex digits and the terminator. Words 0x5001, 0x0203, 0x0405 and 0x0607 give
  // "5001020304050607". Whether the drive reports a name at all is not tested, unlike in
  // AtaIdentify::GetWWN.
  char buffer[17];
  const int n = std::snprintf(buffer, sizeof buffer, "%04x%04x%04x%04x", AtaIdentify::Word(identify, 108),
                              AtaIdentify::Word(identify, 109), AtaIdentify::Word(identify, 110),
                              AtaIdentify::Word(identify, 111));
  if (n != 16) {
    log(LOG_LEVEL_ERROR, "AtaUtil::GetWWNStr error: requested length: %d, but copied %d characters.", 17, n + 1);
    return STATUS_UNSPECIFIED;
  }
  text = buffer;
  return STATUS_SUCCESS;
}

// Word 89 has two formats, told apart by bit 15, and both count in units of two minutes. With the
// bit set the low 15 bits count: 0x8010 gives 32 minutes. Without it values up to 254 count: 30
// gives 60 minutes, while 255 gives the longest time, 65534. If security is unsupported or the
// word is zero, `minutes` is left alone and the caller must choose its own time-out.
int getSecureEraseTime(const uint8_t* identify, uint32_t& minutes, LogCallback log) {
  const uint16_t w89 = AtaIdentify::Word(identify, 89);
  if (!AtaIdentify::IsSecuritySupported(identify) || w89 == 0) return STATUS_OPERATION_NOT_SUPPORTED;
  // When the drive says only that the erase takes longer than the field can express, the
  // longest time an IDENTIFY can state is used: a shorter time-out would abandon an erase
  // the drive is still running.
  constexpr uint32_t kLongest = 2 * 0x7FFF;
  if (w89 & 0x8000) {
    const uint32_t t = w89 & 0x7FFF;
    if (t == 0x7FFF) {
      minutes = kLongest;
      log(LOG_LEVEL_ERROR, "AtaUtil::getSecureEraseTime: Erase time > 65532 min, using default max.\n");
    } else {
      minutes = 2 * t;
    }
  } else if (w89 <= 254) {
    minutes = 2u * w89;
  } else {
    minutes = kLongest;
    log(LOG_LEVEL_ERROR, "AtaUtil::getSecureEraseTime: Erase time > 508 min, using default max.\n");
  }
  // The capped cases succeed as well; only the log tells them from a time the drive stated
  // exactly.
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::AtaUtil
