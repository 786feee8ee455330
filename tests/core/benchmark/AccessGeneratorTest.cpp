// The benchmark's access generators, its random source and its buffer.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "benchmark/AlignedBuffer.h"
#include "benchmark/BenchmarkRandom.h"
#include "benchmark/RandomAccessGenerator.h"
#include "benchmark/SequentialAccessGenerator.h"

using namespace qel::trestan;

namespace {

// Drains the generator from where it stands; a second full pass needs a reset() first.
std::vector<BlockAccess> All(AccessGenerator& g) {
  std::vector<BlockAccess> out;
  BlockAccess a;
  while (g.next(a)) out.push_back(a);
  return out;
}

TEST(AccessGeneratorTest, SequentialSweepsInStepsAndShortensTheLastAccess) {
  SequentialAccessGenerator g(0, 20, 8);
  BlockAccess a;
  ASSERT_TRUE(g.next(a));
  EXPECT_EQ(a.offset, 0u);
  EXPECT_EQ(a.length, 8u);
  ASSERT_TRUE(g.next(a));
  EXPECT_EQ(a.offset, 8u);
  // Two accesses of 8 blocks are 16 of 20, hence 80 percent. The third has only the blocks 16 to
  // 19 left.
  EXPECT_EQ(g.percentDone(), 80);
  ASSERT_TRUE(g.next(a));
  EXPECT_EQ(a.offset, 16u);
  EXPECT_EQ(a.length, 4u);
  EXPECT_FALSE(g.next(a));
  EXPECT_EQ(g.percentDone(), 100);
  g.reset();
  EXPECT_EQ(g.percentDone(), 0);
  EXPECT_EQ(All(g).size(), 3u);

  // A range shorter than the step still gives one access, cut to the 5 blocks there are.
  SequentialAccessGenerator shorterThanStep(100, 5, 8);
  auto one = All(shorterThanStep);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].offset, 100u);
  EXPECT_EQ(one[0].length, 5u);
}

TEST(AccessGeneratorTest, GeneratorsWithNothingToDoYieldNothingAndAreDone) {
  SequentialAccessGenerator emptySweep(0, 0, 8);
  BlockAccess a;
  EXPECT_FALSE(emptySweep.next(a));
  EXPECT_EQ(emptySweep.percentDone(), 100);

  BenchmarkRandom random(1);
  // A range of 4 blocks can't hold a request of 8, so the plan of 10 requests is dropped. A reset
  // must not bring it back.
  RandomAccessGenerator tooSmall(random, 0, 4, 8, 8, 10);
  EXPECT_TRUE(tooSmall.empty());
  EXPECT_FALSE(tooSmall.next(a));
  tooSmall.reset();
  EXPECT_FALSE(tooSmall.next(a));
  EXPECT_EQ(tooSmall.percentDone(), 100);

  // Here the range would do, but the planned count is zero.
  RandomAccessGenerator nonePlanned(random, 0, 1000, 8, 8, 0);
  EXPECT_FALSE(nonePlanned.next(a));
  EXPECT_EQ(nonePlanned.percentDone(), 100);
}

TEST(AccessGeneratorTest, RandomYieldsItsCountAndReportsProgressInIt) {
  BenchmarkRandom random(7);
  RandomAccessGenerator g(random, 0, 2097152, 8, 8, 3);
  BlockAccess a;
  ASSERT_TRUE(g.next(a));
  ASSERT_TRUE(g.next(a));
  // Two of three requests are 66.7 percent; the figure is cut, not rounded.
  EXPECT_EQ(g.percentDone(), 66);
  ASSERT_TRUE(g.next(a));
  EXPECT_FALSE(g.next(a));
  g.reset();
  EXPECT_EQ(All(g).size(), 3u);
}

// Every place a request can take, a multiple of 8 blocks that keeps it inside the range,
// is reached about equally often; nothing lies outside. A range of 1000 blocks has 125.
TEST(AccessGeneratorTest, RandomCoversEveryPlaceOfTheRangeEvenly) {
  struct Case {
    uint64_t start, range;
    uint32_t length;
  } cases[] = {{0, 1000, 8}, {4096, 1000, 8}, {0, 1024, 8}, {0, 803, 1}, {16, 8, 8}};
  for (const Case& c : cases) {
    // The last start must leave room for a whole request. For 803 blocks and length 1 that is 802
    // / 8 + 1 = 101 places, the last at block 800.
    const uint64_t places = (c.range - c.length) / 8 + 1;
    // Chance moves a count of 400 by about 20 (its square root), so the limits of 280 and 520 lie
    // six deviations away. The fixed seed keeps the outcome the same in each run.
    const int perPlace = 400;
    BenchmarkRandom random(12345);
    RandomAccessGenerator g(random, c.start, c.range, c.length, c.length, int32_t(places * perPlace));
    std::map<uint64_t, int> hits;
    for (const BlockAccess& a : All(g)) {
      ASSERT_EQ((a.offset - c.start) % 8, 0u);
      ASSERT_GE(a.offset, c.start);
      ASSERT_LE(a.offset + a.length, c.start + c.range) << "range " << c.range;
      ASSERT_EQ(a.length, c.length);
      ++hits[a.offset];
    }
    // A place that was never hit has no entry in the map, so the loop below can't notice it; this
    // count does.
    EXPECT_EQ(hits.size(), places) << "range " << c.range;
    for (auto& [offset, n] : hits) {
      EXPECT_GT(n, perPlace * 0.7) << "range " << c.range << " offset " << offset;
      EXPECT_LT(n, perPlace * 1.3) << "range " << c.range << " offset " << offset;
    }
  }
}

