// The benchmark engine on real files of a simulated volume and on an emulated drive's raw
// disk: what it reports against what was moved, failures, refusals and stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Journal.h"
#include "TestMachine.h"
#include "app/ErrorCategories.h"
#include "app/Progress.h"
#include "benchmark/BenchmarkImpl.h"
#include "benchmark/HiResTimer.h"
#include "windows.h"

using namespace qel::trestan;

namespace {

constexpr uint64_t MiB = 1 << 20;
const char* const kFile = "H:\\tmp_bmark_file";
const char* const kDisk = "\\\\.\\PhysicalDrive0";

// Answers stop from the given call on; counts the calls.
class StopAt : public Progress {
 public:
  explicit StopAt(int from = -1) : m_from(from) {}
  bool update(float percent) override {
    m_last = percent;
    // StopAt(3) lets three calls pass and answers stop from the fourth on; StopAt(0) does so at
    // once. With -1 it never stops.
    return m_from >= 0 && ++m_calls > m_from;
  }
  float last() const { return m_last; }

 private:
  int m_from, m_calls = 0;
  // No report gives -1, so this value means that none has arrived yet.
  float m_last = -1;
};

// A file that can't be opened gives an empty vector, which the tests use as a sign that it is
// absent. An empty file looks the same.
std::vector<uint8_t> ReadWhole(const char* path) {
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  std::vector<uint8_t> data;
  if (h == INVALID_HANDLE_VALUE) return data;
  LARGE_INTEGER size{};
  GetFileSizeEx(h, &size);
  data.resize(size_t(size.QuadPart));
  DWORD n = 0;
  ReadFile(h, data.data(), DWORD(data.size()), &n, nullptr);
  // Keeps only the bytes really read, so a failed or short read shows as a wrong size and not as
  // trailing zeros.
  data.resize(n);
  CloseHandle(h);
  return data;
}

// What the drive was asked to move, by the SCSI operation code, in bytes.
uint64_t JournalBytes(sim::Machine& m, const std::string& drive, const std::string& opcode) {
  // The journal holds each command block as hex text that begins with the operation code, so a
  // prefix match selects the command: 88 is READ(16), 8a is WRITE(16). The match is
  // case-sensitive.
  uint64_t bytes = 0;
  for (const sim::Json& e : sim::Journal::Read(m, drive))
    if (e.value("kind", "") == "scsi" && e.value("cdb", "").rfind(opcode, 0) == 0) bytes += e.value("length", 0u);
  return bytes;
}

class BenchmarkImplTest : public ::testing::Test {
 protected:
  BenchmarkImplTest() : machine_("trim") {}

  void InjectFault(const std::string& on) {
    // Sense key 3 with code 0x11 is SCSI's medium error for an unrecovered read. The assignment
    // replaces the drive's fault list, and the fault stays for the rest of the test.
    machine_.machine().Modify([&](sim::Json& m) {
      m["drives"]["sata"]["faults"] =
          sim::Json::array({{{"on", on}, {"action", "check-condition"}, {"senseKey", 3}, {"asc", 0x11}}});
    });
  }

