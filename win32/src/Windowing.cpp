// Window classes, windows, per-thread message queues and device notifications.
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ChangeWatcher.h"
#include "DeviceTree.h"
#include "Files.h"
#include "Guid.h"
#include "StorageModel.h"
#include "dbt.h"
#include "winuser.h"

namespace win32impl {
namespace {

// One SendMessageA call across threads, shared by the sender and the thread that answers. `result`
// counts once `done` is set, and both are touched under g_mutex. Shared ownership keeps it alive
// for the answering thread if the sender gives up first.
struct SentMessage {
  MSG msg{};
  LRESULT result = 0;
  bool done = false;
};

// A message waiting in a queue. Device notifications bring a payload; messages the program posts
// itself have none, and their lParam is passed through as it is.
struct PostedMessage {
  MSG msg{};
  std::shared_ptr<std::vector<uint8_t>> payload;  // what lParam points to, kept until the next GetMessage
};

// The messages of one thread. Sent messages are kept apart because another thread waits for their
// result. Quitting is a flag and not an entry, so that WM_QUIT comes out after the posted
// messages. `cv` is waited on with g_mutex.
struct Queue {
  std::deque<PostedMessage> posted;
  std::deque<std::shared_ptr<SentMessage>> sent;
  bool quit = false;
  int quitCode = 0;
  std::condition_variable cv;
};

// `thread` is the creator, on which the window's messages are handled. `className` is the
// lower-case key into g_classes.
struct Window {
  WNDPROC proc = nullptr;
  DWORD thread = 0;
  LONG_PTR userData = 0;
  std::string className;
};

// One of two kinds. An interface registration uses `allClasses` and `interfaceClass`; a handle
// registration uses `handle` and `targetPath`.
struct Registration {
  HWND window = nullptr;
  bool handleType = false;
  bool allClasses = false;
  GUID interfaceClass{};
  HANDLE handle = nullptr;  // for handle notifications
  std::string targetPath;   // the device path the handle was opened on
};

// One lock for all of it: windows, queues and registrations change rarely.
std::mutex g_mutex;
// Shared by all waiting senders: a wake-up may concern another message, so each sender checks its
// own `done` again.
std::condition_variable g_sentDone;
std::map<std::string, WNDCLASSEXA> g_classes;
std::map<HWND, Window> g_windows;
std::map<DWORD, std::shared_ptr<Queue>> g_queues;
std::map<HDEVNOTIFY, Registration> g_registrations;
// Runs while there are registrations: the first one starts it and removing the last one stops it.
std::unique_ptr<sim::ChangeWatcher> g_watcher;
// Handle values count upward and are not reused, so a stale handle doesn't come to name a newer
// window.
uintptr_t g_nextWindow = 0x10000;
uintptr_t g_nextNotify = 0x20000;
ATOM g_nextAtom = 0xC000;
// Keeps the buffer behind the lParam of the message this thread fetched last, so that it is still
// there while the message is dispatched.
thread_local std::shared_ptr<std::vector<uint8_t>> t_currentPayload;

// Call with g_mutex held. The queue is made on first use, so a thread may be posted to before it
// ever asks for a message.
std::shared_ptr<Queue> QueueOf(DWORD thread) {
  auto& q = g_queues[thread];
  if (!q) q = std::make_shared<Queue>();
  return q;
}

std::string Lower(const char* s) { return sim::ToLower(s ? s : ""); }

// Looks the procedure up under the lock but calls it without: a window procedure calls back into
// these functions, and g_mutex can't be locked twice by one thread. A window that no longer exists
// gives 0.
LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    auto it = g_windows.find(hwnd);
    if (it == g_windows.end()) return 0;
    proc = it->second.proc;
  }
  return proc(hwnd, msg, wParam, lParam);
}

// Handles the messages other threads sent to this one; called with the lock held, which
// it releases around each call.
void ServeSent(std::unique_lock<std::mutex>& lock, Queue& q) {
  while (!q.sent.empty()) {
    auto s = q.sent.front();
    // Taken off the queue before the lock is released. The procedure may itself send or fetch
    // messages, which serves this queue again, and would otherwise handle the same message twice.
    q.sent.pop_front();
    lock.unlock();
    LRESULT r = CallProc(s->msg.hwnd, s->msg.message, s->msg.wParam, s->msg.lParam);
    lock.lock();
    s->result = r;
    s->done = true;
    g_sentDone.notify_all();
  }
}

