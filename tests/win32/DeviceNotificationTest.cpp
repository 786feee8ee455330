// Device notifications after a window is gone, removals of the devices that registered
// handles lie on, and the drive type of a disk's interface path.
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
#include "windows.h"
#include "winuser.h"

namespace {

struct Message {
  WPARAM event;
  DWORD type;  // the broadcast's device type, 0 without one
  HANDLE handle;
  std::string name;
};
thread_local std::vector<Message>* t_messages = nullptr;

LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DEVICECHANGE && t_messages) {
    auto* hdr = reinterpret_cast<DEV_BROADCAST_HDR*>(lParam);
    Message m{wParam, hdr ? hdr->dbch_devicetype : 0, nullptr, {}};
    if (m.type == DBT_DEVTYP_HANDLE) m.handle = reinterpret_cast<DEV_BROADCAST_HANDLE*>(lParam)->dbch_handle;
    if (m.type == DBT_DEVTYP_DEVICEINTERFACE) m.name = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(lParam)->dbcc_name;
    t_messages->push_back(m);
    return 1;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeWindow() {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Record;
    wc.lpszClassName = "Notification-Test";
    registered = RegisterClassExA(&wc) != 0;
  }
  return CreateWindowExA(0, "Notification-Test", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// Pumps until `count` device messages came, or a hang (HangGuard.h).
std::vector<Message> Pump(HWND hwnd, size_t count) {
  std::vector<Message> seen;
  t_messages = &seen;
  std::atomic<bool> done{false};
  std::thread timer([&] {
    const auto end = std::chrono::steady_clock::now() + testing_support::hangGuard();
    while (!done && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    PostMessageA(hwnd, WM_USER, 0, 0);
  });
  MSG msg;
  while (seen.size() < count && GetMessageA(&msg, hwnd, 0, 0) > 0 && msg.message != WM_USER) DispatchMessageA(&msg);
  done = true;
  timer.join();
  t_messages = nullptr;
  return seen;
}

std::string Simctl(const testing_support::TestMachine& tm) {
  return testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " + tm.folder().string() + " ";
}

TEST(DeviceNotificationTest, HandlesOnAVolumeHearItGoBeforeItsInterfacesDo) {
  testing_support::TestMachine tm("storage");
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, nullptr);
  DEV_BROADCAST_DEVICEINTERFACE_A all{};
  all.dbcc_size = sizeof all;
  all.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  HDEVNOTIFY interfaces = RegisterDeviceNotificationA(hwnd, &all, DEVICE_NOTIFY_ALL_INTERFACE_CLASSES);
  HANDLE volume = CreateFileA("\\\\.\\Volume{a0000000-0000-4000-8000-000000000008}", GENERIC_READ, 3, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(volume, INVALID_HANDLE_VALUE);
  DEV_BROADCAST_HANDLE byHandle{};
  byHandle.dbch_size = sizeof byHandle;
  byHandle.dbch_devicetype = DBT_DEVTYP_HANDLE;
  byHandle.dbch_handle = volume;
  HDEVNOTIFY onVolume = RegisterDeviceNotificationA(hwnd, &byHandle, DEVICE_NOTIFY_WINDOW_HANDLE);
  ASSERT_NE(onVolume, nullptr);

  ASSERT_EQ(std::system((Simctl(tm) + "unplug usb").c_str()), 0);
  std::vector<Message> seen = Pump(hwnd, 4);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].event, WPARAM(DBT_DEVICEREMOVECOMPLETE));
  EXPECT_EQ(seen[0].type, DWORD(DBT_DEVTYP_HANDLE));
  EXPECT_EQ(seen[0].handle, volume);
  EXPECT_EQ(seen[1].name, "\\\\?\\STORAGE#Volume#{a0000000-0000-4000-8000-000000000008}#{53f5630d-b6bf-11d0-94f2-00a0c91efb8b}");
  EXPECT_NE(seen[2].name.find("prod_stick"), std::string::npos);
  EXPECT_EQ(seen[3].event, WPARAM(DBT_DEVNODES_CHANGED));

  // Destroying the window leaves its registrations for the program to release, as on
  // Windows; changes meanwhile go nowhere.
  EXPECT_TRUE(DestroyWindow(hwnd));
  ASSERT_EQ(std::system((Simctl(tm) + "plug usb").c_str()), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(UnregisterDeviceNotification(onVolume));
  EXPECT_TRUE(UnregisterDeviceNotification(interfaces));
  CloseHandle(volume);
}

TEST(DeviceNotificationTest, DiskInterfacePathsHaveTheDiskDriveType) {
  testing_support::TestMachine tm("storage");
  const std::string fixed = "\\\\?\\scsi#disk&ven_&prod_data#4&01&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\\";
  const std::string stick = "\\\\?\\scsi#disk&ven_&prod_stick#4&04&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\\";
  EXPECT_EQ(GetDriveTypeA(fixed.c_str()), UINT(DRIVE_FIXED));
  EXPECT_EQ(GetDriveTypeA(stick.c_str()), UINT(DRIVE_REMOVABLE));
  EXPECT_EQ(GetDriveTypeA(fixed.substr(0, fixed.size() - 1).c_str()), UINT(DRIVE_NO_ROOT_DIR));
  ASSERT_EQ(std::system((Simctl(tm) + "unplug stick").c_str()), 0);
  EXPECT_EQ(GetDriveTypeA(stick.c_str()), UINT(DRIVE_NO_ROOT_DIR));
}

}  // namespace
