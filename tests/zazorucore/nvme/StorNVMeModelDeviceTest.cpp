// The maker's model classes on the in-box driver, against one emulated drive of each model.
#include <gtest/gtest.h>

#include <functional>

#include "diagnostics/DiagnosticInterface.h"
#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImageGenerator.h"
#include "device/NativeAccess.h"
#include "common/Status.h"
#include "models/StorNVMeStorageDeviceImpl_HN755.h"
#include "models/StorNVMeStorageDeviceImpl_HS755.h"
#include "models/StorNVMeStorageDeviceImpl_HS855.h"
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"
#include "models/StorNVMeStorageDeviceImpl_KB2.h"
#include "models/StorNVMeStorageDeviceImpl_QB3.h"
#include "models/StorNVMeStorageDeviceImpl_QB3f.h"
#include "models/StorNVMeStorageDeviceImpl_QB85h.h"
#include "models/StorNVMeStorageDeviceImpl_QB9.h"
#include "models/StorNVMeStorageDeviceImpl_QN2.h"
#include "models/StorNVMeStorageDeviceImpl_QN4.h"
#include "models/StorNVMeStorageDeviceImpl_QN7.h"
#include "models/StorNVMeStorageDeviceImpl_RB8.h"
#include "models/StorNVMeStorageDeviceImpl_TB3h.h"
#include "models/StorNVMeStorageDeviceImpl_VB2.h"
#include "models/StorNVMeStorageDeviceImpl_VB4.h"
#include "nvme/StorNVMeTestSupport.h"
#include "TestMachine.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using namespace stornvme_test;

