// The leak check's suppressions leave out OpenSSL's own state only: an OpenSSL object that
// the program makes and never frees is still reported.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "TestMachine.h"

namespace {

TEST(LeakSuppressions, AnOpenSslObjectOfOurOwnIsStillReported) {
#if defined(__SANITIZE_ADDRESS__)
  const std::string suppressions = std::string(TRESTAN_SOURCE_ROOT) + "/tests/lsan-suppressions.txt";
  testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/core/operation_probe"), {"leak-openssl-key"},
                                      {{"ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0"},
                                       {"LSAN_OPTIONS", "suppressions=" + suppressions}});
  EXPECT_NE(probe.Wait(), 0) << "the leak went unreported";
  const std::string report = probe.ErrorOutput();
  // The stack may end in libcrypto's allocator (its frames keep no frame pointers): a
  // suppression of the whole library would hide exactly this report.
  EXPECT_NE(report.find("LeakSanitizer: detected memory leaks"), std::string::npos) << report;
  EXPECT_NE(report.find("libcrypto"), std::string::npos) << report;
#else
  GTEST_SKIP() << "built without AddressSanitizer";
#endif
}

}  // namespace
