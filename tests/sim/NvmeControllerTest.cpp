// The emulated NVMe controller, command by command, with libnvme's structures as the
// reading of the data it returns.
#include <gtest/gtest.h>
#include <nvme/types.h>

#include <cstdlib>
#include <cstring>

#include "HexText.h"
#include "NvmeTestSupport.h"
#include "ScsiTarget.h"
#include "TestMachine.h"

using namespace nvme_test;
using sim::Json;

namespace {

// The total NVM capacity of the fixture's "QEL QN7 512GB".
constexpr uint64_t kNvme0Bytes = 512110190592;

// The low byte is the code within its type and the next bits are the type, so these four generic
// codes stay below 0x100, while command-specific ones further down, such as 0x10A, carry a 1 above
// the low byte.
constexpr uint16_t kInvalidField = 0x002, kInvalidNamespace = 0x00B, kSequenceError = 0x00C, kInvalidOpcode = 0x001;

// gtest builds a new fixture object for each test, so every test starts on its own machine made
// from the "nvme" description, and nothing a test changes in it reaches the next test.
class NvmeControllerTest : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"nvme"};

  // CNS goes in CDW10 and picks what is identified; the answer is always a 4096-byte page. The
  // check is an EXPECT because ASSERT cannot be used in a function that returns a value, so after
  // a failure the caller still gets the buffer and its own checks run on it.
  std::vector<uint8_t> Identify(const std::string& drive, uint32_t cns, uint32_t nsid = 0) {
    std::vector<uint8_t> d(4096);
    EXPECT_EQ(Send(drive, Cmd(0x06, nsid, {{10, cns}}), d).completion.Status(), 0);
    return d;
  }
  // Without `status` the read has to succeed; with it the status is handed back unchecked, which
  // is how refusals are tested. `bytes` must be a non-zero multiple of 4, since the command counts
  // dwords.
  std::vector<uint8_t> Log(const std::string& drive, uint8_t lid, uint32_t bytes, uint32_t nsid = 0xFFFFFFFF,
                           uint64_t offset = 0, uint16_t* status = nullptr) {
    std::vector<uint8_t> d(bytes);
    // The command wants the dword count less one: 512 bytes give 127 and 4096 bytes give 1023.
    // Zero bytes would wrap round to a huge count.
    const uint32_t numd = bytes / 4 - 1;
    // The count is split, its low 16 bits in the upper half of CDW10 and the rest in CDW11; the
    // 64-bit byte offset is split the same way over CDW12 and CDW13.
    auto o = Send(drive, Cmd(0x02, nsid, {{10, lid | (numd << 16)}, {11, numd >> 16}, {12, uint32_t(offset)}, {13, uint32_t(offset >> 32)}}), d);
    if (status) {
      *status = o.completion.Status();
    }
    else {
      EXPECT_EQ(o.completion.Status(), 0);
    }
    return d;
  }
  void Modify(const std::function<void(Json&)>& f) {
    tm.machine().Modify([&](Json& m) { f(m); });
  }
};

TEST_F(NvmeControllerTest, IdentifyControllerReadsAsTheStandardLaysItOut) {
  std::vector<uint8_t> d = Identify("nvme0", 1);
  nvme_id_ctrl c;
  // Copying into the struct avoids reading the byte buffer through a pointer of another type. The
  // fields are little-endian and are compared without conversion, so these checks expect a
  // little-endian host.
  std::memcpy(&c, d.data(), sizeof c);
  EXPECT_EQ(c.vid, 0x1F9A);
  // The text fields are padded with spaces and have no terminating zero, so each string is built
  // with an explicit length.
  EXPECT_EQ(std::string(c.sn, 20), "QN7A0000000000000001");
  EXPECT_EQ(std::string(c.mn, 13), "QEL QN7 512GB");
  EXPECT_EQ(c.mn[13], ' ');
  EXPECT_EQ(std::string(c.fr, 8), "8SME1234");
  EXPECT_EQ(c.cntlid, 1);
  EXPECT_EQ(c.ver, 0x00010300u);
  EXPECT_EQ(c.oacs & 0x0E, 0x0E);  // format, firmware, namespace management
  // Bits 1 to 3 hold the number of firmware slots; with three of them, a commit to slot 4 is
  // refused in RefusedImagesAndSlots.
  EXPECT_EQ((c.frmw >> 1) & 7, 3);
  // Bit 2 announces cryptographic erase, which is what lets this drive take the secure erase
  // setting 2 that nvme2 refuses in the format tests.
  EXPECT_EQ(c.fna, 4);
  EXPECT_EQ(c.hmpre, 8192u);
  // The minimum is in 4 KiB units, as is the size given to the Host Memory Buffer feature:
  // FeaturesPowerStateApstAndHostMemoryBuffer has 1024 refused and 4096 accepted against it.
  EXPECT_EQ(c.hmmin, 2048u);
  // The capacity is a 16-byte number; its low 8 bytes are enough here, as the value is far below
  // 2^64.
  EXPECT_EQ(Le(d, offsetof(nvme_id_ctrl, tnvmcap), 8), kNvme0Bytes);
  EXPECT_EQ(Le(d, offsetof(nvme_id_ctrl, unvmcap), 8), 0u);  // the one namespace takes everything
  // Namespace ids run from 1 to 8, so 9 is the first one refused as out of range in the next test.
  EXPECT_EQ(c.nn, 8u);
  // The count is zero-based: 4 means power states 0 to 4, so setting state 5 is refused.
  EXPECT_EQ(c.npss, 4);
  EXPECT_EQ(c.psd[0].mp, 800);  // 8 W in centiwatts
  EXPECT_EQ(c.psd[3].flags & 0x02, 0x02);  // non-operational
}

