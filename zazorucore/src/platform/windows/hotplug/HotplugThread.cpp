/*
 * Runs a message-only window on its own thread, keeps the attached drives and volumes on record
 * and reports changes to the registered listeners. Main registers for device notifications, scans
 * disks and volumes, then pumps messages; WndProc hands device messages to OnDeviceChange, which
 * routes them to the port, disk and volume handlers. The handlers change `state` and `notifiers`
 * and call listeners while holding `mutex`, whereas the listener list has a rosterMutex of its
 * own. Stopping works by a flag plus a posted WM_CLOSE, so it takes effect during the scan as well
 * as in the message loop.
 */
#include "hotplug/HotplugThread.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "discovery/WindowsHelpersDeviceTree.h"
#include "system/OSException.h"
#include "system/ScopedMutex.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "volumes/WindowsHelpersVolumes.h"
#include "ioevent.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

constexpr const char* kClassName = "Hotplug-Window";
// Shared by the whole process and never reset, so the first object registers Hotplug-Window-0 and
// the next Hotplug-Window-1, even when the first is gone by then.
std::atomic<unsigned> g_classNumber{0};
constexpr const char* kBuildTime = __DATE__ " " __TIME__;
constexpr DWORD kVolumeNameLength = 1048;
constexpr DWORD kPortSettleMs = 1000;

const GUID kRefreshEvents[] = {GUID_IO_VOLUME_MOUNT, GUID_IO_VOLUME_NAME_CHANGE, GUID_IO_VOLUME_CHANGE,
                               GUID_IO_VOLUME_CHANGE_SIZE};
const GUID kIgnoredEvents[] = {GUID_IO_VOLUME_PHYSICAL_CONFIGURATION_CHANGE,
                               GUID_IO_VOLUME_DISMOUNT,
                               GUID_IO_VOLUME_DISMOUNT_FAILED,
                               GUID_IO_VOLUME_LOCK,
                               GUID_IO_VOLUME_UNLOCK,
                               GUID_IO_VOLUME_LOCK_FAILED,
                               GUID_IO_DISK_LAYOUT_CHANGE,
                               GUID_IO_MEDIA_ARRIVAL,
                               GUID_IO_MEDIA_REMOVAL,
                               GUID_IO_VOLUME_FVE_STATUS_CHANGE,
                               GUID_IO_MEDIA_EJECT_REQUEST};

template <size_t N>
bool OneOf(const GUID& g, const GUID (&list)[N]) {
  return std::find(std::begin(list), std::end(list), g) != std::end(list);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string GuidText(const GUID& g) {
  // The text is 38 characters: 32 hex digits, 4 hyphens and 2 braces. With the terminating null
  // that is 39 of the 40 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

std::string Utf8(const std::u16string& s) { return WindowsHelpers::WideToUtf8(s.c_str()); }

std::list<std::u16string> CurrentVolumeNames() {
  std::list<std::u16string> names;
  char16_t buffer[kVolumeNameLength];
  HANDLE find = FindFirstVolumeW(buffer, kVolumeNameLength);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(buffer);
  while (FindNextVolumeW(find, buffer, kVolumeNameLength));
  FindVolumeClose(find);
  return names;
}

}  // namespace

// Registers only the window class. The window itself is created in Main, because Windows delivers
// a window's messages to the thread that created it.
HotplugThread::HotplugThread(LogCallback log, std::shared_ptr<HotplugDeviceSource> source)
    : Thread(kStackSize, log),
      className(std::string(kClassName) + "-" + std::to_string(g_classNumber.fetch_add(1))),
      source(source),
      state(source, log) {
  // Called with flags 0, this raises the module's reference count, so FreeLibrary has to give it
  // back later.
  if (!GetModuleHandleExA(0, nullptr, &module)) throw OSException("GetModuleHandleEx failed");
  try {
    InitWindow();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the reference is released here before
    // the exception goes on.
    FreeLibrary(module);
    throw;
  }
}

void HotplugThread::InitWindow() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &HotplugThread::WndProc;
  wc.hInstance = module;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = className.c_str();
  if (!RegisterClassExA(&wc)) throw OSException("HotplugThread::InitWindow(): RegisterClassEx failed");
}

