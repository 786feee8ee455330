// The QN7 and QN4 models: product names, the vendor SMART log, the diagnostics they carry
// and the logs they read in pieces, each piece as the controller received it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "HexText.h"
#include "LogCapture.h"
#include "nvme/NvmeModelDrives.h"
#include "models/QN4StorageDeviceImpl.h"
#include "models/QN7StorageDeviceImpl.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using namespace nvme_models;
using testing_support::LogCapture;

namespace {

// Keeps the reported percentages in call order, rounded to one decimal so that they can be
// compared for equality: 1024 of 1300 bytes is 78.769..., kept as 78.8.
class Recorder : public QELProgress {
 public:
  bool SetProgress(float percent) override {
    seen.push_back(std::round(percent * 10) / 10);
    return true;
  }
  std::vector<float> seen;
};

// Bytes run 5, 18, 31 and so on, modulo 256, as hex text for the simulated drive. As 13 is odd the
// sequence repeats after 256 bytes, so two 512-byte pieces hold the same bytes and it takes the
// recorded offsets to tell them apart.
std::string Pattern(size_t bytes) {
  std::vector<uint8_t> b(bytes);
  for (size_t i = 0; i < bytes; ++i) b[i] = static_cast<uint8_t>(i * 13 + 5);
  return sim::ToHex(b.data(), b.size());
}

struct Piece {
  uint32_t offset, length, lsp;
  uint8_t lid;
};

// Picks the Get Log Page commands (opcode 0x02) out of what the drive recorded, in order. Dword 10
// has the log id in bits 0-7 and the lsp value is cut from bits 8-15, so 0x007F01C0 gives lid 0xC0
// and lsp 1. Dword 12 is the byte offset.
std::vector<Piece> LogReads(const std::string& drive) {
  std::vector<Piece> out;
  for (const Sent& s : Commands(drive))
    if (s.opcode == 0x02)
      out.push_back({s.cdw[12], s.length, (s.cdw[10] >> 8) & 0xFF, static_cast<uint8_t>(s.cdw[10])});
  return out;
}

class VendorLogModels : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"nvme-models"};
};

}  // namespace