TEST_F(NvmeControllerTest, IdentifyNamespaceAndTheLists) {
  std::vector<uint8_t> d = Identify("nvme0", 0, 1);
  nvme_id_ns ns;
  std::memcpy(&ns, d.data(), sizeof ns);
  // 512110190592 bytes in 512-byte blocks are 1000215216 blocks.
  EXPECT_EQ(ns.nsze, kNvme0Bytes / 512);
  EXPECT_EQ(ns.ncap, ns.nsze);
  // This count is zero-based too, so there are two formats. Their data sizes are powers of two: 9
  // is 512 bytes and 12 is 4096 bytes.
  EXPECT_EQ(ns.nlbaf, 1);
  EXPECT_EQ(ns.flbas, 0);
  EXPECT_EQ(ns.lbaf[0].ds, 9);
  EXPECT_EQ(ns.lbaf[1].ds, 12);
  // An id within NN without a namespace reads as zeros; outside NN it is refused.
  EXPECT_EQ(Identify("nvme0", 0, 3), std::vector<uint8_t>(4096, 0));
  EXPECT_EQ(Status("nvme0", Cmd(0x06, 9, {{10, 0}}), std::vector<uint8_t>(4096)), kInvalidNamespace);
  EXPECT_EQ(Status("nvme0", Cmd(0x06, 0, {{10, 0}}), std::vector<uint8_t>(4096)), kInvalidNamespace);
  // The list holds 4-byte ids in rising order and the first zero ends it, so a 1 followed by a 0
  // means namespace 1 alone is active.
  EXPECT_EQ(Le(Identify("nvme0", 0x02), 0, 4), 1u);
  EXPECT_EQ(Le(Identify("nvme0", 0x02), 4, 4), 0u);
  // CNS 0x10 lists allocated namespaces, attached or not, where 0x02 above lists only the attached
  // ones.
  EXPECT_EQ(Le(Identify("nvme0", 0x10), 0, 4), 1u);
  std::vector<uint8_t> controllers = Identify("nvme0", 0x12, 1);
  // A controller list is made of 16-bit numbers, first the count and then the ids: here one
  // controller, with id 1.
  EXPECT_EQ(Le(controllers, 0, 2), 1u);
  EXPECT_EQ(Le(controllers, 2, 2), 1u);
  EXPECT_EQ(Status("nvme0", Cmd(0x06, 0, {{10, 0x05}}), std::vector<uint8_t>(4096)), kInvalidField);
}

TEST_F(NvmeControllerTest, SmartLogWholeControllerAndPerNamespace) {
  Modify([](Json& m) {
    // The written units are given as text because 18446744073709551621 is 2^64 + 5 and fits no
    // 64-bit number. In the 16-byte counter it must come back as 5 in the low half and 1 in the
    // high half, which shows that the carry is not lost.
    m["drives"]["nvme0"]["smart"] = {{"temperature", 318}, {"powerCycles", 17}, {"dataUnitsWritten", "18446744073709551621"}};
    // The single extent covers exactly the namespace: 2048 blocks of 512 bytes are 1048576 bytes.
    // Its own counter of 9 differs from the controller's, so the two logs cannot be mistaken for
    // each other.
    m["drives"]["nvme0"]["namespaces"] = Json::array({Json{{"nsid", 1}, {"blocks", 2048}, {"capacity", 2048},
                                                           {"extents", Json::array({Json::array({0, 1048576})})},
                                                           {"smart", {{"dataUnitsWritten", 9}}}}});
  });
  std::vector<uint8_t> d = Log("nvme0", 2, 512);
  nvme_smart_log s;
  std::memcpy(&s, d.data(), sizeof s);
  // The temperature is a two-byte array in kelvins, low byte first: 0x3E and 0x01 make 318.
  EXPECT_EQ(s.temperature[0] | (s.temperature[1] << 8), 318);
  // The description above gives no spare value, so this is what the emulation reports by default.
  EXPECT_EQ(s.avail_spare, 100);
  EXPECT_EQ(Le(d, offsetof(nvme_smart_log, power_cycles), 8), 17u);
  EXPECT_EQ(Le(d, offsetof(nvme_smart_log, data_units_written), 8), 5u);
  EXPECT_EQ(Le(d, offsetof(nvme_smart_log, data_units_written) + 8, 8), 1u);
  EXPECT_EQ(Le(Log("nvme0", 2, 512, 1), offsetof(nvme_smart_log, data_units_written), 8), 9u);
  uint16_t status = 0;
  Log("nvme0", 2, 512, 2, 0, &status);
  EXPECT_EQ(status, kInvalidNamespace);
  // 0x0E is 0x0F without bit 0, the bit that offers SMART data per namespace. Namespace 1 still
  // exists, so the refusal is now an invalid field and not an invalid namespace.
  Modify([](Json& m) { m["drives"]["nvme0"]["lpa"] = 0x0E; });  // no SMART per namespace
  Log("nvme0", 2, 512, 1, 0, &status);
  EXPECT_EQ(status, kInvalidField);
}

