// IDENTIFY DEVICE data from a drive, through each path the program uses for SATA drives,
// and every field accessor and text routine over it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ata/AtaIdentify.h"
#include "AtaPaths.h"
#include "ata/AtaUtil.h"
#include "FuzzedDrive.h"
#include "Harness.h"
#include "device/IdentifyText.h"
#include "device/IdentityFields.h"

using namespace qel::zazorucore;

namespace {

// Calls the accessors only for the reads they make; their results are dropped, and a fault shows
// up as a crash or a sanitizer report.
void Accessors(const uint8_t* id) {
  using namespace AtaIdentify;
  // Steps of 17 give 0, 17 and so on up to 255, so both the first and the last of the 256 words
  // are read.
  for (int w = 0; w < 256; w += 17) Word(id, w);
  IsNonRotating(id);
  IsSecuritySupported(id);
  GetSecurityWord(id);
  IsSecurityEnabled(id);
  IsSecurityLocked(id);
  IsSecurityFrozen(id);
  IsSecurityCountExpired(id);
  IsTrimSupported(id);
  IsSanitizeSupported(id);
  IsCryptoScrambleSupported(id);
  IsBlockEraseSupported(id);
  IsDownloadMicrocodeSupported(id);
  IsSegmentedDownloadSupported(id);
  GetMinDownloadBlocks(id);
  GetMaxDownloadBlocks(id);
  IsSmartEnabled(id);
  GetUserCapacity48(id);
  GetLogicalSectorSize(id);
  GetMaxSataGeneration(id);
  HasMakerCompanyId(id);
  IsVendorDrive(id);
  uint64_t wwn;
  GetWWN(id, wwn);
  std::string text;
  AtaUtil::GetWWNStr(id, text, fuzzing::FormattingLog);
  uint32_t minutes;
  AtaUtil::getSecureEraseTime(id, minutes, fuzzing::FormattingLog);
}

void Texts(const uint8_t* id) {
  // The ATA field lengths of 20, 40 and 8 characters, each with one more for the terminator.
  char serial[21], model[41], firmware[9];
  AtaIdentify::GetSerialNumber(id, serial, fuzzing::FormattingLog);
  AtaIdentify::GetModelNumber(id, model, fuzzing::FormattingLog);
  AtaIdentify::GetFirmwareRevision(id, firmware, fuzzing::FormattingLog);
  for (char* t : {serial, model, firmware}) {
    // Copied before Trim, so the IdentityFields routines get the text as the accessor left it.
    std::string kept = t;
    Trim(t);
    IdentityFields::FileNameSafe(IdentityFields::Trimmed(kept));
    TrimLeft(t);
    TrimRight(t);
  }
  char words[81] = {};
  // Byte 54 is word 27, where the model number starts; byte 20 below is word 10, the start of the
  // 20-byte serial number.
  CopyIdentifyText(words, id + 54, 40);
  IdentityFields::Text(id + 20, 20);
}

}  // namespace

namespace fuzzing {

void Setup() { UseSataMachine(SataDrive()); }

// Runs Identify over each mix of model, revision and path kind, and saves what the simulated drive
// answered as a seed.
void WriteSeeds(const std::filesystem::path& dir) {
  const char* models[] = {"", "BRENMOR WL4 SATA 512GB", "QEL GP855 SSD"};
  const char* revisions[] = {"", "WL4D0100", "RWAE0100", "0TTG0100"};
  int n = 0;
  for (const char* model : models)
    for (const char* revision : revisions) {
      UseSataMachine(SataDrive(model, revision));
      for (uint8_t kind = 0; kind < kAtaPathKinds; ++kind) {
        // The path kind goes first because the target takes its first byte as the kind and the
        // rest as the drive's answers.
        std::vector<uint8_t> answers{kind};
        RecordAnswers(&answers);
        uint8_t id[512];
        AtaUtil::Identify(MakeAtaPath(kind).get(), id, SilentLog);
        // Recording has to stop before answers goes out of scope, as the recorder was given a
        // pointer to it.
        RecordAnswers(nullptr);
        WriteSeed(dir, "identify-" + std::to_string(n++), answers);
      }
    }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzzing::SetAnswers(data + 1, size - 1);
  auto path = fuzzing::MakeAtaPath(data[0]);
  uint8_t id[512];
  // A fixed fill, so that bytes Identify might leave unwritten are the same on each run and an
  // input gives repeatable results.
  std::memset(id, 0xA5, sizeof id);
  // The accessors and text routines run only on data that Identify reported as read.
  if (AtaUtil::Identify(path.get(), id, fuzzing::FormattingLog) != 0) return 0;
  Accessors(id);
  Texts(id);
  return 0;
}
