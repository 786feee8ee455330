// Free-space trim over emulated drives: the ranges the drives are sent must be exactly the
// free clusters of each volume, placed where the volume's cluster area lies on the disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "LogCapture.h"
#include "Machine.h"
#include "discovery/PlatformDiscovery.h"
#include "volumes/PlatformTrim.h"
#include "common/Status.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

using Ranges = std::vector<std::pair<uint64_t, uint64_t>>;

// Disk interface paths handed to TrimDisk next to the DevicePath that PathOf finds. The two must
// name the same drive: the tests pair this one with PhysicalDrive0, kSata4kDisk with
// PhysicalDrive1 and kBigDisk with PhysicalDrive3.
const char* const kSataDisk = "\\\\?\\scsi#disk&ven_&prod_qel_sata_ssd#4&2a5c1f3b&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kSata4kDisk = "\\\\?\\scsi#disk&ven_&prod_qel_sata_ssd#4&2a5c1f3b&0&000100#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kBigDisk = "\\\\?\\scsi#disk&ven_&prod_qel_sata_ssd#4&2a5c1f3b&0&000300#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kNvmeDisk = "\\\\?\\scsi#disk&ven_nvme&prod_qel_qn7#5&1&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
// The volume at index 1 of the machine's "volumes" array. Tests that edit m["volumes"][1] rely on
// this name pointing at the same volume.
const char* const kDataVolume = "\\\\?\\Volume{c0000000-0000-4000-8000-000000000002}\\";

// Progress sink that keeps each percentage in order. With hostFolder set it also measures the
// host's disk during the report, because the space-filling files are gone again once the trim
// returns.
struct Recorded : QELProgress {
  bool SetProgress(float percent) override {
    reports.push_back(percent);
    // hostBytes stays parallel to reports only if hostFolder is set before the trim starts.
    if (!hostFolder.empty()) hostBytes.push_back(HostBytesUnder(hostFolder));
    return true;
  }
  // Bytes the host filesystem gave the files below `folder`.
  static uint64_t HostBytesUnder(const std::filesystem::path& folder) {
    uint64_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      struct stat st {};
      // st_blocks counts allocated 512-byte units, so a sparse file adds only what it really
      // occupies, not its nominal length.
      if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0)
        bytes += static_cast<uint64_t>(st.st_blocks) * 512;
    }
    return bytes;
  }
  std::vector<float> reports;
  std::filesystem::path hostFolder;  // when set, each report also measures it
  std::vector<uint64_t> hostBytes;
};

