/*
 * Guards two promises of the storage device interface: each listed operation stays at its fixed
 * vtable position, and the operations a drive class leaves out refuse without side effects. The
 * first test reads slot numbers out of member pointers and compares them with a table. The second
 * calls the defaults through the base interface on a drive with the bare minimum of overrides,
 * giving each call new marked outputs and checking them afterwards. A last test covers the host
 * controller id, which the base class stores itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "device/StorageDeviceImpl.h"

using namespace qel::zazorucore;

namespace {

// Position of a virtual operation in the vtable (Itanium C++ ABI: a pointer to a virtual
// member holds 1 + the byte offset of its slot).
template <typename Method>
long SlotOf(Method method) {
  // Mirrors the two words of a member pointer in that ABI. The adjustment is not used, but it must
  // be there for the sizes to agree.
  struct Representation {
    uintptr_t pointer;
    ptrdiff_t adjustment;
  } r;
  // Stops the build where member pointers have another size, since the copy below would then read
  // the wrong bytes.
  static_assert(sizeof(method) == sizeof(r));
  std::memcpy(&r, &method, sizeof r);
  // With 8-byte pointers, slot 9 lies at offset 72 and is stored as 73, so (73 - 1) / 8 gives 9.
  // For an operation that is no longer virtual the word holds a code address, and the result
  // cannot match a slot number.
  return static_cast<long>((r.pointer - 1) / sizeof(void*));
}

// The name is used twice, as text for the failure message and as the member whose slot is read. It
// must not be overloaded, or the compiler could not tell which member is meant.
#define SLOT(name, slot) {#name, slot, SlotOf(&StorageDevice::name)}

struct SlotCase {
  const char* name;
  long expected;
  long actual;
};

}  // namespace

// Virtual functions take their slots in the order of declaration, so inserting, removing or moving
// one in StorageDevice shifts those after it and shows up here as a run of failures. Add new
// operations without disturbing the numbers in this table. It steps from 64 to 67, so slots 65 and
// 66 are not compared.
TEST(StorageDevice, OperationsKeepTheirFixedSlots) {
  const SlotCase cases[] = {
      SLOT(GetPlatformPath, 0),        SLOT(GetInterfacePath, 1),       SLOT(GetOSPath, 2),
      SLOT(GetInterfaceType, 3),       SLOT(GetProtocol, 4),            SLOT(GetProperties, 5),
      SLOT(GetDeviceInfo, 6),          SLOT(CanUseSecurity, 7),         SLOT(SecureUnlock, 8),
      SLOT(SecureErase, 9),            SLOT(FormatUnit, 10),            SLOT(FormatNVM, 11),
      SLOT(SetPassword, 12),           SLOT(RemovePassword, 13),        SLOT(ReadHint, 14),
      SLOT(IsSecurityLocked, 15),      SLOT(IsSecurityEnabled, 16),     SLOT(GetSecurityStatus, 17),
      SLOT(GetSmartAttributes, 18),    SLOT(GetSmartThresholds, 19),    SLOT(GetTotalCapacity, 20),
      SLOT(GetUnallocatedCapacity, 21), SLOT(IsAPSTSupported, 22),      SLOT(GetLBAFormats, 23),
      SLOT(GetLinkSpeed, 24),          SLOT(GetAddressableSpaceCount, 25), SLOT(GetAddressableSpace, 26),
      SLOT(GetAddressableSpaceById, 27), SLOT(GetDiagnosticObj, 28),    SLOT(GetFirmwareFileParser, 29),
      SLOT(DownloadFirmware, 30),      SLOT(ReservedOperation31, 31),   SLOT(ReadDeviceLog, 32),
      SLOT(GetLogPage, 33),            SLOT(ReadLogWithFallback, 34),   SLOT(ReservedOperation35, 35),
      SLOT(ReservedOperation36, 36),   SLOT(GetPCIInfo, 37),            SLOT(ReservedOperation38, 38),
      SLOT(ReservedOperation39, 39),   SLOT(ReservedOperation40, 40),   SLOT(ReservedOperation41, 41),
      SLOT(ReservedOperation42, 42),   SLOT(ReservedOperation43, 43),   SLOT(ReservedOperation44, 44),
      SLOT(GetPowerState, 45),         SLOT(SetPowerState, 46),         SLOT(GetHMBState, 47),
      SLOT(ReservedOperation48, 48),   SLOT(ReservedOperation49, 49),   SLOT(ReadLog, 50),
      SLOT(WriteLog, 51),              SLOT(ReservedOperation52, 52),   SLOT(SystemTestControl, 53),
      SLOT(ReservedOperation54, 54),   SLOT(ReservedOperation55, 55),   SLOT(ReservedOperation56, 56),
      SLOT(StandbyImmediate, 57),      SLOT(GetNativeMaxAddress, 58),   SLOT(SetMaxAddress, 59),
      SLOT(GetFeatureSupport, 60),     SLOT(GetFeatureState, 61),       SLOT(QueryFeature, 62),
      SLOT(ParseIdentifyControllerData, 63), SLOT(GetNativeAccess, 64), SLOT(GetHostControllerId, 67),
      SLOT(SetHostControllerId, 68),
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

namespace {

// A drive class that implements only what every class must.
class MinimalDevice : public StorageDeviceImpl {
 public:
  // There is no path, so the defaults under test must answer without talking to a device. The
  // class also works as a compile-time check: if StorageDeviceImpl lost one of its defaults,
  // MinimalDevice would become abstract and could not be created.
  MinimalDevice() : StorageDeviceImpl(nullptr) {}
  std::string GetPlatformPath() override { return "ATA\x19"; }
  std::string GetInterfacePath() override { return ""; }
  std::string GetOSPath() override { return ""; }
  int GetInterfaceType(LogCallback) override { return 1; }
  int GetProtocol() override { return 0; }
  int GetProperties(PropertyMap*, LogCallback) override { return 0; }
  DeviceInfo GetDeviceInfo() override { return {}; }
  int GetTotalCapacity(uint64_t*, LogCallback) override { return 0; }
  int GetLinkSpeed(LogCallback) override { return 3; }
  int GetAddressableSpaceCount() override { return 1; }
  AddressableSpace* GetAddressableSpace(int, LogCallback) override { return nullptr; }
  AddressableSpace* GetAddressableSpaceById(uint32_t, LogCallback) override { return nullptr; }
  FirmwareFileParser* GetFirmwareFileParser() override { return nullptr; }
  NativeAccess* GetNativeAccess() override { return nullptr; }
};

// Output arguments with recognisable contents; a refusal must leave them as they are.
struct Outputs {
  // Starts as true because a default that clears its output before refusing would write false.
  bool flag = true;
  uint64_t number = 0x5A5A5A5A5A5A5A5A;
  int integer = 4242;
  std::vector<uint8_t> bytes{1, 2, 3};
  // A single default-constructed record; Untouched expects its kind to be 0.
  std::vector<SmartAttributeRecord> records = std::vector<SmartAttributeRecord>(1);
  std::vector<SmartThreshold> thresholds = {{5, 10}};
  std::vector<LbaFormat> formats = {{1, 4096, 0, 0}};
  HmbInfo hmb{7, 8, 9};
  std::list<std::string> lines{"line"};

  // Compares with a newly built Outputs where the types allow it, so those start values are
  // written down once. For records, thresholds and formats it checks the count and one field of
  // the first element, and for hmb the three values. Those numbers repeat the initialisers above,
  // so change both together.
  bool Untouched() const {
    Outputs fresh;
    return flag == fresh.flag && number == fresh.number && integer == fresh.integer && bytes == fresh.bytes &&
           records.size() == 1 && records[0].kind == 0 && thresholds.size() == 1 && thresholds[0].id == 5 &&
           formats.size() == 1 && formats[0].dataSize == 4096 && hmb.preferredSize == 7 && hmb.minimumSize == 8 &&
           hmb.featureValue == 9 && lines == fresh.lines;
  }
};

// Wraps operations with different parameters in one signature, so that a single loop can run them.
// The call takes a StorageDevice reference and therefore goes through the virtual interface, as a
// real caller's would.
struct DefaultCase {
  const char* name;
  std::function<int(StorageDevice&, Outputs&)> call;
};

// The sizes of these two arrays match the lengths passed along with them below, 4 and 4096, so an
// implementation that did read them would stay within bounds.
const uint8_t kImage[4] = {};
const uint8_t kIdentify[4096] = {};

}  // namespace

TEST(StorageDeviceImpl, UnimplementedOperationsRefuseAndTouchNothing) {
  // The lambdas capture this variable by reference, so it must be declared before the table and
  // live until the loop has finished.
  LogCallback log = SilentLog;
  // Nothing compares this table with the interface, so a new operation with a refusing default
  // needs its own row here or it goes untested.
  const DefaultCase cases[] = {
      {"CanUseSecurity", [&](StorageDevice& d, Outputs& o) { return d.CanUseSecurity(&o.flag, log); }},
      {"SecureUnlock", [&](StorageDevice& d, Outputs&) { return d.SecureUnlock("pw", 0, false, log); }},
      {"SecureErase", [&](StorageDevice& d, Outputs&) { return d.SecureErase(nullptr, nullptr, log); }},
      {"FormatUnit", [&](StorageDevice& d, Outputs&) { return d.FormatUnit(nullptr, log); }},
      {"FormatNVM", [&](StorageDevice& d, Outputs&) { return d.FormatNVM(1, 0, false, 0, false, 1, log); }},
      {"SetPassword", [&](StorageDevice& d, Outputs&) { return d.SetPassword("pw", "hint", log); }},
      {"RemovePassword", [&](StorageDevice& d, Outputs&) { return d.RemovePassword("pw", log); }},
      {"ReadHint", [&](StorageDevice& d, Outputs& o) { return d.ReadHint(&o.bytes, log); }},
      {"IsSecurityLocked", [&](StorageDevice& d, Outputs&) { return d.IsSecurityLocked(log); }},
      {"IsSecurityEnabled", [&](StorageDevice& d, Outputs&) { return d.IsSecurityEnabled(log); }},
      {"GetSecurityStatus", [&](StorageDevice& d, Outputs&) { return d.GetSecurityStatus(log); }},
      {"GetSmartAttributes", [&](StorageDevice& d, Outputs& o) { return d.GetSmartAttributes(&o.records, log); }},
      {"GetSmartThresholds", [&](StorageDevice& d, Outputs& o) { return d.GetSmartThresholds(&o.thresholds, log); }},
      {"GetUnallocatedCapacity", [&](StorageDevice& d, Outputs& o) { return d.GetUnallocatedCapacity(&o.number, log); }},
      {"IsAPSTSupported", [&](StorageDevice& d, Outputs& o) { return d.IsAPSTSupported(&o.flag, log); }},
      {"GetLBAFormats", [&](StorageDevice& d, Outputs& o) { return d.GetLBAFormats(&o.formats, log); }},
      {"DownloadFirmware",
       [&](StorageDevice& d, Outputs& o) { return d.DownloadFirmware(kImage, 4, &o.integer, nullptr, log); }},
      {"ReadDeviceLog", [&](StorageDevice& d, Outputs& o) { return d.ReadDeviceLog(7, &o.bytes, nullptr, log); }},
      {"GetLogPage", [&](StorageDevice& d, Outputs& o) { return d.GetLogPage(2, 512, &o.bytes, nullptr, log); }},
      {"ReadLogWithFallback",
       [&](StorageDevice& d, Outputs& o) { return d.ReadLogWithFallback(0xA0, 1, &o.bytes, log); }},
      {"GetPCIInfo", [&](StorageDevice& d, Outputs&) { return d.GetPCIInfo(nullptr, log); }},
      {"GetPowerState", [&](StorageDevice& d, Outputs& o) { return d.GetPowerState(&o.integer, log); }},
      {"SetPowerState", [&](StorageDevice& d, Outputs&) { return d.SetPowerState(2, log); }},
      {"GetHMBState", [&](StorageDevice& d, Outputs& o) { return d.GetHMBState(&o.hmb, log); }},
      {"ReadLog", [&](StorageDevice& d, Outputs& o) { return d.ReadLog(0x30, 0, 1, &o.bytes, log); }},
      {"WriteLog", [&](StorageDevice& d, Outputs& o) { return d.WriteLog(0x30, 0, 1, &o.bytes, log); }},
      {"SystemTestControl", [&](StorageDevice& d, Outputs&) { return d.SystemTestControl(1, 2, 3, 4, log); }},
      {"StandbyImmediate", [&](StorageDevice& d, Outputs&) { return d.StandbyImmediate(log); }},
      {"GetNativeMaxAddress", [&](StorageDevice& d, Outputs& o) { return d.GetNativeMaxAddress(&o.number, log); }},
      {"SetMaxAddress", [&](StorageDevice& d, Outputs& o) { return d.SetMaxAddress(&o.number, log); }},
      {"GetFeatureSupport", [&](StorageDevice& d, Outputs& o) { return d.GetFeatureSupport(1, &o.flag, log); }},
      {"GetFeatureState", [&](StorageDevice& d, Outputs& o) { return d.GetFeatureState(1, &o.flag, log); }},
      {"QueryFeature", [&](StorageDevice& d, Outputs& o) { return d.QueryFeature(1, &o.flag, log); }},
      {"ParseIdentifyControllerData",
       [&](StorageDevice& d, Outputs& o) { return d.ParseIdentifyControllerData(kIdentify, 4096, &o.lines, log); }},
      {"ReservedOperation31", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation31(nullptr, log); }},
      {"ReservedOperation35",
       [&](StorageDevice& d, Outputs&) { return d.ReservedOperation35(nullptr, nullptr, nullptr, nullptr, log); }},
      {"ReservedOperation36", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation36(nullptr, log); }},
      {"ReservedOperation38", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation38(nullptr, nullptr, log); }},
      {"ReservedOperation39", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation39(nullptr, nullptr, log); }},
      {"ReservedOperation40",
       [&](StorageDevice& d, Outputs&) {
         // The reserved operations get null for each pointer. Their defaults must therefore refuse
         // before looking at an argument; one that read through a pointer first would crash the
         // test.
         return d.ReservedOperation40(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, log);
       }},
      {"ReservedOperation41",
       [&](StorageDevice& d, Outputs&) { return d.ReservedOperation41(nullptr, nullptr, nullptr, log); }},
      {"ReservedOperation42",
       [&](StorageDevice& d, Outputs&) { return d.ReservedOperation42(nullptr, nullptr, nullptr, log); }},
      {"ReservedOperation43", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation43(nullptr, log); }},
      {"ReservedOperation44", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation44(nullptr, nullptr, log); }},
      {"ReservedOperation48", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation48(log); }},
      {"ReservedOperation49", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation49(nullptr, log); }},
      {"ReservedOperation52", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation52(nullptr, nullptr, log); }},
      {"ReservedOperation54", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation54(nullptr, log); }},
      {"ReservedOperation55", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation55(nullptr, log); }},
      {"ReservedOperation56", [&](StorageDevice& d, Outputs&) { return d.ReservedOperation56(log); }},
  };
  // One device serves all rows, which works because a refusal is expected to leave nothing behind.
  MinimalDevice device;
  for (const auto& c : cases) {
    // New outputs for each row, so an operation that changes something fails under its own name
    // and does not spoil the rows after it.
    Outputs outputs;
    // -7 is the status whose text is "Operation not supported by device".
    EXPECT_EQ(c.call(device, outputs), -7) << c.name;
    EXPECT_TRUE(outputs.Untouched()) << c.name;
  }
  // This operation returns a pointer and not a status, so it does not fit the table. A null
  // pointer is its way of refusing.
  EXPECT_EQ(device.GetDiagnosticObj(log), nullptr);
}

TEST(StorageDeviceImpl, KeepsTheHostControllerId) {
  MinimalDevice device;
  // MinimalDevice overrides neither accessor, so this is the state kept by StorageDeviceImpl: 0
  // until a value is set, then that value unchanged.
  EXPECT_EQ(device.GetHostControllerId(), 0);
  device.SetHostControllerId(0x2822);
  EXPECT_EQ(device.GetHostControllerId(), 0x2822);
}
