#include "AtaSanitize.h"

#include <algorithm>

#include "AtaCapacity.h"
#include "AtaSecurity.h"

namespace sim {
namespace {

constexpr uint16_t kStatus = 0x0000, kCrypto = 0x0011, kBlockErase = 0x0012, kOverwrite = 0x0014,
                   kFreezeLock = 0x0020, kAntiFreeze = 0x0040;

struct Method {
  uint16_t feature;
  const char* name;      // key in the drive's "sanitize" entry
  uint64_t signature;    // LBA 47:0 the command must carry
};

const Method kMethods[] = {
    {kCrypto, "crypto", 0x000043727970ULL},      // "Cryp"
    {kBlockErase, "blockErase", 0x0000426B4572ULL},  // "BkEr"
    {kOverwrite, "overwrite", 0x00004F570000ULL},   // "OW" in LBA 47:32 ... 31:0 the pattern
    {kFreezeLock, "freezeLock", 0x000046724C6BULL},  // "FrLk"
    {kAntiFreeze, "antiFreeze", 0x0000416E7469ULL},  // "Anti"
};

Json& State(Json& drive) {
  Json& s = drive["sanitize"];
  if (!s.is_object()) s = Json::object();
  if (!s.contains("state") || !s["state"].is_object()) s["state"] = Json::object();
  return s["state"];
}

void ReportStatus(AtaRequest& r, const Json& state) {
  uint16_t count = 0;
  if (state.value("completed", false)) count |= 0x8000;
  if (state.value("inProgress", false)) count |= 0x4000;
  if (state.value("frozen", false)) count |= 0x2000;
  if (state.value("antiFreeze", false)) count |= 0x1000;
  r.SetOutCount16(count);
  const uint16_t progress = state.value("inProgress", false) ? static_cast<uint16_t>(state.value("progress", 0)) : 0xFFFF;
  r.SetOutLba48(progress);
}

void Status(AtaRequest& r) {
  Json& state = State(r.Drive());
  if (state.value("inProgress", false)) {
    // One status request's worth of work.
    const int polls = std::max(1, r.Drive()["sanitize"].value("statusPolls", 1));
    const int done = state.value("polls", 0) + 1;
    state["polls"] = done;
    if (done >= polls) {
      state["inProgress"] = false;
      state["completed"] = true;
      state.erase("progress");
    } else {
      state["progress"] = done * 65536 / polls;
    }
  }
  // COUNT bit 0 clears a failure report; the report is the completed flag itself here.
  ReportStatus(r, state);
  r.Complete();
}

void Start(AtaRequest& r, const Method& m) {
  Json& state = State(r.Drive());
  if (state.value("frozen", false)) return r.Abort();
  AtaCapacity capacity(r.Drive());
  if (!r.Image().Erase(0, capacity.NativeSectors() * capacity.LogicalSectorSize())) return r.Abort();
  state["inProgress"] = r.Drive()["sanitize"].value("statusPolls", 1) > 0;
  state["completed"] = !state["inProgress"].get<bool>();
  state["polls"] = 0;
  state["progress"] = 0;
  state["method"] = m.name;
  // Last: a new key of the drive's entry moves its members (the state above among them).
  r.Drive()["mediaErased"] = true;
  r.Complete();
}

}  // namespace

bool AtaSanitize::Has(const char* method) const {
  if (!drive_.contains("sanitize") || !drive_["sanitize"].is_object()) return false;
  return drive_["sanitize"].value(method, false);
}

uint16_t AtaSanitize::IdentifyWord59Bits() const {
  const bool any = Has("crypto") || Has("blockErase") || Has("overwrite");
  if (!any) return 0;
  uint16_t w = 0x1000 | 0x0800;  // sanitize feature set, antifreeze lock
  if (Has("crypto")) w |= 0x2000;
  if (Has("overwrite")) w |= 0x4000;
  if (Has("blockErase")) w |= 0x8000;
  return w;
}

bool AtaSanitize::InProgress() const {
  return drive_.contains("sanitize") && drive_["sanitize"].contains("state") &&
         drive_["sanitize"]["state"].value("inProgress", false);
}

bool AtaSanitize::Allows(uint8_t command, uint16_t feature) {
  switch (command) {
    case 0xB4:
      return feature == kStatus;
    case 0xEC:  // IDENTIFY DEVICE
    case 0x2F:  // READ LOG EXT
    case 0x47:
    case 0xE5:  // CHECK POWER MODE
    case 0x00:
      return true;
    case 0xB0:  // SMART RETURN STATUS and READ LOG
      return true;
    default:
      return false;
  }
}

void AtaSanitize::Execute(AtaRequest& r) {
  if (!r.ExpectNonData()) return;
  const uint16_t feature = r.Feature16();
  if (feature == kStatus) return Status(r);
  AtaSanitize sanitize(r.Drive());
  for (const Method& m : kMethods) {
    if (m.feature != feature) continue;
    const bool lock = feature == kFreezeLock || feature == kAntiFreeze;
    const bool overwriteSignature = feature == kOverwrite && (r.Lba48() >> 32) == 0x4F57;
    if (!overwriteSignature && r.Lba48() != m.signature) return r.Abort();
    if (!sanitize.IdentifyWord59Bits()) return r.Abort();
    if (!lock && !sanitize.Has(m.name)) return r.Abort();
    if (AtaSecurity(r.Drive(), r.DriveId()).Locked()) return r.Abort();
    Json& state = State(r.Drive());
    if (feature == kAntiFreeze) {
      if (state.value("frozen", false)) return r.Abort();
      state["antiFreeze"] = true;
      return r.Complete();
    }
    if (feature == kFreezeLock) {
      if (state.value("antiFreeze", false)) return r.Abort();
      state["frozen"] = true;
      return r.Complete();
    }
    return Start(r, m);
  }
  r.Abort();
}

void AtaSanitize::PowerCycle(Json& drive) {
  if (!drive.contains("sanitize") || !drive["sanitize"].contains("state")) return;
  Json& state = drive["sanitize"]["state"];
  // The locks last until power-off; an operation in progress resumes (and here finishes).
  state.erase("frozen");
  state.erase("antiFreeze");
  if (state.value("inProgress", false)) {
    state["inProgress"] = false;
    state["completed"] = true;
  }
}

}  // namespace sim
