#pragma once
// Fields of a raw 512-byte IDENTIFY DEVICE block (256 little-endian words as the drive
// returned them).
#include <cstdint>

#include "ata/AtaSecurityWord.h"
#include "common/LogCallback.h"

namespace qel::zazorucore::AtaIdentify {

uint16_t Word(const uint8_t* identify, int index);

bool IsNonRotating(const uint8_t* identify);
bool IsSecuritySupported(const uint8_t* identify);
AtaSecurityWord GetSecurityWord(const uint8_t* identify);
bool IsSecurityEnabled(const uint8_t* identify);
bool IsSecurityLocked(const uint8_t* identify);
bool IsSecurityFrozen(const uint8_t* identify);
bool IsSecurityCountExpired(const uint8_t* identify);
bool IsTrimSupported(const uint8_t* identify);
bool IsSanitizeSupported(const uint8_t* identify);
bool IsCryptoScrambleSupported(const uint8_t* identify);
bool IsBlockEraseSupported(const uint8_t* identify);
bool IsDownloadMicrocodeSupported(const uint8_t* identify);
bool IsSegmentedDownloadSupported(const uint8_t* identify);
uint16_t GetMinDownloadBlocks(const uint8_t* identify);
uint16_t GetMaxDownloadBlocks(const uint8_t* identify);
bool IsSmartSupported(const uint8_t* identify);
bool IsSmartEnabled(const uint8_t* identify);
uint64_t GetUserCapacity48(const uint8_t* identify);
uint32_t GetLogicalSectorSize(const uint8_t* identify);
int GetMaxSataGeneration(const uint8_t* identify);
// The world wide name carries NAA 5 and the maker's primary IEEE company identifier.
bool HasMakerCompanyId(const uint8_t* identify);
// One of the maker's drives (the factory's test).
bool IsVendorDrive(const uint8_t* identify);
// -27 when the drive reports no 64-bit world wide name.
int GetWWN(const uint8_t* identify, uint64_t& out);
// The strings, not trimmed: serial (21 bytes with the terminator), model (41), firmware (9).
void GetSerialNumber(const uint8_t* identify, char* dst, LogCallback log);
void GetModelNumber(const uint8_t* identify, char* dst, LogCallback log);
void GetFirmwareRevision(const uint8_t* identify, char* dst, LogCallback log);

}  // namespace qel::zazorucore::AtaIdentify
