/*
 * Checks how the firmware parsers recognise an image of their drive family, read its version and
 * pad it for the download, and which parser each kind of drive is given. The images are made in
 * memory: SampleImage picks a size for a family, VersionOf runs a parser on a copy of exactly that
 * size, and PreProcessed runs the padding in its heap or its vector form. Refusals are checked by
 * status, and the prefix test also checks that the version text stays untouched. Reads past the
 * end of an image show up only when the tests are built with AddressSanitizer.
 */
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
// Without the sanitizer both macros only evaluate their arguments. The prefix test then still
// checks status and version but cannot notice a read past the cut.
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <typeinfo>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareImageGenerator.h"
#include "firmware/GP855FirmwareFileParser.h"
#include "firmware/HS755FirmwareFileParser.h"
#include "firmware/HS855FirmwareFileParser.h"
#include "firmware/Htzi255FirmwareFileParser.h"
#include "LogCapture.h"
#include "firmware/QB3FirmwareFileParser.h"
#include "common/Status.h"
#include "firmware/ZQ755FirmwareFileParser.h"

using namespace qel::zazorucore;
using namespace firmware_images;
using testing_support::LogCapture;

namespace {

struct Result {
  int status;
  std::string version;
};

// Runs the parser on an allocation of exactly `size` bytes, so that the sanitizer sees a
// read past the image.
Result VersionOf(FirmwareFileParser& parser, const std::vector<uint8_t>& image, size_t size) {
  // An empty image is passed as a null pointer with size 0. The single byte allocated then is
  // never handed to the parser.
  std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), image.data(), size);
  // The start text shows whether a parser wrote the version: a refusal must leave it as it is.
  Result result{0, "untouched"};
  result.status = parser.GetVersion(size ? exact.get() : nullptr, static_cast<int>(size), &result.version, SilentLog);
  return result;
}

Result VersionOf(FirmwareFileParser& parser, const std::vector<uint8_t>& image) {
  return VersionOf(parser, image, image.size());
}

// The status of a family's parser for an image that is not of the family.
int RefusalOf(Family family) {
  // These three read their version from a footer and report its absence with another status than
  // the rest. A new family of that kind has to be added here, or the default gives it the wrong
  // expectation.
  switch (family) {
    case Family::GP855: case Family::HS855: case Family::QB3: return STATUS_UNSPECIFIED;
    default: return STATUS_FIRMWARE_INVALID;
  }
}

// The image a family's canonical test uses: its shortest valid size plus a few bytes (the
// one size of a family whose images have one).
std::vector<uint8_t> SampleImage(Family family) {
  // A longest size other than 0 is used as it stands. For HS755 that is 65536 bytes, since one
  // byte more is refused further down.
  if (LongestValidSize(family) != 0) return MakeImage(family, LongestValidSize(family));
  // A footer family gets 1001 bytes of body and 16 of footer, 1017 in all. That is no multiple of
  // 4, so the padding tests that use this image have something to pad.
  return MakeImage(family, UsesFooter(family) ? 1001 + 16 : ShortestValidSize(family) + 3);
}

// A heap image as the buffer form of PreProcess takes it.
struct HeapImage {
  // Owns its block through malloc and free. PreProcess is given the addresses of both fields and
  // so can put a larger block and a new size in their place; the destructor frees whatever pointer
  // is there at the end.
  explicit HeapImage(const std::vector<uint8_t>& bytes) : size(static_cast<uint32_t>(bytes.size())) {
    data = static_cast<uint8_t*>(std::malloc(bytes.size() ? bytes.size() : 1));
    std::memcpy(data, bytes.data(), bytes.size());
  }
  ~HeapImage() { std::free(data); }
  std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(data, data + size); }
  uint8_t* data;
  uint32_t size;
};

}  // namespace