// Bits of `lpa` switch the abilities under test: 0x0B lacks bit 2, without which an offset is
// refused, and 0x0D lacks bit 1, without which the effects page is missing.
TEST_F(NvmeControllerTest, LogPageOffsetsAndTheirLimits) {
  struct Case {
    const char* name;
    uint8_t lid;
    uint32_t bytes;
    uint64_t offset;
    uint8_t lpa;
    uint16_t status;
  } cases[] = {
      {"vendor page read whole", 0xC0, 16, 0, 0x0F, 0},
      {"vendor page at an offset", 0xC0, 8, 8, 0x0F, 0},
      {"offset past the end", 0xC0, 4, 20, 0x0F, kInvalidField},
      {"offset without extended data", 0xC0, 8, 8, 0x0B, kInvalidField},
      {"offset not a dword multiple", 0xC0, 8, 2, 0x0F, kInvalidField},
      {"page the drive lacks", 0xCA, 124, 0, 0x0F, 0x109},
      {"commands supported and effects", 0x05, 4096, 0, 0x0F, 0},
      {"effects without the attribute", 0x05, 4096, 0, 0x0D, 0x109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The machine is shared by all cases, so each one sets the attribute itself rather than
    // inheriting the value of the case before.
    Modify([&](Json& m) { m["drives"]["nvme0"]["lpa"] = c.lpa; });
    uint16_t status = 0xFFFF;
    std::vector<uint8_t> d = Log("nvme0", c.lid, c.bytes, 0xFFFFFFFF, c.offset, &status);
    EXPECT_EQ(status, c.status);
    if (c.status == 0 && c.lid == 0xC0) {
      // The vendor page counts up from 1, so the first byte tells where the read began: offset 0
      // gives 1 and offset 8 gives 9.
      EXPECT_EQ(d[0], 1 + c.offset);
    }
  }
  // The last case left the attribute at 0x0D, with which the effects page is refused, so it is set
  // back before the page is read.
  Modify([](Json& m) { m["drives"]["nvme0"]["lpa"] = 0x0F; });
  std::vector<uint8_t> effects = Log("nvme0", 0x05, 4096);
  // Each opcode has a 4-byte entry whose bit 0 says it is supported. Admin opcodes start at byte
  // 0, so 0xE3 is at 908; I/O opcodes start at 1024, after 256 admin entries, so 0x09 is at 1060.
  EXPECT_EQ(Le(effects, 4 * 0xE3, 4) & 1, 1u);
  EXPECT_EQ(Le(effects, 4 * 0x80, 4) & 1, 1u);
  EXPECT_EQ(Le(effects, 4 * 0xC5, 4), 0u);
  EXPECT_EQ(Le(effects, 1024 + 4 * 0x09, 4) & 1, 1u);
}

TEST_F(NvmeControllerTest, TelemetryHeaderAndData) {
  Modify([](Json& m) {
    m["drives"]["nvme0"]["telemetry"] = {{"controller", {{"available", true}, {"dataArea3LastBlock", 6}, {"generation", 3}}}};
  });
  std::vector<uint8_t> header = Log("nvme0", 8, 512);
  EXPECT_EQ(header[0], 8);
  // Bytes 12 and 13 give the last block of data area 3. Block 0 is the header itself, so a last
  // block of 6 makes the whole log 7 blocks, the 7 * 512 bytes read below.
  EXPECT_EQ(Le(header, 12, 2), 6u);
  EXPECT_EQ(header[382], 1);
  EXPECT_EQ(header[383], 3);
  std::vector<uint8_t> whole = Log("nvme0", 8, 7 * 512);
  // The header must be the same in both reads: reading the log must not raise its generation
  // number.
  EXPECT_EQ(std::vector<uint8_t>(whole.begin(), whole.begin() + 512), header);
  // Host-initiated data exists once the host asks for it to be created (LSP bit 0).
  EXPECT_EQ(Le(Log("nvme0", 7, 512), 12, 2), 0u);
  std::vector<uint8_t> d(512);
  // Sent directly because Log has no parameter for the create bit at bit 8 of CDW10. The 127 in
  // the upper half asks for 512 bytes.
  Send("nvme0", Cmd(0x02, 0xFFFFFFFF, {{10, 7u | (1u << 8) | (127u << 16)}}), d);
  EXPECT_GT(Le(d, 12, 2), 0u);
}

TEST_F(NvmeControllerTest, FeaturesPowerStateApstAndHostMemoryBuffer) {
  std::vector<uint8_t> none;
  EXPECT_EQ(Status("nvme0", Cmd(0x09, 0, {{10, 2}, {11, 2}})), 0);
  auto o = Send("nvme0", Cmd(0x0A, 0, {{10, 2}}), none);
  EXPECT_EQ(o.completion.Result(), 2u);
  // Bits 8 to 10 of CDW10 select which value is returned, and 1 is the default. It must still be 0
  // although the current power state has just been set to 2.
  EXPECT_EQ(Send("nvme0", Cmd(0x0A, 0, {{10, 2 | (1 << 8)}}), none).completion.Result(), 0u);  // default
  EXPECT_EQ(Status("nvme0", Cmd(0x09, 0, {{10, 2}, {11, 5}})), kInvalidField);  // beyond NPSS
  // Bit 31 asks for the value to survive a reset. State 1 is itself valid, so only the save
  // request can be the cause of the refusal.
  EXPECT_EQ(Status("nvme0", Cmd(0x09, 0, {{10, 2 | 0x80000000u}, {11, 1}})), 0x10D);  // cannot be saved
  EXPECT_EQ(Status("nvme0", Cmd(0x09, 0, {{10, 0x0D}, {11, 1}, {12, 1024}})), kInvalidField);  // below HMMIN
  EXPECT_EQ(Status("nvme0", Cmd(0x09, 0, {{10, 0x0D}, {11, 1}, {12, 4096}})), 0);
  std::vector<uint8_t> hmb(4096);
  // The completion carries the enable bit, while the size comes back in the first dword of the
  // data.
  EXPECT_EQ(Send("nvme0", Cmd(0x0A, 0, {{10, 0x0D}}), hmb).completion.Result(), 1u);
  EXPECT_EQ(Le(hmb, 0, 4), 4096u);
  EXPECT_EQ(Status("nvme2", Cmd(0x0A, 0, {{10, 0x0D}}), std::vector<uint8_t>(4096)), kInvalidField);  // no HMB
  std::vector<uint8_t> table(256, 0);
  // The target power state sits in bits 3 to 7 of an entry, so 0x18 names state 3, one that the
  // controller reports as non-operational.
  table[0] = 0x18;
  EXPECT_EQ(Send("nvme0", Cmd(0x09, 0, {{10, 0x0C}, {11, 1}}), table).completion.Status(), 0);
  std::vector<uint8_t> back(256);
  EXPECT_EQ(Send("nvme0", Cmd(0x0A, 0, {{10, 0x0C}}), back).completion.Result(), 1u);
  EXPECT_EQ(back[0], 0x18);
}

class NvmeFormatTest : public NvmeControllerTest {
 protected:
  // CDW12 is left at zero, which means one block since the count is zero-based. Only the low 32
  // bits of the address are sent, so `lba` must fit in them. The buffer is a 512-byte block, so
  // this is for use before a format to 4096. A failed ASSERT leaves only this helper, not the
  // calling test.
  void WriteBlock(uint64_t lba, uint8_t fill) {
    std::vector<uint8_t> d(512, fill);
    ASSERT_EQ(Send("nvme0", Cmd(0x01, 1, {{10, uint32_t(lba)}}), d, sim::NvmeQueue::Io).completion.Status(), 0);
  }
  // The buffer is large enough for one block in either format, so the same helper works before and
  // after a format. Only the first byte is returned, as WriteBlock fills a whole block with one
  // value.
  uint8_t ReadBlockByte(uint64_t lba) {
    std::vector<uint8_t> d(4096);
    EXPECT_EQ(Send("nvme0", Cmd(0x02, 1, {{10, uint32_t(lba)}}), d, sim::NvmeQueue::Io).completion.Status(), 0);
    return d[0];
  }
};

TEST_F(NvmeFormatTest, FormatClearsTheDataAndSizesTheNamespaceForTheNewFormat) {
  WriteBlock(8, 0xAB);
  ASSERT_EQ(ReadBlockByte(8), 0xAB);
  // The low four bits of CDW10 choose the LBA format and bits 9 to 11 the secure erase setting.
  ASSERT_EQ(Status("nvme0", Cmd(0x80, 1, {{10, 1 | (1 << 9)}})), 0);  // LBAF 1 (4096), user data erase
  // Block 1 of the new size starts at byte 4096, just where block 8 of 512 bytes was, so this
  // looks at the place that held 0xAB.
  EXPECT_EQ(ReadBlockByte(1), 0);
  nvme_id_ns ns;
  std::vector<uint8_t> d = Identify("nvme0", 0, 1);
  std::memcpy(&ns, d.data(), sizeof ns);
  // The same capacity counted in the new blocks: 512110190592 / 4096 is 125026902.
  EXPECT_EQ(ns.nsze, kNvme0Bytes / 4096);
  EXPECT_EQ(ns.flbas & 0x0F, 1);
  EXPECT_EQ(ns.nuse, 0u);
}

TEST_F(NvmeFormatTest, FormatRefusesWhatTheDriveCannotDo) {
  struct Case {
    const char* name;
    std::string drive;
    uint32_t cdw10;
    uint16_t status;
  } cases[] = {
      {"crypto erase with FNA bit 2", "nvme0", 2 << 9, 0},
      {"crypto erase without it", "nvme2", 2 << 9, kInvalidField},
      {"secure erase setting 3", "nvme0", 3 << 9, kInvalidField},
      {"LBA format beyond NLBAF", "nvme0", 5, 0x10A},
      {"protection without metadata", "nvme0", 1 << 5, 0x10A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Status(c.drive, Cmd(0x80, 1, {{10, c.cdw10}})), c.status);
  }
  // Id 4 is within NN but has no namespace. Identify answers such an id with zeros, while a format
  // has to refuse it.
  EXPECT_EQ(Status("nvme0", Cmd(0x80, 4, {{10, 0}})), kInvalidNamespace);
}

TEST_F(NvmeFormatTest, DatasetManagementDeallocatesTheRanges) {
  WriteBlock(4, 0x11);
  WriteBlock(5, 0x22);
  // A range is 16 bytes: 4 of attributes, 4 for the number of blocks, and 8 for the first block,
  // all little-endian. In the command, CDW10 is the number of ranges less one and bit 2 of CDW11
  // asks for deallocation.
  std::vector<uint8_t> ranges(16, 0);
  ranges[4] = 1;  // one block
  ranges[8] = 4;  // from LBA 4
  EXPECT_EQ(Send("nvme0", Cmd(0x09, 1, {{10, 0}, {11, 4}}), ranges, sim::NvmeQueue::Io).completion.Status(), 0);
  EXPECT_EQ(ReadBlockByte(4), 0);
  // The neighbouring block must keep its data, which shows that the length of 1 is taken as it
  // stands and not as zero-based.
  EXPECT_EQ(ReadBlockByte(5), 0x22);
  const uint64_t lastBlock = kNvme0Bytes / 512 - 1;  // the range runs one block past it
  for (int i = 0; i < 8; ++i) ranges[8 + i] = static_cast<uint8_t>(lastBlock >> (8 * i));
  ranges[4] = 2;
  EXPECT_EQ(Send("nvme0", Cmd(0x09, 1, {{10, 0}, {11, 4}}), ranges, sim::NvmeQueue::Io).completion.Status(), 0x080);
}

class NvmeNamespaceTest : public NvmeControllerTest {
 protected:
  // Size and capacity, at bytes 0 and 8, get the same block count. Blocks are counted in the
  // format chosen by `flbas`, so 4096 blocks are 16 MiB in format 1. Bit 0 of `nmic` lets several
  // controllers share the namespace.
  static std::vector<uint8_t> CreateBlock(uint64_t blocks, uint8_t flbas = 0, uint8_t nmic = 0) {
    std::vector<uint8_t> b(4096, 0);
    for (int i = 0; i < 8; ++i) b[i] = b[8 + i] = static_cast<uint8_t>(blocks >> (8 * i));
    b[26] = flbas;
    b[30] = nmic;
    return b;
  }
  // Only the low byte of the count and of each id is written, so ids must be below 256.
  static std::vector<uint8_t> ControllerList(std::vector<uint16_t> ids) {
    std::vector<uint8_t> b(4096, 0);
    b[0] = static_cast<uint8_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) b[2 + 2 * i] = static_cast<uint8_t>(ids[i]);
    return b;
  }
  // Byte 296 of the controller page is the unallocated capacity, a 16-byte number of which the low
  // half is enough.
  uint64_t Unallocated() { return Le(Identify("nvme0", 1), 296, 8); }
  // A device node without a "present" entry counts as present, and a namespace with no node at all
  // counts as absent.
  bool DiskPresent(uint32_t nsid) {
    return tm.machine().Read([&](const Json& m) {
      for (const Json& d : m["devices"])
        if (d.value("drive", "") == "nvme0" && d.value("nsid", 0u) == nsid) return d.value("present", true);
      return false;
    });
  }
};

