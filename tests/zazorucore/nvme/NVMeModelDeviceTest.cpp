// The maker's NVMe model classes on its own driver: the tags that name their firmware,
// the parser, SMART decoding and thresholds of each, and how each sends firmware and
// reports the reset that activates it.
#include <gtest/gtest.h>

#include <functional>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareImageGenerator.h"
#include "models/HN755StorageDeviceImpl.h"
#include "models/HS755StorageDeviceImpl.h"
#include "models/HS855StorageDeviceImpl.h"
#include "HexText.h"
#include "models/Htzi255StorageDeviceImpl.h"
#include "models/KB2StorageDeviceImpl.h"
#include "LogCapture.h"
#include "device/NativeAccess.h"
#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeModelDrives.h"
#include "models/QB3StorageDeviceImpl.h"
#include "models/QB85hStorageDeviceImpl.h"
#include "models/QB9StorageDeviceImpl.h"
#include "models/QN2StorageDeviceImpl.h"
#include "models/QN4StorageDeviceImpl.h"
#include "models/QN7StorageDeviceImpl.h"
#include "models/RB8StorageDeviceImpl.h"
#include "models/TB3hStorageDeviceImpl.h"
#include "TestMachine.h"
#include "models/VB2StorageDeviceImpl.h"
#include "models/VB4StorageDeviceImpl.h"

using namespace qel::zazorucore;
using namespace nvme_models;
using testing_support::LogCapture;

namespace {

using Maker = std::function<std::unique_ptr<NVMeStorageDeviceImpl>(const std::string& drive)>;

// Puts each model's constructor behind one function type, so a single table can hold classes of
// different types. The lambda's declared return type turns the unique_ptr to T into one to the
// base class. Nothing is opened until the Maker is called, so drive settings changed before that
// call are in place when the object is built.
template <class T>
Maker As() {
  return [](const std::string& drive) -> std::unique_ptr<NVMeStorageDeviceImpl> { return Make<T>(drive); };
}

// One row of the table below: a model's name in the tests, the fixture drive it runs on, and the
// function that builds its class on a given drive.
struct Model {
  const char* name;
  const char* drive;  // its drive in the fixture
  Maker make;
};

// The table is a function-local static, so it is built on first use and lives until the program
// ends. ModelNamed hands out references into it, which stay valid because the vector is const and
// never grows.
const std::vector<Model>& Models() {
  static const std::vector<Model> models = {
      {"Htzi255", "htzi255", As<Htzi255StorageDeviceImpl>()},
      {"QB9", "qb9", As<QB9StorageDeviceImpl>()},
      {"HS855", "hs855", As<HS855StorageDeviceImpl>()},
      {"HS755", "hs755", As<HS755StorageDeviceImpl>()},
      {"VB2", "vb2", As<VB2StorageDeviceImpl>()},
      {"VB4", "vb4", As<VB4StorageDeviceImpl>()},
      {"RB8", "rb8", As<RB8StorageDeviceImpl>()},
      {"TB3h", "tb3h", As<TB3hStorageDeviceImpl>()},
      {"HN755", "hn755", As<HN755StorageDeviceImpl>()},
      {"KB2", "kb2", As<KB2StorageDeviceImpl>()},
      {"QB3", "qb3", As<QB3StorageDeviceImpl>()},
      {"QB85h", "qb85h", As<QB85hStorageDeviceImpl>()},
      {"QN2", "qn2", As<QN2StorageDeviceImpl>()},
      {"QN7", "qn7", As<QN7StorageDeviceImpl>()},
      {"QN4", "qn4", As<QN4StorageDeviceImpl>()},
  };
  return models;
}

// Compares by content, since name is a std::string. An unknown name throws, so a misspelt row in a
// test table fails loudly instead of running against some other model.
const Model& ModelNamed(const std::string& name) {
  for (const Model& m : Models())
    if (name == m.name) return m;
  throw std::invalid_argument(name);
}

// An empty drive means the model's own fixture drive. Naming another one puts the class on a drive
// that is not its own, as the capacity tests do. Each call makes a new object, so nothing learned
// by an earlier one carries over.
std::unique_ptr<NVMeStorageDeviceImpl> Build(const std::string& name, const std::string& drive = "") {
  const Model& m = ModelNamed(name);
  return m.make(drive.empty() ? m.drive : drive);
}

// Gives the firmware tag, or the failure as text such as "status 6", so that a failed read shows
// up in the caller's string comparison with its code. The two properties must agree; when both are
// missing they compare as empty strings and the result is empty.
std::string ConfigIdOf(NVMeStorageDeviceImpl& drive) {
  PropertyMap map;
  const int status = drive.GetProperties(&map, SilentLog);
  if (status != STATUS_SUCCESS) return "status " + std::to_string(status);
  EXPECT_EQ(map["CONFIG_ID"], map["FIRMWARE_FILENAME"]);
  return map["CONFIG_ID"];
}

// GoogleTest constructs the fixture anew for each test, so each one starts with its own
// TestMachine.
class ModelDrives : public ::testing::Test {
 protected:
  testing_support::TestMachine tm{"nvme-models"};
};

}  // namespace