TEST(FirmwareFileParser, ReadsTheVersionOfItsFamily) {
  const struct {
    Family family;
    const char* version;
  } cases[] = {
      {Family::UQ6J, "AB12C"},       {Family::BrenmorWevl, "UMT"},  {Family::ZQ755, "F.GH"},
      {Family::GH655, "GHF123.4"},   {Family::GP855, "JYAM0102"},   {Family::Scbdrj, "SCFA1234"},
      {Family::RB8, "TZFA1234"},     {Family::VB4, "TZFA5678"},     {Family::HS755, "TSFA8501"},
      {Family::HS855, "V.12"},       {Family::TB3h, "E8HE1234"},    {Family::QB85h, "EMHE4321"},
      {Family::QB3, "EUHE0105"},     {Family::Htzi255, "73SM1234"}, {Family::QN2, "8ETG0501"},
      {Family::QN7, "AB8SKJ01"},     {Family::QN4, "8TME0102"},
  };
  for (const auto& c : cases) {
    auto parser = MakeParser(c.family);
    const Result result = VersionOf(*parser, SampleImage(c.family));
    EXPECT_EQ(result.status, 0) << NameOf(c.family);
    EXPECT_EQ(result.version, c.version) << NameOf(c.family);
  }
}

// One allocation whose readable part is cut shorter and shorter: the sanitizer then sees
// a read past the current end as it would past a heap block of exactly that size.
class ShrinkingImage {
 public:
  // The capacity is rounded up to a multiple of 8, so 1017 bytes become 1024. AddressSanitizer
  // keeps its marks for groups of 8 bytes and can mark the tail of a group exactly only if the
  // poisoned range runs to the end of that group.
  explicit ShrinkingImage(const std::vector<uint8_t>& image)
      : capacity((image.size() + 7) / 8 * 8), data(new uint8_t[capacity ? capacity : 8]) {
    std::memcpy(data.get(), image.data(), image.size());
    Cut(image.size());
  }
  // Runs before the members are destroyed, so the block is readable again when the unique_ptr
  // gives it back to the allocator.
  ~ShrinkingImage() { ASAN_UNPOISON_MEMORY_REGION(data.get(), capacity); }
  // Sizes must come in falling order.
  const uint8_t* Cut(size_t size) {
    // Poisons the tail and never lifts the poison from a part cut off earlier, so a larger size
    // after a smaller one would leave valid bytes forbidden.
    ASAN_POISON_MEMORY_REGION(data.get() + size, capacity - size);
    return data.get();
  }

 private:
  // Has to stay declared before `data`: members are initialised in this order, and the allocation
  // uses the capacity.
  size_t capacity;
  std::unique_ptr<uint8_t[]> data;
};

// A short or hostile file is refused, never read past its end: every prefix of a valid
// image either yields the family's version or the family's refusal.
TEST(FirmwareFileParser, EveryPrefixOfAValidImageIsReadWithinItsBounds) {
  for (Family family : AllFamilies()) {
    auto parser = MakeParser(family);
    const std::vector<uint8_t> image = SampleImage(family);
    // Cutting a footer image at its end cuts the footer, so only the whole image is valid there.
    // Other families stay valid down to their shortest size.
    const size_t shortest = UsesFooter(family) ? image.size() : ShortestValidSize(family);
    ShrinkingImage shrinking(image);
    // The comparison comes before the decrement, so the body sees image.size() first and 0 last,
    // and the unsigned counter is not used after it wraps.
    for (size_t size = image.size() + 1; size-- > 0;) {
      const uint8_t* data = size ? shrinking.Cut(size) : nullptr;
      std::string version = "untouched";
      const int status = parser->GetVersion(data, static_cast<int>(size), &version, SilentLog);
      if (size >= shortest) {
        ASSERT_EQ(status, 0) << NameOf(family) << " size " << size;
        ASSERT_EQ(version, SampleVersion(family)) << NameOf(family) << " size " << size;
      } else {
        ASSERT_EQ(status, RefusalOf(family)) << NameOf(family) << " size " << size;
        ASSERT_EQ(version, "untouched") << NameOf(family) << " size " << size;
      }
    }
  }
}