// GoogleTest builds a new fixture for each test, so changes to the machine's JSON do not carry
// over to the next one.
class FreeSpaceTrim : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture::Clear();
    // FAT32 boot sectors: E: (512-byte sectors, 32 reserved, two FATs of 8 sectors) and
    // F: (4 KiB sectors, 8 reserved, two FATs of 4 sectors).
    WriteBootSector("sata", 16 << 20, 512, 8, 32, 8);
    // 1 << 20 is sector 256 in 4 KiB sectors, and 8 + 2 * 4 = 16 sectors of reserved area and FATs
    // put the cluster area at sector 272. The same sum for E: is 32 + 2 * 8 = 48 sectors after
    // sector 32768.
    WriteBootSector("sata4k", 1 << 20, 4096, 2, 8, 4);
  }

  // Writes just the FAT32 fields needed to locate the cluster area, little-endian, at byte offset
  // `at` of the drive image. All other bytes stay zero, including the 16-bit FAT size at offset
  // 22, which is zero on FAT32.
  void WriteBootSector(const std::string& drive, uint64_t at, uint16_t bytesPerSector, uint8_t sectorsPerCluster,
                       uint16_t reserved, uint32_t fatSectors) {
    uint8_t b[512] = {0xEB, 0x58, 0x90};
    b[11] = bytesPerSector & 0xFF;
    b[12] = bytesPerSector >> 8;
    b[13] = sectorsPerCluster;
    b[14] = reserved & 0xFF;
    b[15] = reserved >> 8;
    // Two FATs: the cluster area begins at reserved + 2 * fatSectors, so this value shifts the
    // ranges the tests expect.
    b[16] = 2;
    for (int i = 0; i < 4; ++i) b[36 + i] = static_cast<uint8_t>(fatSectors >> (8 * i));
    b[510] = 0x55;
    b[511] = 0xAA;
    // Opening for both reading and writing keeps the image's content but fails if the file does
    // not exist. Only then does the write-only open create it; that mode truncates, so it must not
    // come first.
    std::fstream image(tm.machine().ImagePath(drive), std::ios::in | std::ios::out | std::ios::binary);
    if (!image) image.open(tm.machine().ImagePath(drive), std::ios::out | std::ios::binary);
    image.seekp(static_cast<std::streamoff>(at));
    image.write(reinterpret_cast<const char*>(b), sizeof b);
  }

  // Returns the first discovered path with this access type whose OS path contains osPathPart, or
  // null when none matches. The empty default is found in every string, so it matches on the
  // access type alone.
  std::shared_ptr<DevicePath> PathOf(int accessType, const std::string& osPathPart = "") {
    std::shared_ptr<PlatformSpecificDiscoveryContext> context;
    Platform::CreateDiscoveryContext(context, SilentLog);
    for (; context && context->IsValid(); ++*context) {
      std::shared_ptr<DevicePath> path;
      // The status is tested first, so a position that yields no path is skipped before `path` is
      // dereferenced.
      if (context->GetPath(path, SilentLog) == STATUS_SUCCESS && path->GetAccessType() == accessType &&
          std::string(path->GetOSPath()).find(osPathPart) != std::string::npos)
        return path;
    }
    return nullptr;
  }

  // The ranges the emulated drive recorded, as first sector and sector count, in recorded order. A
  // drive without a "trimmed" entry gives an empty list, which the tests read as nothing sent.
  Ranges AtaTrimmed(const std::string& drive) {
    return tm.machine().Read([&](const sim::Json& m) {
      Ranges out;
      for (const auto& r : m["drives"][drive].value("trimmed", sim::Json::array()))
        out.emplace_back(r[0].get<uint64_t>(), r[1].get<uint64_t>());
      return out;
    });
  }

  // Joins the ranges of all namespaces of the "nvme" drive into one list; which namespace a range
  // came from is lost.
  Ranges NvmeTrimmed() {
    return tm.machine().Read([&](const sim::Json& m) {
      Ranges out;
      for (const auto& ns : m["drives"]["nvme"].value("namespaces", sim::Json::array()))
        for (const auto& r : ns.value("trimmed", sim::Json::array()))
          out.emplace_back(r[0].get<uint64_t>(), r[1].get<uint64_t>());
      return out;
    });
  }

  // Files the layer left on any volume.
  size_t LeftoverClusters() {
    return tm.machine().Read([](const sim::Json& m) {
      size_t n = 0;
      for (const auto& v : m["volumes"]) n += v.value("fileClusters", sim::Json::object()).size();
      return n;
    });
  }

  void SetOs(int major, int minor) {
    tm.machine().Modify([&](sim::Json& m) {
      m["os"]["major"] = major;
      m["os"]["minor"] = minor;
    });
  }

  // Writes the registry value Windows uses for this setting, where 1 turns delete notifications
  // off and 0 turns them on.
  void SetDeleteNotificationsDisabled(bool disabled) {
    tm.machine().Modify([&](sim::Json& m) {
      m["registry"]["HKLM\\System\\CurrentControlSet\\Control\\FileSystem"]["DisableDeleteNotification"]["data"] =
          disabled ? 1 : 0;
    });
  }

  testing_support::TestMachine tm{"trim"};
};

TEST_F(FreeSpaceTrim, AtaRangesAreTheFreeClustersOfEachVolumeAndTheEfiPartitionIsLeftAlone) {
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive0");
  ASSERT_TRUE(path);
  Recorded progress;
  ASSERT_EQ(Platform::TrimDisk(path.get(), kSataDisk, 0, &progress, LogCapture::Log), 0);
  // D: (NTFS at sector 16384, 8 sectors a cluster) is free at clusters 10-99, 150-599 and
  // 624-1023; E: (FAT32 at sector 32768, its clusters from sector 48 on) at 4-399 and 404-899.
  // Nothing of the EFI system partition (sectors 2048-10239) is touched.
  const Ranges expected = {{16384 + 80, 720},        {16384 + 1200, 3600},     {16384 + 4992, 3200},
                           {32768 + 48 + 32, 3168}, {32768 + 48 + 3232, 3968}};
  // Vector equality checks the order too. For D:, clusters 10-99 are 90 * 8 = 720 sectors from 10
  // * 8 = 80; for E:, clusters 404-899 are 496 * 8 = 3968 sectors from 404 * 8 = 3232.
  EXPECT_EQ(AtaTrimmed("sata"), expected);
  EXPECT_EQ(LeftoverClusters(), 0u);
  ASSERT_FALSE(progress.reports.empty());
  EXPECT_FLOAT_EQ(progress.reports.back(), 100.0f);
  EXPECT_TRUE(LogCapture::Logged(2, "is an EFI system partition, left alone"));
}

