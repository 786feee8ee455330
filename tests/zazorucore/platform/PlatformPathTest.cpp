// Platform paths: their text form and the path objects Platform::GetPath rebuilds from it.
#include <gtest/gtest.h>

#include "WrapperTestSupport.h"
#include "paths/NVMeDevicePathImpl.h"
#include "paths/PlatformDevicePath.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "common/Status.h"
#include "paths/WindowsAta12ViaScsiDevicePathImpl.h"
#include "paths/WindowsAtaViaCSMIDevicePathImpl.h"
#include "paths/WindowsAtaViaScsiDevicePathImpl.h"
#include "paths/WindowsDevicePath_NVMeOverRST.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"
#include "paths/WindowsScsiDevicePathImpl.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;


namespace {

// Turns platform path texts into path objects through Platform::GetPath and checks that the
// objects give the same text back. A text is a tag, a devInst number and further fields, each
// closed by the separator; the tag and the field count decide which class is built. Parameterized
// cases cover the accepted forms, and the separate tests cover refused texts, empty fields, RAID
// sets, namespace ids and logging. A refused text must also empty the caller's pointer, so several
// tests fill it with a valid object beforehand.
const std::string S(1, kPlatformPathSeparator);

// Fields, each followed by the separator.
std::string Text(std::initializer_list<std::string> fields) {
  std::string t;
  for (const auto& f : fields) t += f + S;
  return t;
}

const std::string kDisk = "\\\\?\\scsi#disk&ven_qel&prod_ssd#4&2a&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const std::string kAdapter = "\\\\?\\pci#ven_1f9a&dev_000d#4&1d&0&0008#{2accfe60-c130-11d2-b082-00a0c91efb8b}";

// One accepted text with what its object must report. The isClass pointer holds an instance of the
// Is template, which lets one table name a different class in each row.
struct Case {
  const char* name;
  std::string text;
  int protocol, access;
  std::string interfacePath, osPath;
  bool (*isClass)(DevicePath*);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Demands the exact class: dynamic_cast alone would also accept a class derived from T. The null
// test has to stay on the left, since typeid on a dereferenced null pointer throws.
template <class T>
bool Is(DevicePath* p) {
  return dynamic_cast<T*>(p) != nullptr && typeid(*p) == typeid(T);
}

class RoundTrip : public testing::TestWithParam<Case> {};

TEST_P(RoundTrip, RebuildsTheSameClassAndTextByteForByte) {
  const Case& c = GetParam();
  std::shared_ptr<DevicePath> path;
  ASSERT_EQ(Platform::GetPath(c.text.c_str(), path, SilentLog), STATUS_SUCCESS);
  ASSERT_TRUE(path);
  EXPECT_TRUE(c.isClass(path.get()));
  // Wrapped in std::string so that the contents are compared and not, for a character pointer, the
  // addresses.
  EXPECT_EQ(std::string(path->GetPlatformPath()), c.text);
  EXPECT_EQ(path->GetProtocol(), c.protocol);
  EXPECT_EQ(path->GetAccessType(), c.access);
  EXPECT_EQ(path->GetInterfacePath(), c.interfacePath);
  EXPECT_EQ(path->GetOSPath(), c.osPath);
  // The last separator may be missing; the object is the same.
  std::shared_ptr<DevicePath> again;
  // The separator is one character, so cutting one byte removes exactly the closing one. The
  // rebuilt text has it again, which makes the full form the canonical one.
  ASSERT_EQ(Platform::GetPath(c.text.substr(0, c.text.size() - 1).c_str(), again, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(std::string(again->GetPlatformPath()), c.text);
}

// Protocol 0 goes with the ATA and CSMI tags, 1 with SCSI and 2 with the NVMe and IntelRST tags.
// The access number tells apart routes to the same protocol: ATA gives 1 and ATA_SCSI gives 0.
// CsmiNoSets carries the largest unsigned 64-bit value as its address, so a signed parse would
// break the round trip. In CsmiTwoSets, "3,," is a set with an empty name and no members.
INSTANTIATE_TEST_SUITE_P(
    EveryTag, RoundTrip,
    testing::Values(
        Case{"Ata", Text({"ATA", "5", kDisk, "\\\\.\\PhysicalDrive1"}), 0, 1, kDisk, "\\\\.\\PhysicalDrive1",
             Is<WindowsNativeAtaDevicePathImpl>},
        Case{"AtaScsi", Text({"ATA_SCSI", "6", kDisk, "\\\\.\\PhysicalDrive2"}), 0, 0, kDisk,
             "\\\\.\\PhysicalDrive2", Is<WindowsAtaViaScsiDevicePathImpl>},
        Case{"Ata12Scsi", Text({"ATA12_SCSI", "7", kDisk, "\\\\.\\PhysicalDrive3"}), 0, 1, kDisk,
             "\\\\.\\PhysicalDrive3", Is<WindowsAta12ViaScsiDevicePathImpl>},
        Case{"Scsi", Text({"SCSI", "8", kDisk, "\\\\.\\PhysicalDrive4"}), 1, 0, kDisk, "\\\\.\\PhysicalDrive4",
             Is<WindowsScsiDevicePathImpl>},
        Case{"MsNvme", Text({"MSNVMe", "9", kAdapter, "\\\\.\\Scsi2:", kDisk}), 2, 4, kAdapter, "\\\\.\\Scsi2:",
             Is<NVMeDevicePathImpl>},
        Case{"MsNvmeBlank", Text({"MSNVMe", "10", kAdapter, "\\\\.\\Scsi3:", "variable"}), 2, 4, kAdapter,
             "\\\\.\\Scsi3:", Is<NVMeDevicePathImpl>},
        Case{"QelNvme", Text({"QELNVMe", "11", kAdapter, "\\\\.\\Scsi4:", "variable"}), 2, 2, kAdapter,
             "\\\\.\\Scsi4:", Is<QELNVMeDevicePathImpl>},
        Case{"IntelRst", Text({"IntelRST", "12", "\\\\.\\Scsi5:", kDisk, kDisk}), 2, 2, "\\\\.\\Scsi5:", kDisk,
             Is<WindowsDevicePath_NVMeOverRST>},
        Case{"CsmiNoSets", Text({"CSMI", "13", "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive7", kDisk, "18446744073709551615"}),
             0, 3, "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive7", Is<WindowsAtaViaCSMIDevicePathImpl>},
        Case{"CsmiTwoSets",
             Text({"CSMI", "14", "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive7", kDisk, "196608", "2,R0,10,11,", "3,,"}), 0,
             3, "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive7", Is<WindowsAtaViaCSMIDevicePathImpl>}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(PlatformPathTest, TextsNoClassTakesGiveDeviceSearchFailedAndEmptyTheOutput) {
  const std::string refused[] = {
      Text({"ATA", "5", kDisk, "\\\\.\\PhysicalDrive1", "extra"}),  // five fields
      Text({"MSNVMe", "9", kAdapter, "\\\\.\\Scsi2:"}),              // four fields
      Text({"CSMI", "13", "\\\\.\\Scsi6:", "p", "d"}),               // five fields
      Text({"ata", "5", kDisk, "\\\\.\\PhysicalDrive1"}),            // tags are case-sensitive
      Text({"NVMe", "5", kDisk, "\\\\.\\PhysicalDrive1"}),
      "",
  };
  for (const std::string& text : refused) {
    std::shared_ptr<DevicePath> path;
    // Fills the pointer anew for each text; otherwise the check for an empty pointer would pass
    // even if GetPath left its output alone.
    ASSERT_EQ(Platform::GetPath(Text({"ATA", "1", "a", "b"}).c_str(), path, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(Platform::GetPath(text.c_str(), path, SilentLog), STATUS_SEARCH_FAILED) << text;
    EXPECT_FALSE(path) << text;
  }
}

TEST(PlatformPathTest, EmptyFieldsAreFields) {
  std::shared_ptr<DevicePath> path;
  ASSERT_EQ(Platform::GetPath(Text({"SCSI", "3", "", "\\\\.\\PhysicalDrive0"}).c_str(), path, SilentLog),
            STATUS_SUCCESS);
  EXPECT_STREQ(path->GetInterfacePath(), "");
  EXPECT_STREQ(path->GetOSPath(), "\\\\.\\PhysicalDrive0");
  // A separator run is as many empty fields: "ATA" with an empty devInst and paths.
  ASSERT_EQ(Platform::GetPath(("ATA" + S + S + S + S).c_str(), path, SilentLog), STATUS_SUCCESS);
  // The empty devInst is read as 0 and written out as "0", so this accepted text does not come
  // back byte for byte.
  EXPECT_EQ(std::string(path->GetPlatformPath()), Text({"ATA", "0", "", ""}));
}

TEST(PlatformPathTest, CsmiRaidSetsAreParsedAndMalformedOnesRefused) {
  std::shared_ptr<DevicePath> path;
  const std::string text =
      Text({"CSMI", "14", "\\\\.\\Scsi6:", "os", "disk", "196608", "2,R0,10,11,", "3,Mirror,18446744073709551615,"});
  ASSERT_EQ(Platform::GetPath(text.c_str(), path, SilentLog), STATUS_SUCCESS);
  auto* csmi = dynamic_cast<WindowsAtaViaCSMIDevicePathImpl*>(path.get());
  ASSERT_NE(csmi, nullptr);
  EXPECT_EQ(csmi->SasAddress(), 196608u);
  EXPECT_EQ(csmi->DiskPath(), "disk");
  ASSERT_EQ(csmi->RaidSets().size(), 2u);
  // "2,R0,10,11," splits into number 2, name R0 and members 10 and 11. The comma at the end closes
  // the last member and adds no empty one.
  EXPECT_EQ(csmi->RaidSets()[0].number, 2);
  EXPECT_EQ(csmi->RaidSets()[0].name, "R0");
  EXPECT_EQ(csmi->RaidSets()[0].members, (std::vector<uint64_t>{10, 11}));
  EXPECT_EQ(csmi->RaidSets()[1].members, (std::vector<uint64_t>{18446744073709551615ull}));
  // A set needs its number and its name.
  for (const std::string& set : {std::string("2,"), std::string("2"), std::string()}) {
    const std::string bad = Text({"CSMI", "14", "p", "os", "disk", "1", set});
    EXPECT_EQ(Platform::GetPath(bad.c_str(), path, SilentLog), STATUS_BAD_ARGUMENT) << set;
    EXPECT_FALSE(path);
  }
}

TEST(PlatformPathTest, CsmiNamespaceIdIsTheMaskedAddressInHex) {
  std::shared_ptr<DevicePath> path;
  ASSERT_EQ(Platform::GetPath(Text({"CSMI", "7", "p", "o", "d", std::to_string(0x1234345678ull)}).c_str(), path,
                              SilentLog),
            STATUS_SUCCESS);
  std::list<NamespaceInfo> ns;
  ASSERT_EQ(path->GetNamespaces(ns, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(ns.size(), 1u);
  // From 0x1234345678 the mask leaves 0x340000: the digits 5678 below and 1234 above are dropped.
  // The id joins the tag, the devInst and "sas" with that value in hex, without a 0x prefix.
  // Addresses that differ just in dropped bits therefore share an id.
  EXPECT_EQ(ns.front().uniqueId, "CSMI" + S + "7" + S + "sas340000");
  EXPECT_EQ(ns.front().nsid, 0u);
}

TEST(PlatformPathTest, OnlyCsmiPathsHaveRaidArrayNames) {
  for (const std::string& text : {Text({"ATA", "1", "a", "b"}), Text({"SCSI", "1", "a", "b"}),
                                  Text({"MSNVMe", "1", "a", "b", "variable"}), Text({"IntelRST", "1", "a", "b", "c"}),
                                  Text({"QELNVMe", "1", "a", "b", "variable"})}) {
    std::shared_ptr<DevicePath> path;
    ASSERT_EQ(Platform::GetPath(text.c_str(), path, SilentLog), STATUS_SUCCESS);
    // The list starts with an entry so that the refusal is shown neither to clear it nor to add to
    // it.
    std::list<std::string> names{"kept"};
    EXPECT_EQ(path->GetRaidArrayNames(names), STATUS_INVALID_FUNCTION) << text;
    EXPECT_EQ(names, std::list<std::string>{"kept"});
  }
}

TEST(PlatformPathTest, LogsTheTextAndTheCreatedPath) {
  // Captured lines are static state shared between tests, so they are cleared before anything is
  // counted.
  LogCapture::Clear();
  std::shared_ptr<DevicePath> path;
  const std::string text = Text({"ATA", "5", "i", "o"});
  ASSERT_EQ(Platform::GetPath(text.c_str(), path, LogCapture::Log), STATUS_SUCCESS);
  ASSERT_EQ(LogCapture::Lines().size(), 2u);
  // The capture keeps the format string apart from the expanded text, so the path must be passed
  // as an argument and not pasted into the format.
  EXPECT_EQ(LogCapture::Lines()[0].format, "Platform::GetPath(%s)");
  EXPECT_EQ(LogCapture::Lines()[0].text, "Platform::GetPath(" + text + ")");
  EXPECT_EQ(LogCapture::Lines()[1].text, "Platform::GetPath() - created uniqueId " + text);
  // A refused text leaves only the first line.
  LogCapture::Clear();
  EXPECT_EQ(Platform::GetPath("junk", path, LogCapture::Log), STATUS_SEARCH_FAILED);
  EXPECT_EQ(LogCapture::Lines().size(), 1u);
}

TEST(PlatformPathTest, ControllerPathsKeepTheirDiskPath) {
  std::shared_ptr<DevicePath> path;
  ASSERT_EQ(Platform::GetPath(Text({"QELNVMe", "4", "a", "b", "ignored"}).c_str(), path, SilentLog), STATUS_SUCCESS);
  // The maker's driver has no namespace disk of its own: the text is rebuilt with "variable".
  EXPECT_EQ(std::string(path->GetPlatformPath()), Text({"QELNVMe", "4", "a", "b", "variable"}));
  ASSERT_EQ(Platform::GetPath(Text({"MSNVMe", "4", "a", "b", kDisk}).c_str(), path, SilentLog), STATUS_SUCCESS);
  // Here the fifth field survives as given, in contrast to the QELNVMe path above, which drops
  // "ignored" and writes "variable".
  EXPECT_EQ(dynamic_cast<NVMeDevicePathImpl*>(path.get())->DiskPath(), kDisk);
}

}  // namespace