TEST(FirmwareFileParser, RefusesImagesOfAnotherFamily) {
  auto withField = [](Family family, size_t offset, const std::string& bytes) {
    std::vector<uint8_t> image = SampleImage(family);
    Put(image, offset, bytes);
    return image;
  };
  // A body of 1000 bytes with a footer whose magic can be chosen. With QELF0002 the version text
  // is still one that QB3 knows, so the magic alone must cause the refusal.
  auto footerOnly = [](const std::string& magic) { return WithFooter(Filler(1000), "EUHE0105", magic); };
  const struct {
    const char* what;
    Family parser;
    std::vector<uint8_t> image;
    int status;
  } cases[] = {
      {"marker text differs", Family::BrenmorWevl, withField(Family::BrenmorWevl, 480, "UMX"), -9},
      {"marker text runs on", Family::BrenmorWevl, withField(Family::BrenmorWevl, 480, "UMTX"), -9},
      {"other prefix", Family::Htzi255, withField(Family::Htzi255, 57680, "73BE1234"), -9},
      {"prefix not at the start", Family::QN2, withField(Family::QN2, 57748, "X8EME050"), -9},
      {"a byte longer than the family's images", Family::HS755, MakeImage(Family::HS755, 65537), -9},
      {"a header that names no version", Family::HS755, withField(Family::HS755, 20, std::string(1, '\0')), -9},
      {"a header with a blank in its version", Family::HS755, withField(Family::HS755, 6, " "), -9},
      {"another family's image of the same size", Family::HS755, MakeImage(Family::GP855, 65536), -9},
      {"no prefix at all", Family::QN7, withField(Family::QN7, 57748, "ABCDEFGH"), -9},
      {"no prefix at all", Family::QN4, withField(Family::QN4, 188, "8TMX0102"), -9},
      {"a small SATA image", Family::Htzi255, SampleImage(Family::GH655), -9},
      {"a small SATA image", Family::QN2, SampleImage(Family::ZQ755), -9},
      {"image without footer", Family::QB3, SampleImage(Family::RB8), -24},
      {"image without footer", Family::HS855, SampleImage(Family::HS755), -24},
      {"image without footer", Family::GP855, SampleImage(Family::GH655), -24},
      {"footer of another revision", Family::QB3, footerOnly("QELF0002"), -24},
      {"footer only", Family::GP855, WithFooter({}, "JYAM0102"), -24},
  };
  for (const auto& c : cases) {
    auto parser = MakeParser(c.parser);
    EXPECT_EQ(VersionOf(*parser, c.image).status, c.status) << NameOf(c.parser) << ": " << c.what;
  }
}

// A parser may accept an image of another family, so status 0 is allowed and the version is not
// compared. What counts is that the parser ends with 0 or its own refusal and reads nothing beyond
// the exact allocation.
TEST(FirmwareFileParser, EveryParserStaysInsideEveryOtherFamilysImage) {
  for (Family parserFamily : AllFamilies()) {
    auto parser = MakeParser(parserFamily);
    for (Family imageFamily : AllFamilies()) {
      const Result result = VersionOf(*parser, SampleImage(imageFamily));
      EXPECT_TRUE(result.status == 0 || result.status == RefusalOf(parserFamily))
          << NameOf(parserFamily) << " on " << NameOf(imageFamily) << ": " << result.status;
    }
  }
}

TEST(FirmwareFileParser, ParsersWithoutALayoutAnswerNotSupported) {
  std::vector<uint8_t> image = SampleImage(Family::QB3);
  NullFirmwareFileParser null;
  AtaFirmwareFileParser ata;
  NVMeFirmwareFileParser nvme;
  for (FirmwareFileParser* parser : std::initializer_list<FirmwareFileParser*>{&null, &ata, &nvme}) {
    EXPECT_EQ(VersionOf(*parser, image).status, STATUS_DEVICE_NOT_SUPPORTED) << typeid(*parser).name();
  }
  HeapImage heap(image);
  EXPECT_EQ(null.PreProcess(&heap.data, &heap.size, nullptr, SilentLog), STATUS_DEVICE_NOT_SUPPORTED);
  EXPECT_EQ(null.PreProcess(image, nullptr, SilentLog), STATUS_DEVICE_NOT_SUPPORTED);
  // Still 1001 + 16 bytes: the refused vector form must not have padded the image.
  EXPECT_EQ(image.size(), 1017u);
}

