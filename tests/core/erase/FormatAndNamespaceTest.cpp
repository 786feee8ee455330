// Format NVM and the namespace items on the fixture's NVMe drive: a format really clears
// the namespace, one cut short reports failure and what the drive holds afterwards, and a
// namespace created but not attached is reported as such, with the list re-read.
#include <gtest/gtest.h>

#include "EraseFixture.h"
#include "app/ErrorCategories.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/WorkItemFormatNVM.h"
#include "erase/WorkItemNamespaceManagement.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

constexpr uint64_t kLowOffset = 4096;             // in the first half of the namespace
constexpr uint64_t kHighOffset = 12 * 1048576;    // in the second half, after the partition
const std::vector<uint8_t> kZeros(4096, 0);

// The drive's list holds an allocated namespace of that id (the list also names the ids
// the drive could allocate, without a size).
bool hasNamespace(const MutableDevice& drive, uint32_t id) {
  for (const Namespace& ns : drive->namespaces())
    if (ns.id == id && ns.blockCount > 0) return true;
  return false;
}

class FormatNvm : public EraseFixture {};

TEST_F(FormatNvm, FormatsTheNamespaceAndAnnouncesANewLayout) {
  const MutableDevice drive = open(kNvme);
  ASSERT_TRUE(drive);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(1)));

  const Run same = run(new WorkItemFormatNVM(drive, 1, 0, false, 0, false, 1, false));
  EXPECT_EQ(same.message, "Format completed successfully");
  EXPECT_EQ(same.error, noError());
  EXPECT_EQ(same.events, (std::vector<std::string>{"start Formatting", "progress 0", "progress 20", "progress 80",
                                                   "progress 100", "progress 100", "stop", "complete"}));
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);

  // Another LBA format changes the list: the drive is announced after the completion.
  const Run other = run(new WorkItemFormatNVM(drive, 1, 1, false, 0, false, 0, true));
  EXPECT_EQ(other.message, "Erase SSD completed successfully");
  EXPECT_EQ(other.events.front(), "start Erasing SSD");
  EXPECT_EQ(other.events.back(), "updated");
  EXPECT_EQ(drive->namespaces().value(0).currentLbaFormat, 1);
  EXPECT_EQ(drive->namespaces().value(0).blockCount, 4096u);
}

// A power loss while the drive formats: failure, half the namespace cleared, the format
// unchanged and so no announcement. A request that fails after the drive did format: the
// list shows the drive's new format and is announced.
TEST_F(FormatNvm, AFormatCutShortReportsFailureAndTheDrivesState) {
  const MutableDevice drive = open(kNvme);
  ASSERT_TRUE(writeBytes(drive, kLowOffset, pattern(2)));
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(3)));
  arm(kNvme, {{"on", "nvme:0x80"}, {"action", "power-loss"}});
  const Run lost = run(new WorkItemFormatNVM(drive, 1, 1, false, 0, false, 1, false));
  EXPECT_EQ(lost.message, "Format failed");
  EXPECT_NE(lost.error.code, 0);
  EXPECT_EQ(lost.error.category, &CorelibCategory());
  EXPECT_EQ(lost.updates, 0);
  EXPECT_EQ(lost.ending(), (std::vector<std::string>{"progress 100", "progress 100", "stop", "complete"}));
  EXPECT_EQ(readBytes(drive, kLowOffset, 4096), kZeros);
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(3));
  EXPECT_EQ(drive->namespaces().value(0).currentLbaFormat, 0);

  arm(kNvme, {{"on", "nvme:0x80"}, {"action", "windows-error-after"}});
  const Run after = run(new WorkItemFormatNVM(drive, 1, 1, false, 0, false, 1, false));
  EXPECT_EQ(after.message, "Format failed");
  EXPECT_EQ(after.events.back(), "updated");
  EXPECT_EQ(drive->namespaces().value(0).currentLbaFormat, 1);
}

TEST_F(FormatNvm, AnUnknownNamespaceFailsWithItsStatus) {
  const MutableDevice drive = open(kNvme);
  const Run r = run(new WorkItemFormatNVM(drive, 9, 0, false, 0, false, 0, false));
  EXPECT_EQ(r.message, "Format failed");
  EXPECT_EQ(r.error, ErrorCondition(STATUS_UNKNOWN_NAMESPACE, CorelibCategory()));
  EXPECT_EQ(r.ending(), (std::vector<std::string>{"progress 100", "stop", "complete"}));
}

