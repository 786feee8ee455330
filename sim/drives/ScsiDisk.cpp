#include "ScsiDisk.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DriveImage.h"
#include "HexText.h"
#include "MachineDrives.h"
#include "MachinePart.h"
#include "MachineSchema.h"
#include "MicrocodeImage.h"
#include "ScsiCdb.h"
#include "ScsiInquiry.h"

namespace sim {
namespace {


uint32_t BlockSize(const Json& d) { return static_cast<uint32_t>(d.value("sectorSize", uint64_t{512})); }
uint64_t Blocks(const Json& d) { return DriveCapacityBytes(d) / BlockSize(d); }

std::string Revision(const Json& d) {
  if (d.contains("revision")) return d["revision"].get<std::string>();
  std::string fw = d.value("firmware", std::string("0001"));
  return fw.size() > 4 ? fw.substr(0, 4) : fw;
}

std::vector<uint8_t> Designators(const Json& d) {
  std::vector<uint8_t> out;
  auto add = [&](uint8_t codeSet, uint8_t type, const std::vector<uint8_t>& id) {
    auto one = ScsiInquiry::Designator(codeSet, type, id);
    out.insert(out.end(), one.begin(), one.end());
  };
  if (d.contains("designators") && d["designators"].is_array()) {
    for (const Json& e : d["designators"]) {
      const std::string type = e.value("type", "");
      if (type == "naa") add(0x01, 0x03, FromHex(e.value("hex", "")));
      if (type == "t10") {
        const std::string text = e.value("text", "");
        add(0x02, 0x01, std::vector<uint8_t>(text.begin(), text.end()));
      }
      if (type == "name") {  // SCSI name string: UTF-8, NUL-padded to a multiple of four
        std::string text = e.value("text", "");
        text.push_back('\0');
        while (text.size() % 4) text.push_back('\0');
        add(0x03, 0x08, std::vector<uint8_t>(text.begin(), text.end()));
      }
    }
    return out;
  }
  if (d.contains("wwn")) add(0x01, 0x03, FromHex(d["wwn"].get<std::string>()));
  std::vector<uint8_t> t10 = ScsiInquiry::Text(d.value("vendor", std::string()), 8);
  for (char c : d.value("product", std::string()) + d.value("serial", std::string())) t10.push_back(uint8_t(c));
  add(0x02, 0x01, t10);
  return out;
}

InquiryIdentity IdentityOf(const Json& d) {
  InquiryIdentity q;
  q.vendor = d.value("vendor", std::string());
  q.product = d.value("product", d.value("model", std::string()));
  q.revision = Revision(d);
  q.removable = d.value("removable", false);
  q.standardLength = static_cast<uint32_t>(d.value("inquiryLength", 96));
  const std::string serial = d.value("serial", std::string());
  q.pages[0x80] = ScsiInquiry::Page(0x80, std::vector<uint8_t>(serial.begin(), serial.end()));
  q.pages[0x83] = ScsiInquiry::Page(0x83, Designators(d));
  return q;
}

DriveImage ImageOf(Machine& m, const Json& d) {
  return DriveImage(d.contains("image") ? m.Folder() / d["image"].get<std::string>() : std::filesystem::path());
}

Json& Formatting(Json& d) { return d["formatting"]; }
bool IsFormatting(const Json& d) { return d.contains("formatting") && d["formatting"].value("pollsLeft", 0) > 0; }

std::vector<uint8_t> FormatSense(Json& d) {
  Json& f = Formatting(d);
  const int total = std::max(1, f.value("polls", 1));
  const int left = f.value("pollsLeft", 0);
  return MakeProgressSense(sense::kFormatInProgress, static_cast<uint16_t>((total - left) * 65535 / total));
}

// One TEST UNIT READY or REQUEST SENSE worth of format progress; the sense to report
// (none once the format has finished).
std::vector<uint8_t> FormatPoll(Json& d) {
  Json& f = Formatting(d);
  const int left = f.value("pollsLeft", 0) - 1;
  f["pollsLeft"] = left;
  if (left <= 0) {
    d.erase("formatting");
    return {};
  }
  return FormatSense(d);
}

std::filesystem::path MicrocodeFile(Machine& m, const std::string& id) { return m.Folder() / "state" / (id + ".microcode"); }

}  // namespace

uint64_t ScsiDisk::CapacityBytes() {
  return machine_.Read([&](const Json& m) -> uint64_t {
    const Json* drive = FindDrive(m, driveId_);
    return drive ? Blocks(*drive) * BlockSize(*drive) : 0;
  });
}

void ScsiDisk::PowerCycle(Json& d) {
  d.erase("formatting");
  if (d.contains("microcode") && d["microcode"].contains("pendingFirmware")) {
    d["firmware"] = d["microcode"]["pendingFirmware"];
    d.erase("revision");
    d["microcode"].erase("pendingFirmware");
  }
}

void ScsiDisk::Execute(ScsiExchange& x) {
  std::string fault;
  // A command changes at most the drive's own state.
  ChangeWithin own(machine_, Json::json_pointer("/drives") / driveId_);
  machine_.Modify([&](Json& m) {
    Json* drive = FindDrive(m, driveId_);
    if (!drive) {
      x.windowsError = 1167;  // ERROR_DEVICE_NOT_CONNECTED
      return;
    }
    Json& d = *drive;
    uint32_t limit = x.length;
    if (!ApplyScsiFault(d, x, options_.senseFormat, &limit, &fault)) return;
    const uint32_t full = x.length;
    x.length = limit;
    Dispatch(d, x);
    x.length = full;
  });
  x.Wait();
  JournalScsi(machine_, driveId_, options_.via, x, fault);
}

void ScsiDisk::Dispatch(Json& d, ScsiExchange& x) {
  const uint8_t op = x.cdb[0];
  if (IsFormatting(d) && op != 0x00 && op != 0x03 && op != 0x12) return x.CheckCondition(FormatSense(d));
  switch (op) {
    case 0x12:
      return ScsiInquiry::Answer(IdentityOf(d), x, options_.senseFormat);
    case 0x00: {
      if (!IsFormatting(d)) return x.Good(0);
      std::vector<uint8_t> s = FormatPoll(d);
      return s.empty() ? x.Good(0) : x.CheckCondition(s);
    }
    case 0x03: {
      std::vector<uint8_t> s = IsFormatting(d) ? FormatPoll(d) : std::vector<uint8_t>();
      return ScsiCdb::AnswerData(x, s.empty() ? MakeSense(SenseFormat::Fixed, {0, 0, 0}) : s, x.cdb[4]);
    }
    case 0x25:
    case 0x9E:
      return ScsiCdb::AnswerReadCapacity(x, Blocks(d), BlockSize(d), 0, options_.senseFormat);
    case 0x28: case 0x88: case 0x2A: case 0x8A: {
      const auto [write, lba, blocks] = ScsiCdb::ReadWrite(x.cdb);
      if (lba + blocks > Blocks(d)) return x.CheckCondition(Sense(sense::kLbaOutOfRange));
      const uint64_t bytes = uint64_t(blocks) * BlockSize(d);
      if (bytes > x.length || (bytes && x.direction != (write ? ScsiDirection::Out : ScsiDirection::In)))
        return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
      const DriveImage image = ImageOf(machine_, d);
      const uint64_t at = lba * BlockSize(d);
      const bool ok = write ? image.Write(at, x.data, bytes) : image.Read(at, x.data, bytes);
      if (!ok) return x.CheckCondition(Sense(sense::kMediumError));
      return x.Good(static_cast<uint32_t>(bytes));
    }
    case 0x35:
    case 0x91:
      return x.Good(0);
    case 0x04: {
      const bool fmtData = x.cdb[1] & 0x10;
      bool immediate = false;
      if (fmtData) {
        if (x.direction != ScsiDirection::Out || x.length < 4) return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
        immediate = x.data[1] & 0x02;
      }
      if (!ImageOf(machine_, d).Erase(0, Blocks(d) * BlockSize(d))) return x.CheckCondition(Sense(sense::kMediumError));
      const int polls = d.value("formatPolls", 2);
      if (immediate && polls > 0) {
        Formatting(d)["polls"] = polls;
        Formatting(d)["pollsLeft"] = polls;
      }
      return x.Good(fmtData ? 4 : 0);
    }
    case 0x3B: {
      const uint8_t mode = x.cdb[1] & 0x1F;
      const uint32_t offset = uint32_t(x.cdb[3]) << 16 | uint32_t(x.cdb[4]) << 8 | x.cdb[5];
      const uint32_t length = uint32_t(x.cdb[6]) << 16 | uint32_t(x.cdb[7]) << 8 | x.cdb[8];
      Json& mc = d["microcode"];
      if (!mc.is_object()) mc = Json::object();
      if (mode == 0x0F) {
        if (!mc.contains("deferredFirmware")) return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
        // Take the value first: changing the drive's entry moves its members.
        const Json revision = mc["deferredFirmware"];
        mc.erase("deferredFirmware");
        d["firmware"] = revision;
        d.erase("revision");
        return x.Good(0);
      }
      if ((mode != 0x05 && mode != 0x07 && mode != 0x0E) || length > x.length ||
          (length && x.direction != ScsiDirection::Out) || (mode == 0x05 && offset != 0))
        return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
      const std::filesystem::path file = MicrocodeFile(machine_, driveId_);
      std::vector<uint8_t> image;
      if (mode != 0x05 && offset != 0) {
        std::ifstream in(file, std::ios::binary);
        image.assign(std::istreambuf_iterator<char>(in), {});
        if (image.size() != offset) return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
      }
      image.insert(image.end(), x.data, x.data + length);
      const MicrocodeImage rule(mc);
      if (mode != 0x05 && !rule.Complete(image)) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return x.Good(length);
      }
      std::error_code ec;
      std::filesystem::remove(file, ec);
      auto revision = rule.Revision(image);
      if (!revision) return x.CheckCondition(Sense(sense::kInvalidFieldInParameterList));
      if (mode == 0x0E) {
        mc["deferredFirmware"] = *revision;
      } else if (mc.value("activation", std::string("reset")) == "immediate") {
        d["firmware"] = *revision;
        d.erase("revision");
      } else {
        mc["pendingFirmware"] = *revision;
      }
      return x.Good(length);
    }
    default:
      return x.CheckCondition(Sense(sense::kInvalidOpcode));
  }
}

}  // namespace sim
