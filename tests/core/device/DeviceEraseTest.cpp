// Erase and format through the drive object: the volumes on the drive are dismounted
// first, and a drive whose volume Windows cannot let go (the system volume) is not erased.
#include <gtest/gtest.h>

#include "DeviceMachine.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

// ATA commands (first byte of the task file) the drive received.
std::vector<unsigned> ataCommands(const std::vector<sim::Json>& entries) {
  std::vector<unsigned> commands;
  for (const sim::Json& e : entries) {
    if (e.value("kind", "") != "ata") continue;
    commands.push_back(static_cast<unsigned>(std::stoul(e.value("in", std::string("00")).substr(0, 2), nullptr, 16)));
  }
  return commands;
}

std::vector<sim::Json> formatCommands(const std::vector<sim::Json>& entries) {
  std::vector<sim::Json> formats;
  for (const sim::Json& e : entries) {
    if (e.value("queue", "") == "admin" && e.value("opcode", 0) == 0x80) formats.push_back(e);
  }
  return formats;
}

bool contains(const std::vector<unsigned>& commands, unsigned command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The GUID is taken before the erase: an erase clears the partition table and the
// machine drops the drive's volumes with it.
bool dismounted(const std::string& guid) {
  const std::vector<std::string> guids = DeviceMachine::dismountedVolumes();
  return !guid.empty() && std::find(guids.begin(), guids.end(), guid) != guids.end();
}

constexpr unsigned kSecurityEraseUnit = 0xF4;

TEST_F(DeviceMachine, SecureEraseDismountsTheVolumesFirst) {
  const MutableDevice device = open(kSata);
  clearJournal(kSata);
  const std::string volume = DeviceMachine::volumeGuid("S:\\");
  ASSERT_FALSE(volume.empty());
  EXPECT_EQ(device->secureErase(nullptr), STATUS_SUCCESS);
  EXPECT_TRUE(dismounted(volume));
  EXPECT_TRUE(contains(ataCommands(journal(kSata)), kSecurityEraseUnit));
}

TEST_F(DeviceMachine, TheSystemDiskIsNotErased) {
  const MutableDevice device = open(kSystemSata);
  bool safe = true;
  EXPECT_TRUE(device->isSafeToErase(safe).succeeded());
  EXPECT_FALSE(safe);
  clearJournal(kSystemSata);
  const std::string volume = DeviceMachine::volumeGuid("C:\\");
  ASSERT_FALSE(volume.empty());
  EXPECT_NE(device->secureErase(nullptr), STATUS_SUCCESS);
  EXPECT_FALSE(dismounted(volume));
  EXPECT_FALSE(contains(ataCommands(journal(kSystemSata)), kSecurityEraseUnit));
}

TEST_F(DeviceMachine, FormatNvmDismountsThenFormatsOneNamespace) {
  const MutableDevice device = open(kMakerNvme);
  clearJournal(kMakerNvme);
  const std::string volume = DeviceMachine::volumeGuid("E:\\");
  ASSERT_FALSE(volume.empty());
  EXPECT_EQ(device->formatNVMSafe(1, 0, false, 0, false, 1, nullptr), STATUS_SUCCESS);
  EXPECT_TRUE(dismounted(volume));
  const std::vector<sim::Json> formats = formatCommands(journal(kMakerNvme));
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_EQ(formats[0].value("nsid", 0u), 1u);
  EXPECT_EQ(formats[0]["cdw"][10].get<uint32_t>(), 1u << 9);  // user data erase, format 0
}

TEST_F(DeviceMachine, AnUnknownNamespaceIsNeitherFormattedNorJudged) {
  const MutableDevice device = open(kMakerNvme);
  clearJournal(kMakerNvme);
  EXPECT_EQ(device->formatNVMSafe(99, 0, false, 0, false, 0, nullptr), STATUS_UNKNOWN_NAMESPACE);
  EXPECT_TRUE(formatCommands(journal(kMakerNvme)).empty());
  const std::string volume = DeviceMachine::volumeGuid("E:\\");
  ASSERT_FALSE(volume.empty());
  EXPECT_FALSE(dismounted(volume));
  bool safe = true;
  EXPECT_EQ(device->isNamespaceSafeToErase(99, safe).code, STATUS_UNKNOWN_NAMESPACE);
  EXPECT_TRUE(safe);
}

}  // namespace