TEST(FirmwareFileParser, ShortVersionsAndTheirFailures) {
  testing::internal::CaptureStderr();
  ZQ755FirmwareFileParser zq;
  std::vector<uint8_t> image = SampleImage(Family::ZQ755);
  // The length is given because the text contains a zero byte. The first five characters are
  // dropped and a dot follows the next one, so ABCDEFG gives F.G. With only ABCDE, as below,
  // nothing is left and the call fails.
  Put(image, 480, std::string("ABCDEFG\0", 8));
  Result result = VersionOf(zq, image);
  EXPECT_EQ(result.status, 0);  // still returned, with a complaint
  EXPECT_EQ(result.version, "F.G");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/FirmwareFileParserImpls/760\n");

  Put(image, 480, std::string("ABCDE\0\0\0", 8));
  EXPECT_EQ(VersionOf(zq, image).status, STATUS_UNSPECIFIED);  // nothing left to show

  HS855FirmwareFileParser hs855("ENHE");
  EXPECT_EQ(VersionOf(hs855, WithFooter(Filler(100), std::string(8, '\0'))).status, STATUS_UNSPECIFIED);
  result = VersionOf(hs855, WithFooter(Filler(100), "V1"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.version, "V.1");
}

TEST(FirmwareImageFooter, IsFoundOnlyAtTheEndOfALongerImage) {
  // This image is the bare footer of 16 bytes, the next one has a single byte of body before it,
  // 17 in all. A footer counts only if some body comes before it.
  const std::vector<uint8_t> footerOnly = WithFooter({}, "EUHE0105");
  const std::vector<uint8_t> image = WithFooter(Filler(1), "EUHE0105");
  EXPECT_EQ(GetFooter(footerOnly.data(), footerOnly.size()), nullptr);
  EXPECT_EQ(GetFooter(image.data(), image.size()), image.data() + 1);
  EXPECT_EQ(FindFooter(image.data(), image.size()), 1);
  EXPECT_EQ(FindFooter(footerOnly.data(), footerOnly.size()), -1);
  EXPECT_EQ(FindFooter(nullptr, 100), -1);

  LogCapture log;
  EXPECT_EQ(StripFooterSize(17, image.data(), LogCapture::Log), 1u);
  EXPECT_EQ(log.Entries(), std::vector<std::string>{"2:Stripping QEL footer from firmware binary\n"});
  // A bare footer is not stripped to 0: the size stays 16 and, as the next line shows, no further
  // message is logged.
  EXPECT_EQ(StripFooterSize(16, footerOnly.data(), LogCapture::Log), 16u);
  EXPECT_EQ(log.Entries().size(), 1u);
}

namespace {

enum Form { HEAP, VECTOR };

// One image and what padding must make of it. `padAt` is the length of the image when the zeros go
// at the end, or that length less 16 when a footer stays last: 1001 - 16 = 985 for QB3.
struct PaddingCase {
  const char* what;
  Family family;
  Form form;
  std::vector<uint8_t> image;
  int status;
  size_t size;      // after
  size_t padAt;     // where the zero padding starts
  std::vector<std::string> log;  // every line logged
};

std::vector<uint8_t> PreProcessed(FirmwareFileParser& parser, Form form, const std::vector<uint8_t>& image, int* status) {
  if (form == VECTOR) {
    std::vector<uint8_t> copy = image;
    *status = parser.PreProcess(copy, nullptr, LogCapture::Log);
    return copy;
  }
  HeapImage heap(image);
  *status = parser.PreProcess(&heap.data, &heap.size, nullptr, LogCapture::Log);
  // Read back through the struct, because the call may have changed both pointer and size.
  return heap.Bytes();
}

}  // namespace

// Padding keeps every byte of the image and a footer last, where the download looks for it.
TEST(FirmwareFileParser, PadsImagesToTheSizeTheDownloadNeeds) {
  auto body = [](size_t size) { return Filler(size); };
  // `size` is the whole image, footer included, so the body is 16 bytes shorter.
  auto footed = [](size_t size, const char* version) { return WithFooter(Filler(size - 16), version); };
  // NVMe images grow to a multiple of 4 and SATA images to a multiple of 512. GP855 rounds only
  // its body: 984 becomes 1024 with 40 zeros, and the footer brings it to 1040. The two forms
  // differ for some families, as QB3 without a footer is padded on the heap but not in a vector,
  // and their log lines differ too, so each has its own row.
  const PaddingCase cases[] = {
      {"NVMe dword padding", Family::RB8, HEAP, body(1001), 0, 1004, 1001,
       {"2:NVMeFirmwareFileParser::PreProcess: bufSize= 1004, paddingSize = 3\n"}},
      {"NVMe dword padding", Family::RB8, VECTOR, body(1001), 0, 1004, 1001,
       {"2:NVMeFirmwareFileParser::PreProcess: paddingSize = 3\n"}},
      {"NVMe already whole dwords", Family::Htzi255, HEAP, body(1000), 0, 1000, 1000, {}},
      {"NVMe already whole dwords", Family::Htzi255, VECTOR, body(1000), 0, 1000, 1000, {}},
      {"SATA whole block still logs", Family::UQ6J, HEAP, body(512), 0, 512, 512,
       {"2:AtaFirmwareFileParser::PreProcess: bufSize= 512, paddingSize = 0\n"}},
      {"SATA whole block", Family::UQ6J, VECTOR, body(512), 0, 512, 512, {}},
      {"SATA block padding", Family::GH655, VECTOR, body(513), 0, 1024, 513,
       {"2:AtaFirmwareFileParser::PreProcess: paddingSize = 511\n"}},
      {"Scbdrj block padding", Family::Scbdrj, HEAP, body(100), 0, 512, 100,
       {"2:ScbdrjFirmwareFileParser::PreProcess: bufSize= 512, paddingSize = 412\n"}},
      {"Scbdrj block padding", Family::Scbdrj, VECTOR, body(100), 0, 512, 100,
       {"2:Scbdrj: PreProcess\n", "2:ScbdyrjFirmwareFileParser::PreProcess: paddingSize = 412\n"}},
      {"QB85h heap padding", Family::QB85h, HEAP, body(1001), 0, 1004, 1001,
       {"2:QB85hFirmwareFileParser::PreProcess: bufSize= 1004, paddingSize = 3\n"}},
      {"QB85h taken as it is", Family::QB85h, VECTOR, body(1001), 0, 1001, 1001, {}},
      {"QB3 pads before its footer", Family::QB3, HEAP, footed(1001, "EUHE0105"), 0, 1004, 985,
       {"2:QB3FirmwareFileParser::PreProcess: bufSize= 1004, paddingSize = 3\n"}},
      {"QB3 pads before its footer", Family::QB3, VECTOR, footed(1001, "EUHE0105"), 0, 1004, 985,
       {"2:QB3FirmwareFileParser::PreProcess: paddingSize = 3\n"}},
      {"QB3 without footer", Family::QB3, HEAP, body(1001), 0, 1004, 1001,
       {"2:QB3FirmwareFileParser::PreProcess: bufSize= 1004, paddingSize = 3\n"}},
      {"QB3 without footer", Family::QB3, VECTOR, body(1001), 0, 1001, 1001, {}},
      {"HS855 pads before its footer", Family::HS855, HEAP, footed(1002, "V1234567"), 0, 1004, 986,
       {"2:HS855FirmwareFileParser::PreProcess: bufSize= 1004, paddingSize = 2\n"}},
      {"HS855 pads before its footer", Family::HS855, VECTOR, footed(1002, "V1234567"), 0, 1004, 986,
       {"2:HS855FirmwareFileParser::PreProcess: paddingSize = 2\n"}},
      {"GP855 body of whole blocks", Family::GP855, HEAP, footed(1040, "JYAM0102"), 0, 1040, 1024, {}},
      {"GP855 body of whole blocks", Family::GP855, VECTOR, footed(1040, "JYAM0102"), 0, 1040, 1024, {}},
      {"GP855 pads its body", Family::GP855, HEAP, footed(1000, "JYAM0102"), 0, 1040, 984,
       {"2:GP855FirmwareFileParser::PreProcess: bufSize= 1040, paddingSize = 56\n"}},
      {"GP855 pads its body", Family::GP855, VECTOR, footed(1000, "JYAM0102"), 0, 1040, 984,
       {"2:GP855FirmwareFileParser::PreProcess: paddingSize = 40\n"}},
      {"GP855 without footer", Family::GP855, HEAP, body(1000), 0, 1024, 1000,
       {"2:AtaFirmwareFileParser::PreProcess: bufSize= 1024, paddingSize = 24\n"}},
      {"GP855 without footer", Family::GP855, VECTOR, body(1000), 0, 1000, 1000, {}},
      {"GP855 too short", Family::GP855, HEAP, body(16), -9, 16, 16, {}},
      {"GP855 empty", Family::GP855, VECTOR, {}, -9, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.family)) + (c.form == HEAP ? " heap: " : " vector: ") + c.what);
    LogCapture log;
    auto parser = MakeParser(c.family);
    int status = 0;
    const std::vector<uint8_t> after = PreProcessed(*parser, c.form, c.image, &status);
    EXPECT_EQ(status, c.status);
    // Fatal, because the comparisons below step through `after` by the expected size.
    ASSERT_EQ(after.size(), c.size);
    const size_t padding = c.size - c.image.size();
    // The result is checked in three parts: the bytes before the padding, the zeros, and the rest
    // of the image moved back. For QB3 with 1001 bytes that is 985 bytes kept, 3 zeros, then the
    // footer from 988 on.
    EXPECT_TRUE(std::equal(c.image.begin(), c.image.begin() + c.padAt, after.begin()));
    EXPECT_EQ(std::count(after.begin() + c.padAt, after.begin() + c.padAt + padding, 0), padding);
    EXPECT_TRUE(std::equal(c.image.begin() + c.padAt, c.image.end(), after.begin() + c.padAt + padding));
    EXPECT_EQ(log.Entries(), c.log);
  }
}

