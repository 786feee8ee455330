// What a SCSI/ATA translation layer (a port driver, a RAID controller, a USB bridge)
// answers to ATA PASS-THROUGH(16) and (12): SCSI status, sense data in fixed and
// descriptor form, and the ATA registers inside it, for commands whose outputs the
// program reads from those registers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AtaPaths.h"
#include "ata/AtaUtil.h"
#include "passthrough/AtaViaSat.h"
#include "FuzzedDrive.h"
#include "Harness.h"
#include "passthrough/ScsiPassThroughDirect.h"

using namespace qel::zazorucore;

namespace {

void Commands(DevicePath* path) {
  uint64_t maxLba;
  AtaUtil::ReadNativeMaxAddressExt(path, maxLba, fuzzing::FormattingLog);
  AtaUtil::StandbyImmediate(path, fuzzing::FormattingLog);
  uint8_t identify[512];
  AtaUtil::Identify(path, identify, fuzzing::FormattingLog);
  uint8_t status[512];
  AtaUtil::SctCheckStatus(path, status, sizeof status, fuzzing::FormattingLog);
}

// The decoders alone, on a sense buffer and CDB of the input.
void Decoders(const uint8_t* data, size_t size) {
  ScsiCommandBlock block;
  const size_t cdb = std::min(size, sizeof block.cdb);
  std::memcpy(block.cdb, data, cdb);
  data += cdb, size -= cdb;
  if (size) block.scsiStatus = *data++, --size;
  std::memcpy(block.sense, data, std::min(size, sizeof block.sense));
  WindowsHelpers::ClassifyScsiOutcome(block, fuzzing::FormattingLog);
  for (bool checkCondition : {false, true}) {
    AtaTaskFile task;
    WindowsHelpers::DecodeSatRegisters(block.sense, task, checkCondition, fuzzing::FormattingLog);
  }
}

}  // namespace

namespace fuzzing {

void Setup() { UseSataMachine(SataDrive()); }

void WriteSeeds(const std::filesystem::path& dir) {
  Setup();
  // Both translations of the emulated drive: SAT-16 with CK_COND, SAT-12 without.
  for (uint8_t kind = 1; kind <= 2; ++kind) {
    std::vector<uint8_t> answers{kind};
    RecordAnswers(&answers);
    Commands(MakeAtaPath(kind).get());
    RecordAnswers(nullptr);
    WriteSeed(dir, "sat-" + std::to_string(kind), answers);
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  if (data[0] == 0) {
    Decoders(data + 1, size - 1);
    return 0;
  }
  fuzzing::SetAnswers(data + 1, size - 1);
  // Odd choices the SAT-16 path, even ones SAT-12.
  Commands(fuzzing::MakeAtaPath(data[0] % 2 ? 1 : 2).get());
  return 0;
}
