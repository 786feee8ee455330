/*
 * Checks the state the library keeps between calls: the options, the user agent built from them,
 * the log lines of refused options, the texts for result codes and the model table. Tests on the
 * fixture run between one init and one cleanup, set options through the public call and read the
 * result back from the library's internal state. The lifecycle test does its own init and cleanup,
 * because it needs the library in its closed state too. Messages reach the tests through a logger
 * that stores the last one in two globals.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "LibNet.h"
#include "LibNetState.h"
#include "transport/LibNetDownload.h"

namespace {

class LibNetStateTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on a library that
  // did not open.
  void SetUp() override { ASSERT_EQ(LibNet_init(), 0); }
  void TearDown() override { LibNet_cleanup(); }
};

TEST_F(LibNetStateTest, SecondInitIsRefusedAndKeepsTheOptions) {
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, "own.example"), 0);
  // 92 is the answer to an init while the library is already open. The server set before it must
  // survive, so a refused init may not reset the options.
  EXPECT_EQ(LibNet_init(), 92);
  EXPECT_STREQ(qel::libnet::State()->server, "own.example");
}

TEST_F(LibNetStateTest, NullServerRestoresTheBuiltInOne) {
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, "own.example"), 0);
  // Option values may be numbers or texts, so the cast gives the null the type of a text.
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, static_cast<const char*>(nullptr)), 0);
  EXPECT_STREQ(qel::libnet::State()->server, qel::libnet::kDefaultServer);
}

// The build number is the build's: the project's version and a count, never a placeholder.
TEST_F(LibNetStateTest, UserAgentCarriesTheBuildNumberAfterThePrefix) {
  const std::string build = LibNet_version();
  EXPECT_TRUE(std::regex_match(build, std::regex(R"([0-9]+\.[0-9]+\.[0-9]+\.[0-9]+)"))) << build;
  EXPECT_EQ(qel::libnet::UserAgent(), "libnet-" + build);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_USER_AGENT_PREFIX, "drivesteward/1.0 zeduruz/2.0"), 0);
  EXPECT_EQ(qel::libnet::UserAgent(), "drivesteward/1.0 zeduruz/2.0 libnet-" + build);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_USER_AGENT_PREFIX, static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(qel::libnet::UserAgent(), "libnet-" + build);
  // The prefix alone is longer than the limit: 400 characters plus the build part come out as 255
  // in all.
  const std::string longPrefix(400, 'x');
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_USER_AGENT_PREFIX, longPrefix.c_str()), 0);
  EXPECT_EQ(qel::libnet::UserAgent().size(), 255u);
}

int g_lastLevel = -1;
std::string g_lastLine;
// Keeps the last message and its level, so a check must follow directly on the call it is about.
// vsnprintf cuts the line at 255 characters and ends it.
void Record(int level, const char* format, ...) {
  g_lastLevel = level;
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  g_lastLine = line;
}

TEST_F(LibNetStateTest, UnknownKindsAreRefusedAndLogged) {
  for (const int kind : {0, 8, 13}) {
    EXPECT_EQ(LibNet_setOption(&Record, kind, 1), 43) << kind;
    EXPECT_EQ(g_lastLevel, 0);
    EXPECT_EQ(g_lastLine, "error 43: failed setting option\n");
  }
  // This kind is accepted with 0 although it has no effect; the log line is the one sign of that.
  EXPECT_EQ(LibNet_setOption(&Record, LIBNET_OPT_OPTION4, "x"), 0);
  EXPECT_EQ(g_lastLine, "LibNet_setOption: unused option set: 4\n");
  EXPECT_EQ(LibNet_setOption(&Record, LIBNET_OPT_LIST_HIDDEN, 1), 0);
  EXPECT_EQ(qel::libnet::State()->listHidden, 1);
  // A transfer limit of nothing, or a rate of nothing to divide by, is no limit at all.
  for (const int kind : {LIBNET_OPT_TRANSFER_TIME, LIBNET_OPT_MIN_TRANSFER_RATE})
    for (const int value : {0, -5}) EXPECT_EQ(LibNet_setOption(&Record, kind, value), 43) << kind << " " << value;
  // The refused values 0 and -5 must not have been stored: both limits still hold their defaults,
  // 120 seconds and 4096.
  EXPECT_EQ(qel::libnet::State()->transferTimeSeconds, 120);
  EXPECT_EQ(qel::libnet::State()->minTransferRate, 4096);
}

TEST(LibNetLifecycle, EveryOperationNeedsTheLibrary) {
  // Besides the code 91 this checks the outputs: a refused call leaves the body null, so there is
  // nothing to free, and the category text empty.
  auto refusedAll = [] {
    char category[51] = {}, code[51] = {};
    char* body = nullptr;
    int length = 0;
    EXPECT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_FOLDERS, 1), 91);
    EXPECT_EQ(LibNet_lookupModel("QEL-PIRSK8555", category, code), 91);
    EXPECT_EQ(LibNet_getFile("https://127.0.0.1/", nullptr, &body, &length, nullptr, nullptr, nullptr), 91);
    EXPECT_EQ(body, nullptr);
    EXPECT_STREQ(category, "");
  };
  // The refusal is checked before the first init and again after a cleanup, since a closed library
  // must answer like one that was never opened.
  refusedAll();
  ASSERT_EQ(LibNet_init(), 0);
  LibNet_cleanup();
  refusedAll();
  LibNet_cleanup();  // a second cleanup does nothing
  EXPECT_EQ(LibNet_init(), 0);
  LibNet_cleanup();
}

// No init happens here: the texts must be available while the library is closed, when a caller may
// want one for a failed init.
TEST(LibNetTexts, CodesWithAndWithoutText) {
  EXPECT_STREQ(LibNet_strerror(0), "Success");
  EXPECT_STREQ(LibNet_strerror(6), "Network connection error");
  EXPECT_STREQ(LibNet_strerror(7), "Network connection error");
  EXPECT_STREQ(LibNet_strerror(28), "Connection timed out");
  EXPECT_STREQ(LibNet_strerror(67), "Access Denied");
  EXPECT_STREQ(LibNet_strerror(78), "No additional updates available");
  EXPECT_STREQ(LibNet_strerror(90), "Invalid server response");
  EXPECT_STREQ(LibNet_strerror(9), "Access Denied");
  EXPECT_STREQ(LibNet_strerror(93), "Network connection error");
  // These codes have no text and give null, so a caller has to test the pointer before printing
  // it. The refusals 43, 91 and 92 are among them.
  for (const int code : {1, 2, 43, 91, 92, 94, -1}) EXPECT_EQ(LibNet_strerror(code), nullptr) << code;
  // Package codes have a table of their own: 2 has a text here and none in the table above.
  EXPECT_STREQ(LibPkg_strerror(2), "Bad package file");
  EXPECT_STREQ(LibPkg_strerror(3), "Firmware/BIOS update not found in package");
  EXPECT_STREQ(LibPkg_strerror(4), "Could not read package file");
  EXPECT_EQ(LibPkg_strerror(1), nullptr);
  EXPECT_EQ(LibPkg_strerror(5), nullptr);
  // The build number comes from the build: the version and the commit count, never a placeholder.
  EXPECT_TRUE(std::regex_match(std::string(LibNet_version()), std::regex(R"([0-9]+\.[0-9]+\.[0-9]+\.[0-9]+)"))) << LibNet_version();
}

struct ModelCase {
  const char* model;
  const char* category;
  const char* productCode;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ModelLookup : public LibNetStateTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(ModelLookup, FindsTheLongestKeyThatBeginsTheModel) {
  char category[51] = {}, productCode[51] = {};
  EXPECT_EQ(LibNet_lookupModel(GetParam().model, category, productCode), 0);
  EXPECT_STREQ(category, GetParam().category);
  EXPECT_STREQ(productCode, GetParam().productCode);
}

// "VEDRIX-VANDERA PLUS 2TB" begins with the same text as "VEDRIX-VANDERA" but gets lhn755 instead
// of lhs755, so the longer key wins. The lower-case row shows that case is ignored. An unknown or
// empty model is no error: the result is 0 with both texts empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ModelLookup,
    testing::Values(ModelCase{"vedrix-vandera plus g2 portable 1TB", "consumer", "fb8n"},
                    ModelCase{"VEDRIX-VANDERA PLUS 2TB", "consumer", "lhn755"},
                    ModelCase{"VEDRIX-VANDERA", "consumer", "lhs755"},
                    ModelCase{"QEL-PIRSK8555", "enterprise", "pirsk8555"},
                    ModelCase{"QEL-HtziNhozt 255", "consumer", "htzi255"},
                    ModelCase{"BRENMOR-GP855 1TB", "consumer", "gp855"},
                    ModelCase{"OTHERCO SATA SSD 256GB", "", ""}, ModelCase{"", "", ""}));

}  // namespace
