#include "HandleTable.h"

#include "CrashPath.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace win32impl {
namespace {

// A handle is 0x100 + 4 * slot + (generation << 32): a slot is used again once its handle is
// closed, under the next generation, so a value still never comes back. The values stay
// multiples of 4 and clear of the pseudo-handles and predefined keys at the top of the range.
constexpr uintptr_t kBase = 0x100;
constexpr unsigned kSegmentBits = 12;
constexpr uint32_t kSegmentSlots = 1u << kSegmentBits;
constexpr uint32_t kSegments = 4096;  // 16M handles open at once
constexpr uint32_t kLastGeneration = 0x7FFFFFFE;

struct Slot {
  // The handle that owns the slot (0 while free). Set after the object and cleared before
  // it, so a reader that sees the same value before and after taking the object has the
  // object of that handle.
  std::atomic<uintptr_t> value{0};
  std::atomic<std::shared_ptr<KernelObject>> object;
  uint32_t generation = 0;  // under the table's mutex
};

struct Table {
  std::atomic<Slot*> segments[kSegments] = {};
  std::atomic<uint32_t> used{0};  // slots ever handed out
  std::atomic<uint64_t> closed{0};  // handles closed, counted once each is gone
  std::mutex mutex;               // insertions and removals only
  std::vector<uint32_t> freeSlots;
};

Table& TheTable() {
  static Table* t = new Table;  // outlives every static destructor that might close a handle
  return *t;
}

Slot* SlotOf(Table& t, uint32_t index) {
  Slot* segment = t.segments[index >> kSegmentBits].load(std::memory_order_acquire);
  return segment ? &segment[index & (kSegmentSlots - 1)] : nullptr;
}

// The slot a handle value names, or null when the value names none.
Slot* SlotOfValue(Table& t, uintptr_t value) {
  if (value < kBase || (value - kBase) % 4) return nullptr;
  const uintptr_t low = (value - kBase) & 0xFFFFFFFFu;
  const uintptr_t index = low >> 2;
  if (index >= t.used.load(std::memory_order_acquire)) return nullptr;
  return SlotOf(t, static_cast<uint32_t>(index));
}

}  // namespace

HANDLE InsertHandle(std::shared_ptr<KernelObject> object) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> g(t.mutex);
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = t.used.load(std::memory_order_relaxed);
    if (index >= kSegments * kSegmentSlots) return nullptr;
    auto& segment = t.segments[index >> kSegmentBits];
    if (!segment.load(std::memory_order_relaxed)) segment.store(new Slot[kSegmentSlots], std::memory_order_release);
    t.used.store(index + 1, std::memory_order_release);
  }
  Slot& s = *SlotOf(t, index);
  const uintptr_t value = kBase + (uintptr_t{index} << 2) + (uintptr_t{s.generation} << 32);
  s.object.store(std::move(object), std::memory_order_release);
  s.value.store(value, std::memory_order_release);
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
  Table& t = TheTable();
  const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  Slot* s = SlotOfValue(t, value);
  if (!s || s->value.load(std::memory_order_acquire) != value) return nullptr;
  std::shared_ptr<KernelObject> object = s->object.load(std::memory_order_acquire);
  if (s->value.load(std::memory_order_acquire) != value) return nullptr;
  return object;
}

bool IsOpen(HANDLE handle) {
  Table& t = TheTable();
  const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  Slot* s = SlotOfValue(t, value);
  return s && s->value.load(std::memory_order_acquire) == value;
}

uint64_t HandlesClosed() { return TheTable().closed.load(std::memory_order_seq_cst); }

bool RemoveHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> doomed;  // destroyed outside the lock
  Table& t = TheTable();
  const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  std::lock_guard<std::mutex> g(t.mutex);
  Slot* s = SlotOfValue(t, value);
  if (!s || s->value.load(std::memory_order_relaxed) != value) return false;
  s->value.store(0, std::memory_order_seq_cst);
  t.closed.fetch_add(1, std::memory_order_seq_cst);
  doomed = s->object.exchange(nullptr, std::memory_order_acq_rel);
  // A slot whose generations are used up is not used again.
  if (s->generation < kLastGeneration) {
    ++s->generation;
    t.freeSlots.push_back(static_cast<uint32_t>((value - kBase) & 0xFFFFFFFFu) >> 2);
  }
  return true;
}

}  // namespace win32impl

BOOL CloseHandle(HANDLE hObject) {
  if (win32impl::CrashCloseHandle(hObject)) return TRUE;
  if (!win32impl::RemoveHandle(hObject)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