  testing_support::TestMachine machine_;
  BenchmarkRunStats stats_;
};

TEST_F(BenchmarkImplTest, FileRunsMoveWhatTheyReport) {
  constexpr uint64_t kSize = 8 * MiB;
  ASSERT_TRUE(BenchmarkImpl::CreateTempFile(kFile, kSize).succeeded());
  EXPECT_EQ(ReadWhole(kFile).size(), kSize);

  StopAt progress;
  ErrorCondition r = BenchmarkImpl::RunBenchmark(kFile, 512, 0, true, false, false, kSize, 131072, 3, 8, stats_,
                                                 &progress, false);
  ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
  EXPECT_FLOAT_EQ(progress.last(), 100.0f);
  // Also guards the divisions by the request rate below.
  ASSERT_GT(stats_.iops, 0u);
  // Both figures are whole numbers per second: the rate of requests is rounded by up to a
  // half, which on a slow pass weighs more than the bytes' rounding.
  EXPECT_NEAR(double(stats_.bytesPerSecond) / double(stats_.iops), 131072.0,
              131072.0 * (0.001 + 0.5 / double(stats_.iops)));
  EXPECT_LE(stats_.minLatency, stats_.avgLatency);
  EXPECT_LE(stats_.avgLatency, stats_.maxLatency);
  // The average may lie above the 95th percentile when a few requests are very slow. With 97
  // requests of 10 µs and 3 of 200 µs the average is 15.7 and the percentile 10, so only half the
  // average is a usable lower limit.
  EXPECT_GE(stats_.p95Latency, stats_.avgLatency / 2);
  EXPECT_LE(stats_.p95Latency, stats_.maxLatency);

  // Every request of the sweep landed: each 128 KiB holds the run's one data block.
  const std::vector<uint8_t> data = ReadWhole(kFile);
  // The loop reads at fixed offsets up to kSize, so the size has to be right first.
  ASSERT_EQ(data.size(), kSize);
  const uint8_t marker[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  for (uint64_t at = 0; at < kSize; at += 131072) {
    ASSERT_EQ(memcmp(&data[at], marker, 8), 0) << "offset " << at;
    ASSERT_EQ(memcmp(&data[at], &data[0], 131072), 0) << "offset " << at;
  }
  // Compares the two words behind the marker; the same bytes in both would mean a simple repeated
  // filling.
  EXPECT_NE(memcmp(&data[8], &data[16], 8), 0) << "the data is not a repeated word";

  // The samples of the counted pass only: one per request of the second pass (a file's
  // requests all go through the ring, none completes at once).
  std::vector<uint64_t> counted;
  r = BenchmarkImpl::RunBenchmark(kFile, 512, 0, true, true, true, 4 * MiB, 4096, 2, 32, stats_, nullptr, false,
                                  false, &counted);
  ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
  ASSERT_GT(stats_.iops, 0u);
  EXPECT_NEAR(double(stats_.bytesPerSecond) / double(stats_.iops), 4096.0, 4096.0 * (0.001 + 0.5 / double(stats_.iops)));
  // 4 MiB in requests of 4096 bytes are 1024 per pass. Two passes make 2048, so this number also
  // shows that the first pass left no samples.
  EXPECT_EQ(counted.size(), 4 * MiB / 4096);
  // Samples are timer ticks, while the statistics are in microseconds. At 10 MHz, for example,
  // this is 10, and a sample of 1234 ticks counts as 123 µs.
  const uint64_t ticksPerUs = HiResTimer::frequency() / 1000000;
  for (uint64_t sample : counted) ASSERT_LE(sample / ticksPerUs, stats_.maxLatency);

  ASSERT_TRUE(BenchmarkImpl::DeleteTempFile(kFile).succeeded());
  EXPECT_TRUE(ReadWhole(kFile).empty());
  // An empty read could also come from a file that won't open; the second delete shows that the
  // file is really gone.
  EXPECT_EQ(BenchmarkImpl::DeleteTempFile(kFile), ErrorCondition(ERROR_FILE_NOT_FOUND, Win32Category()));
}

// The drive's own journal counts what reached it.
TEST_F(BenchmarkImplTest, RawDiskReadsReachTheDriveAndABadSectorFailsTheRun) {
  // Drops what was recorded before, so the sums below hold this run's traffic alone.
  sim::Journal::Clear(machine_.machine(), "sata");
  ErrorCondition r =
      BenchmarkImpl::RunBenchmark(kDisk, 512, 65536, false, false, true, MiB, 131072, 2, 4, stats_, nullptr, false);
  ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
  // Two passes over 1 MiB must both arrive at the drive; a pass answered from a cache would leave
  // the sum short.
  EXPECT_EQ(JournalBytes(machine_.machine(), "sata", "88"), 2 * MiB);
  EXPECT_GT(stats_.bytesPerSecond, 0u);

  // Set only after the good run, so the same call now differs in nothing but the fault.
  InjectFault("scsi:0x88");
  r = BenchmarkImpl::RunBenchmark(kDisk, 512, 65536, false, false, true, MiB, 131072, 2, 4, stats_, nullptr, false);
  EXPECT_EQ(r, ErrorCondition(17, TrestanCategory()));
}

TEST_F(BenchmarkImplTest, RawWritesAreAllowedOnlyWhenAskedAndAFailedWriteFailsTheRun) {
  struct Case {
    const char* path;
    bool prepare, allowRawWrite;
  } refused[] = {{kFile, false, false}, {kDisk, false, false}, {kDisk, true, false}, {"/dev/sda", true, false}};
  for (const Case& c : refused)
    EXPECT_EQ(BenchmarkImpl::RunBenchmark(c.path, 512, 65536, c.prepare, false, false, 65536, 4096, 1, 32, stats_,
                                          nullptr, c.allowRawWrite),
              ErrorCondition(6, TrestanCategory()))
        << c.path << " prepare " << c.prepare;

  sim::Journal::Clear(machine_.machine(), "sata");
  ErrorCondition r =
      BenchmarkImpl::RunBenchmark(kDisk, 512, 65536, false, false, false, 65536, 4096, 1, 32, stats_, nullptr, true);
  ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
  // One pass over 65536 bytes, that is 16 writes of 4096. The permission alone is enough on a raw
  // disk, as prepare is false.
  EXPECT_EQ(JournalBytes(machine_.machine(), "sata", "8a"), 65536u);
  InjectFault("scsi:0x8A");
  r = BenchmarkImpl::RunBenchmark(kDisk, 512, 65536, false, false, false, 65536, 4096, 1, 32, stats_, nullptr, true);
  // A failed write has a code of its own, 18, where the failed read above gave 17.
  EXPECT_EQ(r, ErrorCondition(18, TrestanCategory()));
}

TEST_F(BenchmarkImplTest, StopsCancelUnlessARequestFailed) {
  ASSERT_TRUE(BenchmarkImpl::CreateTempFile(kFile, 4 * MiB).succeeded());
  StopAt stop(3);
  ErrorCondition r =
      BenchmarkImpl::RunBenchmark(kFile, 512, 0, true, true, true, 4 * MiB, 4096, 4, 8, stats_, &stop, false);
  EXPECT_EQ(r, ErrorCondition(35, TrestanCategory()));

  InjectFault("scsi:0x88");
  // Stop is requested at the first report while the drive fails its reads. The failure must win:
  // the result is 17, not the 35 of a cancelled run, so a stop can't hide a bad drive.
  StopAt stopAtOnce(0);
  r = BenchmarkImpl::RunBenchmark(kDisk, 512, 65536, false, false, true, MiB, 131072, 2, 4, stats_, &stopAtOnce,
                                  false);
  EXPECT_EQ(r, ErrorCondition(17, TrestanCategory()));
  BenchmarkImpl::DeleteTempFile(kFile);
}

TEST_F(BenchmarkImplTest, UnsuitableTemporaryFilesAndDeepQueuesFail) {
  // The data volume is fragmented: a 1 MiB file gets two pieces.
  ASSERT_TRUE(BenchmarkImpl::CreateTempFile("D:\\tmp_bmark_file", MiB).succeeded());
  EXPECT_EQ(BenchmarkImpl::RunBenchmark("D:\\tmp_bmark_file", 512, 0, true, false, false, MiB, 131072, 1, 8, stats_,
                                        nullptr, false),
            ErrorCondition(34, TrestanCategory()));
  BenchmarkImpl::DeleteTempFile("D:\\tmp_bmark_file");

  // Too big for its volume: no file is left behind.
  EXPECT_EQ(BenchmarkImpl::CreateTempFile("E:\\tmp_bmark_file", 64 * MiB),
            ErrorCondition(ERROR_DISK_FULL, Win32Category()));
  EXPECT_TRUE(ReadWhole("E:\\tmp_bmark_file").empty());

  // More requests in flight than a wait can hold.
  ASSERT_TRUE(BenchmarkImpl::CreateTempFile(kFile, MiB).succeeded());
  // Windows waits on at most 64 objects in one call, so a depth of 65 is the first that can't
  // work.
  EXPECT_EQ(BenchmarkImpl::RunBenchmark(kFile, 512, 0, true, false, true, MiB, 4096, 1, 65, stats_, nullptr, false),
            ErrorCondition(17, TrestanCategory()));
  BenchmarkImpl::DeleteTempFile(kFile);
}

TEST_F(BenchmarkImplTest, BadArgumentsAndPathsFailInsteadOfDividingByZero) {
  // A sector size of 0 would be a divisor. In the next call a block of 256 bytes is smaller than
  // the 512-byte sector, which makes zero sectors per block.
  EXPECT_FALSE(
      BenchmarkImpl::RunBenchmark(kFile, 0, 0, false, false, true, MiB, 4096, 1, 8, stats_, nullptr, false)
          .succeeded());
  EXPECT_FALSE(
      BenchmarkImpl::RunBenchmark(kFile, 512, 0, false, false, true, MiB, 256, 1, 8, stats_, nullptr, false)
          .succeeded());
  EXPECT_EQ(BenchmarkImpl::RunBenchmark("H:\\missing", 512, 0, false, false, true, MiB, 4096, 1, 8, stats_, nullptr,
                                        false),
            ErrorCondition(ERROR_FILE_NOT_FOUND, Win32Category()));
  // The failed runs must leave the fixture's fresh statistics at zero, so no figures appear for a
  // run that didn't happen.
  EXPECT_EQ(stats_.avgLatency, 0u);
  // The byte 0xC3 opens a two-byte UTF-8 sequence and "(" can't continue it. A path that can't be
  // converted throws, unlike the other failures, which come back as an ErrorCondition.
  EXPECT_THROW(BenchmarkImpl::RunBenchmark("H:\\\xC3(", 512, 0, false, false, true, MiB, 4096, 1, 8, stats_, nullptr,
                                           false),
               std::runtime_error);
}

}  // namespace
