#include "AtaMicrocode.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "MicrocodeImage.h"

namespace sim {
namespace {

constexpr uint8_t kWhole = 0x07, kOffsets = 0x03, kOffsetsDeferred = 0x0E, kActivate = 0x0F;

Json& Entry(Json& drive) {
  if (!drive.contains("microcode") || !drive["microcode"].is_object()) drive["microcode"] = Json::object();
  return drive["microcode"];
}

std::vector<uint8_t> Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Save(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Discard(AtaRequest& r) {
  std::error_code ec;
  std::filesystem::remove(r.StateFile("microcode"), ec);
  Entry(r.Drive()).erase("receivedBlocks");
}

// A complete image: becomes the pending or the running firmware, or is refused.
bool Accept(AtaRequest& r, const std::vector<uint8_t>& image, bool deferred) {
  Json& m = Entry(r.Drive());
  auto revision = MicrocodeImage(m).Revision(image);
  if (!revision) return false;
  if (deferred) {
    m["deferredFirmware"] = *revision;
  } else if (m.value("activation", std::string("reset")) == "immediate") {
    m.erase("pendingFirmware");
    r.Drive()["firmware"] = *revision;  // last: it may move the entry `m` refers to
  } else {
    m["pendingFirmware"] = *revision;
  }
  return true;
}

void Segment(AtaRequest& r, uint16_t blocks, bool deferred) {
  const AtaCommand& c = r.Command();
  const uint32_t offset = static_cast<uint32_t>(c.lbaHigh << 8 | c.lbaMid);
  const AtaMicrocode limits(r.Drive());
  const uint16_t max = limits.MaxBlocks();
  if (blocks == 0 || (max != 0 && max != 0xFFFF && blocks > max)) return r.Abort();
  Json& m = Entry(r.Drive());
  const uint32_t received = offset == 0 ? 0 : m.value("receivedBlocks", 0u);
  // Segments come in order; an offset of 0 starts again.
  if (offset != received) {
    Discard(r);
    return r.Abort();
  }
  std::vector<uint8_t> image = offset == 0 ? std::vector<uint8_t>() : Load(r.StateFile("microcode"));
  image.insert(image.end(), r.Data(), r.Data() + size_t(blocks) * 512);
  r.SetTransferred(uint32_t(blocks) * 512);
  if (!MicrocodeImage(m).Complete(image)) {
    Save(r.StateFile("microcode"), image);
    m["receivedBlocks"] = received + blocks;
    r.Command().outCount = 0x01;  // more segments expected
    return r.Complete();
  }
  Discard(r);
  if (!Accept(r, image, deferred)) return r.Abort();
  r.Command().outCount = deferred ? 0x03 : 0x02;
  r.Complete();
}

}  // namespace

const Json& AtaMicrocode::Config() const {
  static const Json empty = Json::object();
  return drive_.contains("microcode") && drive_["microcode"].is_object() ? drive_["microcode"] : empty;
}

bool AtaMicrocode::Supported() const { return Config().value("supported", true); }
bool AtaMicrocode::Segmented() const { return Supported() && Config().value("segmented", true); }
uint16_t AtaMicrocode::MinBlocks() const { return static_cast<uint16_t>(Config().value("minBlocks", 1)); }
uint16_t AtaMicrocode::MaxBlocks() const { return static_cast<uint16_t>(Config().value("maxBlocks", 256)); }

void AtaMicrocode::Execute(AtaRequest& r) {
  if (!AtaMicrocode(r.Drive()).Supported()) return r.Abort();
  const AtaCommand& c = r.Command();
  const bool dma = c.command == 0x93;
  const uint8_t mode = c.feature;
  if (mode == kActivate) {
    if (!r.ExpectNonData()) return;
    Json& m = Entry(r.Drive());
    if (!m.contains("deferredFirmware")) return r.Abort();
    const Json revision = m["deferredFirmware"];
    m.erase("deferredFirmware");
    r.Drive()["firmware"] = revision;
    return r.Complete();
  }
  if (mode != kWhole && mode != kOffsets && mode != kOffsetsDeferred) return r.Abort();
  const bool direction = dma ? r.ExpectDma(AtaDirection::Out) : r.ExpectPio(AtaDirection::Out);
  if (!direction) return;
  // The block count: COUNT 7:0 and, above it, LBA 7:0.
  const uint16_t blocks = static_cast<uint16_t>(c.lbaLow << 8 | c.count);
  if (!r.NeedBytes(uint32_t(blocks) * 512)) return;
  if (mode != kWhole) {
    if (!AtaMicrocode(r.Drive()).Segmented()) return r.Abort();
    return Segment(r, blocks, mode == kOffsetsDeferred);
  }
  if (blocks == 0) return r.Abort();
  Discard(r);
  std::vector<uint8_t> image(r.Data(), r.Data() + size_t(blocks) * 512);
  r.SetTransferred(uint32_t(blocks) * 512);
  if (!Accept(r, image, false)) return r.Abort();
  r.Complete();
}

void AtaMicrocode::PowerCycle(Json& drive) {
  if (!drive.contains("microcode")) return;
  for (const char* key : {"pendingFirmware", "deferredFirmware"})
    if (drive["microcode"].contains(key)) {
      const Json revision = drive["microcode"][key];
      drive["microcode"].erase(key);
      drive["firmware"] = revision;
    }
  drive["microcode"].erase("receivedBlocks");
}

}  // namespace sim
