// Firmware download to the SATA families, as the transcript of the DOWNLOAD MICROCODE
// commands the emulated drive received: one row per family, image size and refusal (by
// the system for the size of the request, or by the drive).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LogCapture.h"
#include "Journal.h"
#include "MachinePaths.h"
#include "ata/SataFamilies.h"
#include "common/Status.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;
using sata_families::Family;
using testing_support::LogCapture;
using testing_support::TestMachine;

// Exactly eight characters, because Image copies eight and the tests compare the installed
// revision with the whole string.
constexpr const char* kRevision = "NEWREV01";

// Compares by text and throws for an unknown id, so a mistyped row stops its test instead of
// running against another family. The reference points into the static table and stays valid.
const Family& FamilyOf(const std::string& drive) {
  for (const Family& f : sata_families::kFamilies)
    if (drive == f.drive) return f;
  throw std::runtime_error("no family " + drive);
}

// An image the emulated drive accepts: the revision at its start and, declared to the
// drive, its length without any footer.
std::vector<uint8_t> Image(size_t size, bool footer) {
  std::vector<uint8_t> image(size);
  // Every filler byte has its top bit set (i = 1 gives 0x87, i = 2 gives 0x8e), so filler can
  // never be mistaken for the ASCII revision or footer.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(0x80 | (i * 7));
  std::copy(kRevision, kRevision + 8, image.begin());
  if (footer) {
    // The two halves are eight characters each and fill the last 16 bytes exactly. An image with a
    // footer therefore needs at least 24 bytes, or the footer would overwrite the revision.
    const std::string tail = std::string("QELF0001") + "JYAM3105";
    std::copy(tail.begin(), tail.end(), image.end() - 16);
  }
  return image;
}

// "mode:blocks@offset" for every DOWNLOAD MICROCODE the drive saw; "E0" for STANDBY.
std::vector<std::string> Transcript(const std::string& drive) {
  std::vector<std::string> lines;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive)) {
    if (e.value("kind", "") != "ata") continue;
    const std::string in = e.value("in", "");
    // The journal holds the command's registers as hexadecimal text, two digits to a byte, so byte
    // i starts at character 2 * i.
    auto byte = [&](int i) { return static_cast<unsigned>(std::stoul(in.substr(2 * i, 2), nullptr, 16)); };
    if (byte(0) == 0xE0) lines.push_back("E0");
    if (byte(0) != 0x92) continue;
    char text[32];
    // Count and offset are stored low byte first. Bytes 2 and 3 of a2 and 07 make 0x07a2, so a
    // whole image of 1954 blocks reads "07:1954@0".
    std::snprintf(text, sizeof text, "%02x:%u@%u", byte(1), byte(3) << 8 | byte(2), byte(5) << 8 | byte(4));
    lines.push_back(text);
  }
  return lines;
}

// The commands of an image of `total` blocks in segments of `segment`.
std::vector<std::string> Segments(const char* mode, unsigned total, unsigned segment) {
  std::vector<std::string> lines;
  // The last segment carries only what is left: 1954 blocks by 64 give 30 full segments and then
  // "34@1920".
  for (unsigned at = 0; at < total; at += segment) {
    char text[32];
    std::snprintf(text, sizeof text, "%s:%u@%u", mode, std::min(segment, total - at), at);
    lines.push_back(text);
  }
  return lines;
}

// Keeps each reported value for the checks after the download, and answers true so that it never
// asks for a stop.
struct Progress : QELProgress {
  std::vector<float> values;
  bool SetProgress(float percent) override {
    values.push_back(percent);
    return true;
  }
};

struct DownloadRow {
  // Becomes part of the gtest test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* drive;
  size_t size;
  bool footer;
  std::function<void()> arrange;  // refusals and drive limits
  int status;
  std::vector<std::string> transcript;
  int resetKind;  // -1: not set
};

// Sets the limit on the drive's platform node, not on the drive. A request over it is refused
// before the drive sees it, which is why the refused whole-image command is absent from the
// expected transcripts.
void LimitRequests(const char* drive, uint32_t bytes) {
  machine_paths::SetNodeField(std::string("disk-") + drive, "maxTransferBytes", bytes);
}

// Merges the settings into those already there, so a row can add a limit without losing the
// revisionOffset and imageBytes the test set before it.
void Microcode(const char* drive, const sim::Json& settings) {
  sata_families::ModifyDrive(drive, [&](sim::Json& d) { d["microcode"].update(settings); });
}

