// Message-only windows, cross-thread messages and device notifications from another process.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "HangGuard.h"
#include "TestMachine.h"
#include "dbt.h"
#include "winuser.h"

namespace {

constexpr UINT kTimeout = WM_USER + 1;

struct Seen {
  UINT message;
  WPARAM wParam;
  std::string name;  // interface path, or the event GUID's first field for custom events
  HANDLE handle = nullptr;
};
thread_local std::vector<Seen>* t_seen = nullptr;

LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    return 0;
  }
  if (msg == WM_DESTROY) {
    PostQuitMessage(7);
    return 0;
  }
  if (msg == WM_DEVICECHANGE && t_seen) {
    Seen s{msg, wParam, {}, nullptr};
    auto* hdr = reinterpret_cast<DEV_BROADCAST_HDR*>(lParam);
    if (hdr && hdr->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE)
      s.name = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(lParam)->dbcc_name;
    if (hdr && hdr->dbch_devicetype == DBT_DEVTYP_HANDLE) {
      auto* h = reinterpret_cast<DEV_BROADCAST_HANDLE*>(lParam);
      s.name = std::to_string(h->dbch_eventguid.Data1);
      s.handle = h->dbch_handle;
    }
    t_seen->push_back(s);
    return 1;
  }
  if (msg == WM_USER) return static_cast<LRESULT>(wParam) * 2;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void RegisterTestClass() {
  static bool done = false;
  if (done) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = "Test-Window";
  ASSERT_NE(RegisterClassExA(&wc), 0);
  done = true;
}

// Pumps until `count` device messages were seen or the time ran out.
void PumpUntil(HWND hwnd, std::vector<Seen>& seen, size_t count, int ms) {
  t_seen = &seen;
  static WPARAM round = 0;
  const WPARAM mine = ++round;  // a late timeout of an earlier round is ignored
  std::atomic<bool> stop{false};
  std::thread timer([&] {
    for (int waited = 0; waited < ms && !stop; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!stop) PostMessageA(hwnd, kTimeout, mine, 0);
  });
  MSG msg;
  while (seen.size() < count && GetMessageA(&msg, hwnd, 0, 0) > 0) {
    if (msg.message == kTimeout) {
      if (msg.wParam == mine) break;
      continue;
    }
    DispatchMessageA(&msg);
  }
  stop = true;
  timer.join();
  t_seen = nullptr;
}

int RunCommand(const std::string& cmd) { return std::system(cmd.c_str()); }

}  // namespace

TEST(WindowingTest, SendFromAnotherThreadWaitsForThePumpAndCloseEndsIt) {
  RegisterTestClass();
  std::atomic<HWND> hwnd{nullptr};
  std::atomic<int> pumpResult{-100};
  std::atomic<WPARAM> quitCode{0};
  std::thread owner([&] {
    HWND h = CreateWindowExA(0, "Test-Window", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    hwnd = h;
    MSG msg;
    BOOL r;
    while ((r = GetMessageA(&msg, h, 0, 0)) > 0) DispatchMessageA(&msg);
    pumpResult = r;
    quitCode = msg.wParam;
  });
  while (!hwnd) std::this_thread::yield();
  EXPECT_EQ(SendMessageA(hwnd, WM_USER, 21, 0), 42);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  owner.join();
  EXPECT_EQ(pumpResult.load(), 0);
  EXPECT_EQ(quitCode.load(), 7u);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(SendMessageA(hwnd, WM_USER, 1, 0), 0);
}

TEST(WindowingTest, InterfaceAndHandleNotificationsFollowAnotherProcessesChanges) {
  RegisterTestClass();
  testing_support::TestMachine tm("tree");
  HWND hwnd = CreateWindowExA(0, "Test-Window", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  DEV_BROADCAST_DEVICEINTERFACE_A filter{};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  HDEVNOTIFY all = RegisterDeviceNotificationA(hwnd, &filter, DEVICE_NOTIFY_ALL_INTERFACE_CLASSES);
  ASSERT_NE(all, nullptr);

  HANDLE disk = CreateFileA("\\\\.\\PhysicalDrive0", GENERIC_READ, 3, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(disk, INVALID_HANDLE_VALUE);
  DEV_BROADCAST_HANDLE byHandle{};
  byHandle.dbch_size = sizeof byHandle;
  byHandle.dbch_devicetype = DBT_DEVTYP_HANDLE;
  byHandle.dbch_handle = disk;
  HDEVNOTIFY onDisk = RegisterDeviceNotificationA(hwnd, &byHandle, DEVICE_NOTIFY_WINDOW_HANDLE);
  ASSERT_NE(onDisk, nullptr);

  const std::string simctl = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                             tm.folder().string() + " ";
  ASSERT_EQ(RunCommand(simctl + "post-event '\\\\.\\PhysicalDrive0' '{b5804878-1a96-11d2-8ffd-00a0c9a06d32}'"), 0);
  std::vector<Seen> seen;
  PumpUntil(hwnd, seen, 1, testing_support::hangGuardMs());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].wParam, WPARAM(DBT_CUSTOMEVENT));
  EXPECT_EQ(seen[0].name, std::to_string(0xb5804878u));
  EXPECT_EQ(seen[0].handle, disk);

  seen.clear();
  ASSERT_EQ(RunCommand(simctl + "unplug ctrl0"), 0);
  PumpUntil(hwnd, seen, 2, testing_support::hangGuardMs());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].wParam, WPARAM(DBT_DEVICEREMOVECOMPLETE));
  EXPECT_EQ(seen[0].name, "\\\\?\\SCSI#Disk&Ven_&Prod_TEST#4&ab&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}");
  EXPECT_EQ(seen[1].wParam, WPARAM(DBT_DEVNODES_CHANGED));

  seen.clear();
  ASSERT_EQ(RunCommand(simctl + "plug ctrl0"), 0);
  PumpUntil(hwnd, seen, 2, testing_support::hangGuardMs());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].wParam, WPARAM(DBT_DEVICEARRIVAL));
  EXPECT_EQ(seen[1].wParam, WPARAM(DBT_DEVNODES_CHANGED));

  EXPECT_TRUE(UnregisterDeviceNotification(onDisk));
  EXPECT_TRUE(UnregisterDeviceNotification(all));
  EXPECT_FALSE(UnregisterDeviceNotification(all));
  CloseHandle(disk);
  EXPECT_TRUE(DestroyWindow(hwnd));
}