// Padding must not hide the version. A footer has to stay last to be found again, and an image of
// a family with a largest size must not grow beyond it: the 65536 bytes of HS755 are already whole
// dwords.
TEST(FirmwareFileParser, PaddedImagesStillCarryTheirVersion) {
  for (Family family : AllFamilies()) {
    for (Form form : {HEAP, VECTOR}) {
      auto parser = MakeParser(family);
      int status = -1;
      const std::vector<uint8_t> padded = PreProcessed(*parser, form, SampleImage(family), &status);
      EXPECT_EQ(status, 0) << NameOf(family);
      const Result result = VersionOf(*parser, padded);
      EXPECT_EQ(result.status, 0) << NameOf(family) << (form == HEAP ? " heap" : " vector");
      EXPECT_EQ(result.version, SampleVersion(family)) << NameOf(family) << (form == HEAP ? " heap" : " vector");
    }
  }
}

TEST(FirmwareFileParser, HeapFormRefusesWhatIsNoBuffer) {
  uint8_t* none = nullptr;
  uint32_t size = 100;
  for (Family family : AllFamilies()) {
    auto parser = MakeParser(family);
    // GP855 answers a null buffer with a status of its own. For each family the size must stay at
    // 100.
    const int expected = family == Family::GP855 ? STATUS_FIRMWARE_INVALID : STATUS_UNSPECIFIED;
    EXPECT_EQ(parser->PreProcess(&none, &size, nullptr, SilentLog), expected) << NameOf(family);
    EXPECT_EQ(size, 100u);
  }
}