// Appends to the drive's faults. The count matters for commands that are retried: a refusal of
// STANDBY has to last for all three tries.
void Fault(const char* drive, const char* on, int count = 1) {
  sata_families::ModifyDrive(drive, [&](sim::Json& d) {
    d["faults"].push_back({{"on", on}, {"action", "ata-error"}, {"count", count}});
  });
}

const std::vector<DownloadRow>& Rows() {
  // Block counts are the image size over 512, rounded up, after any 16-byte footer is taken off:
  // 1000000 bytes make 1954 blocks, and 20016 with a footer make 40. The 0e rows go in whole units
  // of 16 blocks, so 20000 bytes take 48 blocks where 40 would hold them.
  static const std::vector<DownloadRow> rows = {
      {"WholeImageInOneCommand", "zq755", 1000000, false, [] {}, STATUS_SUCCESS, {"07:1954@0"}, 0},
      {"SystemRefusesTheSizeThenSegments", "zq755", 1000000, false, [] { LimitRequests("zq755", 128 * 1024); },
       STATUS_SUCCESS, Segments("03", 1954, 64), 0},
      {"SegmentsOfTheDrivesMaximum", "wevl2", 40000, false,
       [] {
         // 16 KiB is 32 blocks, the same as the drive's own maximum below, so the 79 blocks go as
         // 32, 32 and 15.
         LimitRequests("wevl2", 16 * 1024);
         Microcode("wevl2", {{"maxBlocks", 32}});
       },
       STATUS_SUCCESS, Segments("03", 79, 32), 0},
      {"SystemRefusesAndDriveHasNoSegments", "zq755", 1000000, false,
       [] {
         // The whole image is too large for the system and the drive takes no segments, so no
         // download command may reach the drive and the transcript is empty.
         LimitRequests("zq755", 128 * 1024);
         Microcode("zq755", {{"segmented", false}});
       },
       STATUS_ATA_REJECTED, {}, -1},
      {"DriveRefusesTheImage", "gh655", 100000, false, [] { Fault("gh655", "ata:0x92:0x07"); }, STATUS_ATA_ERROR,
       {"07:196@0"}, -1},
      {"DriveRefusesASegment", "qj355", 100000, false,
       [] {
         // 32 KiB is 64 blocks, less than the image's 196, which forces segments. The fault then
         // meets the first one, and the transcript shows that it is neither repeated nor followed
         // by a second.
         LimitRequests("qj355", 32 * 1024);
         Fault("qj355", "ata:0x92:0x03");
       },
       STATUS_ATA_ERROR, {"03:64@0"}, -1},
      {"StandbyFirstFooterStripped", "gp855", 20016, true, [] {}, STATUS_SUCCESS, {"E0", "07:40@0"}, 0},
      // The path tries a failed non-data command three times.
      {"StandbyRefusedStillDownloads", "gp855", 20016, true, [] { Fault("gp855", "ata:0xE0", 3); }, STATUS_SUCCESS,
       {"E0", "E0", "E0", "07:40@0"}, 0},
      {"OtherMakersDriveIsNotFlashed", "foreign", 100000, false, [] {}, STATUS_DEVICE_NOT_SUPPORTED, {}, -1},
      {"MakersDriveWithoutFamilyResetsItself", "maker", 100000, false, [] {}, STATUS_SUCCESS, {"07:196@0"}, 1},
      {"NandControllerByWriteBuffer", "scbdrj", 20000, false, [] {}, STATUS_SUCCESS,
       {"0e:16@0", "0e:16@16", "0e:16@32"}, 2},
      {"NandControllerFooterStripped", "scbdrj", 16400, true, [] {}, STATUS_SUCCESS, {"0e:16@0", "0e:16@16"}, 2},
      {"UsbBridgeRefusesTheSizeThenSegments", "uq6j", 300000, false, [] { LimitRequests("uq6j", 64 * 1024); },
       STATUS_SUCCESS, Segments("03", 586, 64), 0},
  };
  return rows;
}

class SataFirmwareDownload : public ::testing::TestWithParam<DownloadRow> {};

