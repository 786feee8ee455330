/*
 * Checks that firmware packages written by the library can be read back and that damaged ones are
 * refused with the right code. A package is a 4-byte directory size, then enciphered entries, then
 * an enciphered payload. Good packages come from the library's writer, while contradictory ones
 * are built here from the same cipher and entry functions and saved in a temporary folder. Both
 * kinds go through one read helper, which returns the code and a copy of the image. A progress
 * callback records the percentages in a global list and can ask for a stop, so those globals are
 * reset before each test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LibNet.h"
#include "package/PackageCipher.h"
#include "package/PackageEntry.h"

namespace {

using namespace qel::libnet;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Byte i is i * 7 + 3 modulo 256: 3, 10, 17 and so on. As 7 is odd, the values repeat only after
// 256 bytes, so a shift of a few bytes shows up in a comparison.
std::string Image(size_t length) {
  std::string image(length, '\0');
  for (size_t i = 0; i < length; ++i) image[i] = static_cast<char>(i * 7 + 3);
  return image;
}

// A package with the given entries and payload area, enciphered as the writer does.
std::string Craft(const std::vector<PackageEntry>& entries, std::string payload) {
  // The header is the directory's length in bytes, not the number of entries. It is little-endian
  // and stays unenciphered.
  std::string file(4, '\0');
  StoreLe32(reinterpret_cast<uint8_t*>(file.data()), static_cast<uint32_t>(entries.size() * kPackageEntrySize));
  for (const PackageEntry& entry : entries) {
    uint8_t record[kPackageEntrySize];
    FormatEntry(entry, record);
    // The cipher starts afresh with the same key and IV for each record, so one entry can be
    // deciphered without those before it.
    EncipherSegments(PackageKey(), PackageIv(), record, sizeof record, kPackageSegment);
    file.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  // The payload is enciphered separately from the directory, and the offsets in the entries count
  // from its first byte. The entry's sizes are not consulted here.
  EncipherSegments(PackageKey(), PackageIv(), reinterpret_cast<uint8_t*>(payload.data()), payload.size(),
                   kPackageSegment);
  return file + payload;
}

// Nothing is checked against the payload, so a test can give offsets and sizes that contradict it
// or each other. A name too long for its field is cut and ended by snprintf.
PackageEntry Entry(const char* name, uint32_t offset, uint32_t stored, uint32_t plain) {
  PackageEntry entry{};
  std::snprintf(entry.name, sizeof entry.name, "%s", name);
  entry.offset = offset;
  entry.storedSize = stored;
  entry.plainSize = plain;
  return entry;
}

std::vector<float> g_progress;
// The starting value lies above 100 percent, so no report reaches it and reads run to their end.
float g_stopFrom = 1000.0f;  // the first percentage at which the caller asks to stop
int Progress(void*, float percent) {
  // The percentage is recorded before the decision, so the report that asks for the stop is
  // counted as well.
  g_progress.push_back(percent);
  return percent >= g_stopFrom ? 1 : 0;
}

class PackageFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    folder_ = temporary_.path().toStdString();
    // The globals outlive the fixture object; without this a test would see the reports and the
    // stop of the one before.
    g_progress.clear();
    g_stopFrom = 1000.0f;
  }

  struct ReadResult {
    int code;
    std::string image;
  };
  // The request carries the package's path in dir and the wanted entry's name in fileName. The
  // image is copied and freed whatever the code is, because some failures still hand out a buffer.
  ReadResult Read(const fs::path& package, const std::string& name) {
    LibNetFirmwareInfo request{};
    std::snprintf(request.fileName, sizeof request.fileName, "%s", name.c_str());
    std::snprintf(request.dir, sizeof request.dir, "%s", package.c_str());
    char* image = nullptr;
    uint32_t length = 0;
    const int code = LibPkg_getFirmwareFile(&request, &image, &length, &Progress, nullptr, nullptr);
    ReadResult result{code, image ? std::string(image, length) : std::string()};
    std::free(image);
    return result;
  }
  // The counter gives each crafted package of a test its own file, so a later one does not
  // overwrite an earlier one.
  fs::path Put(const std::string& bytes) {
    const fs::path path = folder_ / ("crafted" + std::to_string(counter_++) + ".pkg");
    WriteAll(path, bytes);
    return path;
  }

  QTemporaryDir temporary_;
  fs::path folder_;
  int counter_ = 0;
};

TEST_F(PackageFile, WrittenPackageReadsBack) {
  const std::string image = Image(1000);
  const fs::path path = folder_ / "fw.pkg";
  ASSERT_EQ(LibPkg_writeFirmwareFile("QB3_FW.bin", image.data(), 1000, path.c_str()), 0);
  // Header, one 512-byte entry, and the image of 1000 bytes padded to 1024.
  EXPECT_EQ(fs::file_size(path), 4u + 512u + 1024u);
  const std::string bytes = ReadAll(path);
  EXPECT_EQ(bytes.find("QB3_FW"), std::string::npos) << "the entry is enciphered";
  const ReadResult read = Read(path, "QB3_FW.bin");
  EXPECT_EQ(read.code, 0);
  EXPECT_EQ(read.image, image);
  EXPECT_EQ(g_progress, (std::vector<float>{33.3f, 66.7f, 100.0f}));
  // The whole name has to match; the beginning of an entry's name is not enough.
  EXPECT_EQ(Read(path, "QB3_FW").code, 3);
}

TEST_F(PackageFile, ImagesBelowOneHundredBytesAreNotFirmware) {
  const fs::path small = folder_ / "small.pkg";
  const fs::path enough = folder_ / "enough.pkg";
  ASSERT_EQ(LibPkg_writeFirmwareFile("fw", Image(99).data(), 99, small.c_str()), 0);
  ASSERT_EQ(LibPkg_writeFirmwareFile("fw", Image(100).data(), 100, enough.c_str()), 0);
  const ReadResult tooSmall = Read(small, "fw");
  EXPECT_EQ(tooSmall.code, 3);
  EXPECT_EQ(tooSmall.image, Image(99)) << "the buffer is kept";
  // This must be counted before the second package is read, as that read succeeds and adds its own
  // 100 to the same list.
  EXPECT_EQ(std::count(g_progress.begin(), g_progress.end(), 100.0f), 0);
  EXPECT_EQ(Read(enough, "fw").code, 0);
}

TEST_F(PackageFile, LongNameIsCutWhenWritten) {
  const std::string name(300, 'n');
  const fs::path path = folder_ / "long.pkg";
  ASSERT_EQ(LibPkg_writeFirmwareFile(name.c_str(), Image(200).data(), 200, path.c_str()), 0);
  // The entry holds the first 255 characters, so the full 300-character name no longer finds it.
  EXPECT_EQ(Read(path, name).code, 3);
  EXPECT_EQ(Read(path, name.substr(0, 255)).code, 0);
}

TEST_F(PackageFile, FindsALaterEntryAndIgnoresWhatFollows) {
  std::string payload = Image(768);
  // The three plain sizes differ, so the length of the result already tells which entry was used.
  // The first two are smaller than their stored sizes, which is allowed.
  std::vector<PackageEntry> entries{Entry("one", 0, 256, 200), Entry("two", 256, 256, 150),
                                    Entry("three", 512, 256, 256)};
  const ReadResult read = Read(Put(Craft(entries, payload)), "three");
  EXPECT_EQ(read.code, 0);
  EXPECT_EQ(read.image, payload.substr(512, 256));
  EXPECT_EQ(Read(Put(Craft({}, payload)), "one").code, 3) << "no directory";
}

TEST_F(PackageFile, CraftedPackagesAreRefused) {
  const std::string payload = Image(512);
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  };
  std::string lyingHeader = Craft({Entry("fw", 0, 512, 500)}, payload);
  // 0xfffffe00 is a multiple of 512 and 512 short of 2^32, so it looks like a whole number of
  // entries and would be -512 as a signed number.
  StoreLe32(reinterpret_cast<uint8_t*>(lyingHeader.data()), 0xfffffe00u);
  std::string shortEntry = Craft({Entry("a", 0, 256, 200), Entry("fw", 0, 256, 200)}, "");
  // The header still promises 1024 bytes of entries, but the file ends 100 bytes into the second.
  // The first is whole and has another name, so the search for "fw" has to go on to the cut one.
  shortEntry.resize(4 + 512 + 100);
  // The large values test the range sums: 0xffffff00 + 256 is 2^32, which is 0 in 32 bits and
  // would then seem to fit. In the last row the range ends at 256 + 512 = 768, past the 512 bytes
  // of payload.
  const Case cases[] = {
      {"shorter than the header", "\x01\x02", 2},
      {"header beyond the file", lyingHeader, 2},
      {"entry cut short", shortEntry, 2},
      {"plain size beyond the stored size", Craft({Entry("fw", 0, 256, 300)}, payload), 2},
      {"offset beyond the file", Craft({Entry("fw", 0xffffff00u, 256, 200)}, payload), 2},
      {"stored size beyond the file", Craft({Entry("fw", 0, 0xffffff00u, 200)}, payload), 2},
      {"payload cut short", Craft({Entry("fw", 256, 512, 400)}, payload), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(Put(c.bytes), "fw").code, c.code) << c.what;
  // A file that cannot be opened gets 4, so it can be told apart from a bad one, which gets 2.
  EXPECT_EQ(Read(folder_ / "missing.pkg", "fw").code, 4);
}

TEST_F(PackageFile, EntryNameEndsInsideTheEntry) {
  // A name that fills all 256 bytes of its field: only its first 255 count.
  uint8_t record[kPackageEntrySize] = {};
  std::memset(record, 'x', 256);
  // The three little-endian numbers follow the name directly. The first being 0, a name read on
  // beyond its field would end after 256 characters instead of 255.
  StoreLe32(record + 256, 0);
  StoreLe32(record + 260, 256);
  StoreLe32(record + 264, 200);
  EXPECT_EQ(std::strlen(ParseEntry(record).name), 255u);
}

TEST_F(PackageFile, FailedWriteLeavesTheTargetAlone) {
  const fs::path path = folder_ / "keep.pkg";
  WriteAll(path, "old content");
  // Neither a folder that does not exist nor a null image may touch the existing file; both give
  // -1.
  EXPECT_EQ(LibPkg_writeFirmwareFile("fw", Image(10).data(), 10, (folder_ / "missing" / "x.pkg").c_str()), -1);
  EXPECT_EQ(LibPkg_writeFirmwareFile("fw", nullptr, 10, path.c_str()), -1);
  EXPECT_EQ(ReadAll(path), "old content");
  ASSERT_EQ(LibPkg_writeFirmwareFile("fw", Image(300).data(), 300, path.c_str()), 0);
  EXPECT_EQ(Read(path, "fw").image, Image(300));
  // The temporary folder belongs to this test alone, so anything besides keep.pkg would be a
  // leftover of one of the three writes.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(PackageFile, ReplacedCipherMustMatchOnBothSides) {
  const fs::path path = folder_ / "keyed.pkg";
  const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  LibPkg_setCipher(key, nullptr);
  ASSERT_EQ(LibPkg_writeFirmwareFile("fw", Image(300).data(), 300, path.c_str()), 0);
  EXPECT_EQ(Read(path, "fw").image, Image(300));
  // Dropping the replaced key makes the package unreadable. It also matters for later tests: the
  // cipher is set without any handle, so it would stay in force for them.
  LibPkg_setCipher(nullptr, nullptr);
  EXPECT_NE(Read(path, "fw").code, 0);
}

// A stop asked for during the read is honoured at the next safe point (between pieces of a
// large image, after the read, after deciphering): the read ends there, says it was
// cancelled, and hands out no image. A stop asked only at the end changes nothing.
TEST_F(PackageFile, AStopEndsTheReadAtTheNextSafePoint) {
  const size_t size = 3u << 20;  // three pieces of the reader's
  const std::string image = Image(size);
  const fs::path path = folder_ / "large.pkg";
  ASSERT_EQ(LibPkg_writeFirmwareFile("fw.bin", image.data(), static_cast<uint32_t>(size), path.c_str()), 0);
  struct Case {
    float stopFrom;
    int code;
    size_t calls;  // progress reports up to and with the one that asked to stop
  } cases[] = {
      {5.0f, LIBPKG_CANCELLED, 1},    // during the read, after its first piece
      {33.3f, LIBPKG_CANCELLED, 3},   // after the read
      {66.7f, LIBPKG_CANCELLED, 4},   // after deciphering
      {100.0f, LIBPKG_OK, 5},         // done: nothing left to stop
  };
  // An undisturbed read of this image makes five reports: two while reading, then 33.3, 66.7 and
  // 100. A stop from 33.3 on is therefore seen at the third report and one from 66.7 on at the
  // fourth.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stopFrom);
    // SetUp resets the list once per test, but the counts here are per read.
    g_progress.clear();
    g_stopFrom = k.stopFrom;
    const ReadResult read = Read(path, "fw.bin");
    EXPECT_EQ(read.code, k.code);
    EXPECT_EQ(g_progress.size(), k.calls);
    EXPECT_EQ(read.image, k.code == LIBPKG_OK ? image : std::string());
  }
}

}  // namespace
