#pragma once
// Sense data of the emulated SCSI targets and translators: fixed and descriptor format,
// and the ATA return information that an ATA PASS-THROUGH carries back (the ATA Status
// Return descriptor in descriptor format; in fixed format the INFORMATION field holds
// ERROR, STATUS, DEVICE and COUNT (7:0), the COMMAND-SPECIFIC INFORMATION field the
// flags (EXTEND, COUNT UPPER NONZERO, LBA UPPER NONZERO) and LBA (7:0), (15:8), (23:16)
// in bytes 9, 10, 11, as SAT lays them out).
#include <cstdint>
#include <vector>

#include "AtaCommand.h"

namespace sim {

enum class SenseFormat { Fixed, Descriptor };

struct SenseCode {
  uint8_t key, asc, ascq;
};

namespace sense {
constexpr SenseCode kRecoveredAtaInformation{0x01, 0x00, 0x1D};
constexpr SenseCode kInvalidOpcode{0x05, 0x20, 0x00};
constexpr SenseCode kLbaOutOfRange{0x05, 0x21, 0x00};
constexpr SenseCode kInvalidFieldInCdb{0x05, 0x24, 0x00};
constexpr SenseCode kInvalidFieldInParameterList{0x05, 0x26, 0x00};
constexpr SenseCode kAbortedCommand{0x0B, 0x00, 0x00};
constexpr SenseCode kMediumError{0x03, 0x11, 0x00};
constexpr SenseCode kFormatInProgress{0x02, 0x04, 0x04};
constexpr SenseCode kSanitizeInProgress{0x02, 0x04, 0x1B};
constexpr SenseCode kDataProtect{0x07, 0x27, 0x00};
}  // namespace sense

std::vector<uint8_t> MakeSense(SenseFormat format, SenseCode code);
// With the ATA output registers of `command`; `extend` says they are 48-bit.
std::vector<uint8_t> MakeAtaSense(SenseFormat format, SenseCode code, const AtaCommand& command, bool extend);
// Fixed format with the sense-key specific progress indication (0..65535).
std::vector<uint8_t> MakeProgressSense(SenseCode code, uint16_t progress);

}  // namespace sim
