// Regions of whole pages (VirtualAlloc), known by their start and size so that the I/O ring
// may register one with the kernel for as long as it lives, and let go of it before it goes.
// A region of 64 KiB or more is laid on huge pages where the system gives them (whole ones,
// at a huge page's boundary, advised to the kernel): a transfer from it is then one run of
// physical memory, where on scattered pages each page is a segment of its own. A disk
// reaches its speed only so: a virtual disk without indirect descriptors needs one entry of
// its ring (256 here) per segment, so it took one 896 KiB read of scattered pages at a time
// and read sequentially at a quarter of its speed. Smaller regions, whose transfers span
// few pages, stay on pages of their own size rather than hold most of a huge page unused.
#include "VirtualMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "IoRing.h"
#include "memoryapi.h"
#include "windows.h"

namespace win32impl {
namespace {

constexpr size_t kLeastHugeRegion = 65536;

// The size of the kernel's transparent huge pages, or 0 where it has none to give.
size_t HugePageBytes() {
  static const size_t bytes = [] {
    size_t size = 0;
    if (FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r")) {
      if (std::fscanf(f, "%zu", &size) != 1) size = 0;
      std::fclose(f);
    }
    char policy[64] = {};
    if (FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r")) {
      if (!std::fgets(policy, sizeof policy, f)) policy[0] = 0;
      std::fclose(f);
    }
    const bool offered = policy[0] && !std::strstr(policy, "[never]");
    return offered && size != 0 && (size & (size - 1)) == 0 ? size : size_t(0);
  }();
  return bytes;
}

// The page a region of `whole` bytes is laid on and aligned to: a huge page for a large
// one where there are huge pages, else 0 (the system's own pages).
size_t LargePageFor(size_t whole) { return whole >= kLeastHugeRegion ? HugePageBytes() : 0; }

// The bytes mapped for a region of `whole` bytes: whole huge pages for a large one.
size_t MappedBytes(size_t whole) {
  const size_t huge = LargePageFor(whole);
  return huge ? (whole + huge - 1) / huge * huge : whole;
}

// `bytes` of fresh zeroed memory at a boundary of `align` (a power of two), or null.
void* MapAligned(size_t bytes, size_t align) {
  if (align == 0) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  void* raw = ::mmap(nullptr, bytes + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw), at = (start + align - 1) & ~(align - 1);
  if (at > start) ::munmap(raw, at - start);
  if (const size_t tail = start + align - at) ::munmap(reinterpret_cast<void*>(at + bytes), tail);
  void* p = reinterpret_cast<void*>(at);
  // Advice only: where the kernel has no huge page free, the region gets small pages.
  ::madvise(p, bytes, MADV_HUGEPAGE);
  return p;
}

std::mutex g_regionsMutex;
std::map<uintptr_t, size_t>& Regions() {
  static auto* regions = new std::map<uintptr_t, size_t>;  // outlives the statics that free late
  return *regions;
}

}  // namespace

bool RegionOf(const void* address, size_t length, uintptr_t& base, size_t& size) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(address);
  std::lock_guard<std::mutex> g(g_regionsMutex);
  auto& regions = Regions();
  auto it = regions.upper_bound(at);
  if (it == regions.begin()) return false;
  --it;
  if (at - it->first > it->second || length > it->second - (at - it->first)) return false;
  base = it->first;
  size = it->second;
  return true;
}

}  // namespace win32impl

using namespace win32impl;

LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protect) {
  if (address || size == 0 || type != (MEM_COMMIT | MEM_RESERVE) || protect != PAGE_READWRITE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t whole = (size + page - 1) / page * page;
  void* p = MapAligned(MappedBytes(whole), LargePageFor(whole));
  if (!p) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::lock_guard<std::mutex> g(g_regionsMutex);
  Regions()[reinterpret_cast<uintptr_t>(p)] = whole;
  return p;
}

BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD type) {
  size_t whole = 0;
  {
    std::lock_guard<std::mutex> g(g_regionsMutex);
    auto it = Regions().find(reinterpret_cast<uintptr_t>(address));
    if (size != 0 || type != MEM_RELEASE || it == Regions().end()) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    whole = it->second;
    Regions().erase(it);
  }
  // The ring lets go of the pages before they go back to the system.
  IoRing::ForgetMemory(reinterpret_cast<uintptr_t>(address));
  ::munmap(address, MappedBytes(whole));
  return TRUE;
}
