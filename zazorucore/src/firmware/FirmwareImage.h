#pragma once
// Routines shared by the firmware file parsers: the 16-byte image footer ("QELF", "0001",
// then the 8-character version), bounded reads of version fields, and zero padding of an
// image held on the C heap or in a vector.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

inline constexpr size_t kFirmwareFooterSize = 16;

// The footer when the image is longer than the footer and ends in one, else null.
const uint8_t* GetFooter(const uint8_t* image, size_t size);
// Where the footer starts (size - 16), or -1 without one.
int64_t FindFooter(const uint8_t* image, size_t size);
// The image size without its footer; logs when a footer is stripped.
uint32_t StripFooterSize(uint32_t size, const uint8_t* image, LogCallback log);

namespace FirmwareImage {

// The `length` bytes at `offset` as text up to their first zero byte. False, with `out`
// untouched, when the field does not lie wholly inside the image.
bool ReadText(const uint8_t* image, int size, size_t offset, size_t length, std::string* out);
// The `length` bytes at `offset` exactly as they are (zero bytes kept); false as above.
bool ReadBytes(const uint8_t* image, int size, size_t offset, size_t length, std::string* out);
// Characters up to the first zero of a fixed field.
std::string TextOf(const char* chars, size_t length);

// Zero bytes that bring `size` up to a multiple of `multiple`.
uint32_t PaddingTo(uint64_t size, uint32_t multiple);

// Whether a size grown by `padding` still fits a 32-bit size field.
bool FitsSizeField(uint64_t size, uint64_t padding);
// Grows a C-heap image by `padding` zero bytes, at the end or, when `footerSize` is not 0,
// just before the footer that ends the image. 0, or -29 when the padded size would not fit
// the size field. Throws std::bad_alloc when the heap is exhausted.
int GrowHeapImage(uint8_t** image, uint32_t* size, uint32_t padding, size_t footerSize);
// The same for a vector image.
void GrowVectorImage(std::vector<uint8_t>& image, size_t padding, size_t footerSize);

}  // namespace FirmwareImage
}  // namespace qel::zazorucore