TEST(FirmwareFileParser, HeapFormRefusesAPaddedSizeBeyondItsSizeField) {
  HeapImage heap(Filler(16));
  // One more byte would make this 2^32, a multiple of both 4 and 512, which a 32-bit size cannot
  // hold. Only 16 bytes really exist, so the refusal has to come before the parser looks for a
  // footer at the claimed end or copies anything.
  const uint32_t claimed = std::numeric_limits<uint32_t>::max();
  for (Family family : {Family::UQ6J, Family::RB8, Family::QB3}) {
    uint32_t size = claimed;
    EXPECT_EQ(MakeParser(family)->PreProcess(&heap.data, &size, nullptr, SilentLog), STATUS_INVALID_SIZE)
        << NameOf(family);
    EXPECT_EQ(size, claimed);
  }
}

TEST(FirmwareFileParser, GP855ComplainsAboutAForeignFooterAndPadsAnyway) {
  testing::internal::CaptureStderr();
  GP855FirmwareFileParser parser;
  // EUHE is a QB3 revision, so GP855 complains. It still treats the footer as one: the body of 100
  // bytes is padded to 512 and the 16 footer bytes follow unchanged.
  HeapImage heap(WithFooter(Filler(100), "EUHE0105"));
  EXPECT_EQ(parser.PreProcess(&heap.data, &heap.size, nullptr, SilentLog), 0);
  EXPECT_EQ(heap.size, 512u + 16u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/FirmwareFileParserImpls/831\n");
  EXPECT_EQ(std::memcmp(heap.data + 512, "QELF0001EUHE0105", 16), 0);
}

TEST(FirmwareFileParsers, HandedOutByDriveKind) {
  const struct {
    int controllerType;
    const char* parser;
  } ata[] = {
      {0, "AtaFirmwareFileParser"},  {1, "AtaFirmwareFileParser"},         {2, "BrenmorWevlFirmwareFileParser"},
      {3, "UQ6JFirmwareFileParser"}, {4, "AtaFirmwareFileParser"},         {5, "ZQ755FirmwareFileParser"},
      {6, "GP855FirmwareFileParser"}, {7, "GH655FirmwareFileParser"},      {8, "GH655FirmwareFileParser"},
      {9, "ScbdrjFirmwareFileParser"}, {10, "AtaFirmwareFileParser"},
  };
  for (const auto& c : ata) {
    auto parser = CreateAtaFirmwareFileParser(c.controllerType);
    // typeid gives a mangled name on some compilers, so the class name is searched for inside it.
    EXPECT_NE(std::string(typeid(*parser).name()).find(c.parser), std::string::npos) << c.controllerType;
    // The first parser is still alive here, so an equal address could only mean a shared object.
    EXPECT_NE(parser, CreateAtaFirmwareFileParser(c.controllerType));  // one per device
  }

  const NVMeFirmwareFileParserSet& inbox = GetStorNVMeFirmwareFileParsers();
  const NVMeFirmwareFileParserSet& maker = GetQelNVMeFirmwareFileParsers();
  // The same ENHE prefix is served by different classes: Htzi255 on the in-box driver and HS855 on
  // the maker's. Handing one set to the other driver would choose the wrong layout.
  EXPECT_EQ(dynamic_cast<Htzi255FirmwareFileParser*>(inbox.enhe)->GetPrefix(), "ENHE");
  EXPECT_EQ(dynamic_cast<HS855FirmwareFileParser*>(maker.enhe)->GetPrefix(), "ENHE");
  EXPECT_NE(inbox.qb3_EUHE, maker.qb3_EUHE);
  EXPECT_EQ(dynamic_cast<QB3FirmwareFileParser*>(maker.qb3_ELHE)->GetPrefix(), "ELHE");
  auto* bridge = dynamic_cast<HS755FirmwareFileParser*>(GetUsbBridgeFirmwareFileParser());
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->GetPrefix(), "TSAE");
  EXPECT_NE(GetUsbBridgeFirmwareFileParser(), inbox.hs755_TSAE);
  EXPECT_NE(GetUsbBridgeFirmwareFileParser(), maker.hs755_TSAE);
  EXPECT_EQ(&GetStorNVMeFirmwareFileParsers(), &inbox);  // built once, kept for the process
  // Comparing typeid demands exactly this class, where a dynamic_cast would also accept one
  // derived from it.
  EXPECT_EQ(typeid(*GetNullFirmwareFileParser()), typeid(NullFirmwareFileParser));
  EXPECT_EQ(typeid(*GetNVMeFirmwareFileParser()), typeid(NVMeFirmwareFileParser));
}
