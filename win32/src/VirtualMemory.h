#pragma once
// The regions VirtualAlloc made and VirtualFree has not released.
#include <cstddef>
#include <cstdint>

namespace win32impl {

// The region that holds all of [address, address + length): its start and size.
bool RegionOf(const void* address, size_t length, uintptr_t& base, size_t& size);

}  // namespace win32impl