// Call with g_mutex held. A registration may outlive its window, so a missing window is normal
// here and the message is dropped.
void Post(HWND hwnd, UINT message, WPARAM wParam, std::shared_ptr<std::vector<uint8_t>> payload) {
  auto it = g_windows.find(hwnd);
  if (it == g_windows.end()) return;
  PostedMessage p;
  p.msg.hwnd = hwnd;
  p.msg.message = message;
  p.msg.wParam = wParam;
  // Points into the vector's own storage. Moving the shared pointer afterwards doesn't move the
  // vector, so the address stays good for as long as the payload is held.
  p.msg.lParam = payload ? reinterpret_cast<LPARAM>(payload->data()) : 0;
  p.payload = std::move(payload);
  auto q = QueueOf(it->second.thread);
  q->posted.push_back(std::move(p));
  q->cv.notify_all();
}

std::shared_ptr<std::vector<uint8_t>> InterfaceBroadcast(const sim::DeviceEvent& e, const GUID& cls) {
  // The name runs past the end of the declared structure: a path of 40 characters takes 41 bytes
  // from the start of `dbcc_name`. The buffer itself is never smaller than the structure, so a
  // short path still leaves all its fields readable.
  const size_t size = offsetof(DEV_BROADCAST_DEVICEINTERFACE_A, dbcc_name) + e.path.size() + 1;
  auto buffer = std::make_shared<std::vector<uint8_t>>(std::max(size, sizeof(DEV_BROADCAST_DEVICEINTERFACE_A)), 0);
  auto* b = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(buffer->data());
  b->dbcc_size = static_cast<DWORD>(size);
  b->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  b->dbcc_classguid = cls;
  std::memcpy(b->dbcc_name, e.path.c_str(), e.path.size() + 1);
  return buffer;
}

std::shared_ptr<std::vector<uint8_t>> HandleBroadcast(const Registration& r, HDEVNOTIFY notify, const GUID& event) {
  auto buffer = std::make_shared<std::vector<uint8_t>>(sizeof(DEV_BROADCAST_HANDLE), 0);
  auto* b = reinterpret_cast<DEV_BROADCAST_HANDLE*>(buffer->data());
  b->dbch_size = sizeof(DEV_BROADCAST_HANDLE);
  b->dbch_devicetype = DBT_DEVTYP_HANDLE;
  b->dbch_handle = r.handle;
  b->dbch_hdevnotify = notify;
  b->dbch_eventguid = event;
  // -1 says that no name text follows the structure.
  b->dbch_nameoffset = -1;
  return buffer;
}

// The device path a handle registration names when a volume's interface goes away:
// "\\?\STORAGE#Volume#{GUID}#{class}" belongs to "\\.\Volume{GUID}".
std::string VolumeDeviceOfInterface(const sim::DeviceEvent& e) {
  if (!sim::EqualsNoCase(e.interfaceClass, sim::Storage::kVolumeInterfaceClass)) return {};
  const std::string prefix = "\\\\?\\STORAGE#Volume#";
  // 38 is the length of a GUID in braces: 32 digits, 4 hyphens and 2 braces. The length is checked
  // first, so both substr calls stay within the path.
  if (e.path.size() < prefix.size() + 38 || !sim::EqualsNoCase(e.path.substr(0, prefix.size()), prefix)) return {};
  return "\\\\.\\Volume" + e.path.substr(prefix.size(), 38);
}

// Windows tells the handles open on a device that it is gone before it announces the
// removal of the device's interfaces.
void DeliverHandleRemovals(const sim::DeviceEvent& e) {
  // Runs under the lock Deliver holds. An empty target means the interface is not a volume's, and
  // no handle is told.
  const std::string target = VolumeDeviceOfInterface(e);
  if (target.empty()) return;
  for (auto& [notify, r] : g_registrations)
    if (r.handleType && sim::EqualsNoCase(r.targetPath, target))
      Post(r.window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, HandleBroadcast(r, notify, GUID{}));
}

