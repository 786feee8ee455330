#include "SatTranslator.h"

#include <algorithm>
#include <cstring>

#include "AtaCapacity.h"
#include "AtaDrive.h"
#include "AtaRegisters.h"
#include "AtaSanitize.h"
#include "AtaSecurity.h"
#include "MachineDrives.h"
#include "MachinePart.h"
#include "ScsiCdb.h"
#include "ScsiInquiry.h"

namespace sim {
namespace {

// ATA PASS-THROUGH PROTOCOL field values.
enum : uint8_t {
  kHardReset = 0, kSoftReset = 1, kNonData = 3, kPioIn = 4, kPioOut = 5, kDma = 6,
  kDeviceReset = 9, kUdmaIn = 10, kUdmaOut = 11, kFpdma = 12,
};

uint16_t Word(const AtaIdentity::Block& b, int i) { return AtaIdentity::Word(b, i); }

std::string IdentifyText(const AtaIdentity::Block& b, int word, int words) {
  std::string s;
  for (int i = 0; i < words; ++i) {
    s.push_back(static_cast<char>(b[2 * (word + i) + 1]));
    s.push_back(static_cast<char>(b[2 * (word + i)]));
  }
  return s;
}

std::string TrimmedIdentifyText(const AtaIdentity::Block& b, int word, int words) {
  std::string s = IdentifyText(b, word, words);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t start = s.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : s.substr(start);
}


InquiryIdentity IdentityOf(const AtaIdentity::Block& id) {
  InquiryIdentity q;
  q.vendor = "ATA";
  q.product = IdentifyText(id, 27, 8);
  // The last four characters of the firmware revision, or the first four when those are blank.
  q.revision = IdentifyText(id, 25, 2);
  if (q.revision == "    ") q.revision = IdentifyText(id, 23, 2);
  const std::string serial = TrimmedIdentifyText(id, 10, 10);
  q.pages[0x80] = ScsiInquiry::Page(0x80, std::vector<uint8_t>(serial.begin(), serial.end()));
  std::vector<uint8_t> designators;
  if (Word(id, 87) & 0x0100) {
    std::vector<uint8_t> naa;
    for (int w = 108; w <= 111; ++w) {
      naa.push_back(static_cast<uint8_t>(Word(id, w) >> 8));
      naa.push_back(static_cast<uint8_t>(Word(id, w)));
    }
    auto d = ScsiInquiry::Designator(0x01, 0x03, naa);
    designators.insert(designators.end(), d.begin(), d.end());
  }
  std::vector<uint8_t> t10 = ScsiInquiry::Text("ATA", 8);
  for (char c : IdentifyText(id, 27, 20) + IdentifyText(id, 10, 10)) t10.push_back(static_cast<uint8_t>(c));
  auto d = ScsiInquiry::Designator(0x02, 0x01, t10);
  designators.insert(designators.end(), d.begin(), d.end());
  q.pages[0x83] = ScsiInquiry::Page(0x83, designators);
  // ATA information: the translator's identity, the device signature and the IDENTIFY data.
  std::vector<uint8_t> ata(568, 0);
  auto sat = ScsiInquiry::Text("QELSIM", 8);
  std::copy(sat.begin(), sat.end(), ata.begin() + 4);
  auto product = ScsiInquiry::Text("SATL", 16);
  std::copy(product.begin(), product.end(), ata.begin() + 12);
  auto rev = ScsiInquiry::Text("1.0", 4);
  std::copy(rev.begin(), rev.end(), ata.begin() + 28);
  ata[32] = 0x34;  // register device-to-host FIS
  ata[52] = 0xEC;  // the command that filled the IDENTIFY data
  std::copy(id.begin(), id.end(), ata.begin() + 56);
  q.pages[0x89] = ScsiInquiry::Page(0x89, ata);
  std::vector<uint8_t> bdc(60, 0);
  bdc[0] = static_cast<uint8_t>(Word(id, 217) >> 8);
  bdc[1] = static_cast<uint8_t>(Word(id, 217));
  bdc[3] = static_cast<uint8_t>(Word(id, 168) & 0x0F);
  q.pages[0xB1] = ScsiInquiry::Page(0xB1, bdc);
  return q;
}

}  // namespace

uint64_t SatTranslator::CapacityBytes() {
  return machine_.Read([&](const Json& m) -> uint64_t {
    const Json* drive = FindDrive(m, driveId_);
    if (!drive) return 0;
    const AtaCapacity c(*drive);
    return c.UserSectors() * c.LogicalSectorSize();
  });
}

void SatTranslator::Execute(ScsiExchange& x) {
  uint32_t limit = x.length;
  std::string fault;
  // Taking a fault changes only the drive's own state.
  ChangeWithin own(machine_, Json::json_pointer("/drives") / driveId_);
  bool proceed = machine_.Modify([&](Json& m) {
    Json* drive = FindDrive(m, driveId_);
    if (!drive) return true;
    return ApplyScsiFault(*drive, x, options_.senseFormat, &limit, &fault);
  });
  x.Wait();
  if (proceed) {
    const uint32_t full = x.length;
    x.length = limit;
    Dispatch(x);
    x.length = full;
  }
  JournalScsi(machine_, driveId_, options_.via, x, fault);
}

void SatTranslator::Dispatch(ScsiExchange& x) {
  switch (x.cdb[0]) {
    case 0x85:
      if (options_.sat16 && x.cdbLength >= 16) return PassThrough(x, true);
      break;
    case 0xA1:
      if (options_.sat12 && x.cdbLength >= 12) return PassThrough(x, false);
      break;
    case 0x12: return Inquiry(x);
    case 0x00: return TestUnitReady(x);
    case 0x03: return ScsiCdb::AnswerData(x, Sense({0, 0, 0}), x.cdb[4]);  // REQUEST SENSE: nothing is pending
    case 0x25: case 0x9E: return ReadCapacity(x);
    case 0x28: case 0x88: case 0x2A: case 0x8A: return ReadWrite(x);
    case 0x35: case 0x91: {
      AtaCommand flush;
      flush.command = 0xEA;
      if (Ata(x, flush, nullptr, 0)) x.Good(0);
      return;
    }
    case 0x3B: return WriteBuffer(x);
    case 0x04: return FormatUnit(x);
    default: break;
  }
  x.CheckCondition(Sense(sense::kInvalidOpcode));
}

void SatTranslator::PassThrough(ScsiExchange& x, bool sixteen) {
  const uint8_t* c = x.cdb;
  const uint8_t protocol = (c[1] >> 1) & 0x0F;
  const bool extend = sixteen && (c[1] & 0x01);
  const bool ckCond = c[2] & 0x20;
  const bool toHost = c[2] & 0x08;
  const uint8_t tLength = c[2] & 0x03;
  if (protocol == kHardReset || protocol == kSoftReset || protocol == kDeviceReset) return x.Good(0);
  AtaCommand a;
  a.via = sixteen ? "sat16" : "sat12";
  switch (protocol) {
    case kNonData: a.direction = AtaDirection::None; break;
    case kPioIn: case kUdmaIn: a.direction = AtaDirection::In; break;
    case kPioOut: case kUdmaOut: a.direction = AtaDirection::Out; break;
    case kDma: case kFpdma: a.direction = toHost ? AtaDirection::In : AtaDirection::Out; break;
    default: return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  }
  a.dma = protocol == kDma || protocol == kUdmaIn || protocol == kUdmaOut || protocol == kFpdma;
  // The CDB's direction and the request's data phase must agree.
  const ScsiDirection want = a.direction == AtaDirection::In    ? ScsiDirection::In
                             : a.direction == AtaDirection::Out ? ScsiDirection::Out
                                                                : ScsiDirection::None;
  if (want != ScsiDirection::None) {
    if (tLength == 0 || x.direction != want || (toHost != (want == ScsiDirection::In)))
      return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  }
  if (sixteen) {
    a.feature = c[4]; a.count = c[6]; a.lbaLow = c[8]; a.lbaMid = c[10]; a.lbaHigh = c[12];
    a.device = c[13]; a.command = c[14];
    if (extend) {
      a.featureExp = c[3]; a.countExp = c[5]; a.lbaLowExp = c[7]; a.lbaMidExp = c[9]; a.lbaHighExp = c[11];
    }
  } else {
    a.feature = c[3]; a.count = c[4]; a.lbaLow = c[5]; a.lbaMid = c[6]; a.lbaHigh = c[7];
    a.device = c[8]; a.command = c[9];
  }
  a.extended = extend;
  const uint32_t length = want == ScsiDirection::None ? 0 : x.length;
  AtaOutcome outcome = ExecuteAtaCommand(machine_, driveId_, a, length ? x.data : nullptr, length);
  if (outcome.windowsError) {
    x.windowsError = outcome.windowsError;
    return;
  }
  const bool failed = a.status & 0x21;  // ERR or DF
  if (!options_.ataRegisters) {
    // The controller keeps the ATA registers to itself.
    if (failed) return x.CheckCondition(Sense(sense::kAbortedCommand));
    return x.Good(outcome.transferred);
  }
  if (failed) return x.CheckCondition(MakeAtaSense(options_.senseFormat, sense::kAbortedCommand, a, extend));
  if (ckCond) {
    x.CheckCondition(MakeAtaSense(options_.senseFormat, sense::kRecoveredAtaInformation, a, extend));
    x.transferred = outcome.transferred;
    return;
  }
  x.Good(outcome.transferred);
}

bool SatTranslator::Ata(ScsiExchange& x, AtaCommand& a, uint8_t* data, uint32_t length) {
  a.via = "satl";
  AtaOutcome outcome = ExecuteAtaCommand(machine_, driveId_, a, data, length);
  if (outcome.windowsError) {
    x.windowsError = outcome.windowsError;
    return false;
  }
  if (a.status & 0x21) {
    SenseCode code = sense::kAbortedCommand;
    if (a.error & 0x10) code = sense::kLbaOutOfRange;
    if (a.error & 0x40) code = sense::kMediumError;
    x.CheckCondition(Sense(code));
    return false;
  }
  x.transferred = outcome.transferred;
  return true;
}

void SatTranslator::Inquiry(ScsiExchange& x) {
  ScsiInquiry::Answer(IdentityOf(AtaDrive::Identify(machine_, driveId_)), x, options_.senseFormat);
}

void SatTranslator::TestUnitReady(ScsiExchange& x) {
  const bool sanitizing = machine_.Read([&](const Json& m) {
    const Json* drive = FindDrive(m, driveId_);
    return drive && AtaSanitize(*drive).InProgress();
  });
  if (sanitizing) return x.CheckCondition(Sense(sense::kSanitizeInProgress));
  x.Good(0);
}

void SatTranslator::ReadCapacity(ScsiExchange& x) {
  const AtaIdentity::Block id = AtaDrive::Identify(machine_, driveId_);
  uint64_t sectors = 0;
  for (int i = 0; i < 4; ++i) sectors |= uint64_t(Word(id, 100 + i)) << (16 * i);
  uint32_t blockSize = 512;
  if ((Word(id, 106) & 0xD000) == 0x5000) blockSize = (uint32_t(Word(id, 118)) << 16 | Word(id, 117)) * 2;
  const uint16_t w106 = Word(id, 106);
  const uint8_t exponent = (w106 & 0x2000) ? static_cast<uint8_t>(w106 & 0x0F) : 0;
  ScsiCdb::AnswerReadCapacity(x, sectors, blockSize, exponent, options_.senseFormat);
}

void SatTranslator::ReadWrite(ScsiExchange& x) {
  const auto [write, lba, blocks] = ScsiCdb::ReadWrite(x.cdb);
  if (blocks == 0) return x.Good(0);
  const uint32_t blockSize = machine_.Read([&](const Json& m) {
    const Json* drive = FindDrive(m, driveId_);
    return AtaCapacity(drive ? *drive : m.at("drives").at(driveId_)).LogicalSectorSize();
  });
  const ScsiDirection want = write ? ScsiDirection::Out : ScsiDirection::In;
  if (x.direction != want || uint64_t(blocks) * blockSize > x.length)
    return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  uint32_t done = 0;
  while (done < blocks) {
    const uint32_t n = std::min<uint32_t>(blocks - done, 65536);
    const uint64_t at = lba + done;
    AtaCommand a;
    a.command = write ? 0x35 : 0x25;
    a.direction = write ? AtaDirection::Out : AtaDirection::In;
    a.dma = true;
    a.device = 0x40;
    SetLba48(a, at);
    SetCount16(a, static_cast<uint16_t>(n));
    if (!Ata(x, a, x.data + size_t(done) * blockSize, n * blockSize)) return;
    done += n;
  }
  x.Good(blocks * blockSize);
}

void SatTranslator::WriteBuffer(ScsiExchange& x) {
  const uint8_t mode = x.cdb[1] & 0x1F;
  const uint32_t offset = uint32_t(x.cdb[3]) << 16 | uint32_t(x.cdb[4]) << 8 | x.cdb[5];
  const uint32_t length = uint32_t(x.cdb[6]) << 16 | uint32_t(x.cdb[7]) << 8 | x.cdb[8];
  // Download microcode modes: 05h whole image, 07h with offsets, 0Eh with offsets and
  // deferred activation, 0Fh activate. They map on the DOWNLOAD MICROCODE subcommands.
  uint8_t sub = 0;
  switch (mode) {
    case 0x05: sub = 0x07; break;
    case 0x07: sub = 0x03; break;
    case 0x0E: sub = 0x0E; break;
    case 0x0F: sub = 0x0F; break;
    default: return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  }
  if (offset % 512 || length % 512 || (sub == 0x07 && offset) || length > x.length ||
      (length && x.direction != ScsiDirection::Out))
    return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  const uint32_t blocks = length / 512, at = offset / 512;
  if (blocks > 0xFFFF || at > 0xFFFF) return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  AtaCommand a;
  a.command = 0x92;
  a.feature = sub;
  a.direction = sub == 0x0F ? AtaDirection::None : AtaDirection::Out;
  a.count = static_cast<uint8_t>(blocks);
  a.lbaLow = static_cast<uint8_t>(blocks >> 8);
  a.lbaMid = static_cast<uint8_t>(at);
  a.lbaHigh = static_cast<uint8_t>(at >> 8);
  a.device = 0x40;
  if (Ata(x, a, sub == 0x0F ? nullptr : x.data, sub == 0x0F ? 0 : length)) x.Good(length);
}

void SatTranslator::FormatUnit(ScsiExchange& x) {
  // The translation writes the whole user area; here the image is cleared at once.
  const bool fmtData = x.cdb[1] & 0x10;
  if (fmtData && (x.direction != ScsiDirection::Out || x.length < 4))
    return x.CheckCondition(Sense(sense::kInvalidFieldInCdb));
  const bool ok = machine_.Modify([&](Json& m) {
    Json& d = m["drives"][driveId_];
    if (AtaSecurity(d, driveId_).Locked()) return false;
    const AtaCapacity c(d);
    const std::filesystem::path image =
        d.contains("image") ? machine_.Folder() / d["image"].get<std::string>() : std::filesystem::path();
    return DriveImage(image).Erase(0, c.NativeSectors() * c.LogicalSectorSize());
  });
  if (!ok) return x.CheckCondition(Sense(sense::kDataProtect));
  x.Good(fmtData ? 4 : 0);
}

}  // namespace sim