TEST_F(NvmeNamespaceTest, CreateAttachDetachDeleteWithCapacityAndDisks) {
  // This has to come first: the fixture's one namespace takes the whole capacity, so nothing could
  // be created beside it.
  ASSERT_EQ(Status("nvme0", Cmd(0x0D, 1, {{10, 1}})), 0);  // delete the namespace over the whole drive
  EXPECT_EQ(Unallocated(), kNvme0Bytes);
  EXPECT_FALSE(DiskPresent(1));
  std::vector<uint8_t> create = CreateBlock(8192);  // 4 MiB of 512-byte blocks
  auto o = Send("nvme0", Cmd(0x0D, 0, {{10, 0}}), create);
  ASSERT_EQ(o.completion.Status(), 0);
  // The id of the new namespace comes back in the completion; 1 is free again after the delete and
  // is handed out anew.
  EXPECT_EQ(o.completion.Result(), 1u);
  EXPECT_EQ(Unallocated(), kNvme0Bytes - 8192 * 512);
  // This Identify shows only attached namespaces, so one that is merely allocated reads as zeros,
  // as an unused id does.
  EXPECT_EQ(Identify("nvme0", 0, 1), std::vector<uint8_t>(4096, 0));  // allocated, not attached
  std::vector<uint8_t> list = ControllerList({1});
  ASSERT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), list).completion.Status(), 0);
  EXPECT_TRUE(DiskPresent(1));
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), list).completion.Status(), 0x118);
  // A second namespace: a disk node appears for it on attach.
  std::vector<uint8_t> second = CreateBlock(4096, 1);  // in LBA format 1 (4096-byte blocks)
  o = Send("nvme0", Cmd(0x0D, 0, {{10, 0}}), second);
  ASSERT_EQ(o.completion.Status(), 0);
  EXPECT_EQ(o.completion.Result(), 2u);
  // 8192 blocks of 512 bytes and 4096 blocks of 4096 bytes take 4 MiB and 16 MiB, so 20 MiB are
  // gone from the total.
  EXPECT_EQ(Unallocated(), kNvme0Bytes - 8192 * 512 - 4096 * 4096);
  ASSERT_EQ(Send("nvme0", Cmd(0x15, 2, {{10, 0}}), list).completion.Status(), 0);
  EXPECT_TRUE(DiskPresent(2));
  EXPECT_EQ(Le(Identify("nvme0", 0x02), 4, 4), 2u);
  ASSERT_EQ(Send("nvme0", Cmd(0x15, 2, {{10, 1}}), list).completion.Status(), 0);
  EXPECT_FALSE(DiskPresent(2));
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 2, {{10, 1}}), list).completion.Status(), 0x11A);
  std::vector<uint8_t> changed = Log("nvme0", 4, 4096);
  // Each changed namespace is listed once, however often it was attached or detached since the
  // last read.
  EXPECT_EQ(Le(changed, 0, 4), 1u);
  EXPECT_EQ(Le(changed, 4, 4), 2u);
  EXPECT_EQ(Le(Log("nvme0", 4, 4096), 0, 4), 0u);  // reading the list clears it
}