// The watcher's callback. It queues messages and calls no window procedure, so programs see device
// changes on the thread that owns the window, when that thread fetches its messages.
void Deliver(const std::vector<sim::DeviceEvent>& events) {
  std::lock_guard<std::mutex> g(g_mutex);
  for (const auto& e : events) {
    // Done for all registrations before the loop below, so that a thread with both kinds finds the
    // handle's message ahead of the interface's.
    if (e.kind == sim::DeviceEvent::InterfaceRemoval) DeliverHandleRemovals(e);
    for (auto& [notify, r] : g_registrations) {
      switch (e.kind) {
        case sim::DeviceEvent::InterfaceArrival:
        case sim::DeviceEvent::InterfaceRemoval: {
          auto cls = ParseGuid(e.interfaceClass);
          // Leaves out handle registrations, events whose class can't be parsed, and classes the
          // registration didn't ask for.
          if (r.handleType || !cls || (!r.allClasses && !(*cls == r.interfaceClass))) break;
          Post(r.window, WM_DEVICECHANGE,
               e.kind == sim::DeviceEvent::InterfaceArrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE,
               InterfaceBroadcast(e, *cls));
          break;
        }
        case sim::DeviceEvent::Custom: {
          auto event = ParseGuid(e.eventGuid);
          // Custom events go to handle registrations alone, matched by the device path the handle
          // was opened on, without regard to case.
          if (!r.handleType || !event || !sim::EqualsNoCase(r.targetPath, e.target)) break;
          Post(r.window, WM_DEVICECHANGE, DBT_CUSTOMEVENT, HandleBroadcast(r, notify, *event));
          break;
        }
        case sim::DeviceEvent::DevNodesChanged:
          // Sent for each interface registration whatever its class, with lParam 0. A window with
          // two registrations gets it twice.
          if (!r.handleType) Post(r.window, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, nullptr);
          break;
      }
    }
  }
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA) || !wc->lpfnWndProc || !wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard<std::mutex> g(g_mutex);
  // Class names are compared without regard to case, so the lower-case form is the key here and in
  // the lookups.
  std::string name = Lower(wc->lpszClassName);
  if (g_classes.count(name)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  g_classes[name] = *wc;
  return g_nextAtom++;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  std::lock_guard<std::mutex> g(g_mutex);
  std::string name = Lower(className);
  if (!g_classes.count(name)) return Fail(ERROR_CLASS_DOES_NOT_EXIST);
  // A class stays while any window was made from it; the match relies on each window keeping the
  // lower-case key.
  for (auto& [hwnd, w] : g_windows)
    if (w.className == name) return Fail(ERROR_CLASS_HAS_WINDOWS);
  g_classes.erase(name);
  return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  HWND hwnd;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    auto cls = g_classes.find(Lower(className));
    if (cls == g_classes.end()) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    hwnd = reinterpret_cast<HWND>(g_nextWindow);
    g_nextWindow += 2;
    // The window is entered before WM_CREATE is sent, so that its procedure can already use the
    // handle, for example to store user data.
    g_windows[hwnd] = Window{cls->second.lpfnWndProc, GetCurrentThreadId(), 0, cls->first};
    QueueOf(GetCurrentThreadId());
  }
  CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName, className, exStyle};
  // The procedure refuses the window by returning -1. The entry made above is then taken back, and
  // the caller gets null without a WM_DESTROY being sent.
  if (CallProc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    std::lock_guard<std::mutex> g(g_mutex);
    g_windows.erase(hwnd);
    SetLastError(ERROR_GEN_FAILURE);
    return nullptr;
  }
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  {
    std::lock_guard<std::mutex> g(g_mutex);
    auto it = g_windows.find(hwnd);
    if (it == g_windows.end()) return Fail(ERROR_INVALID_WINDOW_HANDLE);
    // A window can be destroyed by the thread that created it and by no other.
    if (it->second.thread != GetCurrentThreadId()) return Fail(ERROR_ACCESS_DENIED);
  }
  // Sent with the lock free and the window still listed, so the procedure can read its user data
  // or call PostQuitMessage.
  CallProc(hwnd, WM_DESTROY, 0, 0);
  std::lock_guard<std::mutex> g(g_mutex);
  const DWORD owner = g_windows[hwnd].thread;
  g_windows.erase(hwnd);
  // Messages still queued for the window go with it. Its device notifications stay
  // registered, as on Windows, until the program unregisters them; nothing reaches them.
  auto& posted = QueueOf(owner)->posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const PostedMessage& p) { return p.msg.hwnd == hwnd; }),
               posted.end());
  g_sentDone.notify_all();  // senders waiting on this window give up
  return TRUE;
}