HotplugThread::~HotplugThread() {
  // Stop here, while this part of the object still exists: the base destructor would
  // only stop a thread that is using members already gone.
  Stop();
  // UnregisterClass fails while a window of the class still exists, and Main's thread destroys the
  // window only on its way out, so this has to follow Stop.
  if (!UnregisterClassA(className.c_str(), module))
    log(LOG_LEVEL_ERROR, "HotplugThread DTOR: UnregisterClass() failed, last error was %d \n",
        static_cast<int>(GetLastError()));
  for (auto& [name, notifier] : notifiers) UnregisterDeviceNotification(notifier->handle);
  notifiers.clear();
  FreeLibrary(module);
  std::lock_guard<std::mutex> roster(rosterMutex);
  listeners.clear();
}

int HotplugThread::AddListener(HotplugListener* listener) {
  std::lock_guard<std::mutex> roster(rosterMutex);
  if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return -1;
  listeners.push_back(listener);
  return 0;
}

int HotplugThread::RemoveListener(HotplugListener* listener, uint32_t waitMs) {
  int left;
  {
    // This lock must end before `mutex` is asked for. The hotplug thread holds `mutex` during a
    // call and takes rosterMutex in MayCall; holding rosterMutex while waiting would stall both
    // threads until waitMs ran out.
    std::lock_guard<std::mutex> roster(rosterMutex);
    auto at = std::find(listeners.begin(), listeners.end(), listener);
    if (at == listeners.end()) return -1;
    listeners.erase(at);
    left = static_cast<int>(listeners.size());
  }
  // Off the list, the listener gets no new call. Every call runs with the mutex held:
  // taking it once waits out a call under way (on the hotplug thread itself the mutex is
  // its own, or free).
  if (!mutex.Lock(waitMs)) {
    log(LOG_LEVEL_ERROR,
        "HotplugThread::RemoveListener: a listener call still runs after %u ms (a drive does not answer); "
        "the listener gets no further calls once it returns\n",
        static_cast<unsigned>(waitMs));
    return kStillInACall;
  }
  mutex.Unlock();
  return left;
}

int HotplugThread::ListenerCount() const {
  std::lock_guard<std::mutex> roster(rosterMutex);
  return static_cast<int>(listeners.size());
}

// Callers walk the copy, so a listener that registers or unregisters during a call cannot
// invalidate the loop, and rosterMutex is free while the listener runs.
std::list<HotplugListener*> HotplugThread::Snapshot() const {
  std::lock_guard<std::mutex> roster(rosterMutex);
  return listeners;
}