namespace {

using Factory = std::function<std::unique_ptr<StorNVMeStorageDeviceImpl>(std::shared_ptr<DevicePath>)>;

// A captureless lambda that builds T on the given path with the shared factory record and a silent
// log. Returning it as Factory gives the differing model classes one type, so a plain table can
// hold them all; the unique_ptr to T converts to one of the base class on the way out.
template <class T>
Factory Of() {
  return
      [](std::shared_ptr<DevicePath> path) { return std::make_unique<T>(std::move(path), FactoryInfo(), SilentLog); };
}

// Each model class and the drive of its model in the machine.
struct Model {
  // The key ModelNamed searches for. The diagnostics test also appends it to
  // "StorNVMeStorageDeviceImpl_" to form a class name, so it has to match the class suffix
  // exactly.
  const char* name;
  // The drive's key in the emulated machine, used for its path, its fields, its faults and its
  // command log alike.
  const char* drive;
  Factory make;
};

// QB3 and QB3f both sit on the drive "qb3", so a field set or a command sent for one is seen by
// the other within the same test.
const Model kModels[] = {
    {"Htzi255", "htzi255", Of<StorNVMeStorageDeviceImpl_Htzi255>()},
    {"QB9", "qb9", Of<StorNVMeStorageDeviceImpl_QB9>()},
    {"HS855", "hs855", Of<StorNVMeStorageDeviceImpl_HS855>()},
    {"HS755", "hs755", Of<StorNVMeStorageDeviceImpl_HS755>()},
    {"VB2", "vb2", Of<StorNVMeStorageDeviceImpl_VB2>()},
    {"VB4", "vb4", Of<StorNVMeStorageDeviceImpl_VB4>()},
    {"RB8", "rb8", Of<StorNVMeStorageDeviceImpl_RB8>()},
    {"TB3h", "tb3h", Of<StorNVMeStorageDeviceImpl_TB3h>()},
    {"HN755", "hn755", Of<StorNVMeStorageDeviceImpl_HN755>()},
    {"KB2", "kb2", Of<StorNVMeStorageDeviceImpl_KB2>()},
    {"QB3", "qb3", Of<StorNVMeStorageDeviceImpl_QB3>()},
    {"QB3f", "qb3", Of<StorNVMeStorageDeviceImpl_QB3f>()},
    {"QB85h", "qb85h", Of<StorNVMeStorageDeviceImpl_QB85h>()},
    {"QN2", "qn2", Of<StorNVMeStorageDeviceImpl_QN2>()},
    {"QN7", "qn7", Of<StorNVMeStorageDeviceImpl_QN7>()},
    {"QN4", "qn4", Of<StorNVMeStorageDeviceImpl_QN4>()},
};

// Searches the table from the front and returns a reference into it, which stays valid for the
// whole run.
const Model& ModelNamed(const std::string& name) {
  for (const Model& m : kModels)
    if (name == m.name) return m;
  // A misspelt name in a case table ends the test with this exception, which carries the name,
  // instead of leading to a drive that does not exist.
  throw std::invalid_argument(name);
}

// googletest builds the fixture anew for each test, so each one starts with its own machine.
// Within one test, however, the rows of a table share that machine: fields, command logs and
// activation settings of earlier rows remain.
class StorNVMeModels : public testing::Test {
 protected:
  // The log capture is static and outlives a test. The member tm is constructed before this body
  // runs, so lines logged while the machine was set up are dropped as well.
  StorNVMeModels() { LogCapture::Clear(); }
  // Each call builds a new device object, so a row cannot see what an earlier object has cached.
  // Without a drive argument the model's own drive from the table is used.
  std::unique_ptr<StorNVMeStorageDeviceImpl> Make(const std::string& name, const char* drive = nullptr) {
    const Model& m = ModelNamed(name);
    return m.make(PathOf(drive ? drive : m.drive));
  }
  testing_support::TestMachine tm{"stornvme-models"};
};

TEST_F(StorNVMeModels, EachModelKeepsItsLimitsAndFeatures) {
  const struct {
    const char* name;
    int generation, warning, critical;
    // Flags held as 0 or 1 and compared as numbers with the fields of DeviceInfo.
    uint8_t imageVersionMayBeUnknown, hmb;
  } cases[] = {
      {"Htzi255", 3, 73, 83, 0, 0}, {"QB9", 3, 73, 83, 0, 0}, {"HS855", 3, 75, 79, 1, 1}, {"HS755", 3, 72, 78, 1, 0},
      {"VB2", 4, 81, 83, 1, 1},     {"VB4", 5, 81, 83, 1, 1}, {"RB8", 5, 81, 83, 1, 1},   {"TB3h", 4, 81, 83, 1, 1},
      {"HN755", 3, 72, 78, 1, 0},   {"KB2", 4, 70, 74, 1, 0}, {"QB3", 4, 78, 83, 1, 0},   {"QB85h", 5, 81, 83, 1, 0},
      {"QN2", 3, 73, 83, 0, 0},     {"QN7", 3, 73, 83, 0, 0}, {"QN4", 3, 73, 83, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No field or fault is set beforehand: the limits have to come from the class and the factory
    // record with the drive as the machine provides it.
    const DeviceInfo info = Make(c.name)->GetDeviceInfo();
    EXPECT_EQ(info.maxInterfaceGeneration, c.generation);
    EXPECT_EQ(info.warningTemperature, c.warning);
    EXPECT_EQ(info.criticalTemperature, c.critical);
    EXPECT_EQ(info.imageVersionMayBeUnknown, c.imageVersionMayBeUnknown);
    EXPECT_EQ(info.hmbSupported, c.hmb);
    EXPECT_EQ(info.powerStates.size(), 3u);  // the factory's record is kept
  }
}

// Parsers are compared by address, so a model has to return the very object of the shared set and
// not an equal one. Several models share a parser: HS755 and VB2 both give hs755_TSAE.
TEST_F(StorNVMeModels, EachModelHandsOutItsParser) {
  const NVMeFirmwareFileParserSet& p = GetStorNVMeFirmwareFileParsers();
  const struct {
    const char* name;
    // Null leaves the drive's revision as it is. HN755 and KB2 choose by revision: KB2 gives
    // rb8_TZAE for TZAEGH10 but hs755_TSAE for TSAE8512.
    const char* revision;  // the drive's running revision, when it matters
    FirmwareFileParser* parser;
  } cases[] = {
      {"Htzi255", nullptr, p.htzi255_73SM},
      {"QB9", nullptr, p.htzi255_73BE},
      {"HS855", nullptr, p.enhe},
      {"HS755", nullptr, p.hs755_TSAE},
      {"VB2", nullptr, p.hs755_TSAE},
      {"VB4", nullptr, p.vb4_TZAEU8},
      {"RB8", nullptr, p.rb8_TZAE},
      {"TB3h", nullptr, p.tb3h_E8HE},
      {"QB3", nullptr, p.qb3_EUHE},
      {"QB3f", nullptr, p.qb3_ELHE},
      {"QB85h", nullptr, p.qb85h_EMHE},
      {"QN2", nullptr, p.qn2},
      {"QN7", nullptr, p.qn7},
      {"QN4", nullptr, p.qn4},
      {"HN755", "TOAE8512", p.hs755_TOAE},
      {"HN755", "TZAEU812", p.vb4_TZAEU8},
      {"KB2", "TZAEGH10", p.rb8_TZAE},
      {"KB2", "TZAEVH10", p.rb8_TZAE},
      {"KB2", "TSAE8512", p.hs755_TSAE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + (c.revision ? c.revision : ""));
    const Model& m = ModelNamed(c.name);
    // Set before the device object is built, so the object sees the new revision no matter when it
    // reads it.
    if (c.revision) SetDriveField(m.drive, "firmware", c.revision);
    EXPECT_EQ(Make(c.name)->GetFirmwareFileParser(), c.parser);
  }
  // A drive that cannot tell its revision gets the family's common layout.
  wrapper_test::AddFault("kb2", {{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 55}});
  EXPECT_EQ(Make("KB2")->GetFirmwareFileParser(), p.hs755_TSAE);
}

TEST_F(StorNVMeModels, TheRevisionNamesTheConfigurationAndTheFirmwareFiles) {
  const struct {
    const char* name;
    const char* revision;
    // A prefix, an underscore and the first four characters of the revision. The prefix depends on
    // class and revision together: TSAE gives VB8 on HS755 but KB8 on HN755, while TZAEU812 gives
    // VB4 on both. X1234567 on HS755 takes the prefix VB8q. A short revision is used whole, as in
    // A12, and "a/b:TSAE" becomes a_b_, because the same text serves as a file name and Windows
    // allows neither a slash nor a colon there.
    const char* configId;
  } cases[] = {
      {"Htzi255", "73SM1000", "QB9_73SM"}, {"QB9", "73BE1000", "QB9_73BE"},    {"HS855", "ENHE1000", "HS8_ENHE"},
      {"HS755", "TSAE8612", "VB8_TSAE"},   {"VB2", "TPAE5810", "VB2_TPAE"},    {"VB4", "TZAEU8Fb", "VB4ipn_TZAE"},
      {"HS755", "TZAEU812", "VB4_TZAE"},   {"RB8", "TZAEGH10", "ZS9S_TZAE"},   {"TB3h", "E8HE1000", "JY8S_E8HE"},
      {"HS755", "X1234567", "VB8q_X123"},  {"HN755", "TSAE8512", "KB8_TSAE"},  {"KB2", "TOAE8512", "KB2_TOAE"},
      {"QB3", "EUHE2100", "QB3_EUHE"},     {"QB85h", "EMHE2100", "ZT6S_EMHE"}, {"HN755", "TZAEU812", "VB4_TZAE"},
      {"HN755", "A12", "KB8q_A12"},        {"KB2", "a/b:TSAE", "KB8q_a_b_"},   {"QN2", "8EME1000", "QN2_8EME"},
      {"QN7", "8SME1234", "QN7_8SME"},     {"QN4", "8TME1000", "QN4_8TME"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.revision);
    const Model& m = ModelNamed(c.name);
    SetDriveField(m.drive, "firmware", c.revision);
    // A new map for each row, so a key left by the row before cannot satisfy the checks.
    PropertyMap map;
    ASSERT_EQ(Make(c.name)->GetProperties(&map, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(map[PROPERTY_CONFIG_ID], c.configId);
    // The file name is the configuration id itself, with no extension added.
    EXPECT_EQ(map[PROPERTY_FIRMWARE_FILENAME], c.configId);
    EXPECT_EQ(map[PROPERTY_FW_REVISION], c.revision);
  }
}

// The two ELHE2 models differ only in size; a drive whose size cannot be read is not guessed.
TEST_F(StorNVMeModels, AnELHE2DriveIsNamedByItsCapacity) {
  const struct {
    uint64_t capacity;
    // The limit itself still counts as the smaller size: 2050000000000 bytes gives QB3f6, and one
    // 512-byte block more gives QB3f2. Only ELHE from the revision goes into the id; the 2 that
    // follows it does not.
    const char* configId;
  } cases[] = {{2050000000000ull, "QB3f6_ELHE"}, {2050000000000ull + 512, "QB3f2_ELHE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    SetDriveField("qb3", "firmware", "ELHE2ABC");
    SetDriveField("qb3", "capacityBytes", c.capacity);
    PropertyMap map;
    ASSERT_EQ(Make("QB3")->GetProperties(&map, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(map[PROPERTY_CONFIG_ID], c.configId);
  }
  // A capacity too large to read: no firmware line is named, the rest of the drive is.
  SetDriveField("qb3", "tnvmcapHigh", 1);
  PropertyMap map;
  // The call still succeeds: a capacity that does not fit costs the two naming keys and does not
  // fail the identity.
  EXPECT_EQ(Make("QB3")->GetProperties(&map, SilentLog), STATUS_SUCCESS);
  // Asked with count, because operator[] would insert an empty entry for a key that is absent.
  EXPECT_EQ(map.count(PROPERTY_CONFIG_ID), 0u);
  EXPECT_EQ(map.count(PROPERTY_FIRMWARE_FILENAME), 0u);
  EXPECT_EQ(map[PROPERTY_FW_REVISION], "ELHE2ABC");
}

TEST_F(StorNVMeModels, TheQNModelsReportTheirNames) {
  const struct {
    const char* name;
    // The class puts this name in place of the drive's own; in the SCSI fallback test below the
    // QN2 drive calls itself "QEL QN2 512GB".
    const char* model;
    bool special;
  } cases[] = {{"QN2", "Brenmor QN2", false}, {"QN7", "Brenmor QN7", true}, {"QN4", "Vedrix QN4", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PropertyMap map;
    ASSERT_EQ(Make(c.name)->GetProperties(&map, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], c.model);
    EXPECT_EQ(map[PROPERTY_PRODUCT_ID_ABSTRACTED], c.model);
    EXPECT_EQ(map.count(PROPERTY_FIRMWARE_VERSION_SPECIAL), c.special ? 1u : 0u);
    if (c.special) {
      // The special version is the full revision unchanged, so both keys must hold the same text.
      EXPECT_EQ(map[PROPERTY_FIRMWARE_VERSION_SPECIAL], map[PROPERTY_FW_REVISION]);
    }
  }
}

// A driver that refuses the NVMe query leaves the SCSI identity: 16 characters of name.
TEST_F(StorNVMeModels, TheHtziNameIsWholeAfterTheScsiFallback) {
  // The name has 17 characters and the SCSI identity holds 16, so the fallback alone would deliver
  // "QEL-HtziNhozt 25". Both classes have to bring back the last digit under both name keys.
  for (const char* name : {"Htzi255", "QB9"}) {
    SCOPED_TRACE(name);
    SetDriveField(ModelNamed(name).drive, "model", "QEL-HtziNhozt 255");
    wrapper_test::AddFault(ModelNamed(name).drive,
                           {{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 1}, {"count", 1}});
    PropertyMap map;
    ASSERT_EQ(Make(name)->GetProperties(&map, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], "QEL-HtziNhozt 255");
    EXPECT_EQ(map[PROPERTY_PRODUCT_ID_ABSTRACTED], "QEL-HtziNhozt 255");
    // Shows that the row really took the fallback: the NVMe identity would have supplied a serial
    // number.
    EXPECT_EQ(map[PROPERTY_SERIAL_NUMBER], "Unavailable");
  }
}

// The SCSI fallback finds no slot that is the active one: without a revision a model adds
// none of its keys, not even its model name, and the map keeps the drive's SCSI identity.
TEST_F(StorNVMeModels, WithoutARevisionAModelAddsNoneOfItsKeys) {
  const struct {
    const char* name;
    const char* scsiModel;  // the 16 characters of the SCSI identity
  } cases[] = {{"HS755", "QEL HS755 1TB"}, {"Htzi255", "QEL-HtziNhozt 25"}, {"QN2", "QEL QN2 512GB"},
               {"QN7", "QEL QN7 512GB"},   {"QN4", "QEL QN4 1TB"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const char* drive = ModelNamed(c.name).drive;
    // An empty slot list leaves the fallback without an active slot, and the active slot is where
    // it takes the revision from.
    SetDriveField(drive, "firmwareSlots", sim::Json::array());
    wrapper_test::AddFault(drive, {{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 1}, {"count", 1}});
    PropertyMap map;
    const int status = Make(c.name)->GetProperties(&map, SilentLog);
    // The precondition of the row: if a revision did turn up, the checks below would say nothing,
    // so the test stops here.
    ASSERT_EQ(map.count(PROPERTY_FW_REVISION), 0u);
    // A failing status and a filled map come together here. A caller that drops the map on this
    // status would lose the SCSI identity it holds.
    EXPECT_EQ(status, STATUS_NOT_AVAILABLE);
    EXPECT_EQ(map.count(PROPERTY_CONFIG_ID), 0u);
    EXPECT_EQ(map.count(PROPERTY_FIRMWARE_FILENAME), 0u);
    EXPECT_EQ(map.count(PROPERTY_FIRMWARE_VERSION_SPECIAL), 0u);
    // The name stays as SCSI cut it: Htzi255 ends in 25 here, since the class completes it only
    // when there is a revision.
    EXPECT_EQ(map[PROPERTY_MODEL_NUMBER], c.scsiModel);
    EXPECT_EQ(map[PROPERTY_PRODUCT_ID_ABSTRACTED], c.scsiModel);
  }
}

TEST_F(StorNVMeModels, TheNewerFamiliesShowEveryHealthField) {
  const struct {
    const char* name;
    // The plain class gives 19 records, as StorNVMeDevice checks; models with 22 add three to
    // them.
    size_t records;
  } cases[] = {{"Htzi255", 19}, {"QB9", 19},   {"HS855", 22}, {"HS755", 22}, {"RB8", 22},
               {"HN755", 22},   {"QB85h", 22}, {"QN2", 19},   {"QN7", 19},   {"QN4", 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SmartAttributeRecord> records;
    ASSERT_EQ(Make(c.name)->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(records.size(), c.records);
  }
  // The newer families have no SCSI fallback: a refused query is their answer.
  wrapper_test::AddFault("hs855", {{"on", "nvme:0x02"}, {"action", "windows-error"}, {"error", 1}, {"count", 1}});
  std::vector<SmartAttributeRecord> records;
  // The plain class answers the same fault with a single temperature record and success; this
  // model passes the refusal on and adds nothing to the list.
  EXPECT_EQ(Make("HS855")->GetSmartAttributes(&records, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_TRUE(records.empty());
}

// How each model sends an image: chunk size, footer, slot, and what the activation means.
TEST_F(StorNVMeModels, EachModelSendsItsImageItsWay) {
  const struct {
    const char* name;
    // The footer adds 16 bytes. For HS755 8176 + 16 = 8192, which makes two chunks of 4096 with
    // the footer sent along. For RB8 the 40000 bytes go as 16384 + 16384 + 7232 and the footer is
    // not sent.
    size_t body;             // image bytes before the footer
    const char* activation;  // when the drive runs a committed image
    int refusal;             // a status the drive answers the activation with instead
    int status;
    // 0 is no reset, 1 a conventional and 2 a subsystem reset; -1 is the test's own start value,
    // left untouched on a refusal. QB3, QB85h and QN2 report 1 even where the drive activates the
    // image immediately.
    int reset;
    // Slot 0 in a commit leaves the choice to the drive; 1 names the slot.
    uint32_t slot;
    std::vector<uint32_t> chunks;
  } cases[] = {
      {"HS755", 8176, "immediate", 0, STATUS_SUCCESS, 0, 1, {4096, 4096}},
      {"HS755", 8176, "conventional", 0, STATUS_SUCCESS, 1, 1, {4096, 4096}},
      {"HS755", 8176, "subsystem", 0, STATUS_SUCCESS, 2, 1, {4096, 4096}},
      {"HS755", 8176, "immediate", 0x107, STATUS_FIRMWARE_INVALID, -1, 1, {4096, 4096}},
      {"KB2", 8176, "immediate", 0x102, STATUS_UNSPECIFIED, -1, 1, {4096, 4096}},
      {"QB3", 4096, "immediate", 0, STATUS_SUCCESS, 1, 0, {4096}},  // the footer stays behind
      {"QB3", 4096, "immediate", 0x107, STATUS_FIRMWARE_INVALID, -1, 0, {4096}},
      {"QB3f", 4096, "subsystem", 0, STATUS_SUCCESS, 2, 0, {4096}},
      {"RB8", 40000, "conventional", 0, STATUS_SUCCESS, 1, 0, {16384, 16384, 7232}},
      {"TB3h", 40000, "immediate", 0x107, STATUS_FIRMWARE_INVALID, -1, 0, {16384, 16384, 7232}},
      {"QB85h", 16384, "immediate", 0, STATUS_SUCCESS, 1, 0, {16384}},
      {"QN2", 4080, "immediate", 0, STATUS_SUCCESS, 1, 1, {4096}},
      {"QN7", 4080, "immediate", 0x107, STATUS_FIRMWARE_INVALID, -1, 1, {4096}},
      {"QN4", 4080, "conventional", 0, STATUS_SUCCESS, 1, 1, {4096}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.activation + " " + std::to_string(c.refusal));
    const Model& m = ModelNamed(c.name);
    // The drive reads the new revision at the image's start, where stripped images keep it.
    SetDriveField(m.drive, "firmwareImageRevisionAt", 0u);
    SetDriveField(m.drive, "firmwareActivation", c.activation);
    std::vector<uint8_t> body = firmware_images::Filler(c.body);
    // The revision stands at the start of the body as well as in the footer, so the drive finds it
    // even for models that leave the footer out.
    firmware_images::Put(body, 0, "NEWREV01");
    const std::vector<uint8_t> image = firmware_images::WithFooter(body, "NEWREV01");
    // The fault has to be spent by its own row: QB3f follows on the same drive as the refused QB3
    // and expects success.
    if (c.refusal) wrapper_test::AddFault(m.drive, {{"on", "nvme:0x10"}, {"action", "status"}, {"status", c.refusal}});
    // The command log grows across rows on one drive, HS755 alone having four, so only entries
    // past this count belong to this row.
    const size_t before = Commands(m.drive, 0x11).size();
    int reset = -1;
    ProgressLog progress;
    EXPECT_EQ(
        Make(c.name)->DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &reset, &progress, SilentLog),
        c.status);
    EXPECT_EQ(reset, c.reset);
    const auto chunks = Commands(m.drive, 0x11);
    // Has to stop the test on a mismatch, because the loop below indexes the log by the expected
    // number of chunks.
    ASSERT_EQ(chunks.size() - before, c.chunks.size());
    for (size_t i = 0; i < c.chunks.size(); ++i) EXPECT_EQ(chunks[before + i]["length"], c.chunks[i]);
    // The low three bits of the commit's dword 10 are the slot. The action bits above them are
    // masked off and not checked.
    EXPECT_EQ(Commands(m.drive, 0x10).back()["cdw"][10].get<uint32_t>() & 7, c.slot);
    // Progress ends at 100 for refused images too, so it tells that the work has ended and not
    // that it succeeded.
    EXPECT_FLOAT_EQ(progress.values.back(), 100.0f);
  }
}

TEST_F(StorNVMeModels, TheQN7AndQN4CarryTheirDiagnostics) {
  const struct {
    const char* name;
    int type;
  } cases[] = {{"QN7", 3}, {"QN4", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::Clear();
    // Kept in a variable because the diagnostic object belongs to the drive: the pointer would
    // dangle if the drive were a temporary. The last line of the test may use temporaries, since
    // it only compares with null.
    auto drive = Make(c.name);
    DiagnosticInterface* diagnostic = drive->GetDiagnosticObj(LogCapture::Log);
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_EQ(drive->GetDiagnosticObj(SilentLog), diagnostic);  // one object, the drive's
    EXPECT_TRUE(LogCapture::Logged(std::string("DiagnosticInterface *StorNVMeStorageDeviceImpl_") + c.name +
                                     "::GetDiagnosticObj"));
    EXPECT_EQ(diagnostic->GetDiagnosticType(SilentLog), c.type);
    // It works on the drive's own path (whatever that path's driver lets through).
    std::vector<uint8_t> table;
    // Called only for the log line it writes. Its result is ignored, and the line must name the
    // interface path of this model's drive.
    diagnostic->readMNTDataDeviceProperty(table, LogCapture::Log);
    EXPECT_TRUE(
        LogCapture::Logged("devicePath_.getPath() = " + machine_paths::InterfacePathOf(ModelNamed(c.name).drive)));
  }
  for (const char* name : {"QN2", "HS755"}) EXPECT_EQ(Make(name)->GetDiagnosticObj(SilentLog), nullptr) << name;
}

TEST_F(StorNVMeModels, TheHS855PrintsItsIdentifyWithTheExtendedTable) {
  auto drive = Make("HS855");
  std::vector<uint8_t> identify;
  ASSERT_EQ(drive->GetNativeAccess()->GetIdentifyData(&identify, SilentLog), STATUS_SUCCESS);
  std::list<std::string> lines;
  ASSERT_EQ(drive->ParseIdentifyControllerData(identify.data(), 4096, &lines, LogCapture::Log),
            STATUS_SUCCESS);
  EXPECT_TRUE(LogCapture::Logged("ParseIdentifyControllerData for HS855 StorNVMe storage device"));
  std::list<std::string> plain;
  // The same 4096 bytes go through a plain base object. Both lists must agree line by line and in
  // order, so only the log line above tells that the model's own override ran.
  StorNVMeStorageDeviceImpl(PathOf("hs855"), FactoryInfo(), SilentLog)
      .ParseIdentifyControllerData(identify.data(), 4096, &plain, SilentLog);
  EXPECT_EQ(lines, plain);
}

}  // namespace
