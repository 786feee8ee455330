// SMART READ DATA and READ THRESHOLDS from a drive, decoded with the table the drive's
// IDENTIFY data selects (or any of the families' tables), and the health figures read
// out of the records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AtaPaths.h"
#include "smart/AtaSmartTable.h"
#include "ata/AtaUtil.h"
#include "FuzzedDrive.h"
#include "Harness.h"
#include "smart/SmartAttributeList.h"

using namespace qel::zazorucore;

namespace {

// 0: the table the IDENTIFY data selects; then each family's table; then no table.
const AtaSmartTable* TableFor(uint8_t choice, const uint8_t* identify) {
  // Any byte is a valid choice: 10 gives 10 % 8 = 2, the RwaeFamily table, and 15 gives 7, which
  // falls to the default and tests decoding with no table.
  switch (choice % 8) {
    case 0: return SelectAtaSmartTable(identify, fuzzing::FormattingLog);
    case 1: return &AtaSmartTable::DefaultSata();
    case 2: return &AtaSmartTable::RwaeFamily();
    case 3: return &AtaSmartTable::GP855();
    case 4: return &AtaSmartTable::ZeroTtgFamily();
    case 5: return &AtaSmartTable::WL4();
    case 6: return &AtaSmartTable::WL4D();
    default: return nullptr;
  }
}

// Drops every figure; what counts is that the getters cope with any list, an empty one included.
// The braced list lets auto deduce a single type, so a getter with another signature can't be
// added to it.
void HealthFigures(std::vector<SmartAttributeRecord>& list) {
  using namespace SmartAttributeList;
  int v;
  for (auto get : {GetLifeLeft, GetTemperature, GetWarrantyExpired, GetInterfaceErrorCount, GetUnsafeShutdownCount,
                   GetSpareBelowThreshold, GetTemperatureCritical, GetReliabilityDegraded, GetReadOnlyMode})
    get(list, &v);
  GetLongestAttributeNameLength(list);
  for (const SmartAttributeRecord& r : list) SmartAttributeCategoryName(r.category);
}

// Shared by the target and WriteSeeds, so the answers in a seed are recorded in the same order of
// commands as the target replays them. A failed Identify ends the run, while a failed SMART read
// only leaves its list empty and the next step still runs.
int Run(DevicePath* path, uint8_t tableChoice) {
  uint8_t identify[512];
  std::memset(identify, 0, sizeof identify);
  if (AtaUtil::Identify(path, identify, fuzzing::FormattingLog) != 0) return 0;
  const AtaSmartTable* table = TableFor(tableChoice, identify);
  std::vector<uint8_t> data, thresholds;
  std::vector<SmartAttributeRecord> records;
  std::vector<SmartThreshold> limits;
  // The size is checked first because the decoder gets a bare pointer and no length; the
  // thresholds below are guarded in the same way.
  if (AtaUtil::SmartReadData(path, data, fuzzing::FormattingLog) == 0 && data.size() >= ATA_SMART_BLOCK_SIZE)
    ApplyAtaSmartTable(table, data.data(), &records, fuzzing::FormattingLog);
  if (AtaUtil::SmartReadThresholds(path, thresholds, fuzzing::FormattingLog) == 0 &&
      thresholds.size() >= ATA_SMART_BLOCK_SIZE)
    ApplyAtaSmartThresholds(table, thresholds.data(), &limits, fuzzing::FormattingLog);
  HealthFigures(records);
  return 0;
}

}  // namespace

namespace fuzzing {

void Setup() { UseSataMachine(SataDrive()); }

void WriteSeeds(const std::filesystem::path& dir) {
  struct Identity {
    const char* model;
    const char* revision;
  };
  // Model and revision pairs that vary what IDENTIFY reports, since that data decides the table
  // when the choice is 0.
  const Identity identities[] = {{"", ""},
                                 {"BRENMOR WL4 SATA 512GB", "WL4D0100"},
                                 {"BRENMOR WL4 SATA 512GB", "WL410100"},
                                 {"QEL GP855 SSD", ""},
                                 {"", "RWAE0100"},
                                 {"", "0TTG0100"}};
  int n = 0;
  for (const Identity& identity : identities) {
    UseSataMachine(SataDrive(identity.model, identity.revision));
    for (uint8_t kind = 0; kind < kAtaPathKinds; ++kind) {
      // Two leading bytes, as the target expects: the path kind, then table choice 0, which lets
      // the IDENTIFY data select the table. The fuzzer reaches the other tables by changing the
      // second byte.
      std::vector<uint8_t> answers{kind, 0};
      RecordAnswers(&answers);
      Run(MakeAtaPath(kind).get(), 0);
      // Ends the recording while answers still exists, before the seed is written from it.
      RecordAnswers(nullptr);
      WriteSeed(dir, "smart-" + std::to_string(n++), answers);
    }
  }
}

}  // namespace fuzzing

// Byte 0 picks the path, byte 1 the table, and the rest are the drive's answers, so shorter inputs
// are passed over. An input that starts 1, 10 uses path kind 1 and table choice 2.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The answers are set before Run sends its first command, since they stand in for the drive's
  // replies.
  fuzzing::SetAnswers(data + 2, size - 2);
  auto path = fuzzing::MakeAtaPath(data[0]);
  return Run(path.get(), data[1]);
}
