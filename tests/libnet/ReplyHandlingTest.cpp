/*
 * Checks how the end of a transfer and its body become what a caller sees. Network errors are
 * mapped to result codes, byte counts to percentages, and a collector gathers the body and
 * remembers why the transfer ended. The collector tests call it in the order in which the events
 * of a transfer arrive, because the order decides the result. The wildcard table covers the
 * matcher for file names. No server or open library is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LibNet.h"
#include "transport/ReplyCollector.h"

namespace {

using namespace qel::libnet;

TEST(ReplyHandling, NetworkErrorsMapToResultCodes) {
  const std::pair<int, int> table[] = {{0, 0},    {1, 7},    {3, 6},   {4, 28}, {201, 9},
                                       {203, 78}, {301, 1},  {105, 5}, {2, 93}, {5, 93},
                                       {6, 93},   {99, 93},  {-1, 93}};
  // Errors without a code of their own, such as 99 and -1, come out as 93.
  for (const auto& [error, code] : table) EXPECT_EQ(ResultOfNetworkError(error), code) << error;
}

TEST(ReplyHandling, ProgressIsAPercentageOfAKnownSize) {
  EXPECT_FLOAT_EQ(ProgressPercent(50, 100), 50.0f);
  // A total of 0 or -1 means that the size is not known: the answer is 0 and no division takes
  // place. More bytes than announced stay at 100.
  EXPECT_FLOAT_EQ(ProgressPercent(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(ProgressPercent(10, 0), 0.0f);
  EXPECT_FLOAT_EQ(ProgressPercent(10, -1), 0.0f);
  EXPECT_FLOAT_EQ(ProgressPercent(300, 200), 100.0f);
  // Past 2 GiB the percentage is still right.
  EXPECT_FLOAT_EQ(ProgressPercent(3LL << 30, 6LL << 30), 50.0f);
}

TEST(ReplyHandling, TimeOutStaysTheEndOfTheTransfer) {
  ReplyCollector reply;
  // The time-out replaces this earlier error, yet the error 5 after it changes nothing. Otherwise
  // the result would be 93 and not 28.
  reply.SetError(2);
  reply.SetTimedOut();
  reply.SetError(5);  // the abort that the time-out causes
  EXPECT_EQ(ResultOfNetworkError(reply.networkError()), 28);
}

TEST(ReplyHandling, ACancelStaysTheEndOfTheTransferAndDropsThePart) {
  ReplyCollector reply;
  ASSERT_TRUE(reply.Append("part", 4));
  reply.SetCancelled();
  reply.SetError(5);  // the abort that the cancel causes
  reply.SetTimedOut();
  EXPECT_EQ(reply.result(), LIBNET_CANCELLED);
  EXPECT_TRUE(reply.body().empty());
  // The reverse order: whichever of cancel and time-out comes first is kept.
  ReplyCollector timedOut;
  timedOut.SetTimedOut();
  timedOut.SetCancelled();
  EXPECT_EQ(timedOut.result(), LIBNET_TIMED_OUT);
}

TEST(ReplyHandling, BodyPastTheLimitFailsInsteadOfWrapping) {
  ReplyCollector reply(8);
  EXPECT_TRUE(reply.Append("12345", 5));
  // 5 + 4 = 9 bytes exceed the limit of 8. The five bytes already taken are dropped too, so no
  // partial body is handed out.
  EXPECT_FALSE(reply.Append("6789", 4));
  EXPECT_TRUE(reply.overflowed());
  EXPECT_TRUE(reply.body().empty());
  // Even an end without error does not turn the overflow into a success.
  reply.SetError(0);
  EXPECT_EQ(ResultOfNetworkError(reply.networkError()), 93);
}

TEST(ReplyHandling, EmptyBodyGivesAFreeableBuffer) {
  ReplyCollector reply;
  // Starting at -1 shows that the length is really written for an empty body.
  int length = -1;
  char* buffer = reply.TakeBuffer(&length);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(length, 0);
  std::free(buffer);
}

TEST(ReplyHandling, LogShowsOnlyThePrintableStartOfTheBody) {
  ReplyCollector reply;
  std::string body = "<fw>\x01\x02";
  body.append(1000, 'A');
  reply.Append(body.data(), body.size());
  // The eight characters are "<fw>", a dot for each of the two control bytes, and "AA". The count
  // covers the whole body: 6 + 1000.
  const std::string excerpt = reply.Excerpt(8);
  EXPECT_EQ(excerpt, "<fw>..AA... (1006 bytes)");
}

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

class Wildcard : public testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, Matches) {
  // The matcher returns 0 for a match, hence the comparison before the expected value.
  EXPECT_EQ(libnetWildcardMatch(GetParam().pattern, GetParam().name) == 0, GetParam().matches)
      << GetParam().pattern << " / " << GetParam().name;
}

// "*a" with "banana" needs the star to try again: the first "a" is not the end of the name. A star
// may stand for nothing, a question mark stands for exactly one character, and case counts.
INSTANTIATE_TEST_SUITE_P(
    Table, Wildcard,
    testing::Values(WildcardCase{"*.bin", "fw.bin", true}, WildcardCase{"*.bin", ".bin", true},
                    WildcardCase{"*.bin", "fw.BIN", false}, WildcardCase{"*.bin", "fw.bin.txt", false},
                    WildcardCase{"fw?.bin", "fw1.bin", true}, WildcardCase{"fw?.bin", "fw.bin", false},
                    WildcardCase{"fw?.bin", "fw12.bin", false}, WildcardCase{"", "", true},
                    WildcardCase{"", "a", false}, WildcardCase{"*", "", true}, WildcardCase{"*", "anything", true},
                    WildcardCase{"a*b*c", "aXXbYYc", true}, WildcardCase{"a*b*c", "aXXbYY", false},
                    WildcardCase{"*a", "banana", true}, WildcardCase{"a**", "a", true}));

}  // namespace
