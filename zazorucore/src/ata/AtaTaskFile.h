#pragma once
#include <cstdint>

namespace qel::zazorucore {

// Transfer kinds of an ATA command.
enum AtaProtocol : uint32_t {
  NonData = 0,
  PioDataIn = 1,
  PioDataOut = 2,
  Dma = 3,
  UdmaDataIn = 4,
  UdmaDataOut = 5,
  Fpdma = 6,
};

// One ATA command. The caller fills it; the ATA and SAT transports overwrite status,
// error, count, LBA and device with the drive's output registers.
struct AtaTaskFile {
  uint8_t command = 0;
  uint8_t featuresLow = 0;
  uint8_t featuresHigh = 0;
  uint8_t countLow = 0;
  uint8_t countHigh = 0;
  uint8_t lba0 = 0;
  uint8_t lba1 = 0;
  uint8_t lba2 = 0;
  uint8_t lba3 = 0;
  uint8_t lba4 = 0;
  uint8_t lba5 = 0;
  uint8_t device = 0;
  uint8_t status = 0;
  uint8_t error = 0;
  uint32_t protocol = NonData;
  uint8_t extended = 0;          // 48-bit: the high bytes are sent
  uint8_t drdyRequired = 0;      // read only by the native ATA pass-through
  uint8_t lengthInBytes = 0;     // transfer length counted in bytes, not 512-byte blocks
  uint8_t lengthInFeatures = 0;  // transfer length carried in FEATURE, not COUNT
  // Bytes the data phase moved, as the transport reports it (the ATA and SAT pass-through
  // do); kTransferNotReported when the transport does not say.
  uint32_t transferred = kTransferNotReported;

  static constexpr uint32_t kTransferNotReported = 0xFFFFFFFFu;

  // A 20-byte Register Host-to-Device FIS for STP pass-through.
  void ToRegisterFis(uint8_t* fis, uint8_t pmPort) const;
};

// The SAT PROTOCOL code of a task file's protocol; 0xFF (and an assertion line) for a
// value outside the table.
uint8_t SatProtocol(uint32_t protocol);
// SAT ATA PASS-THROUGH(16) and (12) CDBs.
void AtaPassThroughCdb16(const AtaTaskFile& task, bool dataIn, uint8_t* cdb);
void AtaPassThroughCdb12(const AtaTaskFile& task, bool dataIn, uint8_t* cdb);

}  // namespace qel::zazorucore