TEST_F(NvmeNamespaceTest, CreateAndAttachRefusals) {
  ASSERT_EQ(Status("nvme0", Cmd(0x0D, 1, {{10, 1}})), 0);
  // With two ids and two controllers, the limits on ids and on sharing can be reached in a few
  // commands.
  Modify([](Json& m) {
    m["drives"]["nvme0"]["maxNamespaces"] = 2;
    m["drives"]["nvme0"]["controllers"] = Json::array({1, 2});
  });
  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    uint16_t status;
  } creates[] = {
      {"more than the capacity", CreateBlock(kNvme0Bytes / 512 + 1), 0x115},
      {"format the drive lacks", CreateBlock(16, 7), 0x10A},
      {"size zero", CreateBlock(0), kInvalidField},
      {"first", CreateBlock(16), 0},
      {"second (shared)", CreateBlock(16, 0, 1), 0},
      {"third: no id left", CreateBlock(16), 0x116},
  };
  // The order of the cases matters: the three refusals must use up no id, and the two successes
  // then take ids 1 and 2, leaving none for the last. Namespace 1 is private and namespace 2
  // shared, which the attach checks below rely on.
  for (auto& c : creates) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send("nvme0", Cmd(0x0D, 0, {{10, 0}}), c.block).completion.Status(), c.status);
  }
  std::vector<uint8_t> both = ControllerList({1, 2}), other = ControllerList({2}), unknown = ControllerList({7});
  // Nothing may be attached by this refusal, not even the first controller of the list, as the
  // later attach of controller 2 alone has to succeed.
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), both).completion.Status(), 0x119);  // private to one controller
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 2, {{10, 0}}), both).completion.Status(), 0);      // shared
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), unknown).completion.Status(), 0x11C);
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), other).completion.Status(), 0);
  std::vector<uint8_t> mine = ControllerList({1});
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 1, {{10, 0}}), mine).completion.Status(), 0x119);  // private, attached elsewhere
  EXPECT_EQ(Send("nvme0", Cmd(0x15, 5, {{10, 0}}), mine).completion.Status(), kInvalidNamespace);
  EXPECT_EQ(Status("nvme0", Cmd(0x0D, 5, {{10, 1}})), kInvalidNamespace);
  EXPECT_EQ(Status("nvme2", Cmd(0x0D, 0, {{10, 3}})), kInvalidField);
}

