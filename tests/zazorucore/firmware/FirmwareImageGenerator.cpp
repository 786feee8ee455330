/*
 * Builds synthetic firmware images from one table that ties each drive family to its version
 * fields, its size limits and the version its parser reports. MakeImage looks the family up, fills
 * a buffer with bytes that are not text, then either writes the fields over it or appends a
 * 16-byte footer. The size and version accessors read the same row, so an image and its expected
 * result are changed in one place. IsSata and MakeParser are separate switches over the same enum,
 * so a new family needs a table row and a look at both.
 */
#include "firmware/FirmwareImageGenerator.h"

#include <stdexcept>

#include "firmware/BrenmorWevlFirmwareFileParser.h"
#include "firmware/GH655FirmwareFileParser.h"
#include "firmware/GP855FirmwareFileParser.h"
#include "firmware/HS755FirmwareFileParser.h"
#include "firmware/HS855FirmwareFileParser.h"
#include "firmware/Htzi255FirmwareFileParser.h"
#include "firmware/QB3FirmwareFileParser.h"
#include "firmware/QB85hFirmwareFileParser.h"
#include "firmware/QN2FirmwareFileParser.h"
#include "firmware/QN4FirmwareFileParser.h"
#include "firmware/QN7FirmwareFileParser.h"
#include "firmware/RB8FirmwareFileParser.h"
#include "firmware/ScbdrjFirmwareFileParser.h"
#include "firmware/TB3hFirmwareFileParser.h"
#include "firmware/UQ6JFirmwareFileParser.h"
#include "firmware/VB4FirmwareFileParser.h"
#include "firmware/ZQ755FirmwareFileParser.h"

