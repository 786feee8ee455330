#pragma once
// What sits behind a SCSI pass-through of the simulated machine: a SCSI disk, or an ATA
// drive behind a SCSI/ATA translation layer (in the port driver, a RAID controller's
// firmware or a USB bridge). Each drive type brings its own target; other emulators add
// theirs with RegisterScsiTarget.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Machine.h"
#include "ScsiSense.h"

namespace sim {

enum class ScsiDirection { None, In, Out };

// One SCSI command and what came of it.
struct ScsiExchange {
  uint8_t cdb[16] = {};
  uint8_t cdbLength = 0;
  ScsiDirection direction = ScsiDirection::None;
  uint8_t* data = nullptr;
  uint32_t length = 0;
  // Results.
  uint8_t status = 0;  // 0 GOOD, 2 CHECK CONDITION
  std::vector<uint8_t> sense;
  uint32_t transferred = 0;
  uint32_t windowsError = 0;  // the request failed before a SCSI status existed
  // A "delay" fault: how long the drive takes to answer. The caller waits after it has let go
  // of the machine, so that the slow drive stalls no other process.
  uint32_t delayMs = 0;
  void Wait() const;

  void Good(uint32_t bytes) {
    status = 0;
    sense.clear();
    transferred = bytes;
  }
  void CheckCondition(std::vector<uint8_t> senseData) {
    status = 2;
    sense = std::move(senseData);
    transferred = 0;
  }
};

// How the layer in front of the drive behaves; set by the driver model.
struct ScsiTargetOptions {
  bool sat16 = true;         // ATA PASS-THROUGH(16) is translated
  bool sat12 = true;         // ATA PASS-THROUGH(12) is translated
  bool ataRegisters = true;  // the ATA output registers come back (CK_COND is honoured)
  SenseFormat senseFormat = SenseFormat::Fixed;
  std::string via;           // names the path in the drive's journal
};

class ScsiTarget {
 public:
  virtual ~ScsiTarget() = default;
  virtual void Execute(ScsiExchange& exchange) = 0;
  virtual uint64_t CapacityBytes() = 0;
};

using ScsiTargetFactory =
    std::function<std::unique_ptr<ScsiTarget>(Machine&, const std::string& driveId, const ScsiTargetOptions&)>;

void RegisterScsiTarget(const std::string& driveType, ScsiTargetFactory factory);
// The target for a drive of the machine; null when its type has none.
std::unique_ptr<ScsiTarget> CreateScsiTarget(Machine& machine, const std::string& driveId,
                                             const ScsiTargetOptions& options);

// Shared by the targets: an injected fault for a SCSI command ("scsi:0x12"; actions
// "windows-error", "check-condition" with "senseKey"/"asc"/"ascq", "short-transfer" with
// "bytes", "delay" with "ms"). Returns false when the fault answered the command.
// `limit` receives the bytes the data phase may move.
bool ApplyScsiFault(Json& drive, ScsiExchange& exchange, SenseFormat format, uint32_t* limit, std::string* action);
void JournalScsi(Machine& machine, const std::string& driveId, const std::string& via, const ScsiExchange& exchange,
                 const std::string& fault);

}  // namespace sim