class NvmeFirmwareTest : public NvmeControllerTest {
 protected:
  // The footer is 8 bytes of marker and the revision, 8 characters long in these tests. With the
  // default body of 8176 bytes the image is 8192 bytes, or two full chunks.
  static std::vector<uint8_t> Image(const std::string& revision, size_t body = 8176) {
    std::vector<uint8_t> image(body, 0x5A);
    std::string footer = "QELF0001" + revision;
    image.insert(image.end(), footer.begin(), footer.end());
    return image;
  }
  // Length and offset go out in dwords, the length less one: the second chunk of an 8192-byte
  // image is sent with 1023 and 1024. `chunk` and the image size must be multiples of 4. It stops
  // at the first refused piece and returns its status.
  uint16_t Download(const std::string& drive, const std::vector<uint8_t>& image, size_t chunk = 4096) {
    for (size_t at = 0; at < image.size(); at += chunk) {
      std::vector<uint8_t> piece(image.begin() + at, image.begin() + std::min(image.size(), at + chunk));
      uint16_t s = Send(drive, Cmd(0x11, 0, {{10, uint32_t(piece.size() / 4 - 1)}, {11, uint32_t(at / 4)}}), piece).completion.Status();
      if (s) return s;
    }
    return 0;
  }
  // Bytes 64 to 71 of the controller page are the revision that is running, which can differ from
  // what the slots hold.
  std::string Revision(const std::string& drive) {
    std::vector<uint8_t> d = Identify(drive, 1);
    return std::string(d.begin() + 64, d.begin() + 72);
  }
};

TEST_F(NvmeFirmwareTest, CommitActionsAndTheResetTheyAskFor) {
  struct Case {
    const char* name;
    const char* activation;
    // The low three bits choose the slot and bits 3 to 5 the action: 0 stores the image, 1 stores
    // it and activates it at a reset, 2 activates what the slot holds, and 3 stores and activates
    // without waiting if the drive can.
    uint32_t cdw10;
    uint16_t status;
    bool changesAtOnce;
    bool changesAtReset;
  } cases[] = {
      {"replace and activate, conventional reset", "conventional", 2 | (3 << 3), 0x10B, false, true},
      {"replace and activate, subsystem reset", "subsystem", 2 | (3 << 3), 0x110, false, true},
      {"replace and activate at once", "immediate", 2 | (3 << 3), 0, true, true},
      {"replace only", "conventional", 2 | (0 << 3), 0, false, false},
      {"replace, activate at reset", "conventional", 2 | (1 << 3), 0x10B, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestMachine fresh("nvme");
    tm.machine().Modify([&](Json& m) { m["drives"]["nvme0"]["firmwareActivation"] = c.activation; });
    ASSERT_EQ(Download("nvme0", Image("8SME5678")), 0);
    EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, c.cdw10}})), c.status);
    EXPECT_EQ(Revision("nvme0"), c.changesAtOnce ? "8SME5678" : "8SME1234");
    sim::ResetNvmeController(tm.machine(), "nvme0", true);
    EXPECT_EQ(Revision("nvme0"), c.changesAtReset ? "8SME5678" : "8SME1234");
    std::vector<uint8_t> slots = Log("nvme0", 3, 512);
    // Slot revisions start at byte 8 of this log with 8 bytes each, so slot 2 is at byte 16. It
    // holds the new image even when that image was never activated.
    EXPECT_EQ(std::string(slots.begin() + 16, slots.begin() + 24), "8SME5678");  // slot 2
  }
}

TEST_F(NvmeFirmwareTest, ASubsystemResetActivationWaitsForOne) {
  tm.machine().Modify([](Json& m) { m["drives"]["nvme0"]["firmwareActivation"] = "subsystem"; });
  ASSERT_EQ(Download("nvme0", Image("8SME9999")), 0);
  ASSERT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (3 << 3)}})), 0x110);
  // The last argument says whether the reset covers the whole subsystem. A smaller reset must
  // neither activate the image nor lose it, since the next one still has to find it.
  sim::ResetNvmeController(tm.machine(), "nvme0", false);
  EXPECT_EQ(Revision("nvme0"), "8SME1234");
  sim::ResetNvmeController(tm.machine(), "nvme0", true);
  EXPECT_EQ(Revision("nvme0"), "8SME9999");
}

TEST_F(NvmeFirmwareTest, APowerCycleFromAnotherProcessActivatesThePendingImage) {
  ASSERT_EQ(Download("nvme0", Image("8SME4321")), 0);
  ASSERT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x10B);
  const std::string simctl = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " + tm.folder().string();
  // The tool is a separate process that knows only the machine's folder, so the pending activation
  // must have been saved there and not just kept in memory.
  ASSERT_EQ(std::system((simctl + " nvme-reset nvme0 conventional").c_str()), 0);
  EXPECT_EQ(Revision("nvme0"), "8SME4321");
  EXPECT_NE(std::system((simctl + " nvme-reset nvme0 sideways 2>/dev/null").c_str()), 0);
}

// A family that keeps its revision at places of the image header (the two letters at bytes
// 21-22, the numbering at 5-6, 20 and 28): the drive runs those characters, with its own
// family letters between them; a footer is not looked at, and an image too short for a
// place is refused.
TEST_F(NvmeFirmwareTest, AHeaderLayoutGivesTheRevisionWithTheFamilysOwnLetters) {
  tm.machine().Modify([](Json& m) {
    m["drives"]["nvme0"]["firmware"] = "TSAE8700";
    m["drives"]["nvme0"]["firmwareSlots"] = Json::array({"TSAE8700", "", ""});
    // Each place gives the image byte for one character of the revision, and null keeps the
    // character now running. From "TSAE8700", bytes 21 and 22 give T and S, A and E stay, and
    // bytes 5, 6, 20 and 28 give 8, 8, 0 and 1: "TSAE8801".
    m["drives"]["nvme0"]["firmwareImageRevisionAt"] = Json::parse("[21, 22, null, null, 5, 6, 20, 28]");
  });
  std::vector<uint8_t> image = Image("TSAE0000");  // a footer that says otherwise
  for (const auto& [at, c] : std::vector<std::pair<size_t, char>>{{21, 'T'}, {22, 'S'}, {5, '8'}, {6, '8'}, {20, '0'}, {28, '1'}})
    image[at] = static_cast<uint8_t>(c);
  ASSERT_EQ(Download("nvme0", image), 0);
  ASSERT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x10B);
  sim::ResetNvmeController(tm.machine(), "nvme0", true);
  EXPECT_EQ(Revision("nvme0"), "TSAE8801");
  // The download itself succeeds, as pieces are not judged while they arrive; the image is first
  // examined at the commit.
  ASSERT_EQ(Download("nvme0", std::vector<uint8_t>(24, 0x41)), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);  // byte 28 is not in it
  // An image of another line of the family (other letters at bytes 21-22) is not taken.
  std::vector<uint8_t> other = image;
  other[22] = 'O';
  ASSERT_EQ(Download("nvme0", other), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);
  // Nor, where the family's images have one size, a part of an image or one longer.
  tm.machine().Modify([&](Json& m) { m["drives"]["nvme0"]["firmwareImageBytes"] = image.size() + 4; });
  // The image is 8192 bytes where 8196 are now required. The next one has 8200, so both sides of
  // the size are refused before the exact one is taken.
  ASSERT_EQ(Download("nvme0", image), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);
  std::vector<uint8_t> longer = image;
  longer.resize(image.size() + 8, 0x5A);
  ASSERT_EQ(Download("nvme0", longer), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);
  std::vector<uint8_t> whole = image;
  whole.resize(image.size() + 4, 0x5A);
  // Another last character makes the new revision differ from the "TSAE8801" already running, so
  // the final check shows that this image was activated.
  whole[28] = '2';
  ASSERT_EQ(Download("nvme0", whole), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x10B);
  sim::ResetNvmeController(tm.machine(), "nvme0", true);
  EXPECT_EQ(Revision("nvme0"), "TSAE8802");
}

