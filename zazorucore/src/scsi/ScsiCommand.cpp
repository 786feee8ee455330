/*
 * Packs an AtaTaskFile into the forms a device or bridge takes: the 16-byte and 12-byte ATA
 * PASS-THROUGH commands and the register FIS. The two command builders share SatProtocol and
 * TransferFlags. Each builder clears its output first, so bytes it does not set are zero.
 */
#include <cstdio>
#include <cstring>

#include "ata/AtaTaskFile.h"

namespace qel::zazorucore {
namespace {

const uint8_t kSatProtocol[7] = {3, 4, 5, 6, 10, 11, 12};

uint8_t TransferFlags(const AtaTaskFile& t, bool dataIn) {
  if (t.protocol == NonData) return 0;
  // A read in blocks with its length in the count gives 2 + 4 + 8 = 0x0E; with the length in the
  // features it gives 0x0D.
  uint8_t flags = static_cast<uint8_t>(2 - (t.lengthInFeatures ? 1 : 0));  // T_LENGTH
  if (!t.lengthInBytes) flags |= 1 << 2;                                  // BYT_BLOK
  if (dataIn) flags |= 1 << 3;                                            // T_DIR
  return flags;
}

}  // namespace

uint8_t SatProtocol(uint32_t protocol) {
  // A value past Fpdma must not index the table, so 0xFF comes back instead.
  if (protocol > Fpdma) {
    std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/ScsiCommand", 46);
    return 0xFF;
  }
  return kSatProtocol[protocol];
}

void AtaPassThroughCdb16(const AtaTaskFile& t, bool dataIn, uint8_t* cdb) {
  std::memset(cdb, 0, 16);
  cdb[0] = 0x85;
  cdb[1] = static_cast<uint8_t>((SatProtocol(t.protocol) << 1) | (t.extended ? 1 : 0));
  cdb[2] = TransferFlags(t, dataIn);
  cdb[3] = t.featuresHigh;
  cdb[4] = t.featuresLow;
  cdb[5] = t.countHigh;
  cdb[6] = t.countLow;
  // High and low bytes alternate here, lba3 before lba0.
  cdb[7] = t.lba3;
  cdb[8] = t.lba0;
  cdb[9] = t.lba4;
  cdb[10] = t.lba1;
  cdb[11] = t.lba5;
  cdb[12] = t.lba2;
  cdb[13] = t.device;
  cdb[14] = t.command;
}

// This form has no place for the high bytes or the extended flag, so extended commands need the
// 16-byte one.
void AtaPassThroughCdb12(const AtaTaskFile& t, bool dataIn, uint8_t* cdb) {
  std::memset(cdb, 0, 12);
  cdb[0] = 0xA1;
  cdb[1] = static_cast<uint8_t>(SatProtocol(t.protocol) << 1);
  cdb[2] = TransferFlags(t, dataIn);
  cdb[3] = t.featuresLow;
  cdb[4] = t.countLow;
  cdb[5] = t.lba0;
  cdb[6] = t.lba1;
  cdb[7] = t.lba2;
  cdb[8] = t.device;
  cdb[9] = t.command;
}

void AtaTaskFile::ToRegisterFis(uint8_t* fis, uint8_t pmPort) const {
  std::memset(fis, 0, 20);
  fis[0] = 0x27;
  fis[1] = static_cast<uint8_t>(0x80 | (pmPort & 0x0F));
  fis[2] = command;
  fis[3] = featuresLow;
  fis[4] = lba0;
  fis[5] = lba1;
  fis[6] = lba2;
  fis[7] = device;
  fis[12] = countLow;
  // Bytes 8 to 11 and 13 stay zero for a command that is not extended.
  if (extended) {
    fis[8] = lba3;
    fis[9] = lba4;
    fis[10] = lba5;
    fis[11] = featuresHigh;
    fis[13] = countHigh;
  }
}

}  // namespace qel::zazorucore
