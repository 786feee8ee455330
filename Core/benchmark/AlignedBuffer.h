#pragma once
#include <cstddef>
#include <cstdint>

namespace qel::trestan {

// The data buffer of a benchmark run: `size` usable bytes starting at an address aligned
// as unbuffered transfers need, plus a fixed offset. Its memory is whole pages of its own.
class AlignedBuffer {
 public:
  // An offset of -1 picks a random even offset of 0 to 62.
  AlignedBuffer(uint32_t size, uint32_t alignment, int32_t offset);
  ~AlignedBuffer();
  AlignedBuffer(const AlignedBuffer&) = delete;
  AlignedBuffer& operator=(const AlignedBuffer&) = delete;

  uint8_t* data();
  // The byte at index i; std::out_of_range for an index not below the size.
  uint8_t* at(uint32_t index);
  uint32_t size() const { return m_size; }
  void resize(uint32_t newSize);

 private:
  uint8_t* m_storage = nullptr;
  size_t m_bytes = 0;
  uint32_t m_size;
  uint32_t m_alignment;
  int32_t m_offset;
};

}  // namespace qel::trestan