// A namespace Windows shows no disk for (here one made and detached again) is not the
// system's: the refusal says why it cannot be checked instead of blaming the operating
// system, and the drive is not sent a format.
TEST_F(FormatNvm, ANamespaceWithoutADiskIsRefusedForWhatItIs) {
  const MutableDevice drive = open(kNvme);
  ASSERT_EQ(run(new WorkItemCreateNamespace(drive, 4096, 0, 0, false, true)).error, noError());
  ASSERT_EQ(run(new WorkItemDetachNamespace(drive, 2, static_cast<uint32_t>(drive->controllerId()))).error, noError());
  clearJournal(kNvme);
  const Run r = run(new WorkItemFormatNVM(drive, 2, 0, false, 0, false, 1, false));
  EXPECT_EQ(r.message, "Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was "
                       "not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.");
  EXPECT_EQ(r.error, ErrorCondition(STATUS_NAMESPACE_NOT_VISIBLE, CorelibCategory()));
  for (const sim::Json& e : journal(kNvme)) EXPECT_NE(e.value("opcode", -1), 0x80) << e.dump();
  // The namespace that has its disk is still formatted.
  EXPECT_EQ(run(new WorkItemFormatNVM(drive, 1, 0, false, 0, false, 1, false)).error, noError());
}

class NamespaceItems : public EraseFixture {};

TEST_F(NamespaceItems, CreateAttachDetachAndDelete) {
  const MutableDevice drive = open(kNvme);
  ASSERT_TRUE(drive);
  const Run created = run(new WorkItemCreateNamespace(drive, 8192, 0, 0, false, true));
  EXPECT_EQ(created.message, "Created namespace 2 with 8192 blocks");
  EXPECT_EQ(created.error, noError());
  EXPECT_EQ(created.events, (std::vector<std::string>{"start Creating namespace", "progress 0", "progress 50",
                                                      "progress 100", "progress 100", "stop", "complete", "updated"}));
  ASSERT_TRUE(hasNamespace(drive, 2));

  const Run detached = run(new WorkItemDetachNamespace(drive, 2, static_cast<uint32_t>(drive->controllerId())));
  EXPECT_EQ(detached.message, "Detached OK");
  EXPECT_EQ(detached.updates, 1);
  const Run attached = run(new WorkItemAttachNamespace(drive, 2, static_cast<uint32_t>(drive->controllerId())));
  EXPECT_EQ(attached.message, "Attached OK");

  const Run deleted = run(new WorkItemDeleteNamespace(drive, 2, true));
  EXPECT_EQ(deleted.message, "Deleted OK");
  EXPECT_EQ(deleted.events, (std::vector<std::string>{"start Deleting namespace", "progress 0", "progress 50",
                                                      "progress 100", "progress 100", "stop", "complete", "updated"}));
  EXPECT_FALSE(hasNamespace(drive, 2));

  const Run missing = run(new WorkItemAttachNamespace(drive, 7, static_cast<uint32_t>(drive->controllerId())));
  EXPECT_EQ(missing.message, "Attach failed");
  EXPECT_EQ(missing.error, ErrorCondition(STATUS_UNKNOWN_NAMESPACE, CorelibCategory()));
  EXPECT_EQ(missing.updates, 1) << "an unchanged list is announced too";
}

// The namespace is made but the attach is refused: the message says both, carries the
// attach's status, and the list is re-read so that it shows the new namespace.
TEST_F(NamespaceItems, ACreateWhoseAttachFailsSaysWhatHappened) {
  const MutableDevice drive = open(kNvme);
  arm(kNvme, {{"on", "nvme:0x15"}, {"action", "status"}, {"status", 0x2}});
  const Run r = run(new WorkItemCreateNamespace(drive, 4096, 0, 0, false, true));
  EXPECT_EQ(r.message, "Created namespace 2 with 4096 blocks, but attaching it failed");
  EXPECT_NE(r.error.code, 0);
  EXPECT_EQ(r.error.category, &CorelibCategory());
  EXPECT_EQ(r.events.back(), "updated");
  // The drive holds the namespace, unattached; the re-read list shows it so.
  const sim::Json created = driveState(kNvme)["namespaces"];
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[1].value("nsid", 0), 2);
  EXPECT_TRUE(created[1].value("controllers", sim::Json::array()).empty());
  bool listed = false;
  for (const Namespace& ns : drive->namespaces()) {
    if (ns.id != 2) continue;
    listed = true;
    EXPECT_FALSE(ns.attached);
  }
  EXPECT_TRUE(listed);
}

TEST_F(NamespaceItems, ACreateTheDriveRefusesIsAFailureWithoutAnnouncement) {
  const MutableDevice drive = open(kNvme);
  const Run r = run(new WorkItemCreateNamespace(drive, 1ull << 40, 0, 0, false, false));
  EXPECT_EQ(r.message, "Create failed");
  EXPECT_NE(r.error.code, 0);
  EXPECT_EQ(r.updates, 0);
  EXPECT_FALSE(hasNamespace(drive, 2));
}

}  // namespace