bool HotplugThread::IsRegistered(HotplugListener* listener) const {
  std::lock_guard<std::mutex> roster(rosterMutex);
  return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void HotplugThread::Stop() {
  log(LOG_LEVEL_DEBUG, "HotplugThread::Stop()\n");
  // The flag first: a thread that has no window yet, or is still scanning, sees it and
  // ends on its own. WM_CLOSE is posted, not sent, so the caller never waits for a pump
  // that has not started.
  Thread::RequestStop();
  // Main stores `window` before it tests the flag, and here the flag is set before `window` is
  // read. So either this sees the window and posts, or Main sees the flag and skips ahead to
  // DestroyWindow. If both happen, posting to a destroyed window just fails.
  if (HWND w = window.load()) PostMessageA(w, WM_CLOSE, 0, 0);
  Thread::Stop();
}

bool HotplugThread::MayCall(HotplugListener* listener) const { return !LetGo() && IsRegistered(listener); }

// Needs `mutex` held. The snapshot may name a listener removed since it was taken, so the current
// list is asked again before the call. A listener added during the round is not in the snapshot
// and waits for the next one.
template <class F>
void HotplugThread::ForEachListener(F call) {
  for (HotplugListener* l : Snapshot())
    if (MayCall(l)) call(l);
}

void HotplugThread::ReportDeviceAdded(HotplugListener* listener, const std::string& platformPath) {
  // Only the report is dropped; the drive's record in `state` was made before and stays.
  if (platformPath.find("prod_raid") != std::string::npos) {
    log(LOG_LEVEL_INFO, "Ignoring RAID volume %s\n", platformPath.c_str());
    return;
  }
  listener->DeviceAdded(platformPath.c_str());
}

void HotplugThread::NotifyAdditions(const HotplugChange& change) {
  ForEachListener([&](HotplugListener* l) {
    // MayCall is repeated for each item, as the listener may unregister itself, or the thread be
    // let go, halfway through the list.
    for (const auto& d : change.devices)
      if (MayCall(l)) ReportDeviceAdded(l, d);
    for (const auto& n : change.namespaces)
      if (MayCall(l)) l->NamespaceAdded(n.uniqueId.c_str(), n.storageDeviceId.c_str(), n.nsid);
  });
}

void HotplugThread::NotifyRemovals(const HotplugChange& change) {
  ForEachListener([&](HotplugListener* l) {
    for (const auto& d : change.devices)
      if (MayCall(l)) l->DeviceRemoved(d.c_str());
    for (const auto& n : change.namespaces)
      if (MayCall(l)) l->NamespaceRemoved(n.uniqueId.c_str(), n.storageDeviceId.c_str(), n.nsid);
  });
}

void HotplugThread::Main(std::atomic<bool>* stopRequested) {
  try {
    log(LOG_LEVEL_DEBUG, "Running HotplugThread::Main()...%s\n", kBuildTime);
    // A message-only window gets no broadcasts, which is why the registration below is needed. The
    // last argument reaches WndProc in WM_CREATE and ties the window to this object.
    HWND w = CreateWindowExA(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE, className.c_str(), nullptr, WS_OVERLAPPEDWINDOW,
                             CW_USEDEFAULT, 0, 200, 200, HWND_MESSAGE, nullptr, module, this);
    if (!w) {
      log(LOG_LEVEL_ERROR, "CreateWindowExA returned null. GetLastError:%d", static_cast<int>(GetLastError()));
      return;
    }
    window = w;
    DEV_BROADCAST_DEVICEINTERFACE_A filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    // Registered ahead of the scans, so a device that arrives during them is not missed: its
    // message is handled once the loop runs. A drive or volume the scan has recorded by then is
    // not added twice. The flag makes Windows ignore the class GUID in the filter, and
    // OnInterfaceEvent sorts by class instead.
    HDEVNOTIFY interfaces = RegisterDeviceNotificationA(w, &filter, DEVICE_NOTIFY_ALL_INTERFACE_CLASSES);
    if (!interfaces) log(LOG_LEVEL_ERROR, "HotplugThread Main(): RegisterDeviceNotification() failed\n");

    if (!*stopRequested) InitDisks();
    if (!*stopRequested) AddVolumes();
    if (!*stopRequested) {
      ScopedMutex guard(mutex);
      ForEachListener([](HotplugListener* l) { l->InitialScanDone(); });
    }
    // A stop that came before the loop: close the window here; the loop then only
    // collects the quit message.
    if (*stopRequested) DestroyWindow(w);

    MSG msg;
    for (;;) {
      BOOL r = GetMessageA(&msg, w, 0, 0);
      if (r == 0) break;
      // GetMessage returns -1 on error, which a plain truth test would take for a message and
      // dispatch.
      if (r == -1) {
        log(LOG_LEVEL_ERROR, "messagePump: GetMessageA error\n");
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    window = nullptr;

    log(LOG_LEVEL_DEBUG, "Running HotplugThread::Main() complete...%s\n", kBuildTime);
    if (interfaces && !UnregisterDeviceNotification(interfaces))
      log(LOG_LEVEL_ERROR, "UnregisterDeviceNotification returned null. GetLastError(): %d",
          static_cast<int>(GetLastError()));
  } catch (const std::exception& e) {
    log(LOG_LEVEL_ERROR, "HotplugThread Main(): exception due to %s\n", e.what());
  } catch (...) {
    log(LOG_LEVEL_ERROR, "HotplugThread Main(): unknown exception\n");
  }
  window = nullptr;
}

LRESULT CALLBACK HotplugThread::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // An exception must not travel through the Windows code that called this procedure. The catch
  // blocks write to stderr, since a static function has no object whose log it could use.
  try {
    switch (msg) {
      case WM_CREATE:
        // Later messages get the object back from this slot; before it is set, the WM_DEVICECHANGE
        // case reads null and does nothing.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        return 1;
      case WM_CLOSE:
        // Only the thread that created a window may destroy it, so Stop posts WM_CLOSE and the
        // destruction happens here.
        DestroyWindow(hwnd);
        return 1;
      case WM_DESTROY:
        PostQuitMessage(0);
        return 1;
      case WM_DEVICECHANGE:
        if (auto* self = reinterpret_cast<HotplugThread*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)))
          self->OnDeviceChange(wParam, lParam);
        return 1;
      default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "WndProc:uncaught exception %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "WndProc:uncaught something???\n");
  }
  return 1;
}

void HotplugThread::OnDeviceChange(WPARAM event, LPARAM data) {
  // Some events carry no data and give a null pointer. dbch_devicetype tells which structure the
  // header belongs to, so the cast to the full type is made only after it is checked.
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  switch (event) {
    case DBT_DEVICEARRIVAL:
    case DBT_DEVICEREMOVECOMPLETE:
      if (header && header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE)
        OnInterfaceEvent(event, *reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_A*>(data));
      return;
    case DBT_CUSTOMEVENT:
      if (header && header->dbch_devicetype == DBT_DEVTYP_HANDLE)
        OnCustomEvent(*reinterpret_cast<const DEV_BROADCAST_HANDLE*>(data));
      return;
    case DBT_DEVNODES_CHANGED:
      log(LOG_LEVEL_DEBUG, "DBT_DEVNODES_CHANGED\n");
      break;
    default:
      break;
  }
  log(LOG_LEVEL_DEBUG, "Unhandled uParam %d\n", static_cast<int>(event));
}

void HotplugThread::OnInterfaceEvent(WPARAM event, const DEV_BROADCAST_DEVICEINTERFACE_A& broadcast) {
  // dbcc_name is a variable-length tail, so the message size bounds the read. The name starts at
  // byte 28; a message of 128 bytes leaves room for 100, and one of 28 or fewer gives an empty
  // name.
  const size_t room = broadcast.dbcc_size > offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name)
                          ? broadcast.dbcc_size - offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name)
                          : 0;
  // Lower case because the interface and disk paths in `state` are stored so and compared exactly.
  const std::string name = Lower(std::string(broadcast.dbcc_name, strnlen(broadcast.dbcc_name, room)));
  const GUID& cls = broadcast.dbcc_classguid;
  const bool arrival = event == DBT_DEVICEARRIVAL;
  if (cls == GUID_DEVINTERFACE_STORAGEPORT) {
    log(LOG_LEVEL_INFO, arrival ? "SCSI ARRIVAL...%s\n" : "SCSI REMOVAL... %s\n", name.c_str());
    arrival ? OnPortAdded(name) : OnPortRemoved(name);
  } else if (cls == GUID_DEVINTERFACE_DISK) {
    log(LOG_LEVEL_INFO, arrival ? "SSD ARRIVAL...%s\n" : "SSD REMOVAL... %s\n", name.c_str());
    arrival ? OnDiskAdded(name) : OnDiskRemoved(name);
  } else if (cls == GUID_DEVINTERFACE_VOLUME) {
    log(LOG_LEVEL_INFO, arrival ? "    volume ARRIVAL... %s\n" : "    volume REMOVAL...%s\n", name.c_str());
    // A volume event gives an interface path, while `notifiers` is keyed by volume name. The path
    // therefore serves only the log, and both handlers compare the list of current volumes with
    // `notifiers`.
    arrival ? AddVolumes() : RemoveVanishedVolumes();
  }
}

