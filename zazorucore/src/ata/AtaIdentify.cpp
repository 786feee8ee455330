/*
 * Reads single fields out of a raw 512-byte IDENTIFY block that the caller has already fetched.
 * Word turns two bytes into one 16-bit value and Bit tests one position in it; nearly all the
 * other functions are built on these two. Nothing is kept between calls and no command is sent.
 * The block pointer is not checked, so it must point to all 512 bytes.
 */
#include "ata/AtaIdentify.h"

#include <cstring>

#include "device/IdentifyText.h"
#include "common/Status.h"

namespace qel::zazorucore::AtaIdentify {
namespace {

// The maker's IEEE company identifiers: the primary one first.
constexpr uint32_t kMakerCompanyIds[] = {0x0AE0C5, 0x0AE0C6};
// Raw firmware-revision prefixes (buffer byte order) of the maker's drive families.
constexpr const char* kVendorRevisionPrefixes[] = {"CUQS", "YJMA", "YJEA", "T0GT", "WREA"};

bool Bit(const uint8_t* id, int word, int bit) { return (Word(id, word) >> bit) & 1; }

// Byte 46 is the start of word 23, the firmware revision. ATA strings hold the first character of
// each pair in the high byte, so the raw prefix "WREA" belongs to a revision that reads "RWAE".
bool RawRevisionIs(const uint8_t* id, const char* prefix) { return std::memcmp(id + 46, prefix, 4) == 0; }

bool WwnHasNaa5(const uint8_t* id) { return (Word(id, 108) >> 12) == 5; }
// The identifier straddles two words: words 0x50AE and 0x0C51 give 0x0AE000 | 0x0C5 = 0x0AE0C5.
uint32_t CompanyId(const uint8_t* id) { return uint32_t(Word(id, 108) & 0x0FFF) << 12 | Word(id, 109) >> 4; }

}  // namespace

uint16_t Word(const uint8_t* id, int index) { return static_cast<uint16_t>(id[2 * index] | id[2 * index + 1] << 8); }

bool IsNonRotating(const uint8_t* id) { return Word(id, 217) == 1; }
bool IsSecuritySupported(const uint8_t* id) { return Bit(id, 82, 1); }

AtaSecurityWord GetSecurityWord(const uint8_t* id) {
  // The mask clears bits 12-15, so the struct's unnamed bits are copied as 0.
  const uint16_t w = Word(id, 128) & 0x0FFF;
  AtaSecurityWord s{};
  std::memcpy(&s, &w, sizeof w);
  return s;
}

bool IsSecurityEnabled(const uint8_t* id) { return Bit(id, 128, 1); }
bool IsSecurityLocked(const uint8_t* id) { return Bit(id, 128, 2); }
bool IsSecurityFrozen(const uint8_t* id) { return Bit(id, 128, 3); }
bool IsSecurityCountExpired(const uint8_t* id) { return Bit(id, 128, 4); }
bool IsTrimSupported(const uint8_t* id) { return Bit(id, 169, 0); }
bool IsSanitizeSupported(const uint8_t* id) { return Bit(id, 59, 12); }
// Bit 12 must be set too, because the method bits count only on a drive that supports sanitize at
// all.
bool IsCryptoScrambleSupported(const uint8_t* id) { return Bit(id, 59, 12) && Bit(id, 59, 13); }
bool IsBlockEraseSupported(const uint8_t* id) { return Bit(id, 59, 12) && Bit(id, 59, 15); }
bool IsDownloadMicrocodeSupported(const uint8_t* id) { return Bit(id, 83, 0); }
bool IsSegmentedDownloadSupported(const uint8_t* id) { return Bit(id, 119, 4); }
uint16_t GetMinDownloadBlocks(const uint8_t* id) { return Word(id, 234); }
uint16_t GetMaxDownloadBlocks(const uint8_t* id) { return Word(id, 235); }

bool IsSmartSupported(const uint8_t* id) { return Bit(id, 82, 0); }

bool IsSmartEnabled(const uint8_t* id) {
  if (Bit(id, 85, 0)) return true;
  // Drives of one family report SMART as supported but not as enabled.
  return RawRevisionIs(id, "WREA") && Bit(id, 82, 0);
}

uint64_t GetUserCapacity48(const uint8_t* id) {
  uint64_t v = 0;
  // The lowest word comes first, so the loop runs from word 103 down to 100: with 0x6030 in word
  // 100, 0x3A38 in 101 and zeros above, the result is 0x3A386030 sectors.
  for (int i = 3; i >= 0; --i) v = v << 16 | Word(id, 100 + i);
  return v;
}

uint32_t GetLogicalSectorSize(const uint8_t* id) {
  const uint16_t w = Word(id, 106);
  // Words 117-118 count only if word 106 is valid (bit 14 set, bit 15 clear) and bit 12 is set.
  // They give the size in 16-bit words, so 2048 becomes 4096 bytes.
  if ((w & 0xD000) == 0x5000) return (uint32_t(Word(id, 118)) << 16 | Word(id, 117)) * 2;
  return 512;
}

int GetMaxSataGeneration(const uint8_t* id) {
  // Tested from the highest generation down, since a drive may set several of these bits; 0 means
  // that none is set.
  if (Bit(id, 76, 3)) return 3;
  if (Bit(id, 76, 2)) return 2;
  if (Bit(id, 76, 1)) return 1;
  return 0;
}

bool HasMakerCompanyId(const uint8_t* id) { return WwnHasNaa5(id) && CompanyId(id) == kMakerCompanyIds[0]; }

bool IsVendorDrive(const uint8_t* id) {
  // This prefix is enough by itself, even without a usable world wide name; other drives need both
  // a maker identifier and a listed prefix.
  if (RawRevisionIs(id, "WREA")) return true;
  if (!WwnHasNaa5(id)) return false;
  const uint32_t company = CompanyId(id);
  bool maker = false;
  for (uint32_t c : kMakerCompanyIds) maker = maker || c == company;
  if (!maker) return false;
  for (const char* prefix : kVendorRevisionPrefixes)
    if (RawRevisionIs(id, prefix)) return true;
  return false;
}

int GetWWN(const uint8_t* id, uint64_t& out) {
  // On this return `out` keeps its old value.
  if (!Bit(id, 84, 8)) return STATUS_NOT_AVAILABLE;
  out = uint64_t(Word(id, 108)) << 48 | uint64_t(Word(id, 109)) << 32 | uint64_t(Word(id, 110)) << 16 | Word(id, 111);
  return STATUS_SUCCESS;
}

void GetSerialNumber(const uint8_t* id, char* dst, LogCallback log) { getIdentifyStr(id, 20, dst, 21, log); }
void GetModelNumber(const uint8_t* id, char* dst, LogCallback log) { getIdentifyStr(id, 54, dst, 41, log); }
void GetFirmwareRevision(const uint8_t* id, char* dst, LogCallback log) { getIdentifyStr(id, 46, dst, 9, log); }

}  // namespace qel::zazorucore::AtaIdentify
