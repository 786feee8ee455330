// Regions of whole pages (VirtualAlloc), known by their start and size so that the I/O ring
// may register one with the kernel for as long as it lives, and let go of it before it goes.
#include "VirtualMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "IoRing.h"
#include "memoryapi.h"
#include "windows.h"

namespace win32impl {
namespace {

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
  void* p = ::mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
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
  ::munmap(address, whole);
  return TRUE;
}
