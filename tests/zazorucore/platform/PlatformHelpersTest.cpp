// The locking primitives, OS errors and device-information set wrappers.
#include <gtest/gtest.h>

#include <thread>

#include "discovery/DeviceInfoSetGuard.h"
#include "system/LocalAllocGuard.h"
#include "system/Mutex.h"
#include "system/OSException.h"
#include "system/ScopedMutex.h"
#include "system/Semaphore.h"
#include "TestMachine.h"
#include "devpkey.h"

using namespace qel::zazorucore;

namespace {
// Exercises the wrappers around Windows error text, mutexes, semaphores and device-information
// sets. The error tests plant a code with SetLastError and read back the text made from it. The
// lock tests use short-lived threads, because ownership and abandonment depend on which thread
// acts. The device tests load the simulated "tree" machine through a fixture, then look nodes up
// by their devInst numbers and read properties from them.
DEFINE_GUID(kDiskInterface, 0x53f56307, 0xb6bf, 0x11d0, 0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b);
DEFINE_GUID(kDiskClass, 0x4d36e967, 0xe325, 0x11ce, 0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18);
}  // namespace

TEST(OSExceptionTest, CarriesTheSystemTextWithoutItsLineBreak) {
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_STREQ(OSException("open failed").what(), "open failed [Access is denied.]");
  // This code has bit 29 set, which Windows reserves for application-defined errors, so no system
  // text is looked for; 0x777 below lacks the bit and falls to "unknown error".
  SetLastError(0x20000123);
  EXPECT_STREQ(OSException("x").what(), "x [application-specific]");
  SetLastError(0x00000777);
  EXPECT_STREQ(OSException("x").what(), "x [unknown error]");
  // A system text with inserts is returned as it stands rather than read past its arguments.
  SetLastError(34);
  EXPECT_NE(std::string(OSException("x").what()).find("%1"), std::string::npos);
}

TEST(OSExceptionTest, GetLastErrorTextKeepsTheErrorWhenWindowsHasNoText) {
  SetLastError(0x777);
  char* text = nullptr;
  GetLastErrorText(&text);
  LocalAllocGuard guard(text);
  EXPECT_STREQ(text, "unknown error");
  // The lookup of the text fails inside GetLastErrorText, yet the caller must still see 0x777 and
  // not the error of that failed lookup.
  EXPECT_EQ(GetLastError(), 0x777u);
}

TEST(MutexWrapperTest, AnAbandonedMutexCountsAsAcquired) {
  Mutex m;
  // The thread ends without Unlock, and join makes sure it has ended, so the next Lock finds an
  // abandoned mutex.
  std::thread([&] { EXPECT_TRUE(m.Lock(0)); }).join();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(m.Lock(100));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("abandoned"), std::string::npos);
  { ScopedMutex again(m); }  // recursion by the owner
  // Balances Lock(100). The count went 1, then 2 inside ScopedMutex, then back to 1, so this
  // release frees the mutex for the other thread's zero wait.
  m.Unlock();
  bool other = true;
  std::thread([&] {
    other = m.Lock(0);
    if (other) m.Unlock();
  }).join();
  EXPECT_TRUE(other);
}

TEST(MutexWrapperTest, ScopedMutexHoldsUntilItEnds) {
  Mutex m;
  bool taken = true;
  {
    ScopedMutex lock(m);
    // The attempt needs a second thread: the owner could lock again by recursion and would prove
    // nothing.
    std::thread([&] { taken = m.Lock(10); }).join();
  }
  EXPECT_FALSE(taken);
  std::thread([&] {
    taken = m.Lock(10);
    if (taken) m.Unlock();
  }).join();
  EXPECT_TRUE(taken);
}

TEST(SemaphoreWrapperTest, OneShotSignal) {
  Semaphore s;
  EXPECT_FALSE(s.Wait(0));
  std::thread([&] { EXPECT_TRUE(s.Release()); }).join();
  EXPECT_FALSE(s.Release());  // at most one pending signal
  EXPECT_TRUE(s.Wait(1000));
  EXPECT_FALSE(s.Wait(0));
}

class DeviceInfoSetTest : public ::testing::Test {
 protected:
  testing_support::TestMachine machine_{"tree"};
};

TEST_F(DeviceInfoSetTest, EnumeratesDevicesWithLowerCasedInterfacePaths) {
  DeviceInfoSetGuard set(&kDiskClass, DIGCF_PRESENT, nullptr);
  EXPECT_EQ(set.EnumerateDevices(true, &kDiskInterface), 2);
  auto& first = set.Devices().front();
  ASSERT_EQ(first.Interfaces().size(), 1u);
  EXPECT_STREQ(first.Interfaces().front().GetPath(),
               "\\\\?\\scsi#disk&ven_&prod_test#4&ab&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}");
  std::string path = "unchanged";
  // The last device lacks this interface; the failure code comes back and the output string is
  // left alone.
  EXPECT_EQ(set.Devices().back().GetInterfacePath(&kDiskInterface, path), -23);
  EXPECT_EQ(path, "unchanged");
  EXPECT_EQ(set.FindByDevInst(6)->DevInst(), 6u);
  EXPECT_EQ(set.FindByDevInst(5), set.End());
}

TEST_F(DeviceInfoSetTest, OpensByDevInstAndReadsProperties) {
  DeviceInfoSetGuard set(nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT, nullptr);
  // No EnumerateDevices call comes first: OpenByDevInst brings the node into the set itself.
  auto ctrl = set.OpenByDevInst(2, false, nullptr);
  ASSERT_NE(ctrl, set.End());
  std::string service, version;
  EXPECT_EQ(ctrl->GetServiceName(service), 0);
  EXPECT_EQ(service, "storahci");
  EXPECT_EQ(ctrl->GetDriverVersion(version), 0);
  EXPECT_EQ(version, "10.0.19041.1");
  uint32_t value = 0;
  EXPECT_EQ(ctrl->GetRegistryPropertyU32(SPDRP_ADDRESS, value), 0);
  EXPECT_EQ(value, 184u);
  EXPECT_EQ(ctrl->GetDevicePropertyU32(&DEVPKEY_PciDevice_CurrentLinkWidth, value), 0);
  EXPECT_EQ(value, 4u);
  // A property that is not REG_SZ is not read as a string.
  std::string text = "unchanged";
  EXPECT_EQ(ctrl->GetRegistryPropertyString(SPDRP_HARDWAREID, text), -24);
  EXPECT_EQ(text, "unchanged");
  std::vector<uint8_t> bytes;
  uint32_t type = 0;
  EXPECT_EQ(ctrl->GetRegistryPropertyBytes(SPDRP_HARDWAREID, bytes, type), 0);
  EXPECT_EQ(type, uint32_t(REG_MULTI_SZ));

  auto nvme = set.OpenByDevInst(3, false, nullptr);
  ASSERT_NE(nvme, set.End());
  EXPECT_EQ(nvme->GetDriverVersion(version), -24);  // not a REG_SZ
  auto root = set.OpenByDevInst(1, false, nullptr);
  EXPECT_EQ(root->GetDriverVersion(version), -24);  // no driver key
  EXPECT_EQ(set.OpenByDevInst(5, false, nullptr), set.End());   // unplugged
  EXPECT_EQ(set.OpenByDevInst(77, false, nullptr), set.End());  // no such node
}