TEST_F(FreeSpaceTrim, FatClustersOnFourKibSectorsStartWhereTheBootSectorSays) {
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive1");
  ASSERT_TRUE(path);
  ASSERT_EQ(Platform::TrimDisk(path.get(), kSata4kDisk, 0, nullptr, LogCapture::Log), 0);
  // The cluster area starts 16 sectors of 4 KiB into the volume (sector 256 + 16); its
  // clusters are two sectors; free at 2-9 and 15-999. Live data before sector 272 stays.
  EXPECT_EQ(AtaTrimmed("sata4k"), (Ranges{{272 + 4, 16}, {272 + 30, 1970}}));
}

TEST_F(FreeSpaceTrim, NvmeRangesAreTheFreeClustersOfTheNamespaceVolume) {
  auto path = PathOf(ACCESS_NVME_MINIPORT);
  ASSERT_TRUE(path);
  ASSERT_EQ(Platform::TrimDisk(path.get(), kNvmeDisk, 1, nullptr, LogCapture::Log), 0);
  // The first range ends at 2048 + 4096 and the second starts 128 blocks later; those blocks are
  // in use and must not be sent.
  EXPECT_EQ(NvmeTrimmed(), (Ranges{{2048 + 128, 3968}, {2048 + 4224, 3968}}));
  EXPECT_EQ(LeftoverClusters(), 0u);
}

TEST_F(FreeSpaceTrim, WithDeleteNotificationsWindowsTrimsAndNothingIsSent) {
  SetDeleteNotificationsDisabled(false);
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive3");
  ASSERT_TRUE(path);
  Recorded progress;
  progress.hostFolder = tm.folder();
  // The folder already holds drive images, so growth is measured against this starting size.
  const uint64_t hostBefore = Recorded::HostBytesUnder(tm.folder());
  ASSERT_EQ(Platform::TrimDisk(path.get(), kBigDisk, 0, &progress, LogCapture::Log), 0);
  // 5 GiB and 16 MiB free: two files of 0x7FFF0000 bytes and one with the rest.
  ASSERT_EQ(progress.reports.size(), 3u);
  // Progress counts files, not bytes: the first file holds about 40% of the free space but reports
  // a third.
  EXPECT_NEAR(progress.reports[0], 100.0f / 3, 0.01);
  EXPECT_FLOAT_EQ(progress.reports[2], 100.0f);
  // The files' clusters are the emulated drive's: the host's own disk, which may have far
  // less than 5 GiB free, gives them nothing.
  for (uint64_t bytes : progress.hostBytes) EXPECT_LT(bytes, hostBefore + (64u << 20));
  EXPECT_TRUE(AtaTrimmed("big").empty());
  EXPECT_EQ(LeftoverClusters(), 0u);
}

// Only the OS version changes here. The same disk has its ranges sent in the first test, so the
// refusal depends on the version together with the disabled notifications.
TEST_F(FreeSpaceTrim, DisabledNotificationsOnWindows10AreRefused) {
  SetOs(10, 0);
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive0");
  ASSERT_TRUE(path);
  EXPECT_EQ(Platform::TrimDisk(path.get(), kSataDisk, 0, nullptr, LogCapture::Log), STATUS_TRIM_DISABLED);
  EXPECT_TRUE(AtaTrimmed("sata").empty());
  EXPECT_EQ(LeftoverClusters(), 0u);
}

TEST_F(FreeSpaceTrim, AVolumeWithoutFreeSpaceGetsNoFile) {
  tm.machine().Modify([](sim::Json& m) {
    // One used run covers all 1024 clusters. usedBytes is changed along with it so that both views
    // of the volume say it is full.
    m["volumes"][1]["usedClusters"] = sim::Json::array({sim::Json::array({0, 1024})});
    m["volumes"][1]["usedBytes"] = 1024 * 4096;
  });
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive0");
  Recorded progress;
  EXPECT_EQ(TrimMountPoint(path.get(), kSataDisk, 0, kDataVolume, nullptr, LogCapture::Log), 0);
  EXPECT_TRUE(AtaTrimmed("sata").empty());
  EXPECT_TRUE(progress.reports.empty());
}

