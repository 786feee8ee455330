// Unmounting the volumes of a disk before a destructive operation: the order of the
// requests and each way it can fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.h"
#include "LogCapture.h"
#include "Machine.h"
#include "volumes/PlatformVolumes.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "windows.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// The braces at the end of these paths hold the disk device interface class GUID, the same for all
// three disks. What tells the disks apart is the product name and the instance part before it.
const char* const kSystemDiskPath = "\\\\?\\scsi#disk&ven_&prod_sys#4&00&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kDataDiskPath = "\\\\?\\scsi#disk&ven_&prod_data#4&01&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kStickPath = "\\\\?\\scsi#disk&ven_&prod_stick#4&04&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";

// n must be a single digit: eleven zeros stand before it, so one digit fills the twelve places of
// the last GUID group. Requests() also reads just one digit back.
std::string Guid(int n) { return "{a0000000-0000-4000-8000-00000000000" + std::to_string(n) + "}"; }

// gtest builds a new fixture for each test, so journal entries and volumes taken offline in one
// test do not reach the next. Volume n is found at index n - 1 of the machine's "volumes" array:
// the data volume, number 4, is index 3.
class UnmountTest : public ::testing::Test {
 protected:
  // The capture is static and outlives the fixture. Without clearing it, a line logged by an
  // earlier test could satisfy a Logged() check here.
  void SetUp() override { LogCapture::Clear(); }
  void Modify(const std::function<void(sim::Json&)>& f) { machine_.machine().Modify(f); }
  // "op volume-number" per state request, in order; "!" marks a refused one.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const auto& e : sim::Journal::Read(machine_.machine(), "volumes")) {
      const std::string guid = e.value("volume", std::string());
      // The last character but one is the digit ahead of the closing brace, so a GUID built like
      // Guid(4) gives "4". An entry without an error, or with error 0, counts as accepted and gets
      // no "!".
      out.push_back(e["op"].get<std::string>() + " " + guid.substr(guid.size() - 2, 1) + (e.value("error", 0u) ? "!" : ""));
    }
    return out;
  }
  std::vector<std::string> States() {
    return machine_.machine().Read([](const sim::Json& m) {
      std::vector<std::string> s;
      // A volume whose description has no state counts as online, so the untouched volumes need no
      // entry of their own.
      for (const auto& v : m["volumes"]) s.push_back(v.value("state", std::string("online")));
      return s;
    });
  }
  // Declared ahead of data_ so that the simulated machine exists before the device object is made
  // and is destroyed after it.
  testing_support::TestMachine machine_{"storage"};
  WinPhysicalDriveBlockDevice data_{kDataDiskPath, "\\\\.\\PhysicalDrive1", 1};
};

}  // namespace

TEST_F(UnmountTest, EveryVolumeOfTheDiskIsLockedDismountedAndTakenOffline) {
  ASSERT_EQ(Platform::Unmount(data_, LogCapture::Log), 0);
  // D: through its letter (its folder mount point is no volume handle), the folder-only
  // volume through its GUID name, the volume with two letters through each of them.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"lock 4", "dismount 4", "offline 4", "lock 5", "dismount 5", "offline 5",
                                                  "lock 6", "dismount 6", "offline 6", "lock 6", "dismount 6",
                                                  "offline 6"}));
  // Volumes 4 to 6 are indexes 3 to 5. Volume 6 went through the sequence twice, once per letter,
  // and the second round on the already offline volume was accepted too.
  EXPECT_EQ(States(), (std::vector<std::string>{"online", "online", "online", "offline", "offline", "offline", "online",
                                                "online", "online"}));
  EXPECT_TRUE(LogCapture::Logged(3, "UnmountVolume: finding mount points of \\\\?\\Volume" + Guid(4) + "\\"));
  // Offline volumes can be let go again.
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), 0);
}

// Disk 3 yields a single volume, number 7, which is let go with one round of requests.
TEST_F(UnmountTest, TheSpannedVolumeIsUnmountedFromEitherDisk) {
  WinPhysicalDriveBlockDevice second("\\\\.\\PhysicalDrive3", "\\\\.\\PhysicalDrive3", 3);
  ASSERT_EQ(Platform::Unmount(second, LogCapture::Log), 0);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"lock 7", "dismount 7", "offline 7"}));
}

TEST_F(UnmountTest, EfiSystemPartitionsStayMounted) {
  // Volume 2 (index 1) refuses its lock while it is marked as it is in the stock description, as
  // ASystemVolumeRefusesTheLock shows. Both marks are cleared so that the walk gets past it and
  // reaches volume 3.
  Modify([](sim::Json& m) {
    m["volumes"][1]["system"] = false;
    m["volumes"][1]["pageFile"] = false;
  });
  WinPhysicalDriveBlockDevice system(kSystemDiskPath, "\\\\.\\PhysicalDrive0", 0);
  ASSERT_EQ(Platform::Unmount(system, LogCapture::Log), 0);
  // Not the EFI system partition (volume 1), neither by its GUID name nor by its partition name.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"lock 2", "dismount 2", "offline 2", "lock 3", "dismount 3",
                                                  "offline 3"}));
  EXPECT_EQ(States()[0], "online");
}

// Having nothing to unmount counts as success, not as an error.
TEST_F(UnmountTest, ADiskWithoutVolumes) {
  WinPhysicalDriveBlockDevice stick(kStickPath, "\\\\.\\PhysicalDrive4", 4);
  EXPECT_EQ(Platform::Unmount(stick, LogCapture::Log), 0);
  EXPECT_TRUE(Requests().empty());
}