// WM_CLOSE destroys the window; any other message is ignored. A program that wants to stay open
// has to handle WM_CLOSE itself.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_CLOSE) DestroyWindow(hwnd);
  return 0;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT, UINT) {
  // The comma runs Fail for its last error and then returns -1, the value that tells an error from
  // WM_QUIT's FALSE.
  if (!msg) return Fail(ERROR_INVALID_PARAMETER), -1;
  std::unique_lock<std::mutex> lock(g_mutex);
  // From here on the lParam of the device message fetched before is no longer valid.
  t_currentPayload.reset();
  auto q = QueueOf(GetCurrentThreadId());
  for (;;) {
    // Messages sent by other threads go first, on each pass, since their senders are blocked until
    // they are answered.
    ServeSent(lock, *q);
    for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
      // With a window given, messages for others are stepped over and keep their place in the
      // queue. Null takes whatever is first.
      if (hwnd && it->msg.hwnd != hwnd) continue;
      *msg = it->msg;
      t_currentPayload = std::move(it->payload);
      q->posted.erase(it);
      return TRUE;
    }
    // Reached once no posted message matches. The flag is cleared, so one PostQuitMessage ends one
    // message loop.
    if (q->quit) {
      q->quit = false;
      *msg = MSG{};
      msg->message = WM_QUIT;
      msg->wParam = static_cast<WPARAM>(q->quitCode);
      return FALSE;
    }
    if (hwnd && !g_windows.count(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    // Gives up the lock while it sleeps. After any wake-up the loop looks at everything again, so
    // waking for nothing does no harm.
    q->cv.wait(lock);
  }
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
  // A message posted to a thread has no window, and so no procedure to call.
  if (!msg || !msg->hwnd) return 0;
  return CallProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard<std::mutex> g(g_mutex);
  if (!hwnd) {
    // Without a window the message goes to the calling thread's own queue, where GetMessageA finds
    // it if it is not filtering by window.
    auto q = QueueOf(GetCurrentThreadId());
    q->posted.push_back(PostedMessage{MSG{nullptr, message, wParam, lParam, 0, {}}, nullptr});
    q->cv.notify_all();
    return TRUE;
  }
  auto it = g_windows.find(hwnd);
  if (it == g_windows.end()) return Fail(ERROR_INVALID_WINDOW_HANDLE);
  auto q = QueueOf(it->second.thread);
  q->posted.push_back(PostedMessage{MSG{hwnd, message, wParam, lParam, 0, {}}, nullptr});
  q->cv.notify_all();
  return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::unique_lock<std::mutex> lock(g_mutex);
  auto it = g_windows.find(hwnd);
  if (it == g_windows.end()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const DWORD me = GetCurrentThreadId();
  // For a window of its own the thread calls the procedure directly. Queuing would leave it
  // waiting for itself. The lock is released first because CallProc takes it.
  if (it->second.thread == me) {
    lock.unlock();
    return CallProc(hwnd, message, wParam, lParam);
  }
  auto s = std::make_shared<SentMessage>();
  s->msg = MSG{hwnd, message, wParam, lParam, 0, {}};
  auto target = QueueOf(it->second.thread);
  target->sent.push_back(s);
  // Wakes the owner if it sleeps in GetMessageA, which serves the message before it looks at
  // posted ones.
  target->cv.notify_all();
  auto mine = QueueOf(me);
  // While waiting, this thread still answers what others send to it, as Windows does.
  for (;;) {
    ServeSent(lock, *mine);
    // Tested before the window's existence, so that a result is not lost when the window was
    // destroyed while handling the message.
    if (s->done) return s->result;
    if (!g_windows.count(hwnd)) {
      auto& pending = target->sent;
      // The entry is withdrawn so that the owner doesn't spend time on a message nobody waits for.
      // If it was already taken off, this does nothing.
      pending.erase(std::remove(pending.begin(), pending.end(), s), pending.end());
      return 0;
    }
    // A message sent to this thread signals its queue's `cv` and not this condition. The 20 ms
    // limit is what brings the loop back to ServeSent, so two threads sending to each other don't
    // block for good.
    g_sentDone.wait_for(lock, std::chrono::milliseconds(20));
  }
}

void PostQuitMessage(int exitCode) {
  std::lock_guard<std::mutex> g(g_mutex);
  auto q = QueueOf(GetCurrentThreadId());
  // Calling this again before the flag is read just replaces the exit code.
  q->quit = true;
  q->quitCode = exitCode;
  q->cv.notify_all();
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  std::lock_guard<std::mutex> g(g_mutex);
  auto it = g_windows.find(hwnd);
  if (it == g_windows.end() || index != GWLP_USERDATA) {
    SetLastError(it == g_windows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_INDEX);
    return 0;
  }
  LONG_PTR old = it->second.userData;
  it->second.userData = value;
  // The old value may well be 0, which is also the failure result; a cleared last error lets the
  // caller tell them apart.
  SetLastError(0);
  return old;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  std::lock_guard<std::mutex> g(g_mutex);
  auto it = g_windows.find(hwnd);
  if (it == g_windows.end() || index != GWLP_USERDATA) {
    SetLastError(it == g_windows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_INDEX);
    return 0;
  }
  return it->second.userData;
}

// Still true while WM_DESTROY is being handled, since DestroyWindow removes the entry afterwards.
BOOL IsWindow(HWND hwnd) {
  std::lock_guard<std::mutex> g(g_mutex);
  return g_windows.count(hwnd) ? TRUE : FALSE;
}

// Fixed values that are not null, so a program's check for success passes. Nothing lies behind
// them.
HICON LoadIconA(HINSTANCE, LPCSTR) { return reinterpret_cast<HICON>(0x7F00); }
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return reinterpret_cast<HCURSOR>(0x7F01); }

HDEVNOTIFY RegisterDeviceNotificationA(HANDLE recipient, LPVOID filter, DWORD flags) {
  auto* hdr = static_cast<DEV_BROADCAST_HDR*>(filter);
  HWND hwnd = static_cast<HWND>(recipient);
  // Service handles are refused, so the recipient is taken to be a window, and its existence is
  // checked below.
  if (!hdr || (flags & DEVICE_NOTIFY_SERVICE_HANDLE)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Registration r;
  r.window = hwnd;
  if (hdr->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
    // The size is checked before the class GUID is read, as the caller may have passed no more
    // than the common header.
    if (hdr->dbch_size < sizeof(DEV_BROADCAST_DEVICEINTERFACE_A)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    r.allClasses = flags & DEVICE_NOTIFY_ALL_INTERFACE_CLASSES;
    r.interfaceClass = static_cast<DEV_BROADCAST_DEVICEINTERFACE_A*>(filter)->dbcc_classguid;
  } else if (hdr->dbch_devicetype == DBT_DEVTYP_HANDLE) {
    auto* h = static_cast<DEV_BROADCAST_HANDLE*>(filter);
    // The structure has to reach past `dbch_handle` before that field is read; a shorter one is
    // treated like a handle that is not a device.
    auto device = hdr->dbch_size >= offsetof(DEV_BROADCAST_HANDLE, dbch_hdevnotify) ? LookupAs<DeviceObject>(h->dbch_handle)
                                                                                    : nullptr;
    if (!device) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    r.handleType = true;
    r.handle = h->dbch_handle;
    // A copy of the path, so events can still be matched once the device handle has been closed.
    r.targetPath = device->path;
  } else {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  std::unique_ptr<sim::ChangeWatcher> start;
  bool needWatcher;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    if (!g_windows.count(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    // The watcher is created after this block, without the lock, because its callback Deliver
    // takes the same lock.
    needWatcher = !g_watcher;
  }
  if (needWatcher) {
    try {
      start = std::make_unique<sim::ChangeWatcher>(sim::Machine::Current(), Deliver);
    } catch (const sim::MachineError&) {
      SetLastError(ERROR_GEN_FAILURE);
      return nullptr;
    }
  }
  std::lock_guard<std::mutex> g(g_mutex);
  // Two threads may both have built a watcher; the first one in is kept. The spare stays in
  // `start`, which was declared before the lock guard and is therefore destroyed after the lock is
  // released.
  if (start && !g_watcher) g_watcher = std::move(start);
  auto handle = reinterpret_cast<HDEVNOTIFY>(g_nextNotify);
  g_nextNotify += 2;
  g_registrations[handle] = r;
  return handle;
}

BOOL UnregisterDeviceNotification(HDEVNOTIFY handle) {
  // Declared outside the locked block, so that a watcher moved into it is destroyed once g_mutex
  // is free again for Deliver.
  std::unique_ptr<sim::ChangeWatcher> stop;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    if (!g_registrations.erase(handle)) return Fail(ERROR_INVALID_HANDLE);
    if (g_registrations.empty()) stop = std::move(g_watcher);
  }
  return TRUE;  // the watcher, if any, stops here, outside the lock
}

BOOL GetModuleHandleExA(DWORD, LPCSTR name, HMODULE* module) {
  if (!module) return Fail(ERROR_INVALID_PARAMETER);
  // A null or empty name means the program itself. Any other name is reported as not found, with
  // the output set to null.
  if (name && *name) {
    *module = nullptr;
    return Fail(ERROR_MOD_NOT_FOUND);
  }
  *module = reinterpret_cast<HMODULE>(0x400000);  // the program's own image
  return TRUE;
}

// FreeLibrary lives with the other module functions (Module.cpp).