// Each model as the fixture describes it: its own tag and revision.
TEST_F(ModelDrives, EveryModelTagsItsFirmware) {
  // Htzi255 and QB9 share the QB9 prefix and differ only in the part after the underscore, so both
  // halves of the tag matter when the firmware is looked up by name.
  const std::pair<const char*, const char*> expected[] = {
      {"Htzi255", "QB9_73SM"}, {"QB9", "QB9_73BE"}, {"HS855", "HS8_ENHE"}, {"HS755", "VB8_TSAE"},
      {"VB2", "VB2_TPAE"},     {"VB4", "VB4_TZAE"}, {"RB8", "ZS9S_TZAE"},  {"TB3h", "JY8S_E8HE"},
      {"HN755", "KB8_TSAE"},   {"KB2", "KB2_TOAE"}, {"QB3", "QB3_EUHE"},   {"QB85h", "ZT6S_EMHE"},
      {"QN2", "QN2_8EME"},     {"QN7", "QN7_8SME"}, {"QN4", "QN4_8TME"},
  };
  for (const auto& [name, id] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ConfigIdOf(*Build(name)), id);
  }
}

// The family rules by the running revision: the first rule that occurs anywhere wins.
TEST_F(ModelDrives, FamilyRulesByRevision) {
  // A tag is a prefix, an underscore and the first four characters of the revision: X1234567 gives
  // VB8q_X123, and the short A12 is taken whole. Markers may start past the first character:
  // XEUHE201 holds EUHE at offset 1 and gets the QB3 prefix. In "../A\B*" the first four
  // characters are "../A", whose slash becomes an underscore, giving VB8q_.._A.
  const struct {
    const char* model;
    const char* revision;
    const char* configId;
  } cases[] = {
      {"HS755", "TZAEU8Fb", "VB4ipn_TZAE"},
      {"HS755", "TZAEU812", "VB4_TZAE"},
      {"HS755", "X1234567", "VB8q_X123"},
      {"HS755", "TSAE8701", "VB6_TSAE"},
      {"HS755", "TSAE8301", "VB9_TSAE"},
      {"HS755", "TZAEVH01", "ZS92_TZAE"},
      {"VB2", "AE8HE001", "JY8S_AE8H"},
      {"TB3h", "TSAE8612", "VB8_TSAE"},
      {"RB8", "A12", "VB8q_A12"},
      {"HN755", "TOAE8512", "KB2_TOAE"},
      {"KB2", "TSAE8512", "KB8_TSAE"},
      {"HN755", "TSAE8801", "KB8w_TSAE"},
      {"HN755", "TSAE8901", "KB6w_TSAE"},
      {"QB3", "TZAEGH01", "ZS9S_TZAE"},
      {"QB3", "TZAEVH01", "ZS92_TZAE"},
      {"QB85h", "E8HE1001", "JY8S_E8HE"},
      {"QB85h", "EMME2001", "ZT6S_EMME"},
      {"KB2", "XEUHE201", "QB3_XEUH"},
      {"HN755", "TSAE8612", "KB8q_TSAE"},
      // The VB4 line's tag goes with the VB4 parser, which only the in-box driver's HN755 uses.
      {"HN755", "TZAEU812", "KB8q_TZAE"},
      {"HS855", "A12", "HS8_A12"},
      {"QB9", "TSAE8612", "QB9_TSAE"},
      // Drive-supplied text becomes a file name: only file-name characters pass.
      {"HS755", "../A\\B*", "VB8q_.._A"},
      {"HN755", "a/b:TSAE", "KB8q_a_b_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.revision);
    // The revision has to be set before the model is built and queried, and it stays on that drive
    // until the next row for the same drive overwrites it.
    SetDrive(ModelNamed(c.model).drive, "firmware", c.revision);
    EXPECT_EQ(ConfigIdOf(*Build(c.model)), c.configId);
  }
}

// ELHE2 drives are told apart by their capacity, on either side of the boundary.
TEST_F(ModelDrives, ElheDrivesByCapacity) {
  // All four classes run on the same two drives and must agree, which shows that the capacity and
  // not the class separates f6 from f2.
  for (const char* model : {"QB3", "HN755", "KB2", "QB85h"}) {
    SCOPED_TRACE(model);
    EXPECT_EQ(ConfigIdOf(*Build(model, "qb3-elhe-small")), "QB3f6_ELHE");
    EXPECT_EQ(ConfigIdOf(*Build(model, "qb3-elhe-large")), "QB3f2_ELHE");
  }
  // Only those revisions ask for the capacity.
  auto qb3 = Build("QB3");
  // Run only for the commands it causes. The single command counted next leaves no room for a
  // separate capacity query, because this drive's own revision is not an ELHE one. The loop above
  // used other drives, so its commands are not in this count.
  ConfigIdOf(*qb3);
  EXPECT_EQ(Commands("qb3").size(), 1u);
}

namespace {

// A drive whose capacity query fails on its way.
class UnreachableCapacityQB3 : public QB3StorageDeviceImpl {
 public:
  using QB3StorageDeviceImpl::QB3StorageDeviceImpl;
  // Fails without writing the output, so a caller that ignored the status would go on with
  // whatever its variable held before.
  int GetTotalCapacity(uint64_t*, LogCallback) override { return STATUS_IOCTL_FAILED; }
};

}  // namespace

// A capacity that cannot be read must not pick either model's firmware; the drive still has its
// other properties.
TEST_F(ModelDrives, FailedCapacityChoosesNoFirmware) {
  // The drive is one that normally gets a tag, so the missing CONFIG_ID below can only come from
  // the failed capacity query.
  auto large = Make<UnreachableCapacityQB3>("qb3-elhe-large");
  PropertyMap map;
  EXPECT_EQ(large->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  // The properties must be absent, not present and empty. count is used because operator[] would
  // insert the key it looks for.
  EXPECT_EQ(map.count("CONFIG_ID"), 0u);
  EXPECT_EQ(map.count("FIRMWARE_FILENAME"), 0u);
  EXPECT_EQ(map["FW_REVISION"], "ELHE2A01");

  // The drive reports its total capacity as a 128-bit number, and this sets the upper half to 1,
  // making it at least 2^64 bytes. The lower half alone still looks like the small drive's size,
  // so using it would pick the small model's firmware.
  SetDrive("qb3-elhe-small", "tnvmcapHigh", 1);  // a capacity past 64 bits
  auto wide = Build("QB3", "qb3-elhe-small");
  // Cleared so that the first drive's values cannot satisfy the checks on the second.
  map.clear();
  EXPECT_EQ(wide->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(map.count("CONFIG_ID"), 0u);
  EXPECT_EQ(map["FW_REVISION"], "ELHE2A01");
}

// The columns move in groups: the four models with 81/83 degrees are also the ones with generation
// 4 and host memory buffer support, and the 73/83 models are the ones whose image version may not
// be unknown. A new model has to be placed in each column separately, since the test derives none
// from another.
TEST_F(ModelDrives, ThresholdsAndFeaturesOfEachModel) {
  const struct {
    const char* model;
    int warning, critical, generation;
    uint8_t imageVersionMayBeUnknown, hmb;
  } cases[] = {
      {"Htzi255", 73, 83, -1, 0, 0}, {"QB9", 73, 83, -1, 0, 0}, {"HS855", 73, 83, -1, 0, 0},
      {"HS755", 72, 78, -1, 1, 0},   {"VB2", 81, 83, 4, 1, 1},  {"VB4", 81, 83, 4, 1, 1},
      {"RB8", 81, 83, 4, 1, 1},      {"TB3h", 81, 83, 4, 1, 1}, {"HN755", 72, 78, -1, 1, 0},
      {"KB2", 72, 78, -1, 1, 0},     {"QB3", 72, 78, -1, 1, 0}, {"QB85h", 72, 78, -1, 1, 0},
      {"QN2", 73, 83, -1, 0, 0},     {"QN7", 73, 83, -1, 0, 0}, {"QN4", 73, 83, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const DeviceInfo info = Build(c.model)->GetDeviceInfo();
    EXPECT_EQ(info.warningTemperature, c.warning);
    EXPECT_EQ(info.criticalTemperature, c.critical);
    EXPECT_EQ(info.maxInterfaceGeneration, c.generation);
    EXPECT_EQ(info.imageVersionMayBeUnknown, c.imageVersionMayBeUnknown);
    EXPECT_EQ(info.hmbSupported, c.hmb);
    // Crypto erase has no column; it is expected for QN7 and QN4 by name and must be off for every
    // other row.
    EXPECT_EQ(info.cryptoEraseSupported, std::string(c.model) == "QN7" || std::string(c.model) == "QN4");
  }
}

// Parsers are compared by address, so each model must return the very object held in the shared
// set and not an equal copy. Several models share one: HS755, VB2 and HN755 all use the TSAE
// parser here.
TEST_F(ModelDrives, ParserOfEachModel) {
  const NVMeFirmwareFileParserSet& p = GetQelNVMeFirmwareFileParsers();
  const std::pair<const char*, FirmwareFileParser*> cases[] = {
      {"Htzi255", p.htzi255_73SM},
      {"QB9", p.htzi255_73BE},
      {"HS855", p.enhe},
      {"HS755", p.hs755_TSAE},
      {"VB2", p.hs755_TSAE},
      {"VB4", p.vb4_TZAEU8},
      {"RB8", p.rb8_TZAE},
      {"TB3h", p.tb3h_E8HE},
      {"HN755", p.hs755_TSAE},
      {"KB2", p.hs755_TOAE},
      {"QB3", p.qb3_EUHE},
      {"QB85h", p.qb85h_EMHE},
      {"QN2", p.qn2},
      {"QN7", p.qn7},
      {"QN4", p.qn4},
  };
  for (const auto& [model, parser] : cases) {
    SCOPED_TRACE(model);
    EXPECT_EQ(Build(model)->GetFirmwareFileParser(), parser);
  }
  // The HN755 family picks by the running revision; without one, the TSAE parser.
  SetDrive("hn755", "firmware", "TOAE8512");
  // The same object is asked twice, before and after the Identify failure. Its answer changes from
  // the TOAE to the TSAE parser, so the revision is read at each call and not remembered.
  auto hn755 = Build("HN755");
  EXPECT_EQ(hn755->GetFirmwareFileParser(), p.hs755_TOAE);
  AddFault("hn755", {{"on", "nvme:0x06"}, {"action", "status"}, {"status", 0x0006}});
  EXPECT_EQ(hn755->GetFirmwareFileParser(), p.hs755_TSAE);
  SetDrive("kb2", "firmware", "TSAE8512");
  EXPECT_EQ(Build("KB2")->GetFirmwareFileParser(), p.hs755_TSAE);
}

TEST_F(ModelDrives, SmartDecodingOfEachModel) {
  for (const Model& m : Models()) {
    SCOPED_TRACE(m.name);
    // The vendor pages are given as hex text, two digits to a byte: 248 digits make the 124 bytes
    // of log 0xCA and 32 digits the 16 bytes of log 0xC0.
    SetDrive(m.drive, "vendorLogs", {{"0xCA", std::string(248, '1')}, {"0xC0", std::string(32, '2')}});
    auto drive = m.make(m.drive);
    std::vector<uint8_t> page;
    ASSERT_EQ(drive->GetNativeAccess()->GetSmartData(&page, SilentLog), 0);
    std::vector<SmartAttributeRecord> standard, extended, vendorCA, vendorC0, records;
    // The expected counts come from running the decoders directly on the same bytes the drive
    // returns, so the test checks which decoders a model combines and not how many records each
    // one yields.
    DecodeSmartHealthStandard(standard, page.data());
    DecodeSmartHealthExtended(extended, page.data());
    DecodeVendorLogCA(vendorCA, sim::FromHex(std::string(248, '1')).data());
    DecodeVendorLogC0(vendorC0, sim::FromHex(std::string(32, '2')).data());
    // The page read above also reached the drive. Without clearing it, the first entry below would
    // not be the command GetSmartAttributes sent.
    ClearCommands(m.drive);
    ASSERT_EQ(drive->GetSmartAttributes(&records, SilentLog), 0);
    const std::string name = m.name;
    const bool standardOnly = name == "Htzi255" || name == "QB9";
    const bool withC0 = name == "QN7" || name == "QN4";
    // Htzi255 and QB9 use the standard decoder alone, QN2 adds log 0xCA to it, and QN7 and QN4 add
    // log 0xC0. All other models use the extended decoder and no vendor log.
    size_t expected = standardOnly ? standard.size() : extended.size();
    if (name == "QN2") expected = standard.size() + vendorCA.size();
    if (withC0) expected = standard.size() + vendorC0.size();
    EXPECT_EQ(records.size(), expected);
    const std::vector<Sent> sent = Commands(m.drive);
    // The low byte is the log id, 2, and the upper half is the dword count less one: 0x7F is 127,
    // so 128 dwords or 512 bytes.
    EXPECT_EQ(sent.at(0).cdw[10], 0x007F0002u);
    EXPECT_EQ(sent.at(0).nsid, 0xFFFFFFFFu);
    if (name == "QN2") {
      // 0x1E is 30, and 31 dwords of four bytes make 124.
      EXPECT_EQ(sent.at(1).cdw[10], 0x001E00CAu);  // 124 bytes of log 0xCA
    }
    if (withC0) {
      EXPECT_EQ(sent.at(1).cdw[10], 0x000300C0u);  // 16 bytes of log 0xC0
    }
  }
  // The vendor log's failure is reported, the standard records stay.
  SetDrive("qn2", "vendorLogs", sim::Json::object());
  std::vector<SmartAttributeRecord> records;
  // Status 0x109 is the standard's invalid log page answer, given because the drive no longer has
  // any vendor log. It reaches the caller unchanged, next to the 19 records already decoded.
  EXPECT_EQ(Build("QN2")->GetSmartAttributes(&records, SilentLog), 0x109);
  EXPECT_EQ(records.size(), 19u);
}

// The second name is the one written to the log, which is not always the model's own: RB8 prints
// as HS755 and QB85h as HN755.
TEST_F(ModelDrives, IdentifyPrintedWithTheExtendedTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"HS855", "HS855"}, {"HS755", "HS755"}, {"RB8", "HS755"}, {"HN755", "HN755"}, {"QB85h", "HN755"}};
  SetDrive("hs755", "version", 0x00010000);  // a drive whose own version picks the base table
  const std::vector<uint8_t> identify = IdentifyThrough(MakersPath("hs755").get());
  std::list<std::string> base;
  // QB9 supplies the reference because it follows the version found in the data. Every model below
  // parses these same bytes, so a difference in the lines comes from the table used and not from
  // the drive.
  ASSERT_EQ(Build("QB9")->ParseIdentifyControllerData(identify.data(), 4096, &base, SilentLog), 0);
  for (const auto& [model, text] : cases) {
    SCOPED_TRACE(model);
    LogCapture log;
    std::list<std::string> lines;
    ASSERT_EQ(Build(model)->ParseIdentifyControllerData(identify.data(), 4096, &lines, LogCapture::Log), 0);
    EXPECT_TRUE(log.Contains(std::string("3:ParseIdentifyControllerData for ") + text + " device\n"));
    EXPECT_NE(lines, base);  // the extended table, not the one the drive's version picks
  }
}

namespace {

// A firmware image whose revision the emulated controller finds at offset 0.
std::vector<uint8_t> Image(size_t size, const std::string& revision, bool footer) {
  std::vector<uint8_t> image = firmware_images::Filler(size);
  // Without a revision the filler stays at offset 0, and the emulated controller refuses the image
  // when it is committed.
  if (!revision.empty()) firmware_images::Put(image, 0, revision);
  return footer ? firmware_images::WithFooter(image, "FOOTER01") : image;
}

}  // namespace

// Model x image x the drive's commit answer -> result, reset action and the pieces sent.
TEST_F(ModelDrives, FirmwareUpdateTable) {
  // RB8, TB3h and QB85h send pieces of 16384 bytes and the others 4096, with the remainder last:
  // 40000 is 16384 + 16384 + 7232. A footer changes neither the count nor the sizes. In the reset
  // column 0 is no reset, 2 a subsystem reset, and -1 marks a value the call must leave alone.
  const struct {
    const char* model;
    size_t size;
    bool footer;
    std::string revision;    // empty: an image the drive refuses
    const char* activation;  // how the drive activates the image
    sim::Json commitFault;
    int result;
    int reset;
    std::vector<uint32_t> pieces;
  } cases[] = {
      {"RB8", 40000, false, "TZAEGH02", "conventional", nullptr, 0, 1, {16384, 16384, 7232}},
      {"RB8", 40000, false, "TZAEGH02", "immediate", nullptr, 0, 1, {16384, 16384, 7232}},
      {"RB8", 40000, false, "TZAEGH02", "subsystem", nullptr, 0, 2, {16384, 16384, 7232}},
      {"RB8", 40000, false, "", "conventional", nullptr, STATUS_FIRMWARE_INVALID, -1, {16384, 16384, 7232}},
      {"TB3h", 20000, false, "E8HE1002", "immediate", nullptr, 0, 1, {16384, 3616}},
      {"QB85h", 16384, false, "EMHE2002", "subsystem", nullptr, 0, 2, {16384}},
      {"HS855", 4096, true, "ENHE1002", "conventional", nullptr, 0, 1, {4096}},
      {"QB3", 8192, true, "EUHE2102", "immediate", nullptr, 0, 1, {4096, 4096}},
      {"QB3", 8192, false, "EUHE2102", "immediate", nullptr, 0, 1, {4096, 4096}},
      {"HS755", 8192, false, "TSAE8613", "immediate", nullptr, 0, 1, {4096, 4096}},
      {"VB4", 6000, false, "TZAEU813", "subsystem", nullptr, 0, 2, {4096, 1904}},
      {"Htzi255",
       4096,
       false,
       "73SM0102",
       "conventional",
       {{"on", "nvme:0x10"}, {"action", "status"}, {"status", 0x0002}},
       STATUS_UNSPECIFIED,
       -1,
       {4096}},
      {"KB2", 4096, false, "", "immediate", nullptr, STATUS_FIRMWARE_INVALID, -1, {4096}},
      // The QN models keep the plain download: an image activated at once needs no reset.
      {"QN2", 8192, false, "8EME1002", "immediate", nullptr, 0, 0, {4096, 4096}},
      {"QN2", 8192, false, "8EME1002", "conventional", nullptr, 0, 1, {4096, 4096}},
      {"QN7", 4096, false, "8SME1235", "subsystem", nullptr, 0, 2, {4096}},
      {"QN7", 4096, false, "", "immediate", nullptr, STATUS_FIRMWARE_INVALID, -1, {4096}},
      {"QN4", 12000, false, "8TME1002", "immediate", nullptr, 0, 0, {4096, 4096, 3808}},
  };
  for (const auto& c : cases) {
    const std::string drive = ModelNamed(c.model).drive;
    SCOPED_TRACE(std::string(c.model) + " " + c.activation + " " + c.revision + (c.footer ? " footer" : ""));
    SetDrive(drive, "firmwareImageRevisionAt", 0u);
    SetDrive(drive, "firmwareActivation", c.activation);
    // Taken before the update, because the final check needs the old revision for each row where
    // the image does not run at once.
    const std::string before = DriveEntry(drive)["firmware"];
    // The fault hits only the commit, opcode 0x10, so the pieces still arrive and are checked in
    // the failing row too.
    if (!c.commitFault.is_null()) AddFault(drive, c.commitFault);
    auto device = Build(c.model);
    const std::vector<uint8_t> image = Image(c.size, c.revision, c.footer);
    int reset = -1;
    EXPECT_EQ(device->DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, nullptr, SilentLog),
              c.result);
    EXPECT_EQ(reset, c.reset);
    std::vector<uint32_t> pieces;
    uint32_t offset = 0;
    for (const Sent& s : Commands(drive)) {
      if (s.opcode != 0x11) continue;
      // Rebuilds the transfer from the log. The first dword checked is the piece's dword count
      // less one, the second its offset in dwords: the third piece of a 40000-byte image starts at
      // 32768, which is sent as 8192. Comparing the data with that slice of the image catches
      // pieces that are swapped or repeated.
      pieces.push_back(s.length);
      EXPECT_EQ(s.cdw[10], s.length / 4 - 1);
      EXPECT_EQ(s.cdw[11], offset / 4);
      EXPECT_EQ(s.dataOut, sim::ToHex(image.data() + offset, s.length));
      offset += s.length;
    }
    EXPECT_EQ(pieces, c.pieces);
    // Holds for the failing rows as well: a bad image is refused at the commit, after all its
    // pieces were accepted.
    EXPECT_EQ(Commands(drive).back().opcode, 0x10);
    const sim::Json entry = DriveEntry(drive);
    if (c.result == 0) {
      EXPECT_EQ(entry["firmwareSlots"][0], c.revision);
    }
    // What the drive runs is judged apart from the reset reported. RB8 with immediate activation
    // already runs the new revision although the call still reports action 1.
    const bool runsNow = c.result == 0 && std::string(c.activation) == "immediate";
    EXPECT_EQ(entry["firmware"], runsNow ? c.revision : before);
  }
}

// A download that fails leaves the reset action alone and commits nothing.
TEST_F(ModelDrives, FailedDownloadCommitsNothing) {
  // Every piece but the last must be accepted before a commit makes sense, so a refusal of the
  // first one ends the update and its status, 0x0114, is returned as it came.
  AddFault("rb8", {{"on", "nvme:0x11"}, {"action", "status"}, {"status", 0x0114}});
  auto rb8 = Build("RB8");
  std::vector<uint8_t> image(40000, 1);
  int reset = -1;
  EXPECT_EQ(rb8->DownloadFirmware(image.data(), 40000, &reset, nullptr, SilentLog), 0x0114);
  EXPECT_EQ(reset, -1);
  for (const Sent& s : Commands("rb8")) EXPECT_NE(s.opcode, 0x10);
  // 39998 is not a multiple of four, and the command counts in dwords, so this length cannot be
  // sent exactly.
  EXPECT_EQ(rb8->DownloadFirmware(image.data(), 39998, &reset, nullptr, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(reset, -1);
}