TEST_F(NvmeFirmwareTest, RefusedImagesAndSlots) {
  tm.machine().Modify([](Json& m) { m["drives"]["nvme0"]["slot1ReadOnly"] = true; });
  ASSERT_EQ(Download("nvme0", Image("8SME5678")), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 1 | (1 << 3)}})), 0x106);  // slot 1 is read-only
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 4 | (1 << 3)}})), 0x106);  // no slot 4
  std::vector<uint8_t> bare(4096, 0x33);
  ASSERT_EQ(Download("nvme0", bare), 0);
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);  // no revision in the image
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), 0x107);  // nothing downloaded
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 3 | (2 << 3)}})), 0x107);  // slot 3 holds no image
  std::vector<uint8_t> piece(4096, 0);
  ASSERT_EQ(Send("nvme0", Cmd(0x11, 0, {{10, 1023}, {11, 0}}), piece).completion.Status(), 0);
  // The first piece filled dwords 0 to 1023, so one starting at 512 overlaps it, and one starting
  // at 4096 would leave 1024 to 4095 empty.
  EXPECT_EQ(Send("nvme0", Cmd(0x11, 0, {{10, 1023}, {11, 512}}), piece).completion.Status(), 0x114);  // overlaps
  EXPECT_EQ(Send("nvme0", Cmd(0x11, 0, {{10, 1023}, {11, 4096}}), piece).completion.Status(), kInvalidField);  // gap
  // 0x0A is 0x0E without bit 2, the firmware bit, so the drive no longer knows the commit command
  // at all.
  tm.machine().Modify([](Json& m) { m["drives"]["nvme0"]["oacs"] = 0x0A; });
  EXPECT_EQ(Status("nvme0", Cmd(0x10, 0, {{10, 2 | (1 << 3)}})), kInvalidOpcode);
}

TEST_F(NvmeControllerTest, VendorCommandsSelectWhatTheDataTransferMoves) {
  std::vector<uint8_t> status(512);
  ASSERT_EQ(Send("nvme0", Cmd(0xE3, 0, {{10, 0}}), status).completion.Status(), 0);
  EXPECT_EQ(status[2], 0);  // no mode level yet
  std::vector<uint8_t> chunk(16384);
  // 0xE7 moves whatever the last 0xE3 select named, so it is out of sequence before any select.
  // The low half of CDW10 is a count of 512-byte blocks less one: 0x1F is 32 blocks, or 16384
  // bytes.
  EXPECT_EQ(Send("nvme0", Cmd(0xE7, 0, {{10, 0x1F}}), chunk).completion.Status(), kSequenceError);
  std::vector<uint8_t> select(4096, 0);
  select[0] = 0xFB, select[1] = 0xFF, select[2] = 1;  // dump of kind 1
  ASSERT_EQ(Send("nvme0", Cmd(0xE3, 0, {{10, 1}}), select).completion.Status(), 0);
  ASSERT_EQ(Send("nvme0", Cmd(0xE7, 0, {{10, 0x1F}}), chunk).completion.Status(), 0);
  EXPECT_EQ(Le(chunk, 8, 4), 64u);
  EXPECT_EQ(Le(chunk, 16, 4), 64u);
  // The upper half of CDW10 is where the transfer starts; 64 is the very number the dump reported
  // above and is already beyond its end.
  EXPECT_EQ(Send("nvme0", Cmd(0xE7, 0, {{10, (64u << 16) | 0x1F}}), chunk).completion.Status(), kInvalidField);  // past the dump
  select[2] = 9;
  EXPECT_EQ(Send("nvme0", Cmd(0xE3, 0, {{10, 1}}), select).completion.Status(), kInvalidField);
  // Mode level 1048: the key after the select, at byte 2 of a command block.
  std::vector<uint8_t> mode(512, 0);
  mode[0] = 0x06, mode[2] = 0x48, mode[3] = 0x10;
  ASSERT_EQ(Send("nvme0", Cmd(0xE3, 0, {{10, 1}}), mode).completion.Status(), 0);
  std::vector<uint8_t> key(512, 0);
  for (int i = 0; i < 31; ++i) key[2 + i] = 0x22;
  EXPECT_EQ(Send("nvme0", Cmd(0xE7, 0, {{10, 0}}), key).completion.Status(), kInvalidField);  // last byte wrong
  key[33] = 0xEE;
  // No new select is sent in between: a refused key leaves the selection in place, so the
  // corrected key can follow at once.
  EXPECT_EQ(Send("nvme0", Cmd(0xE7, 0, {{10, 0}}), key).completion.Status(), 0);
  ASSERT_EQ(Send("nvme0", Cmd(0xE3, 0, {{10, 0}}), status).completion.Status(), 0);
  EXPECT_EQ(status[2], 2);
  EXPECT_EQ(Status("nvme2", Cmd(0xE3, 0, {{10, 0}}), std::vector<uint8_t>(512)), kInvalidOpcode);
}