void HotplugThread::OnCustomEvent(const DEV_BROADCAST_HANDLE& broadcast) {
  const GUID& event = broadcast.dbch_eventguid;
  if (OneOf(event, kRefreshEvents)) {
    RefreshVolume(static_cast<HDEVNOTIFY>(broadcast.dbch_hdevnotify));
  } else if (!OneOf(event, kIgnoredEvents)) {
    log(LOG_LEVEL_WARNING, "Hotplug message handler: Unhandled GUID 0x%p\n",
        reinterpret_cast<void*>(static_cast<uintptr_t>(event.Data1)));
    log(LOG_LEVEL_DEBUG, "Unhandled IO Hotplug GUID: %s\n", GuidText(event).c_str());
  }
}

void HotplugThread::InitDisks() {
  // Only the listeners registered when the scan starts hear of its drives (one added
  // later learns of them from the application's own scan). The lock is taken per drive,
  // so that adding, removing and stopping need not wait for the whole scan.
  const std::list<HotplugListener*> atStart = Snapshot();
  source->ForEachDevice(
      [&](int status, const std::shared_ptr<StorageDevice>& device) {
        if (status != 0) {
          log(LOG_LEVEL_DEBUG, "InitDisks - iterator failed\n");
        } else if (!device) {
          log(LOG_LEVEL_DEBUG, "InitDisks - storage device get failed\n");
        } else {
          ScopedMutex guard(mutex);
          // The returned change is not used; the loop below reports the drive to the listeners in
          // atStart, while AddDevice records its namespaces without a call for them.
          state.AddDevice(*device);
          const std::string path = device->GetPlatformPath();
          for (HotplugListener* l : atStart)
            if (MayCall(l)) ReportDeviceAdded(l, path);
        }
        return !StopRequested();
      },
      log);
}

