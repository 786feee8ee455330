/*
 * Holds the image arithmetic that the firmware file parsers share: finding the 16-byte footer at
 * the very end, reading fixed fields within bounds, and adding zero bytes. FindFooter and
 * StripFooterSize rest on GetFooter, and both field readers pass FieldFits before they touch the
 * image. A parser that pads gets the count from PaddingTo and hands it to one of the Grow
 * functions, with a footer size when the footer has to stay last.
 */
#include "firmware/FirmwareImage.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr char kFooterMagic[] = "QELF0001";

bool FieldFits(const uint8_t* image, int size, size_t offset, size_t length) {
  // The sign is tested before the cast, since a negative size would become a huge size_t and let
  // any field pass.
  return image != nullptr && size > 0 && offset + length <= static_cast<size_t>(size);
}

}  // namespace

const uint8_t* GetFooter(const uint8_t* image, size_t size) {
  // An image of exactly 16 bytes has no footer by this rule, so a footer that is found has at
  // least one byte before it.
  if (image == nullptr || size <= kFirmwareFooterSize) return nullptr;
  const uint8_t* footer = image + size - kFirmwareFooterSize;
  return std::memcmp(footer, kFooterMagic, 8) == 0 ? footer : nullptr;
}

int64_t FindFooter(const uint8_t* image, size_t size) {
  return GetFooter(image, size) ? static_cast<int64_t>(size - kFirmwareFooterSize) : -1;
}

uint32_t StripFooterSize(uint32_t size, const uint8_t* image, LogCallback log) {
  if (!GetFooter(image, size)) return size;
  log(LOG_LEVEL_INFO, "Stripping QEL footer from firmware binary\n");
  return size - static_cast<uint32_t>(kFirmwareFooterSize);
}

namespace FirmwareImage {

std::string TextOf(const char* chars, size_t length) {
  return std::string(chars, strnlen(chars, length));
}

bool ReadText(const uint8_t* image, int size, size_t offset, size_t length, std::string* out) {
  if (!FieldFits(image, size, offset, length)) return false;
  *out = TextOf(reinterpret_cast<const char*>(image + offset), length);
  return true;
}

bool ReadBytes(const uint8_t* image, int size, size_t offset, size_t length, std::string* out) {
  if (!FieldFits(image, size, offset, length)) return false;
  out->assign(reinterpret_cast<const char*>(image + offset), length);
  return true;
}

uint32_t PaddingTo(uint64_t size, uint32_t multiple) {
  // The outer modulo turns a full multiple into 0: for 512, size 1000 gives 24, while size 1024
  // gives 512 % 512 = 0.
  return static_cast<uint32_t>((multiple - size % multiple) % multiple);
}

bool FitsSizeField(uint64_t size, uint64_t padding) {
  return size + padding <= std::numeric_limits<uint32_t>::max();
}

int GrowHeapImage(uint8_t** image, uint32_t* size, uint32_t padding, size_t footerSize) {
  if (!FitsSizeField(*size, padding)) return STATUS_INVALID_SIZE;
  const uint64_t grown = uint64_t{*size} + padding;
  if (padding == 0) return STATUS_SUCCESS;
  auto* buffer = static_cast<uint8_t*>(std::realloc(*image, grown));
  // A failed realloc leaves the old block allocated, so *image is still valid and still the
  // caller's when this throws.
  if (buffer == nullptr) throw std::bad_alloc();
  const size_t at = *size - footerSize;
  // The footer must move before the zeros overwrite its old place, and the two ranges overlap when
  // the padding is shorter than the footer. With 1000 bytes, a 16-byte footer and padding 40, it
  // moves from 984 to 1024 and bytes 984 to 1023 become zero.
  std::memmove(buffer + at + padding, buffer + at, footerSize);
  std::memset(buffer + at, 0, padding);
  *image = buffer;
  *size = static_cast<uint32_t>(grown);
  return STATUS_SUCCESS;
}

void GrowVectorImage(std::vector<uint8_t>& image, size_t padding, size_t footerSize) {
  // footerSize must not exceed the image size, or the insert position would lie before the start
  // of the vector.
  image.insert(image.end() - static_cast<std::ptrdiff_t>(footerSize), padding, 0);
}

}  // namespace FirmwareImage
}  // namespace qel::zazorucore
