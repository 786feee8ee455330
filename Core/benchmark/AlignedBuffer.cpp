#include "benchmark/AlignedBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "memoryapi.h"
#include "windows.h"

namespace qel::trestan {

namespace {

size_t storageFor(uint32_t size, uint32_t alignment, int32_t offset) {
  return size_t{size} + alignment + static_cast<size_t>(offset < 0 ? -int64_t{offset} : offset) + 4;
}

// Whole pages from the system, as unbuffered transfers want them: the I/O layer can keep
// such a region registered for its transfers until it is freed.
uint8_t* allocate(size_t bytes) {
  void* p = VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!p) throw std::bad_alloc();
  return static_cast<uint8_t*>(p);
}

}  // namespace

AlignedBuffer::AlignedBuffer(uint32_t size, uint32_t alignment, int32_t offset)
    : m_size(size), m_alignment(alignment), m_offset(offset) {
  // rand() reaches 32767 on some C libraries and far more on others: take its low 15 bits.
  if (m_offset == -1) m_offset = ((std::rand() & 0x7FFF) / 512) & ~1;
  m_bytes = storageFor(m_size, m_alignment, m_offset);
  m_storage = allocate(m_bytes);  // zeroed
}

AlignedBuffer::~AlignedBuffer() { VirtualFree(m_storage, 0, MEM_RELEASE); }

uint8_t* AlignedBuffer::data() {
  uint8_t* start = m_storage;
  if (m_alignment != 0) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(start);
    const uintptr_t rest = address % m_alignment;
    if (rest) start += m_alignment - rest;
  }
  return start + m_offset;
}

uint8_t* AlignedBuffer::at(uint32_t index) {
  if (index >= m_size) throw std::out_of_range("AlignedBuffer::at exceeded range");
  return data() + index;
}

void AlignedBuffer::resize(uint32_t newSize) {
  const size_t bytes = storageFor(newSize, m_alignment, m_offset);
  uint8_t* grown = allocate(bytes);
  std::memcpy(grown, m_storage, std::min(bytes, m_bytes));
  VirtualFree(m_storage, 0, MEM_RELEASE);
  m_storage = grown;
  m_bytes = bytes;
  m_size = newSize;
}

}  // namespace qel::trestan
