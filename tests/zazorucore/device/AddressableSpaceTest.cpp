/*
 * Checks the two addressable space classes, NVMe namespaces and ATA disks, against simulated
 * drives. A fixture sets up the "spaces" machine, a test drive sends its commands down a device
 * path, and a space built on that drive turns the replies into sizes, identifiers and erase
 * results. The tests then look at the outputs, the journal of commands sent, or the machine's own
 * state. Journal and state outlast a single call, so a test that judges which commands an erase
 * sent clears the journal first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ata/AtaAddressableSpaceImpl.h"
#include "Journal.h"
#include "nvme/NVMeAddressableSpaceImpl.h"
#include "paths/PlatformDevicePath.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "device/SpaceTestDrives.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"

using namespace qel::zazorucore;
using namespace spaces_test;

namespace {

// The SATA tests expect these strings back unchanged from GetUniqueId and GetOSPath.
const char* const kSata512 = "\\\\?\\scsi#disk&ven_qel&prod_sata512#4&10&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kSata4k = "\\\\?\\scsi#disk&ven_qel&prod_sata4k#4&11&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kQelAdapter = "\\\\?\\pci#ven_1f9a&dev_0119#4&11&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}";

// Disk 1 gives the device name \\.\PhysicalDrive1, which must agree with the disk number the test
// expects from GetDiskNumber.
std::shared_ptr<DevicePath> AtaPath(const char* interfacePath, int disk) {
  return std::make_shared<WindowsNativeAtaDevicePathImpl>(0, interfacePath,
                                                          "\\\\.\\PhysicalDrive" + std::to_string(disk));
}

// The path's own record of its disk.
NamespaceInfo DiskRecord(DevicePath& path) {
  // A function that returns a value cannot use ASSERT, so the checks here only record a failure.
  // The empty case therefore has to be handled below, because front() on an empty list is
  // undefined.
  std::list<NamespaceInfo> records;
  EXPECT_EQ(path.GetNamespaces(records, SilentLog), 0);
  EXPECT_EQ(records.size(), 1u);
  return records.empty() ? NamespaceInfo{} : records.front();
}

// The NVMe commands the drive was sent, as opcode and CDW10.
std::vector<std::pair<int, uint32_t>> Commands(const std::string& drive) {
  // Journal entries without an opcode are not NVMe commands and are passed over; the rest keep
  // their journal order, so back() is the last command sent.
  std::vector<std::pair<int, uint32_t>> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e.contains("opcode")) out.emplace_back(e["opcode"].get<int>(), e["cdw"][10].get<uint32_t>());
  return out;
}

// Returns a copy of the namespace's state taken under the machine's Read, so it can serve as a
// "before" picture that later commands do not alter. An unknown nsid gives a null value.
sim::Json Namespace(const std::string& drive, uint32_t nsid) {
  return sim::Machine::Current().Read([&](const sim::Json& m) {
    for (const sim::Json& ns : m["drives"][drive]["namespaces"])
      if (ns["nsid"].get<uint32_t>() == nsid) return ns;
    return sim::Json();
  });
}

// Tests that need a drive with several namespaces share this fixture; each test gets a new machine
// and a new drive, so an erase or a changed capability does not carry over.
class NVMeSpaces : public ::testing::Test {
 protected:
  NVMeSpaces() : drive(std::make_shared<QELNVMeDevicePathImpl>(0, kQelAdapter, "\\\\.\\Scsi2:")) {}

  // Builds a space from a made-up record: nsid 2 gets unique id "ns2" and path "disk of ns2".
  // These texts differ from the drive's own path, which shows whether an answer came from the
  // record or from the drive. The space is handed the address of the fixture's drive, so it must
  // not outlive the fixture.
  NVMeAddressableSpaceImpl Space(uint32_t nsid) {
    NamespaceInfo record;
    record.nsid = nsid;
    record.uniqueId = "ns" + std::to_string(nsid);
    record.interfacePath = "disk of ns" + std::to_string(nsid);
    record.osDeviceName = "\\\\.\\PhysicalDrive4";
    record.diskNumber = 4;
    return NVMeAddressableSpaceImpl(&drive, &drive, record);
  }

  // Declared before the drive, so the machine is set up before the drive and its path are built
  // and is torn down after them.
  testing_support::TestMachine tm{"spaces"};
  NVMeTestDrive drive;
};

}  // namespace

// Namespaces 1, 2 and 4 are attached and differ in size and format, so a space that asked about
// the wrong nsid would fail. Block counts are in the namespace's own block size: 2048 blocks of
// 4096 bytes are 8 MiB.
TEST_F(NVMeSpaces, ReportTheFormatsAndCapacitiesTheControllerHolds) {
  const struct {
    uint32_t nsid;
    uint64_t blocks;
    uint32_t blockSize;
    int format;
    uint64_t eui64;
  } cases[] = {
      {1, 32768, 512, 0, 0x0011223344556677u},
      {2, 2048, 4096, 1, 0x0011220000000002u},
      {4, 1024, 4096, 1, 0x0011228899AABBCCu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nsid);
    NVMeAddressableSpaceImpl space = Space(c.nsid);
    // The starting values differ from the expected ones, so an output that is never written shows
    // up.
    uint64_t blocks = 0, eui64 = 1;
    uint32_t blockSize = 0;
    int format = -1;
    ASSERT_EQ(space.GetBlockCount(&blocks, SilentLog), 0);
    EXPECT_EQ(blocks, c.blocks);
    ASSERT_EQ(space.GetBlockSize(&blockSize, SilentLog), 0);
    EXPECT_EQ(blockSize, c.blockSize);
    ASSERT_EQ(space.GetCurrentLBAFormat(&format, SilentLog), 0);
    EXPECT_EQ(format, c.format);
    ASSERT_EQ(space.GetWorldWideName(&eui64, SilentLog), 0);
    EXPECT_EQ(eui64, c.eui64);
    std::vector<LbaFormat> formats;
    ASSERT_EQ(space.GetLBAFormats(&formats, SilentLog), 0);
    // Asserted rather than expected, because the lines below index into the vector.
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(formats[1].dataSize, 4096u);
    EXPECT_EQ(formats[1].metadataSize, 8u);
    EXPECT_EQ(formats[2].relativePerformance, 1u);
    EXPECT_EQ(space.GetDiskNumber(), 4);
    EXPECT_EQ(space.GetOSPath(), "disk of ns" + std::to_string(c.nsid));
    EXPECT_EQ(space.GetStorageDevice(), &drive);
  }
}

// The 16 bytes are read most significant first: the first eight go to high and the last eight to
// low. An all-zero NGUID means the namespace has none, which is reported as a status and leaves
// the outputs as they were.
TEST_F(NVMeSpaces, NguidReadsAsTheIdentifierIsWritten) {
  uint64_t high = 0, low = 0;
  ASSERT_EQ(Space(1).GetNamespaceGuid(&high, &low, SilentLog), 0);
  EXPECT_EQ(high, 0x8899AABBCCDDEEFFu);
  EXPECT_EQ(low, 0x0011223344556677u);
  high = low = 7;
  EXPECT_EQ(Space(2).GetNamespaceGuid(&high, &low, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);  // all zero
  EXPECT_EQ(high, 7u);
}

TEST_F(NVMeSpaces, DetachedNamespaceSaysSo) {
  // The value 99 must survive, since a detached namespace gives a status and no block count.
  uint64_t blocks = 99;
  EXPECT_EQ(Space(3).GetBlockCount(&blocks, SilentLog), STATUS_NAMESPACE_DETACHED);
  EXPECT_EQ(blocks, 99u);
  int format = -1;
  EXPECT_EQ(Space(3).GetCurrentLBAFormat(&format, SilentLog), STATUS_NAMESPACE_DETACHED);
}

TEST_F(NVMeSpaces, DisplayNameIsTheDrivesInterfacePathAndTheId) {
  EXPECT_EQ(Space(2).GetDisplayName(), std::string(kQelAdapter) + " nsid2");
}

// The packed word holds MC in bits 0-1, DPC in bits 2-6, the extended LBA flag of FLBAS in bit 7
// and DPS from bit 8. For namespace 4 that is 0x03 | 0x7C | 0xA00 = 0xA7F, and the caller's 0xA000
// stays on top, giving 0xAA7F.
TEST_F(NVMeSpaces, MetadataSettingsPackTheNamespaceFieldsAndKeepTheHighBits) {
  uint16_t bits = 0xA000;
  ASSERT_EQ(Space(4).GetMetadataSettings(&bits, SilentLog), 0);
  // MC 0x03 (both bits), DPC 0x1F, FLBAS bit 4 clear, DPS 0x0A.
  EXPECT_EQ(bits, 0xA000 | 0x0003 | 0x1F << 2 | 0x0A << 8);
  bits = 0;
  ASSERT_EQ(Space(2).GetMetadataSettings(&bits, SilentLog), 0);
  EXPECT_EQ(bits, 0x0003 | 0x1F << 2 | 1 << 7);  // extended LBAs, no protection
}

// An erase leaves the namespace formatted as it was: metadata where it was, protection
// information as it was (none stays none).
TEST_F(NVMeSpaces, SecureEraseKeepsFormatMetadataAndProtection) {
  // Taken before the erases, as the comparison at the end needs the state from before the format
  // commands.
  sim::Json before2 = Namespace("nvme-ns", 2), before4 = Namespace("nvme-ns", 4);
  sim::Journal::Clear(tm.machine(), "nvme-ns");
  ASSERT_EQ(Space(2).SecureErase(nullptr, nullptr, SilentLog), 0);
  ASSERT_EQ(Space(4).SecureErase("ignored", nullptr, SilentLog), 0);
  const auto commands = Commands("nvme-ns");
  ASSERT_FALSE(commands.empty());
  // Keeps Format NVM (0x80) alone, so other commands sent around the erase do not matter to the
  // comparison.
  std::vector<uint32_t> formats;
  for (const auto& [opcode, cdw10] : commands)
    if (opcode == 0x80) formats.push_back(cdw10);
  // ns 2: format 1, extended LBAs, no PI, user data erase; ns 4: format 1, PI type 2 in
  // the first bytes of metadata.
  EXPECT_EQ(formats, (std::vector<uint32_t>{0x211, 0x341}));
  for (const char* key : {"format", "extended", "dps"}) {
    EXPECT_EQ(Namespace("nvme-ns", 2).value(key, 0), before2.value(key, 0)) << key;
    EXPECT_EQ(Namespace("nvme-ns", 4).value(key, 0), before4.value(key, 0)) << key;
  }
}

// Without the capability flag the refusal comes before anything is sent, which the empty journal
// proves. With it, the erase is a Format NVM with secure erase setting 2, and 2 << 9 leaves format
// 0 and no metadata or protection bits, as namespace 1 already has format 0. Block erase stays
// refused either way.
TEST_F(NVMeSpaces, CryptoEraseOnlyWhereTheDriveCanDoIt) {
  sim::Journal::Clear(tm.machine(), "nvme-ns");
  EXPECT_EQ(Space(1).CryptoErase(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_TRUE(Commands("nvme-ns").empty());
  drive.info.cryptoEraseSupported = 1;
  ASSERT_EQ(Space(1).CryptoErase(nullptr, SilentLog), 0);
  EXPECT_EQ(Commands("nvme-ns").back(), (std::pair<int, uint32_t>{0x80, 2u << 9}));
  EXPECT_EQ(Space(1).BlockErase(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

TEST_F(NVMeSpaces, SmartAttributesOfTheNamespace) {
  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(Space(1).GetSmartAttributes(&records, SilentLog), 0);
  EXPECT_FALSE(records.empty());
  const auto commands = Commands("nvme-ns");
  ASSERT_FALSE(commands.empty());
  // Log page 2 in the low byte and 0x7F in the upper half, a dword count less one: 128 dwords, or
  // 512 bytes.
  EXPECT_EQ(commands.back(), (std::pair<int, uint32_t>{0x02, 0x007F0002u}));
}

namespace {

class AtaSpaces : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"spaces"};
};

}  // namespace

// Both disks hold the same number of bytes: 1953792 blocks of 512 equal 244224 blocks of 4096. A
// count given in the wrong unit would therefore be off by a factor of eight. The 4K drive has no
// world wide name, so the status says so and the output keeps its 0.
TEST_F(AtaSpaces, ReportTheSectorsAndWorldWideNameTheDriveHolds) {
  const struct {
    const char* interfacePath;
    int disk;
    uint64_t blocks;
    uint32_t blockSize;
    int wwnStatus;
    uint64_t wwn;
  } cases[] = {
      {kSata512, 0, 1953792, 512, 0, 0x50AE0C5000000100u},
      {kSata4k, 1, 244224, 4096, STATUS_NOT_AVAILABLE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interfacePath);
    AtaTestDrive drive(AtaPath(c.interfacePath, c.disk));
    AtaAddressableSpaceImpl space(&drive, DiskRecord(*drive.GetDevicePath()));
    uint64_t blocks = 0, used = 0, wwn = 0;
    uint32_t blockSize = 0;
    ASSERT_EQ(space.GetBlockSize(&blockSize, SilentLog), 0);
    EXPECT_EQ(blockSize, c.blockSize);
    ASSERT_EQ(space.GetBlockCount(&blocks, SilentLog), 0);
    EXPECT_EQ(blocks, c.blocks);
    ASSERT_EQ(space.GetUtilization(&used, SilentLog), 0);
    // An ATA disk has no notion of allocated blocks here, so utilization equals the full block
    // count.
    EXPECT_EQ(used, blocks);
    EXPECT_EQ(space.GetWorldWideName(&wwn, SilentLog), c.wwnStatus);
    EXPECT_EQ(wwn, c.wwn);
    EXPECT_EQ(space.GetId(), 0u);
    EXPECT_EQ(space.GetDiskNumber(), c.disk);
    EXPECT_EQ(space.GetUniqueId(), c.interfacePath);
    EXPECT_EQ(space.GetOSPath(), c.interfacePath);
    EXPECT_EQ(space.GetOSDeviceName(), "\\\\.\\PhysicalDrive" + std::to_string(c.disk));
  }
}

// Behind a RAID controller the operating system's disk is the array: the member's own
// IDENTIFY tells its size.
TEST_F(AtaSpaces, RaidMemberTakesItsSizeFromIdentify) {
  std::shared_ptr<DevicePath> path;
  // The fields end in the byte 0x19. "CSMI\x19" and "0\x19" are separate literals because a hex
  // escape takes in every hex digit after it, so a joined "\x190" would be read as one character.
  const std::string text = std::string("CSMI\x19") + "0\x19" + "\\\\.\\Scsi5:\x19" + "\\\\.\\PhysicalDrive9\x19" +
                           "disk\x19" + std::to_string(0x4433221100000000ull) + "\x19";
  ASSERT_EQ(Platform::GetPath(text.c_str(), path, SilentLog), 0);
  ASSERT_EQ(path->GetAccessType(), ACCESS_CSMI);
  AtaTestDrive drive(path);
  // Left at its defaults, so the block count cannot have come from the record.
  NamespaceInfo record;
  AtaAddressableSpaceImpl space(&drive, record);
  uint64_t blocks = 0;
  ASSERT_EQ(space.GetBlockCount(&blocks, SilentLog), 0);
  EXPECT_EQ(blocks, 1955840u);
}

TEST_F(AtaSpaces, EraseAndSmartAreTheDrives) {
  SanitizingAtaTestDrive sanitizing(AtaPath(kSata512, 0));
  AtaAddressableSpaceImpl space(&sanitizing, DiskRecord(*sanitizing.GetDevicePath()));
  std::vector<SmartAttributeRecord> records;
  EXPECT_EQ(space.GetSmartAttributes(&records, SilentLog), 0);
  EXPECT_EQ(space.SecureErase("pw", nullptr, SilentLog), 0);
  EXPECT_EQ(space.CryptoErase(nullptr, SilentLog), 0);
  EXPECT_EQ(space.BlockErase(nullptr, SilentLog), 0);
  // The order follows the calls above, and "pw" shows that the password reaches the drive.
  EXPECT_EQ(sanitizing.calls, (std::vector<std::string>{"GetSmartAttributes", "SecureErase pw",
                                                        "SanitizeCryptoScramble", "SanitizeBlockErase"}));

  AtaTestDrive plain(AtaPath(kSata512, 0));
  AtaAddressableSpaceImpl plainSpace(&plain, DiskRecord(*plain.GetDevicePath()));
  EXPECT_EQ(plainSpace.CryptoErase(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(plainSpace.BlockErase(nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  uint64_t high = 1, low = 1;
  std::vector<LbaFormat> formats;
  uint16_t bits = 0;
  int index = 0;
  EXPECT_EQ(plainSpace.GetNamespaceGuid(&high, &low, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(plainSpace.GetLBAFormats(&formats, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(plainSpace.GetMetadataSettings(&bits, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(plainSpace.GetCurrentLBAFormat(&index, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  // The refused erases must not fall back to another operation of the drive, such as SecureErase,
  // which would have left an entry here.
  EXPECT_TRUE(plain.calls.empty());
}