void HotplugThread::OnDiskAdded(const std::string& name) {
  const UINT type = GetDriveTypeA((name + "\\").c_str());
  // Removable disks count as well: the start-up scan lists the same drives.
  if (type != DRIVE_FIXED && type != DRIVE_REMOVABLE) {
    log(LOG_LEVEL_DEBUG, "Ignoring removable(%d) %s\n", static_cast<int>(type), name.c_str());
    return;
  }
  for (const std::string& path : source->FindDevicePaths(name.c_str(), log)) {
    if (StopRequested()) return;
    std::shared_ptr<StorageDevice> device;
    const int status = source->GetStorageDevice(path.c_str(), device, log);
    if (status != 0 || !device) {
      log(LOG_LEVEL_ERROR, "DiskAdded (%s), but can't get storage device: %d\n", name.c_str(), status);
      continue;
    }
    // -1 means that no namespace id is known, and AddDiskOfDevice then looks up id 0. For protocol
    // 2 the port's driver is asked, with the disk's LUN as key; a failure there is logged and
    // leaves -1.
    int nsid = -1;
    if (device->GetProtocol() == 2) {
      SCSI_ADDRESS address{};
      std::string port;
      uint32_t value = 0;
      if (WindowsHelpers::GetScsiAddress(name.c_str(), address, port, SilentLog) == 0 &&
          WindowsHelpers::QueryVendorDriverValue(port.c_str(), address.Lun, &value) == 0)
        nsid = static_cast<int>(value);
      else
        log(LOG_LEVEL_WARNING, "Hotplug::OnDiskAdded, failed to get nsid for %s\n", name.c_str());
    }
    // Taken only after the drive was opened and queried, so a slow drive does not hold up
    // RemoveListener during those steps.
    ScopedMutex guard(mutex);
    NotifyAdditions(state.AddDiskOfDevice(*device, nsid));
  }
}

