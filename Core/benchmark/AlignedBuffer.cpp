#include "benchmark/AlignedBuffer.h"

#include <cstdlib>
#include <stdexcept>

namespace qel::trestan {

namespace {

size_t storageFor(uint32_t size, uint32_t alignment, int32_t offset) {
  return size_t{size} + alignment + static_cast<size_t>(offset < 0 ? -int64_t{offset} : offset) + 4;
}

}  // namespace

AlignedBuffer::AlignedBuffer(uint32_t size, uint32_t alignment, int32_t offset)
    : m_size(size), m_alignment(alignment), m_offset(offset) {
  // rand() reaches 32767 on some C libraries and far more on others: take its low 15 bits.
  if (m_offset == -1) m_offset = ((std::rand() & 0x7FFF) / 512) & ~1;
  m_storage.assign(storageFor(m_size, m_alignment, m_offset), 0);
}

uint8_t* AlignedBuffer::data() {
  uint8_t* start = m_storage.data();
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
  m_size = newSize;
  m_storage.resize(storageFor(m_size, m_alignment, m_offset), 0);
}

}  // namespace qel::trestan
