#include "NvmeFirmware.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "NvmeState.h"
#include "NvmeStatus.h"

namespace sim::nvme {
namespace {

std::filesystem::path StagedImage(const NvmeContext& ctx) { return ctx.machine.Folder() / (ctx.driveId + ".fwimage"); }

Json& Slots(Json& drive) {
  if (!drive.contains("firmwareSlots") || !drive["firmwareSlots"].is_array())
    drive["firmwareSlots"] = Json::array({NvmeFirmware::RunningRevision(drive), "", ""});
  return drive["firmwareSlots"];
}

bool Printable(const std::string& rev) {
  if (rev.size() != 8 || rev[0] == ' ') return false;
  for (char c : rev)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// The revision the staged image carries, where this drive family keeps it: eight bytes from
// one offset, the bytes at eight places of the header (null: the place holds the family's
// own letter, which the drive keeps from the revision it runs), or the footer. Empty when
// the image is not one the drive takes: not of the family's size ("firmwareImageBytes"), or
// a header image whose first two letters are not those of the drive's own line.
std::string ImageRevision(const NvmeContext& ctx, const Bytes& image) {
  const Json& d = ctx.drive;
  if (d.contains("firmwareImageBytes") && image.size() != NvmeState::Number(d, "firmwareImageBytes", 0)) return {};
  if (d.contains("firmwareImageRevisionAt") && d["firmwareImageRevisionAt"].is_array()) {
    const Json& places = d["firmwareImageRevisionAt"];
    const std::string running = NvmeFirmware::RunningRevision(d);
    if (places.size() != 8) return {};
    std::string revision;
    for (size_t i = 0; i < places.size(); ++i) {
      if (places[i].is_null()) {
        if (running.size() != 8) return {};
        revision += running[i];
      } else if (places[i].is_number_unsigned() && places[i].get<uint64_t>() < image.size()) {
        revision += static_cast<char>(image[places[i].get<uint64_t>()]);
      } else {
        return {};
      }
    }
    if (running.size() >= 2 && revision.compare(0, 2, running, 0, 2) != 0) return {};
    return revision;
  }
  if (d.contains("firmwareImageRevisionAt") && d["firmwareImageRevisionAt"].is_number_unsigned()) {
    uint64_t at = d["firmwareImageRevisionAt"].get<uint64_t>();
    if (image.size() < at + 8) return {};
    return std::string(image.begin() + at, image.begin() + at + 8);
  }
  if (image.size() <= 16) return {};
  const uint8_t* footer = image.data() + image.size() - 16;
  if (std::string(footer, footer + 8) != "QELF0001") return {};
  return std::string(footer + 8, footer + 16);
}

Bytes ReadStaged(const NvmeContext& ctx) {
  Bytes image(NvmeState::Number(ctx.drive, "firmwareStagedBytes", 0));
  int fd = ::open(StagedImage(ctx).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  ssize_t n = ::pread(fd, image.data(), image.size(), 0);
  ::close(fd);
  if (n != static_cast<ssize_t>(image.size())) return {};
  return image;
}

void DropStaged(NvmeContext& ctx) {
  std::error_code ec;
  std::filesystem::remove(StagedImage(ctx), ec);
  ctx.drive.erase("firmwareStagedBytes");
}

uint16_t PendingStatus(const Json& drive) {
  const std::string kind = NvmeState::Text(drive, "firmwareActivation", "conventional");
  if (kind == "subsystem") return kActivationNeedsSubsystemReset;
  if (kind == "immediate") return kSuccess;
  return kActivationNeedsConventionalReset;
}

void Activate(Json& drive, uint8_t slot) {
  drive["activeSlot"] = slot;
  drive["nextSlot"] = 0;
  drive["firmware"] = Slots(drive)[slot - 1];
  drive.erase("pendingReset");
}

void ActivateAtReset(Json& drive, uint8_t slot) {
  drive["nextSlot"] = slot;
  drive["pendingReset"] = NvmeState::Text(drive, "firmwareActivation", "conventional") == "subsystem" ? "subsystem" : "conventional";
}

}  // namespace

std::string NvmeFirmware::RunningRevision(const Json& drive) { return NvmeState::Text(drive, "firmware", "SIM10001"); }

uint8_t NvmeFirmware::Frmw(const Json& drive) {
  size_t slots = drive.contains("firmwareSlots") && drive["firmwareSlots"].is_array() ? drive["firmwareSlots"].size() : 3;
  uint8_t v = static_cast<uint8_t>((std::min<size_t>(slots, 7) << 1) | (NvmeState::Number(drive, "slot1ReadOnly", 0) ? 1 : 0));
  if (NvmeState::Text(drive, "firmwareActivation", "conventional") == "immediate") v |= 0x10;
  return v;
}

Bytes NvmeFirmware::SlotLog(const Json& drive) {
  Json copy = drive;
  Json& slots = Slots(copy);
  Bytes b(512, 0);
  Put8(b, 0, (NvmeState::Number(drive, "activeSlot", 1) & 7) | ((NvmeState::Number(drive, "nextSlot", 0) & 7) << 4));
  for (size_t i = 0; i < slots.size() && i < 7; ++i) {
    std::string rev = slots[i].get<std::string>();
    if (!rev.empty()) PutText(b, 8 + 8 * i, 8, rev);
  }
  return b;
}

uint16_t NvmeFirmware::Download(NvmeContext& ctx) {
  const uint64_t bytes = (uint64_t(ctx.Cdw(10)) + 1) * 4;
  const uint64_t offset = uint64_t(ctx.Cdw(11)) * 4;
  uint64_t staged = NvmeState::Number(ctx.drive, "firmwareStagedBytes", 0);
  if (offset == 0) staged = 0;  // a new image replaces a part-downloaded one
  if (offset < staged) return kOverlappingRange;
  if (offset > staged) return kInvalidField;
  int fd = ::open(StagedImage(ctx).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (offset == 0 ? O_TRUNC : 0), 0644);
  if (fd < 0) return kInternalError;
  Bytes piece(bytes);
  for (uint64_t i = 0; i < bytes; ++i) piece[i] = ctx.In(i);
  ssize_t n = ::pwrite(fd, piece.data(), piece.size(), static_cast<off_t>(offset));
  ::close(fd);
  if (n != static_cast<ssize_t>(piece.size())) return kInternalError;
  ctx.drive["firmwareStagedBytes"] = offset + bytes;
  return kSuccess;
}

uint16_t NvmeFirmware::Commit(NvmeContext& ctx) {
  uint8_t slot = ctx.Cdw(10) & 7;
  const uint8_t action = (ctx.Cdw(10) >> 3) & 7;
  Json& slots = Slots(ctx.drive);
  const bool slot1ReadOnly = NvmeState::Number(ctx.drive, "slot1ReadOnly", 0);
  const uint8_t active = static_cast<uint8_t>(NvmeState::Number(ctx.drive, "activeSlot", 1));
  if (slot > slots.size()) return kInvalidFirmwareSlot;
  if (action > 3) return kInvalidField;
  const bool replaces = action != 2;
  if (slot == 0) {
    // The controller chooses: a writable slot other than the running one, else the running one.
    for (uint8_t s = 1; s <= slots.size() && slot == 0; ++s)
      if (!(s == 1 && slot1ReadOnly) && s != active) slot = s;
    if (slot == 0) slot = active;
  }
  if (replaces && slot == 1 && slot1ReadOnly) return kInvalidFirmwareSlot;
  if (replaces) {
    std::string revision = ImageRevision(ctx, ReadStaged(ctx));
    DropStaged(ctx);
    if (!Printable(revision)) return kInvalidFirmwareImage;
    // Dropping the staged image erased a key of the drive's ordered object, which moves the
    // members after it: the slot list is looked up again, not reached through the old reference.
    Slots(ctx.drive)[slot - 1] = revision;
  } else if (slots[slot - 1].get<std::string>().empty()) {
    return kInvalidFirmwareImage;
  }
  if (action == 0) return kSuccess;
  if (action == 3 && PendingStatus(ctx.drive) == kSuccess) {
    Activate(ctx.drive, slot);
    return kSuccess;
  }
  ActivateAtReset(ctx.drive, slot);
  return PendingStatus(ctx.drive);
}

void NvmeFirmware::Reset(Json& drive, bool subsystemReset) {
  const uint8_t next = static_cast<uint8_t>(NvmeState::Number(drive, "nextSlot", 0));
  if (next == 0) return;
  if (NvmeState::Text(drive, "pendingReset", "conventional") == "subsystem" && !subsystemReset) return;
  Activate(drive, next);
}

}  // namespace sim::nvme