namespace firmware_images {

using namespace qel::zazorucore;

namespace {

struct Field {
  // An absolute position in the image. The end of the field is offset plus bytes.size(), and Put
  // refuses one that passes the end of the image.
  size_t offset;
  std::string bytes;
};

// Where each family keeps its version, as its images are laid out, and what the parser
// makes of it.
struct Layout {
  Family family;
  const char* name;
  std::vector<Field> fields;  // empty for footer families
  std::string footerVersion;  // footer families only
  // Entered by hand, not computed from the fields, so it must be kept in step with them. ZQ755's
  // field ends at 480 + 8 = 488 and the row says 488, while QN4's ends at 188 + 8 = 196 and the
  // row says 197.
  size_t shortestValid;       // 0: the whole image
  std::string version;
  // Rows that stop after the version leave this at 0. HS755 sets it to 65536, the same as its
  // shortest size, which pins its images to one length.
  size_t longestValid = 0;    // 0: no limit
};

const std::vector<Layout>& Layouts() {
  // Built on the first call and kept until the program ends, so the references LayoutOf returns
  // stay valid. The version column is what the parser should report, not the raw bytes: GH655
  // stores "123", "GH" and "4" at three offsets and reads as "GHF123.4". BrenmorWevl's field is
  // built with an explicit length of 4 because a plain literal would stop at its NUL.
  static const std::vector<Layout> layouts = {
      {Family::UQ6J, "UQ6J", {{56, "  AB12C "}}, "", 65, "AB12C"},
      {Family::BrenmorWevl, "BrenmorWevl", {{480, std::string("UMT\0", 4)}}, "", 484, "UMT"},
      {Family::ZQ755, "ZQ755", {{480, "ABCDEFGH"}}, "", 488, "F.GH"},
      {Family::GH655, "GH655", {{4, "123"}, {21, "GH"}, {28, "4"}}, "", 29, "GHF123.4"},
      {Family::GP855, "GP855", {}, "JYAM0102", 0, "JYAM0102"},
      {Family::Scbdrj, "Scbdrj", {{5, "12"}, {20, "3SC"}, {28, "4"}}, "", 29, "SCFA1234"},
      {Family::RB8, "RB8", {{128, "TZ"}, {132, "1234"}}, "", 136, "TZFA1234"},
      {Family::VB4, "VB4", {{128, "TZ"}, {132, "5678"}}, "", 136, "TZFA5678"},
      {Family::HS755, "HS755", {{5, "85"}, {20, "0TS"}, {28, "1"}}, "", 65536, "TSFA8501", 65536},
      {Family::HS855, "HS855", {}, "V1234567", 0, "V.12"},
      {Family::TB3h, "TB3h", {{144, "E8HE1234"}}, "", 152, "E8HE1234"},
      {Family::QB85h, "QB85h", {{128, "EMHE4321"}}, "", 136, "EMHE4321"},
      {Family::QB3, "QB3", {}, "EUHE0105", 0, "EUHE0105"},
      {Family::Htzi255, "Htzi255", {{57680, "73SM1234"}}, "", 57689, "73SM1234"},
      {Family::QN2, "QN2", {{57748, "8ETG0501"}}, "", 57757, "8ETG0501"},
      {Family::QN7, "QN7", {{57748, "AB8SKJ01"}}, "", 57757, "AB8SKJ01"},
      {Family::QN4, "QN4", {{188, "8TME0102"}}, "", 197, "8TME0102"},
  };
  return layouts;
}

const Layout& LayoutOf(Family family) {
  for (const auto& layout : Layouts()) {
    if (layout.family == family) return layout;
  }
  // Reached when an enum value has no row. The function returns a reference, so there is nothing
  // it could hand back instead.
  throw std::logic_error("no layout");
}

}  // namespace

const char* NameOf(Family family) { return LayoutOf(family).name; }

std::vector<Family> AllFamilies() {
  std::vector<Family> families;
  for (const auto& layout : Layouts()) families.push_back(layout.family);
  return families;
}

std::vector<uint8_t> Filler(size_t size) {
  std::vector<uint8_t> bytes(size);
  // The remainder runs from 0 to 126, so the bytes lie between 0x80 and 0xFE: index 0 gives 0x80,
  // index 1 gives 0xA5, and index 4 gives 148 % 127 = 21, which is 0x95. The pattern repeats every
  // 127 bytes.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(0x80 + (i * 37) % 127);
  return bytes;
}

void Put(std::vector<uint8_t>& image, size_t offset, const std::string& bytes) {
  // std::copy does not grow the vector, so a field past the end would write outside it. A field
  // that ends exactly at the end passes: 480 + 8 in a 488-byte image.
  if (offset + bytes.size() > image.size()) throw std::logic_error("field outside the image");
  std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::vector<uint8_t> WithFooter(std::vector<uint8_t> body, const std::string& version, const std::string& magic) {
  std::string footer = magic + version;
  // Forces the footer to 16 bytes: a short version is padded with NULs and a long one is cut. The
  // default magic and an 8-character version fill it exactly.
  footer.resize(16, '\0');
  body.insert(body.end(), footer.begin(), footer.end());
  return body;
}

std::vector<uint8_t> MakeImage(Family family, size_t size) {
  const Layout& layout = LayoutOf(family);
  // The footer counts towards the requested size, so a 100-byte image gets 84 bytes of filler. The
  // size must be at least 16, because the subtraction is unsigned.
  if (UsesFooter(family)) return WithFooter(Filler(size - 16), layout.footerVersion);
  std::vector<uint8_t> image = Filler(size);
  for (const auto& field : layout.fields) Put(image, field.offset, field.bytes);
  return image;
}

// A 0 here does not mean that an empty image is valid: it marks a footer family, which needs the
// whole image.
size_t ShortestValidSize(Family family) { return LayoutOf(family).shortestValid; }
size_t LongestValidSize(Family family) { return LayoutOf(family).longestValid; }
std::string SampleVersion(Family family) { return LayoutOf(family).version; }
bool UsesFooter(Family family) { return !LayoutOf(family).footerVersion.empty(); }

bool IsSata(Family family) {
  switch (family) {
    case Family::UQ6J: case Family::BrenmorWevl: case Family::ZQ755:
    case Family::GH655: case Family::GP855: case Family::Scbdrj: return true;
    // A family not listed above counts as NVMe, so a new SATA family has to be added by hand.
    default: return false;
  }
}

// The prefixes have to agree with the sample fields in Layouts(), or the parser would be tested
// against an image of another family.
std::unique_ptr<FirmwareFileParser> MakeParser(Family family) {
  switch (family) {
    case Family::UQ6J: return std::make_unique<UQ6JFirmwareFileParser>();
    case Family::BrenmorWevl: return std::make_unique<BrenmorWevlFirmwareFileParser>();
    case Family::ZQ755: return std::make_unique<ZQ755FirmwareFileParser>();
    case Family::GH655: return std::make_unique<GH655FirmwareFileParser>();
    case Family::GP855: return std::make_unique<GP855FirmwareFileParser>();
    case Family::Scbdrj: return std::make_unique<ScbdrjFirmwareFileParser>();
    case Family::RB8: return std::make_unique<RB8FirmwareFileParser>("TZAE");
    case Family::VB4: return std::make_unique<VB4FirmwareFileParser>("TZAEU8");
    case Family::HS755: return std::make_unique<HS755FirmwareFileParser>("TSAE");
    case Family::HS855: return std::make_unique<HS855FirmwareFileParser>("ENHE");
    case Family::TB3h: return std::make_unique<TB3hFirmwareFileParser>("E8HE");
    case Family::QB85h: return std::make_unique<QB85hFirmwareFileParser>("EMHE");
    case Family::QB3: return std::make_unique<QB3FirmwareFileParser>("EUHE");
    case Family::Htzi255: return std::make_unique<Htzi255FirmwareFileParser>("73SM");
    case Family::QN2: return std::make_unique<QN2FirmwareFileParser>("8EME", "8ETG");
    // The sample field is "AB8SKJ01", so the matching prefix 8SKJ sits two characters in, not at
    // the start.
    case Family::QN7: return std::make_unique<QN7FirmwareFileParser>(std::vector<std::string>{"8SME", "8STG", "8STT", "8SKJ"});
    case Family::QN4: return std::make_unique<QN4FirmwareFileParser>(std::vector<std::string>{"8TME"});
  }
  throw std::logic_error("no parser");
}

}  // namespace firmware_images
