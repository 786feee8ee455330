// simctl on emulated drives: the IDENTIFY fields, an armed fault and the journal.
#include <gtest/gtest.h>

#include <cstdio>

#include "AtaTestDrive.h"
#include "TestMachine.h"

namespace {

std::pair<int, std::string> Simctl(const testing_support::TestMachine& tm, const std::string& args) {
  const std::string line = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                           tm.folder().string() + " " + args + " 2>&1";
  FILE* p = ::popen(line.c_str(), "r");
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = ::pclose(p);
  return {WEXITSTATUS(status), out};
}

TEST(SimctlDriveTest, ShowsIdentifyFieldsAndArmsFaults) {
  testing_support::TestMachine tm("sata-ssd");
  auto [status, text] = Simctl(tm, "identify ssd");
  ASSERT_EQ(status, 0) << text;
  for (const char* line : {"Model:              QEL SATA SSD 1GB\n", "Serial:             SIM0000TEST\n",
                           "Firmware:           QS1R0100\n", "User sectors:       1953792\n",
                           "WWN:                50ae0c5000000abc\n",
                           "Security:           supported=yes enabled=no locked=no frozen=no expired=no level=high\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  EXPECT_EQ(Simctl(tm, "identify nosuch").first, 1);

  ASSERT_EQ(Simctl(tm, R"(fault ssd '{"on": "ata:0xEC", "action": "ata-error"}')").first, 0);
  testing_support::AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> id(512);
  EXPECT_TRUE(d.In(testing_support::AtaTestDrive::Command(0xEC, 0, 1), id).aborted());
  auto journal = Simctl(tm, "journal ssd");
  EXPECT_NE(journal.second.find("\"fault\":\"ata-error\""), std::string::npos) << journal.second;
}

}  // namespace