TEST_P(SataFirmwareDownload, Transcript) {
  TestMachine tm("sata-families");
  const DownloadRow& row = GetParam();
  const Family& family = FamilyOf(row.drive);
  const std::vector<uint8_t> image = Image(row.size, row.footer);
  // The drive is told the length without the footer, 20000 for an image of 20016, so a download
  // that sent the footer along would not match. This comes before arrange, whose settings are
  // merged on top.
  Microcode(row.drive, {{"revisionOffset", 0}, {"imageBytes", row.size - (row.footer ? 16 : 0)}});
  row.arrange();
  auto device = sata_families::MakeDevice(family);
  // Building the device already sends an identify command; clearing here leaves only the
  // download's own commands in the journal.
  sim::Journal::Clear(sim::Machine::Current(), row.drive);

  // The image lives in a buffer of exactly its size: a read past it is a fault.
  auto* exact = new uint8_t[image.size()];
  std::copy(image.begin(), image.end(), exact);
  // No expected success value is -1, so a download that leaves the output alone can be told from
  // one that sets 0.
  int resetKind = -1;
  Progress progress;
  LogCapture::Clear();
  const int status = device->DownloadFirmware(exact, static_cast<uint32_t>(image.size()), &resetKind, &progress,
                                              LogCapture::Log);
  delete[] exact;

  EXPECT_EQ(status, row.status);
  EXPECT_EQ(Transcript(row.drive), row.transcript);
  EXPECT_EQ(resetKind, row.resetKind);
  for (float p : progress.values) EXPECT_LE(p, 100.0f);
  if (status == STATUS_SUCCESS) {
    ASSERT_FALSE(progress.values.empty());
    EXPECT_FLOAT_EQ(progress.values.back(), 100.0f);
    const sim::Json microcode = sata_families::DriveEntry(row.drive)["microcode"];
    // The new revision may stand under either key, depending on the drive. If neither is there the
    // result is empty and the comparison fails.
    const std::string installed = microcode.value("pendingFirmware", microcode.value("deferredFirmware", ""));
    EXPECT_EQ(installed, kRevision);
    // Success has to agree in the status, the last progress value, the drive's state and the log.
    EXPECT_FALSE(LogCapture::Logged("Downloadmicrocode failed"));
  } else if (status != STATUS_DEVICE_NOT_SUPPORTED) {
    EXPECT_FALSE(LogCapture::Logged("DLMC complete"));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SataFirmwareDownload, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SataFirmwareDownloadLog, OddSizeIsWarnedAbout) {
  TestMachine tm("sata-families");
  // 1000000 is 1953 blocks of 512 and 64 bytes more, so the length is odd and must still download.
  // The null progress below also shows that a caller need not pass one.
  const std::vector<uint8_t> image = Image(1000000, false);
  Microcode("zq755", {{"revisionOffset", 0}, {"imageBytes", 1000000}});
  auto device = sata_families::MakeDevice(FamilyOf("zq755"));
  int resetKind = -1;
  LogCapture::Clear();
  ASSERT_EQ(device->DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &resetKind, nullptr,
                                     LogCapture::Log),
            STATUS_SUCCESS);
  EXPECT_TRUE(LogCapture::Logged("1:Firmware binary is not a multiple of 512-bytes in length"));
  EXPECT_TRUE(LogCapture::Logged("DLMC complete (Success)"));
}

// A drive keeps what it was sent of an image: a stop asked for between segments is not
// taken, and the download goes to its end and reports what the drive did.
TEST(SataFirmwareDownloadLog, AStopRequestDoesNotCutADownloadShort) {
  TestMachine tm("sata-families");
  const std::vector<uint8_t> image = Image(100000, false);
  Microcode("qj355", {{"revisionOffset", 0}, {"imageBytes", 100000}});
  LimitRequests("qj355", 32 * 1024);
  auto device = sata_families::MakeDevice(FamilyOf("qj355"));
  struct AlwaysStop : QELProgress {
    int calls = 0;
    // Counts the call, then answers false, which asks for a stop each time.
    bool SetProgress(float) override { return ++calls, false; }
  } stop;
  int resetKind = -1;
  ASSERT_EQ(device->DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &resetKind, &stop, SilentLog),
            STATUS_SUCCESS);
  EXPECT_EQ(stop.calls, 4);  // every segment of 64 blocks, and the last of 4
  const sim::Json microcode = sata_families::DriveEntry("qj355")["microcode"];
  EXPECT_EQ(microcode.value("pendingFirmware", microcode.value("deferredFirmware", "")), kRevision);
}

TEST(SataFirmwareDownloadLog, EmptyImageIsRefusedWithoutACommand) {
  TestMachine tm("sata-families");
  auto device = sata_families::MakeDevice(FamilyOf("zq755"));
  sim::Journal::Clear(sim::Machine::Current(), "zq755");
  // The pointer is valid and only the length is zero, so the refusal must rest on the size.
  const uint8_t none[1] = {};
  int resetKind = -1;
  EXPECT_EQ(device->DownloadFirmware(none, 0, &resetKind, nullptr, SilentLog), STATUS_INVALID_SIZE);
  EXPECT_TRUE(Transcript("zq755").empty());
  EXPECT_EQ(resetKind, -1);
}

}  // namespace
