#pragma once
// The library's stateless ATA routines: one standard command each, sent through the
// device path, and the IDENTIFY-based helpers that need a log.
#include <cstdint>
#include <string>
#include <vector>

#include "paths/DevicePath.h"
#include "common/LogCallback.h"

namespace qel::zazorucore::AtaUtil {

constexpr uint32_t kTimeoutSeconds = 20;

int Identify(DevicePath* path, uint8_t* identify512, LogCallback log);
int SmartReadData(DevicePath* path, std::vector<uint8_t>& data, LogCallback log);
int SmartReadThresholds(DevicePath* path, std::vector<uint8_t>& data, LogCallback log);
int SmartReadLog(DevicePath* path, uint8_t logAddress, void* buffer, uint32_t length, LogCallback log);
int SmartWriteLog(DevicePath* path, uint8_t logAddress, const void* buffer, uint32_t length, LogCallback log);
int ReadLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, uint16_t features, void* buffer, uint32_t length,
               LogCallback log);
int ReadLogExtDma(DevicePath* path, uint8_t logAddress, uint16_t page, uint16_t features, void* buffer,
                  uint32_t length, LogCallback log);
int WriteLogExt(DevicePath* path, uint8_t logAddress, uint16_t page, const void* buffer, uint32_t length,
                LogCallback log);
int StandbyImmediate(DevicePath* path, LogCallback log);
int ReadNativeMaxAddressExt(DevicePath* path, uint64_t& maxLba, LogCallback log);
int SetMaxAddressExt(DevicePath* path, uint64_t maxLba, LogCallback log);

// SCT command transport over the SMART logs E0h (command/status) and E1h (data).
int SctReadStatus(DevicePath* path, void* buffer, uint32_t size, LogCallback log);
int SctReadData(DevicePath* path, void* buffer, uint32_t size, LogCallback log);
int SctWriteCommand(DevicePath* path, const void* buffer, uint32_t size, LogCallback log);
int SctWriteData(DevicePath* path, const void* buffer, uint32_t size, LogCallback log);
// Reads the SCT status into `buffer` (512 bytes) and says whether the last SCT command
// succeeded (0), failed (-17) or still runs in the background (-20).
int SctCheckStatus(DevicePath* path, uint8_t* buffer, uint32_t size, LogCallback log);
int SctCheckStatus(DevicePath* path, LogCallback log);

// Words 108-111 as 16 lower-case hex digits.
int GetWWNStr(const uint8_t* identify, std::string& text, LogCallback log);
// The security erase time IDENTIFY word 89 gives, in minutes; -7 without security or time.
int getSecureEraseTime(const uint8_t* identify, uint32_t& minutes, LogCallback log);

}  // namespace qel::zazorucore::AtaUtil