TEST_F(NvmeControllerTest, InjectedFaultsAndTheJournal) {
  Modify([](Json& m) {
    m["drives"]["nvme0"]["faults"] = Json::array({Json{{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x4002}},
                                                  Json{{"on", "nvme:0x02"}, {"action", "windows-error"}, {"error", 1117}}});
  });
  // The fill value shows whether the command wrote anything into the buffer, which zeros could
  // not.
  std::vector<uint8_t> d(4096, 0xCC);
  auto o = Send("nvme0", Cmd(0x06, 0, {{10, 1}}), d);
  EXPECT_EQ(o.completion.Status(), 0x4002);
  EXPECT_EQ(d[0], 0xCC);  // nothing returned
  // This fault fails the call itself, so the command is not executed and has no completion. That
  // is why its journal entry has no status.
  o = Send("nvme0", Cmd(0x02, 0xFFFFFFFF, {{10, 2 | (127u << 16)}}), d);
  EXPECT_EQ(o.windowsError, 1117u);
  EXPECT_FALSE(o.executed);
  EXPECT_EQ(Status("nvme0", Cmd(0x06, 0, {{10, 1}}), std::vector<uint8_t>(4096)), 0);  // the fault is spent
  auto journal = Commands("nvme0");
  // Both faulted commands are journaled along with the one that ran, in the order they were sent.
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0]["cdw"][10], 1);
  EXPECT_EQ(journal[0]["status"], 0x4002);
  EXPECT_EQ(journal[0]["via"]["driver"], "test");
  EXPECT_FALSE(journal[1].contains("status"));
  EXPECT_EQ(Status("nvme0", Cmd(0x42, 0)), kInvalidOpcode);
}

}  // namespace

// Security-protocol payloads carry PINs and passwords: the journals keep a digest of them,
// whichever way they came (behind a USB bridge, through SCSI or an ATA pass-through),
// never the bytes.
namespace {

// Whole entries are joined as text, so a search covers every field and not only those known to
// hold data.
std::string JournalText(const std::string& drive) {
  std::string text;
  for (const Json& e : sim::Journal::Read(sim::Machine::Current(), drive)) text += e.dump() + "\n";
  return text;
}

}  // namespace

TEST_F(NvmeControllerTest, SecurityPayloadsReachTheJournalOnlyAsADigest) {
  const std::string pin = "Opal-PIN-4711-secret";
  std::vector<uint8_t> payload(512, 0);
  std::memcpy(payload.data() + 56, pin.data(), pin.size());
  // The journal may write bytes as hex, where a search for the plain text would find nothing, so
  // both forms are looked for at the end.
  const std::string pinHex = sim::ToHex(reinterpret_cast<const uint8_t*>(pin.data()), pin.size());

  // NVMe Security Send as the JMicron bridge delivers it.
  sim::Journal::Clear(sim::Machine::Current(), "nvme0");
  std::vector<uint8_t> sent = payload;
  // Called directly and not through Send, so that the entry names the bridge's driver as its
  // origin.
  sim::ExecuteNvmeCommand(sim::Machine::Current(), "nvme0", sim::NvmeQueue::Admin,
                          Cmd(0x81, 0, {{10, 0x01000100u}, {11, 512}}).cdw, sent.data(), 512,
                          Json{{"driver", "jmicron"}});
  const std::vector<Json> commands = Commands("nvme0");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_FALSE(commands[0].contains("dataOut"));
  // 64 hex digits are a 32-byte digest. It still allows two payloads to be compared without
  // showing either.
  EXPECT_EQ(commands[0].value("dataOutDigest", std::string()).size(), 64u);
  // Other data still goes in as it was sent, so tests can assert it.
  std::vector<uint8_t> features(4096, 0x5A);
  Send("nvme0", Cmd(0x09, 0, {{10, 0x0C}}), features);
  EXPECT_TRUE(Commands("nvme0").back().contains("dataOut"));

  // SECURITY PROTOCOL OUT, and ATA TRUSTED SEND in an ATA PASS-THROUGH (16) of a SAT bridge.
  sim::ScsiExchange out;
  out.cdb[0] = 0xB5;
  out.cdb[1] = 0x01;
  out.cdbLength = 12;
  out.direction = sim::ScsiDirection::Out;
  out.data = payload.data();
  out.length = 512;
  sim::JournalScsi(sim::Machine::Current(), "nvme0", "sat", out, "");
  // The copy keeps the payload, length and direction; the command block is cleared so that no byte
  // of the first command is left in the second.
  sim::ScsiExchange trusted = out;
  std::memset(trusted.cdb, 0, sizeof trusted.cdb);
  trusted.cdb[0] = 0x85;
  // In the 16-byte pass-through the ATA command is at byte 14. The journal has to look there,
  // since the SCSI opcode alone does not tell that the data is a security payload.
  trusted.cdb[14] = 0x5E;
  trusted.cdbLength = 16;
  sim::JournalScsi(sim::Machine::Current(), "nvme0", "sat", trusted, "");
  const std::vector<Json> all = sim::Journal::Read(sim::Machine::Current(), "nvme0");
  ASSERT_GE(all.size(), 2u);
  // The last two entries are taken because the journal also holds the NVMe commands sent earlier
  // in this test.
  for (const Json& e : {all[all.size() - 2], all.back()}) {
    EXPECT_FALSE(e.contains("data")) << e.dump();
    EXPECT_EQ(e.value("dataDigest", std::string()).size(), 64u) << e.dump();
  }

  const std::string text = JournalText("nvme0");
  EXPECT_EQ(text.find(pinHex), std::string::npos);
  EXPECT_EQ(text.find(pin), std::string::npos);
}
