// The overwrite: every block of the drive is written with data of its own (no two alike,
// so a deduplicating drive must store them all), and a write that fails fails the item.
#include <gtest/gtest.h>

#include "EraseFixture.h"
#include "app/ErrorCategories.h"
#include "app/MyWorkItemControl.h"
#include "common/Status.h"
#include "erase/WorkItemOverwrite.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

constexpr uint64_t MiB = 1048576;
const std::vector<uint8_t> kZeros(4096, 0);

class Overwrite : public EraseFixture {};

TEST_F(Overwrite, WritesEveryBlockWithDataOfItsOwn) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(drive);
  ASSERT_TRUE(writeBytes(drive, 12 * MiB, pattern(1)));
  MyWorkItemControl control;
  const Run r = run(new WorkItemOverwrite(drive, &control));
  EXPECT_EQ(r.message, "Success");
  EXPECT_EQ(r.error, noError());
  EXPECT_EQ(r.events.front(), "start Overwriting...");
  EXPECT_EQ(r.ending().back(), "complete");

  const std::vector<uint8_t> overwritten = readBytes(drive, 12 * MiB, 4096);
  EXPECT_NE(overwritten, pattern(1));
  EXPECT_NE(overwritten, kZeros);
  // The same place in different requests, and neighbouring blocks of one request.
  const std::vector<uint8_t> a = readBytes(drive, 2 * MiB, 512), b = readBytes(drive, 3 * MiB, 512),
                             c = readBytes(drive, 3 * MiB + 512, 512), last = readBytes(drive, 16 * MiB - 512, 512);
  ASSERT_EQ(a.size(), 512u);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(last, std::vector<uint8_t>(512, 0)) << "the last block is written too";
}

TEST_F(Overwrite, AFailedWriteFailsTheOverwrite) {
  const MutableDevice drive = open(kData);
  arm(kData, {{"on", "ata:0x35"}, {"action", "ata-error"}, {"count", 1}});
  MyWorkItemControl control;
  const Run r = run(new WorkItemOverwrite(drive, &control));
  EXPECT_EQ(r.error, ErrorCondition(18, TrestanCategory()));
  EXPECT_EQ(r.message, "Failed to write file");
  ASSERT_GE(r.events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(r.events.end() - 3, r.events.end()),
            (std::vector<std::string>{"progress 100", "stop", "complete"}));
}

// An abort asked for before the start: the first 64 KiB are written (the engine looks at
// the control only at its checks), then the item stops without the full write.
TEST_F(Overwrite, AnAbortStopsAfterTheStartWipe) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, 12 * MiB, pattern(3)));
  MyWorkItemControl control;
  control.requestAbort();
  const Run r = run(new WorkItemOverwrite(drive, &control));
  EXPECT_EQ(r.error, ErrorCondition(35, TrestanCategory()));
  EXPECT_EQ(r.message, "Operation cancelled");
  EXPECT_NE(readBytes(drive, 0, 4096), kZeros) << "the start wipe ran";
  EXPECT_EQ(readBytes(drive, 12 * MiB, 4096), pattern(3)) << "the full write did not";
}

TEST_F(Overwrite, AVolumeThatWillNotDismountStopsItWithAText) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, 12 * MiB, pattern(4)));
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["volumes"][1]["faults"] = sim::Json::array({{{"on", "dismount"}, {"error", 5}}});
  });
  MyWorkItemControl control;
  const Run r = run(new WorkItemOverwrite(drive, &control));
  EXPECT_EQ(r.error, ErrorCondition(STATUS_UNMOUNT_DISMOUNT_FAILED, CorelibCategory()));
  EXPECT_EQ(r.message, "Failed to dismount volume. System disk or disk containing page file not supported.");
  EXPECT_EQ(readBytes(drive, 12 * MiB, 4096), pattern(4));
}

TEST_F(Overwrite, TheSystemDiskIsNotOverwritten) {
  const MutableDevice drive = open(kSystem);
  ASSERT_TRUE(writeBytes(drive, 12 * MiB, pattern(2)));
  MyWorkItemControl control;
  const Run r = run(new WorkItemOverwrite(drive, &control));
  EXPECT_EQ(r.error, ErrorCondition(9, TrestanCategory()));
  EXPECT_EQ(r.completions, 1);
  EXPECT_EQ(readBytes(drive, 12 * MiB, 4096), pattern(2));
}

}  // namespace