// The cases build on one another: each change is undone before the next, so that each status has a
// single cause.
TEST_F(FreeSpaceTrim, RefusedVolumesAndADiskThatDoesNotOpen) {
  auto path = PathOf(ACCESS_ATA_PASS_THROUGH, "PhysicalDrive0");
  ASSERT_TRUE(path);
  tm.machine().Modify([](sim::Json& m) { m["volumes"][1]["fileSystem"] = "exFAT"; });
  EXPECT_EQ(TrimMountPoint(path.get(), kSataDisk, 0, kDataVolume, nullptr, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "TrimMountPoint: Cannot get volume LBA offset error"));
  // NTFS is restored first, so the refusal comes from the second extent, which puts the volume on
  // two disks.
  tm.machine().Modify([](sim::Json& m) {
    m["volumes"][1]["fileSystem"] = "NTFS";
    m["volumes"][1]["extents"].push_back({{"disk", 3}, {"partition", 1}});
  });
  EXPECT_EQ(TrimMountPoint(path.get(), kSataDisk, 0, kDataVolume, nullptr, LogCapture::Log), STATUS_FILESYSTEM_NOT_SUPPORTED);
  // Drops the extent just added, leaving a volume that can be trimmed; the next failure is then
  // due to the disk path alone.
  tm.machine().Modify([](sim::Json& m) { m["volumes"][1]["extents"].erase(1); });
  // Nothing could be trimmed: that is no success.
  EXPECT_EQ(TrimMountPoint(path.get(), "\\\\.\\PhysicalDrive77", 0, kDataVolume, nullptr, LogCapture::Log),
            STATUS_COULD_NOT_CONNECT);
  EXPECT_TRUE(LogCapture::Logged(0, "TrimMountPoint: platform_dev_open error"));
  EXPECT_TRUE(AtaTrimmed("sata").empty());
  EXPECT_EQ(LeftoverClusters(), 0u);
}

TEST_F(FreeSpaceTrim, TrimSupportComesFromTheTrimDescriptor) {
  bool trimmable = false;
  EXPECT_EQ(Platform::IsTrimmable(kSataDisk, trimmable, SilentLog), 0);
  EXPECT_TRUE(trimmable);
  tm.machine().Modify([](sim::Json& m) { m["devices"][3]["trimEnabled"] = false; });
  // `trimmable` is still true from the first query, so the false below proves that this call wrote
  // the answer.
  EXPECT_EQ(Platform::IsTrimmable(kSataDisk, trimmable, SilentLog), 0);
  EXPECT_FALSE(trimmable);
  EXPECT_EQ(Platform::IsTrimmable("\\\\.\\PhysicalDrive77", trimmable, SilentLog), STATUS_COULD_NOT_CONNECT);
}

// An ATA trim block is 512 bytes: 64 little-endian entries of 8 bytes, with the first sector in
// the low 48 bits and the count in the top 16. One block therefore covers at most 64 * 65535 =
// 4194240 sectors, and one sector more is refused.
TEST(AtaTrimRanges, SplitAt65535SectorsIntoOneBlock) {
  LogCapture::Clear();
  const struct {
    TrimExtent extent;
    int status;
    // Left empty for the refused extent and for the full block, which is checked through its last
    // entry instead.
    std::vector<std::pair<uint64_t, uint64_t>> entries;
  } cases[] = {
      {{1000, 70000}, 0, {{1000, 65535}, {66535, 4465}}},
      {{0x123456789ABCULL, 8}, 0, {{0x123456789ABCULL, 8}}},
      {{0, 64 * 65535ULL}, 0, {}},
      {{0, 64 * 65535ULL + 1}, STATUS_UNSPECIFIED, {}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> block;
    ASSERT_EQ(PackAtaTrimRanges(c.extent, block, LogCapture::Log), c.status);
    if (c.status) continue;
    ASSERT_EQ(block.size(), 512u);
    for (size_t i = 0; i < c.entries.size(); ++i) {
      uint64_t v = 0;
      // Reads the bytes from the highest down, which assembles the little-endian entry whatever
      // the host's byte order.
      for (int b = 7; b >= 0; --b) v = v << 8 | block[i * 8 + b];
      EXPECT_EQ(v & 0xFFFFFFFFFFFFULL, c.entries[i].first);
      EXPECT_EQ(v >> 48, c.entries[i].second);
    }
    if (c.entries.empty()) {  // the full block: 64 entries, the last one full too
      uint64_t last = 0;
      for (int b = 7; b >= 0; --b) last = last << 8 | block[63 * 8 + b];
      EXPECT_EQ(last >> 48, 65535u);
    } else {
      // Unused entries must be zero, since a count of zero marks an entry the drive ignores.
      for (size_t i = c.entries.size() * 8; i < 512; ++i) EXPECT_EQ(block[i], 0) << i;
    }
  }
  EXPECT_TRUE(LogCapture::Logged(0, "SendTrimCommandAta::length exceeds limit"));
}

}  // namespace