void HotplugThread::OnPortAdded(const std::string& name) {
  // A port of the maker's driver answers its short Identify. An adapter on the in-box
  // driver never does: the disks of its namespaces bring its drive, and one that no disk
  // shows arrives only here, admitted as the start-up scan admits it.
  const bool makerDriver = WindowsHelpers::ProbeNvmeMiniIdentify(name.c_str()) == 0;
  const auto blankInBox = [&name] {
    std::string service;
    bool blank = false;
    return WindowsHelpers::DescribeStoragePort(name.c_str(), service, &blank, SilentLog) == 0 &&
           service == "stornvme" && blank;
  };
  if (!makerDriver && !blankInBox()) return;
  // The drives behind a new port take a moment to appear; a stop cuts the wait short. A
  // disk that appeared meanwhile brings the drive itself.
  for (DWORD waited = 0; waited < kPortSettleMs && !StopRequested(); waited += 50) Sleep(50);
  if (!makerDriver && !blankInBox()) return;
  for (const std::string& path : source->FindDevicePaths(name.c_str(), log)) {
    if (StopRequested()) return;
    std::shared_ptr<StorageDevice> device;
    int nsid = -1;
    const int status = source->GetStorageDeviceAndNamespace(path.c_str(), device, &nsid, log);
    if (status != 0 || !device) {
      log(LOG_LEVEL_ERROR, "DiskAdded (%s), but can't get storage device: %d\n", name.c_str(), status);
      continue;
    }
    ScopedMutex guard(mutex);
    // Gives an empty change when the drive is already on record, and then there is nothing to
    // report. Namespaces are not recorded here; they come with their disks through OnDiskAdded.
    NotifyAdditions(state.AddStorageDevice(*device));
  }
}

void HotplugThread::OnPortRemoved(const std::string& name) {
  ScopedMutex guard(mutex);
  NotifyRemovals(state.RemovePort(name));
}

void HotplugThread::OnDiskRemoved(const std::string& name) {
  ScopedMutex guard(mutex);
  NotifyRemovals(state.RemoveDisk(name));
}

// Serves the start-up scan and each volume arrival alike, since AddVolume passes over names it
// already knows.
void HotplugThread::AddVolumes() {
  char16_t buffer[kVolumeNameLength];
  HANDLE find = FindFirstVolumeW(buffer, kVolumeNameLength);
  if (find == INVALID_HANDLE_VALUE) return;
  bool more = true;
  while (more && !StopRequested()) {
    AddVolume(buffer);
    more = FindNextVolumeW(find, buffer, kVolumeNameLength) != FALSE;
    log(LOG_LEVEL_INFO, "check for next volume\n");
    log(LOG_LEVEL_INFO, "New volume found %s, %s\n", more ? "true" : "false", Utf8(buffer).c_str());
  }
  FindVolumeClose(find);
}