// Each case refuses one of the three requests on volume 4. The expected lists end at the refused
// request, so neither the later steps for that volume nor volumes 5 and 6 may be asked.
TEST_F(UnmountTest, TheFirstRefusalEndsTheWalk) {
  struct Case {
    const char* name;
    sim::Json fault;  // on the data volume
    int status;
    std::vector<std::string> requests;
    const char* line;
  };
  // The faults give Windows error codes in decimal while the log prints them in hexadecimal: 33
  // appears as 0x21 and 31 as 0x1f.
  const Case cases[] = {
      {"lock", {{"on", "lock"}, {"error", 33}}, STATUS_UNMOUNT_LOCK_FAILED, {"lock 4!"},
       "FSCTL_LOCK_VOLUME of D: failed, nterr:0x21"},
      {"dismount", {{"on", "dismount"}, {"error", 5}}, STATUS_UNMOUNT_DISMOUNT_FAILED, {"lock 4", "dismount 4!"},
       "FSCTL_DISMOUNT_VOLUME of D: failed, nterr:0x5"},
      {"offline", {{"on", "offline"}, {"error", 31}}, STATUS_UNMOUNT_OFFLINE_FAILED,
       {"lock 4", "dismount 4", "offline 4!"}, "IOCTL_VOLUME_OFFLINE of D: failed, nterr:0x1f"},
  };
  for (const Case& c : cases) {
    // A new machine per case keeps the journal and the volume states of the previous case out of
    // this one. The requests land in its journal and not in that of machine_, so Requests() cannot
    // be used in this loop.
    testing_support::TestMachine fresh("storage");
    fresh.machine().Modify([&](sim::Json& m) { m["volumes"][3]["faults"] = sim::Json::array({c.fault}); });
    LogCapture::Clear();
    EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), c.status) << c.name;
    std::vector<std::string> requests;
    for (const auto& e : sim::Journal::Read(fresh.machine(), "volumes"))
      requests.push_back(e["op"].get<std::string>() + " 4" + (e.value("error", 0u) ? "!" : ""));
    EXPECT_EQ(requests, c.requests) << c.name;
    EXPECT_TRUE(LogCapture::Logged(0, c.line)) << c.name;
    EXPECT_TRUE(LogCapture::Logged(0, "Platform::Unmount: Failed to unmount volume. (" + std::to_string(c.status) + ")")) << c.name;
  }
}

TEST_F(UnmountTest, AVolumeWithOpenFilesIsNotLetGo) {
  // The file is opened through the folder mount point of the data volume, not through D:, and with
  // no sharing. The open handle belongs to the volume whichever path led to it, so the lock on D:
  // fails.
  HANDLE f = CreateFileA("C:\\Mount\\Data\\open.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), STATUS_UNMOUNT_LOCK_FAILED);
  EXPECT_EQ(States()[3], "online");
  // The handle has to be closed before the second attempt, which then succeeds because nothing was
  // dismounted or taken offline by the failed one.
  CloseHandle(f);
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), 0);
}

TEST_F(UnmountTest, ASystemVolumeRefusesTheLock) {
  WinPhysicalDriveBlockDevice system(kSystemDiskPath, "\\\\.\\PhysicalDrive0", 0);
  EXPECT_EQ(Platform::Unmount(system, LogCapture::Log), STATUS_UNMOUNT_LOCK_FAILED);
  // Volume 2 is the first one asked, as the EFI system partition is passed over, and its refusal
  // keeps volume 3 from being asked at all.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"lock 2!"}));
}

TEST_F(UnmountTest, AVolumeThatMightBeOnTheDiskStopsItBeforeAnythingIsLetGo) {
  // The data volume opens for its description only: whether it lies on the disk is unknown.
  Modify([](sim::Json& m) { m["volumes"][3]["faults"] = sim::Json::array({{{"on", "open"}, {"skip", 1}, {"error", 5}}}); });
  // The mount points of the disk are collected before the first lock is sent. A failure there
  // therefore leaves the journal empty and every volume as it was, and its status is returned
  // unchanged.
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
  EXPECT_TRUE(LogCapture::Logged(0, "Platform::Unmount: Failed to get mount points (-11)"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(UnmountTest, AVolumeReachedByNoMountPathThatDoesNotOpen) {
  // The folder-only volume opens for its description and its disks, then no more.
  Modify([](sim::Json& m) {
    // Two opens pass and the following ones fail, so the volume is recognised as lying on the disk
    // and fails only when it is to be locked.
    m["volumes"][4]["faults"] = sim::Json::array({{{"on", "open"}, {"skip", 2}, {"count", 9}, {"error", 5}}});
  });
  // Failing to open the volume for the lock is reported with the same status and log line as a
  // refused lock; the 0x5 in that line is the error of the open.
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), STATUS_UNMOUNT_LOCK_FAILED);
  EXPECT_TRUE(LogCapture::Logged(0, "FSCTL_LOCK_VOLUME of \\\\.\\Volume" + Guid(5) + " failed, nterr:0x5"));
  EXPECT_EQ(States()[4], "online");
}

TEST_F(UnmountTest, MountPathsThatCannotBeRead) {
  // Here the error code is logged in decimal, so 21 appears as it is, unlike the hexadecimal codes
  // of the lock, dismount and offline messages.
  Modify([](sim::Json& m) { m["apiFaults"]["GetVolumePathNamesForVolumeNameA"] = {{"error", 21}}; });
  EXPECT_EQ(Platform::Unmount(data_, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "UnmountVolume: Could not find system drive. (21)"));
}
