#pragma once
// Kernel objects behind HANDLE values. A handle value is never reused while the process
// lives, so a stale handle fails with ERROR_INVALID_HANDLE. Look-ups take no lock: they
// are on the path of every overlapped request and every wait.
#include <cstdint>
#include <memory>

#include "windows.h"

namespace win32impl {

// What an object is, so that the hot paths find their kind of object without a cast.
enum KernelObjectKind : unsigned {
  kWaitableKind = 1u << 0,
  kEventKind = 1u << 1,
  kFileKind = 1u << 2,
  kDeviceKind = 1u << 3,
};

struct KernelObject {
  explicit KernelObject(unsigned kinds = 0) : kinds(kinds) {}
  virtual ~KernelObject() = default;
  const unsigned kinds;
};

// Objects a wait function can wait on.
struct Waitable : KernelObject {
  explicit Waitable(unsigned kinds = kWaitableKind) : KernelObject(kinds | kWaitableKind) {}
  // Returns WAIT_OBJECT_0, WAIT_ABANDONED or WAIT_TIMEOUT.
  virtual DWORD Wait(DWORD milliseconds) = 0;
};

// The kind mark of a type that carries one exactly (its own, not a base's), else 0.
template <class T>
inline constexpr unsigned kKindOf = 0;
template <>
inline constexpr unsigned kKindOf<Waitable> = kWaitableKind;

HANDLE InsertHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
bool RemoveHandle(HANDLE handle);
// True while the handle is open. Takes no reference: for a cache that holds the object it
// found behind the handle (values are never reused, so an open handle still names it).
bool IsOpen(HANDLE handle);
// How many handles have been closed so far. A handle found open after a read of this count
// is still open while the count reads the same: a cache may skip IsOpen until it moves.
uint64_t HandlesClosed();

// A type with a kind mark is found by that mark, any other by a checked cast.
template <class T>
std::shared_ptr<T> LookupAs(HANDLE handle) {
  std::shared_ptr<KernelObject> object = LookupHandle(handle);
  if constexpr (kKindOf<T> != 0) {
    if (!object || (object->kinds & kKindOf<T>) != kKindOf<T>) return nullptr;
    return std::static_pointer_cast<T>(std::move(object));
  } else {
    return std::dynamic_pointer_cast<T>(std::move(object));
  }
}

}  // namespace win32impl