// A volume is taken on in three steps: open it, register for its events, then query and report it.
// `notifiers` marks the volume as known, while state.volumes holds what was last reported.
void HotplugThread::AddVolume(const std::u16string& name) {
  ScopedMutex guard(mutex);
  if (notifiers.count(name)) {
    log(LOG_LEVEL_INFO, "AddVolume: already found\n");
    return;
  }
  const std::string utf8 = Utf8(name);
  const UINT type = GetDriveTypeW(name.c_str());
  if (type != DRIVE_FIXED) {
    log(LOG_LEVEL_DEBUG, "Ignoring %s type %d\n", utf8.c_str(), static_cast<int>(type));
    return;
  }
  const std::u16string devicePath = WindowsHelpers::ToDevicePath(name);
  HANDLE volume = CreateFileW(devicePath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  if (volume == INVALID_HANDLE_VALUE) {
    // Saved at once, because the calls made for logging may change the thread's last error.
    const DWORD error = GetLastError();
    log(LOG_LEVEL_WARNING, "Failed to open %s, nterr:0x%x\n", Utf8(devicePath).c_str(), error);
    log(LOG_LEVEL_ERROR, "Failed to open %s: nterr:%d\n", Utf8(devicePath).c_str(), static_cast<int>(error));
    return;
  }
  log(LOG_LEVEL_INFO, "AddVolume: register notiication\n");
  DEV_BROADCAST_HANDLE filter{};
  filter.dbch_size = sizeof filter;
  filter.dbch_devicetype = DBT_DEVTYP_HANDLE;
  filter.dbch_handle = volume;
  HDEVNOTIFY handle = RegisterDeviceNotificationA(window.load(), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
  if (!handle) {
    log(LOG_LEVEL_ERROR, "Failed to create DeviceNotificationHandle on %s: nterr:%d\n", utf8.c_str(),
        static_cast<int>(GetLastError()));
    CloseHandle(volume);
    return;
  }
  // Stored before the query, and kept if the query fails. Such a volume has no record in
  // state.volumes, and RemoveVolume then only ends its notification.
  notifiers[name] = std::make_unique<HotplugVolumeNotifier>(HotplugVolumeNotifier{name, handle});
  log(LOG_LEVEL_INFO, "AddVolume: get volume info\n");
  VolumeInfo info;
  if (WindowsHelpers::QueryVolumeInfo(name.c_str(), info, log) == 0) {
    log(LOG_LEVEL_INFO, "AddVolume: add volume info to active list\n");
    state.volumes.push_back(info);
    ForEachListener([&](HotplugListener* l) { l->VolumeAdded(info); });
  }
  // The handle was needed for the registration and is not kept; an open handle would stop others
  // from locking the volume.
  CloseHandle(volume);
}

void HotplugThread::RemoveVanishedVolumes() {
  const std::list<std::u16string> present = CurrentVolumeNames();
  std::list<std::u16string> gone;
  {
    // Names are only collected here. RemoveVolume erases from `notifiers`, which would invalidate
    // this loop's iterator, and it looks each name up again under its own lock.
    ScopedMutex guard(mutex);
    for (const auto& [name, notifier] : notifiers)
      if (std::find(present.begin(), present.end(), name) == present.end()) gone.push_back(name);
  }
  for (const auto& name : gone) RemoveVolume(name, true);
}

void HotplugThread::RemoveVolume(const std::u16string& name, bool notify) {
  ScopedMutex guard(mutex);
  auto notifier = notifiers.find(name);
  if (notifier == notifiers.end()) {
    const std::wstring wide(name.begin(), name.end());
    log(LOG_LEVEL_DEBUG, "RemoveVolume - unknown notifier for %ls\n", wide.c_str());
    return;
  }
  const std::string utf8 = Utf8(name);
  auto record = std::find_if(state.volumes.begin(), state.volumes.end(),
                             [&](const VolumeInfo& v) { return v.volumeName == utf8; });
  if (record == state.volumes.end()) {
    log(LOG_LEVEL_ERROR, "No volume to remove\n");
  } else {
    // Copied because the record is erased before the listeners are called.
    const std::string volumeName = record->volumeName;
    state.volumes.erase(record);
    if (notify) ForEachListener([&](HotplugListener* l) { l->VolumeRemoved(volumeName.c_str()); });
  }
  UnregisterDeviceNotification(notifier->second->handle);
  notifiers.erase(notifier);
}

void HotplugThread::RefreshVolume(HDEVNOTIFY handle) {
  ScopedMutex guard(mutex);
  auto notifier = std::find_if(notifiers.begin(), notifiers.end(),
                               [&](const auto& entry) { return entry.second->handle == handle; });
  if (notifier == notifiers.end()) {
    log(LOG_LEVEL_ERROR, "Couldn't locate notifier for handle 0x%x\n",
        static_cast<unsigned>(reinterpret_cast<uintptr_t>(handle)));
    log(LOG_LEVEL_ERROR, "Fixup taken for dead notifier.");
    return;
  }
  VolumeInfo fresh;
  if (WindowsHelpers::QueryVolumeInfo(notifier->second->volumeName.c_str(), fresh, log) != 0) return;
  for (VolumeInfo& recorded : state.volumes) {
    if (recorded.volumeName != fresh.volumeName) continue;
    // Several events can follow one change. The first finds a difference and updates the record;
    // later ones compare equal and end here, so VolumeChanged is called once.
    if (recorded == fresh) return;
    recorded = fresh;
    ForEachListener([&](HotplugListener* l) { l->VolumeChanged(fresh); });
    return;
  }
}

}  // namespace qel::zazorucore
