#include "AtaIdentity.h"

#include <algorithm>
#include <utility>

#include "AtaCapacity.h"
#include "AtaMicrocode.h"
#include "AtaSanitize.h"
#include "AtaSecurity.h"
#include "AtaSmart.h"
#include "HexText.h"
#include "OpalState.h"

namespace sim {
namespace {

void Put(AtaIdentity::Block& b, int index, uint16_t value) {
  b[2 * index] = static_cast<uint8_t>(value);
  b[2 * index + 1] = static_cast<uint8_t>(value >> 8);
}

void PutLong(AtaIdentity::Block& b, int index, uint32_t value) {
  Put(b, index, static_cast<uint16_t>(value));
  Put(b, index + 1, static_cast<uint16_t>(value >> 16));
}

// Word 168, the nominal form factor: what the drive's entry names, 2.5 inch otherwise.
uint16_t FormFactorWord(const std::string& name) {
  static const std::pair<const char*, uint16_t> kForms[] = {
      {"3.5", 2}, {"2.5", 3}, {"1.8", 4}, {"mSATA", 6}, {"M.2", 7}, {"CFast", 9}};
  for (const auto& [text, word] : kForms)
    if (name == text) return word;
  return 3;
}

int Log2(uint32_t n) {
  int k = 0;
  while (n > 1) {
    n >>= 1;
    ++k;
  }
  return k;
}

// Capability and feature-set words that do not depend on the drive's state.
void PutFixedWords(AtaIdentity::Block& b) {
  Put(b, 0, 0x0040);  // fixed device, not removable
  Put(b, 1, 16383);   // obsolete geometry, as drives above 8 GB report it
  Put(b, 2, 0xC837);
  Put(b, 3, 16);
  Put(b, 6, 63);
  Put(b, 47, 0x8010);  // up to 16 sectors per READ/WRITE MULTIPLE block
  Put(b, 49, 0x2F00);  // LBA, DMA, IORDY, standby timer
  Put(b, 50, 0x4000);
  Put(b, 53, 0x0007);  // words 54-58, 64-70 and 88 valid
  Put(b, 54, 16383);
  Put(b, 55, 16);
  Put(b, 56, 63);
  PutLong(b, 57, 16514064);
  Put(b, 63, 0x0407);  // multiword DMA 0-2, mode 2 selected
  Put(b, 64, 0x0003);  // PIO 3 and 4
  for (int w = 65; w <= 68; ++w) Put(b, w, 120);
  Put(b, 75, 0x001F);   // queue depth 32
  Put(b, 80, 0x07F0);   // ATA/ATAPI-4 to ACS-3
  Put(b, 81, 0x0110);
  Put(b, 88, 0x407F);   // Ultra DMA 0-6, mode 6 selected
  Put(b, 209, 0x4000);
  Put(b, 217, 0x0001);  // non-rotating medium
  Put(b, 222, 0x107F);  // Serial ATA
}

}  // namespace

std::string AtaIdentity::FirmwareRevision(const Json& drive) { return drive.value("firmware", std::string("1.0")); }

void AtaIdentity::PutString(Block& b, int firstWord, int words, const std::string& text) {
  for (int i = 0; i < words * 2; ++i) {
    char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
    // ATA strings hold the first character of each pair in the word's high byte.
    b[2 * firstWord + (i ^ 1)] = static_cast<uint8_t>(c);
  }
}

AtaIdentity::Block AtaIdentity::Build() const {
  Block b{};
  PutFixedWords(b);
  const AtaCapacity capacity(drive_);
  const AtaSecurity security(drive_, driveId_);
  const AtaSmart smart(drive_);
  const AtaSanitize sanitize(drive_);
  const AtaMicrocode microcode(drive_);

  PutString(b, 10, 10, drive_.value("serial", std::string()));
  PutString(b, 23, 4, FirmwareRevision(drive_));
  PutString(b, 27, 20, drive_.value("model", std::string()));
  // The vendor-specific words some families fill with text of their own.
  if (drive_.contains("vendorText")) PutString(b, 129, 31, drive_["vendorText"].get<std::string>());

  const uint64_t user = capacity.UserSectors();
  Put(b, 59, static_cast<uint16_t>(0x0110 | sanitize.IdentifyWord59Bits()));
  PutLong(b, 60, static_cast<uint32_t>(user > 0x0FFFFFFF ? 0x0FFFFFFF : user));
  for (int i = 0; i < 4; ++i) Put(b, 100 + i, static_cast<uint16_t>(user >> (16 * i)));

  const bool trim = drive_.value("trim", true);
  // A self-encrypting drive (one with an Opal state) announces the Trusted Computing
  // feature set in word 48 and that it encrypts all user data in word 69 bit 4.
  const bool opal = OpalState::IsOpal(drive_);
  Put(b, 48, static_cast<uint16_t>(0x4000 | (opal ? 0x0001 : 0)));
  // Deterministic zeros after TRIM, download microcode by DMA.
  Put(b, 69, static_cast<uint16_t>((trim ? 0x4020 : 0) | (microcode.Supported() ? 0x0100 : 0) | (opal ? 0x0010 : 0)));
  const int generation = std::clamp(drive_.value("sataGeneration", 3), 1, 3);
  Put(b, 76, static_cast<uint16_t>(0x0300 | ((1 << (generation + 1)) - 2)));  // NCQ, host power management
  Put(b, 77, static_cast<uint16_t>(generation << 1));
  // SATA features supported (78) and enabled (79): software settings preservation on
  // every drive, device-initiated power management where the drive has it.
  const bool dipm = drive_.value("devicePowerManagement", true);
  Put(b, 78, static_cast<uint16_t>(0x0040 | (dipm ? 0x0008 : 0)));
  Put(b, 79, static_cast<uint16_t>(0x0040 | (dipm && drive_.value("devicePowerManagementEnabled", false) ? 0x0008 : 0)));

  const bool wwn = drive_.contains("wwn") && FromHex(drive_["wwn"].get<std::string>()).size() == 8;
  const uint16_t securityBit = security.Supported() ? 0x0002 : 0;
  const uint16_t smartBit = smart.Supported() ? 0x0001 : 0;
  Put(b, 82, static_cast<uint16_t>(0x7468 | smartBit | securityBit | 0x0400));  // with host protected area
  Put(b, 83, static_cast<uint16_t>(0x7400 | (microcode.Supported() ? 0x0001 : 0)));
  Put(b, 84, static_cast<uint16_t>(0x4023 | (wwn ? 0x0100 : 0)));  // logs, SMART self-test and error log
  Put(b, 85, static_cast<uint16_t>(0x7068 | (smart.Enabled() ? 0x0001 : 0) | (security.Enabled() ? 0x0002 : 0) |
                                   (capacity.HostProtectedAreaSet() ? 0x0400 : 0)));
  Put(b, 86, static_cast<uint16_t>(0xB400 | (microcode.Supported() ? 0x0001 : 0)));
  Put(b, 87, static_cast<uint16_t>(0x4023 | (wwn ? 0x0100 : 0)));
  Put(b, 89, security.EraseTimeWord());
  Put(b, 90, security.EnhancedEraseTimeWord());
  Put(b, 92, security.MasterPasswordId());

  const uint32_t logical = capacity.LogicalSectorSize();
  const uint32_t physical = capacity.PhysicalSectorSize();
  uint16_t w106 = 0x4000;
  if (physical > logical) w106 |= static_cast<uint16_t>(0x2000 | Log2(physical / logical));
  if (logical > 512) {
    w106 |= 0x1000;
    PutLong(b, 117, logical / 2);  // counted in words
  }
  Put(b, 106, w106);
  if (wwn) {
    const auto id = FromHex(drive_["wwn"].get<std::string>());
    for (int i = 0; i < 4; ++i) Put(b, 108 + i, static_cast<uint16_t>(id[2 * i] << 8 | id[2 * i + 1]));
  }
  Put(b, 119, static_cast<uint16_t>(0x4000 | (microcode.Segmented() ? 0x0010 : 0)));  // segmented download
  Put(b, 120, static_cast<uint16_t>(0x4000 | (microcode.Segmented() ? 0x0010 : 0)));
  Put(b, 128, security.IdentifyWord128());
  Put(b, 168, FormFactorWord(drive_.value("formFactor", std::string("2.5"))));
  Put(b, 169, trim ? 0x0001 : 0);
  Put(b, 206, 0x0039);  // SCT: error recovery control, feature control, data tables
  if (microcode.Supported()) {
    Put(b, 234, microcode.MinBlocks());
    Put(b, 235, microcode.MaxBlocks());
  }

  b[510] = 0xA5;
  uint8_t sum = 0;
  for (int i = 0; i < 511; ++i) sum = static_cast<uint8_t>(sum + b[i]);
  b[511] = static_cast<uint8_t>(-sum);
  return b;
}

}  // namespace sim
