#pragma once
// Emulated firmware image files of every drive family: filler bytes that can be mistaken
// for no marker, with the version fields, prefixes and footers each family's images carry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "firmware/FirmwareFileParser.h"

namespace firmware_images {

enum class Family {
  UQ6J, BrenmorWevl, ZQ755, GH655, GP855, Scbdrj,                                 // SATA
  RB8, VB4, HS755, HS855, TB3h, QB85h, QB3, Htzi255, QN2, QN7, QN4,               // NVMe
};

const char* NameOf(Family family);
std::vector<Family> AllFamilies();

// Non-zero bytes above 0x7F: no text, no prefix and no footer can be read into them.
std::vector<uint8_t> Filler(size_t size);
// Writes `bytes` at `offset`.
void Put(std::vector<uint8_t>& image, size_t offset, const std::string& bytes);
// `body` followed by a 16-byte footer: the magic, then the 8 version bytes.
std::vector<uint8_t> WithFooter(std::vector<uint8_t> body, const std::string& version,
                                const std::string& magic = "QELF0001");

// A valid image of the family, `size` bytes long (at least its shortest valid size), with
// the family's sample version fields.
std::vector<uint8_t> MakeImage(Family family, size_t size);
// The shortest image the family's parser accepts: the end of its last field, or, for
// families whose version sits in the footer, the whole image.
size_t ShortestValidSize(Family family);
// The longest image the family's parser accepts; 0 when it takes any longer one too. A
// family whose images are all one size has it as both.
size_t LongestValidSize(Family family);
// What the family's parser reads from MakeImage.
std::string SampleVersion(Family family);
// A parser of the family with the prefixes the sample images carry.
std::unique_ptr<qel::zazorucore::FirmwareFileParser> MakeParser(Family family);
bool UsesFooter(Family family);
bool IsSata(Family family);

}  // namespace firmware_images