TEST(AccessGeneratorTest, RandomLengthsSpanShortestToLongestAndStayInRange) {
  BenchmarkRandom random(99);
  // The longest length comes before the shortest. Nine lengths from 8 to 16 share 9000 requests,
  // about 1000 each, so 700 leaves ample room for chance.
  RandomAccessGenerator g(random, 0, 100, 16, 8, 9000);
  std::map<uint32_t, int> lengths;
  for (const BlockAccess& a : All(g)) {
    ASSERT_GE(a.length, 8u);
    ASSERT_LE(a.length, 16u);
    ASSERT_LE(a.offset + a.length, 100u);
    ++lengths[a.length];
  }
  ASSERT_EQ(lengths.size(), 9u);
  for (auto& [length, n] : lengths) EXPECT_GT(n, 700) << length;
}

TEST(AccessGeneratorTest, RandomSourceDrawsFifteenBitsAndBuildsUnbiasedWords) {
  BenchmarkRandom fresh(0);
  // Pins the start of the sequence for seed 0, so a change to the generator's arithmetic shows up
  // here.
  EXPECT_EQ(fresh.draw(), 38u);
  EXPECT_EQ(fresh.draw(), 7719u);

  // Each bit of a 64-bit and a 32-bit value is set half of the time.
  BenchmarkRandom random(2024);
  // Each bit should be set in about 4000 values. The tolerance of 320 is some seven standard
  // deviations (about 45 each), yet a bit that is stuck or clearly biased fails.
  constexpr int kValues = 8000;
  std::vector<int> ones64(64), ones32(32);
  for (int i = 0; i < kValues; ++i) {
    const uint64_t v = random.randomValue64();
    const uint32_t w = random.randomValue32();
    for (int b = 0; b < 64; ++b) ones64[b] += (v >> b) & 1;
    for (int b = 0; b < 32; ++b) ones32[b] += (w >> b) & 1;
  }
  for (int b = 0; b < 64; ++b) EXPECT_NEAR(ones64[b], kValues / 2, kValues * 0.04) << "bit " << b;
  for (int b = 0; b < 32; ++b) EXPECT_NEAR(ones32[b], kValues / 2, kValues * 0.04) << "bit " << b;

  // Two runs seeded apart do not repeat one another.
  BenchmarkRandom a(BenchmarkRandom::freshSeed()), b(BenchmarkRandom::freshSeed() + 1);
  EXPECT_NE(a.randomValue64(), b.randomValue64());
}

TEST(AccessGeneratorTest, AlignedBufferIsAlignedAndGuardsItsLastByte) {
  AlignedBuffer buffer(131072, 4096, 0);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.data()) % 4096, 0u);
  EXPECT_EQ(buffer.at(0), buffer.data());
  EXPECT_EQ(buffer.at(131071), buffer.data() + 131071);
  EXPECT_EQ(*buffer.at(131071), 0);
  // Written as try and catch because the message is checked as well as the type.
  try {
    buffer.at(131072);
    ADD_FAILURE() << "the byte past the end was handed out";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "AlignedBuffer::at exceeded range");
  }
  // The third argument shifts the data off the alignment, here by 6 bytes. Growing the buffer may
  // move its storage, so the shift is checked again afterwards.
  AlignedBuffer shifted(4096, 4096, 6);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(shifted.data()) % 4096, 6u);
  shifted.resize(65536);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(shifted.data()) % 4096, 6u);
  *shifted.at(65535) = 1;  // inside the grown storage
  // With -1 the buffer picks the shift itself; the test accepts any even number up to 62.
  AlignedBuffer randomOffset(4096, 4096, -1);
  const auto rest = reinterpret_cast<uintptr_t>(randomOffset.data()) % 4096;
  EXPECT_EQ(rest % 2, 0u);
  EXPECT_LE(rest, 62u);
}

}  // namespace