TEST_F(VendorLogModels, ProductNamesAndDiagnostics) {
  const struct {
    // std::function lets makers of two unrelated concrete types share a table; each result
    // converts to a pointer to the common base.
    std::function<std::unique_ptr<NVMeStorageDeviceImpl>()> make;
    const char* name;
    const char* revision;
  } cases[] = {
      {[] { return Make<QN7StorageDeviceImpl>("qn7"); }, "Brenmor QN7", "8SME1234"},
      {[] { return Make<QN4StorageDeviceImpl>("qn4"); }, "Vedrix QN4", "8TME1001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto drive = c.make();
    PropertyMap map;
    ASSERT_EQ(drive->GetProperties(&map, SilentLog), 0);
    EXPECT_EQ(map["MODEL_NUMBER"], c.name);  // whatever Identify says
    EXPECT_EQ(map["PRODUCT_ID_ABSTRACTED"], c.name);
    EXPECT_EQ(map["FW_REVISION"], c.revision);
    EXPECT_EQ(map["FIRMWARE_VERSION_SPECIAL"], c.revision);
    LogCapture log;
    DiagnosticInterface* diagnostic = drive->GetDiagnosticObj(LogCapture::Log);
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_EQ(diagnostic, drive->GetDiagnosticObj(SilentLog));  // the drive's own, for its life
    // Fetching the object the first time must not log. The second fetch goes through SilentLog, so
    // it cannot add entries here.
    EXPECT_TRUE(log.Entries().empty());
  }
  // A QN4 carries the QN4 diagnostics.
  auto qn4 = Make<QN4StorageDeviceImpl>("qn4");
  EXPECT_NE(dynamic_cast<QN4DiagnosticImpl*>(qn4->GetDiagnosticObj(SilentLog)), nullptr);
  auto qn7 = Make<QN7StorageDeviceImpl>("qn7");
  // A null pointer would pass this check too, but the loop above has already required a QN7 to
  // have a diagnostics object.
  EXPECT_EQ(dynamic_cast<QN4DiagnosticImpl*>(qn7->GetDiagnosticObj(SilentLog)), nullptr);
}

TEST_F(VendorLogModels, SmartRecordsWithTheVendorLog) {
  SetDrive("qn7", "vendorLogs", {{"0xC0", "0102030405060708090a0b0c0d0e0f10"}});
  auto drive = Make<QN7StorageDeviceImpl>("qn7");
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(drive->GetSmartAttributes(&records, SilentLog), 0);
  // 19 records exist without the vendor log, as the failing read below shows, and log 0xC0 adds
  // one.
  EXPECT_EQ(records.size(), 19u + 1u);
  const std::vector<Piece> reads = LogReads("qn7");
  ASSERT_EQ(reads.size(), 2u);
  // The upper half holds the dword count minus one: 3 means 4 dwords, or 16 bytes. Indexing
  // Commands directly also requires the vendor read to be the second command recorded.
  EXPECT_EQ(Commands("qn7")[1].cdw[10], 0x000300C0u);  // 16 bytes of log 0xC0
  SetDrive("qn7", "vendorLogs", sim::Json::object());
  records.clear();
  // With the log gone the controller answers 0x109, status type 1 with code 0x09, invalid log
  // page, and the call hands that on.
  EXPECT_EQ(drive->GetSmartAttributes(&records, SilentLog), 0x109);
  // The records gathered before the failure stay in the vector. It was cleared beforehand, so
  // these 19 come from the failing call.
  EXPECT_EQ(records.size(), 19u);
}

TEST_F(VendorLogModels, LogPagesInPieces) {
  SetDrive("qn7", "vendorLogs", {{"0xC0", Pattern(1300)}});
  auto drive = Make<QN7StorageDeviceImpl>("qn7");
  Recorder progress;
  std::vector<uint8_t> log;
  ASSERT_EQ(drive->GetLogPage(0xC0, 1300, &log, &progress, SilentLog), 0);
  EXPECT_EQ(sim::ToHex(log.data(), log.size()), Pattern(1300));
  const std::vector<Piece> reads = LogReads("qn7");
  ASSERT_EQ(reads.size(), 3u);
  // 1300 bytes split into 512 + 512 + 276, and lsp is 1 on the first piece alone.
  const Piece expected[] = {{0, 512, 1, 0xC0}, {512, 512, 0, 0xC0}, {1024, 276, 0, 0xC0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reads[i].offset, expected[i].offset) << i;
    EXPECT_EQ(reads[i].length, expected[i].length) << i;
    EXPECT_EQ(reads[i].lsp, expected[i].lsp) << i;
  }
  // The first report is already 1024 / 1300; nothing is reported for 512 bytes, which would be
  // 39.4.
  EXPECT_EQ(progress.seen, (std::vector<float>{78.8f, 100.0f, 100.0f}));

  ClearCommands("qn7");
  // The vector still holds 1300 bytes from the read above and must shrink to 16. A null progress
  // pointer is accepted.
  ASSERT_EQ(drive->GetLogPage(0xC0, 16, &log, nullptr, SilentLog), 0);
  EXPECT_EQ(log.size(), 16u);
  EXPECT_EQ(LogReads("qn7").size(), 1u);
  // A status the controller returns for opcode 0x02 must come back from GetLogPage unchanged.
  AddFault("qn7", {{"on", "nvme:0x02"}, {"action", "status"}, {"status", 0x0002}});
  EXPECT_EQ(drive->GetLogPage(0xC0, 1300, &log, nullptr, SilentLog), 0x0002);
}

TEST_F(VendorLogModels, NumberedLogs) {
  SetDrive("qn4", "vendorLogs", {{"0x24", Pattern(2048)}});
  auto drive = Make<QN4StorageDeviceImpl>("qn4");
  const struct {
    int which;
    uint8_t lid;
    size_t size;
    // Numbers 2 to 6 map to log ids 0 to 4, while an unknown number such as 42 ends at log 0 like
    // number 2. Log 5 takes 4096 / 512 = 8 reads; log 0x24 is read for 512 bytes although the
    // drive stores 2048.
    size_t reads;
  } cases[] = {{2, 0x00, 512, 1}, {3, 0x01, 512, 1},  {4, 0x02, 512, 1}, {5, 0x03, 512, 1},
               {6, 0x04, 512, 1}, {7, 0x05, 4096, 8}, {8, 0x24, 512, 1}, {42, 0x00, 512, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.which);
    // Without this the read counts of earlier cases would add up.
    ClearCommands("qn4");
    std::vector<uint8_t> log;
    const int status = drive->ReadDeviceLog(c.which, &log, nullptr, SilentLog);
    if (c.lid == 0x00) {
      EXPECT_EQ(status, 0x109);  // the controller keeps no log 0
      continue;
    }
    ASSERT_EQ(status, 0);
    EXPECT_EQ(log.size(), c.size);
    const std::vector<Piece> reads = LogReads("qn4");
    ASSERT_EQ(reads.size(), c.reads);
    for (size_t i = 0; i < reads.size(); ++i) {
      EXPECT_EQ(reads[i].lid, c.lid);
      EXPECT_EQ(reads[i].offset, 512 * i);
      EXPECT_EQ(reads[i].length, 512u);
      EXPECT_EQ(reads[i].lsp, i == 0 ? 1u : 0u);
    }
  }
}

// Telemetry comes back exactly as long as the controller keeps it, in pieces that end at
// the log's end: the header is block 0, so a last block of L means L + 1 blocks.
TEST_F(VendorLogModels, TelemetryReadsExactlyTheLog) {
  auto drive = Make<QN7StorageDeviceImpl>("qn7");
  const struct {
    int which;
    const char* area;
    int lastBlock;
    // Expected piece lengths: the header block by itself, then up to 4096 bytes at a time. Last
    // block 20 means 21 * 512 = 10752 bytes, which is 512 + 4096 + 4096 + 2048.
    std::vector<uint32_t> pieces;
  } cases[] = {
      {0, "controller", 0, {512}}, {0, "controller", 1, {512, 512}}, {0, "controller", 20, {512, 4096, 4096, 2048}},
      {1, "host", 0, {512}},       {1, "host", 9, {512, 4096, 512}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.lastBlock));
    // Area 1 ends at block 1 at the latest, so with last block 20 the areas end at 1, 20 and 20. A
    // reader that stopped at area 1 would come back short.
    sim::Json area = {{"dataArea1LastBlock", std::min(c.lastBlock, 1)},
                      {"dataArea2LastBlock", c.lastBlock},
                      {"dataArea3LastBlock", c.lastBlock}};
    area[c.which == 0 ? "available" : "created"] = 1;
    sim::Json telemetry = {{"controller", {{"available", 0}}}};
    // For the controller cases this replaces the "available: 0" entry set above; for the host
    // cases that entry stays, so the host log must be readable without controller data.
    telemetry[c.area] = area;
    SetDrive("qn7", "telemetry", telemetry);
    ClearCommands("qn7");
    Recorder progress;
    std::vector<uint8_t> log;
    ASSERT_EQ(drive->ReadDeviceLog(c.which, &log, &progress, SilentLog), 0);
    const uint8_t lid = c.which == 0 ? 8 : 7;
    ASSERT_EQ(log.size(), (c.lastBlock + 1) * 512u);
    EXPECT_EQ(log[0], lid);
    // Starts after the header block, whose bytes are log fields. The block number is part of the
    // sum, so a misplaced block shows: byte 512 of log 8 is 7 + 512 + 8 = 527, stored as 15.
    for (size_t i = 512; i < log.size(); ++i) ASSERT_EQ(log[i], static_cast<uint8_t>((i / 512) * 7 + i + lid)) << i;
    std::vector<uint32_t> pieces;
    uint32_t offset = 0;
    for (const Piece& p : LogReads("qn7")) {
      EXPECT_EQ(p.lid, lid);
      // The running sum of lengths must equal each offset, which rules out gaps, overlaps and
      // reordering.
      EXPECT_EQ(p.offset, offset);
      EXPECT_EQ(p.lsp, offset == 0 ? 1u : 0u);
      pieces.push_back(p.length);
      offset += p.length;
    }
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(progress.seen.back(), 100.0f);
  }
  // No controller-initiated data: the header alone.
  SetDrive("qn7", "telemetry", {{"controller", {{"available", 0}}}});
  std::vector<uint8_t> log;
  ASSERT_EQ(drive->ReadDeviceLog(0, &log, nullptr, SilentLog), 0);
  EXPECT_EQ(log.size(), 512u);
}
