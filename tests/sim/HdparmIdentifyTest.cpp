// A peer decodes our IDENTIFY data: hdparm --Istdin must read the same model, serial,
// firmware, capacity and security state from the words simctl prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "TestMachine.h"

namespace {

std::string FindHdparm() {
  for (const char* dir : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) {
    std::string p = std::string(dir) + "/hdparm";
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

std::string Shell(const std::string& command, const std::string& input = "") {
  std::string line = input.empty() ? command : "printf '%s\\n' '" + input + "' | " + command;
  FILE* p = ::popen(line.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

std::string Field(const std::string& text, const std::string& label) {
  std::smatch m;
  std::regex re("\\s" + label + ":\\s*([^\\n]*?)\\s*\\n");
  return std::regex_search(text, m, re) ? m[1].str() : "<missing>";
}

// hdparm writes a security property as "\t\tname" when set and "\tnot\tname" when not.
std::string Flag(const std::string& text, const std::string& name) {
  if (text.find("\tnot\t" + name) != std::string::npos) return "no";
  if (text.find("\t\t" + name) != std::string::npos) return "yes";
  return "<missing>";
}

struct Expect {
  std::string sectors, sectorSize, enabled, locked, frozen, expired, level;
};

struct Row {
  const char* name;
  const char* patch;  // the drive's entry in the machine
  std::vector<std::pair<std::string, std::string>> steps;  // simctl commands (arguments, input)
  Expect expect;
};

const Row kRows[] = {
    {"Fresh", "{}", {}, {"976773168", "512", "no", "no", "no", "no", ""}},
    {"LockedHigh", "{}", {{"set-password ssd", "user pass"}, {"power-cycle ssd", ""}},
     {"976773168", "512", "yes", "yes", "no", "no", "high"}},
    {"LockedMaximum", "{}", {{"set-password ssd --maximum", "user pass"}, {"power-cycle ssd", ""}},
     {"976773168", "512", "yes", "yes", "no", "no", "maximum"}},
    {"FrozenAtPowerOn", R"({"security": {"freezeAtPowerOn": true}})", {{"power-cycle ssd", ""}},
     {"976773168", "512", "no", "no", "yes", "no", ""}},
    {"CountExpired", R"({"security": {"enabled": true, "locked": true, "attemptsLeft": 0, "user": "x"}})", {},
     {"976773168", "512", "yes", "yes", "no", "yes", "high"}},
    {"FourKibSectors", R"({"sectorSize": 4096, "sectors": 244190646})", {},
     {"244190646", "4096", "no", "no", "no", "no", ""}},
    {"HostProtectedArea", R"({"maxLba": 9999})", {}, {"10000", "512", "no", "no", "no", "no", ""}},
};

class HdparmIdentifyTest : public testing::TestWithParam<Row> {};

TEST_P(HdparmIdentifyTest, PeerReadsTheSameIdentity) {
  const std::string hdparm = FindHdparm();
  if (hdparm.empty()) GTEST_SKIP() << "hdparm is not installed (scripts/bootstrap installs it)";
  const Row& row = GetParam();
  sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-ssd.json"));
  m["drives"]["ssd"]["sectors"] = 976773168;
  m["drives"]["ssd"]["model"] = "QEL SATA SSD 500GB";
  m["drives"]["ssd"]["serial"] = "S3Z1NB0K123456A";
  m["drives"]["ssd"]["firmware"] = "QS1R0100";
  m["drives"]["ssd"].merge_patch(sim::Json::parse(row.patch));
  testing_support::TestMachine tm(m.dump());
  const std::string simctl =
      testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " + tm.folder().string() + " ";
  for (const auto& [args, input] : row.steps) Shell(simctl + args, input);
  const std::string text = Shell(simctl + "identify ssd --words | " + hdparm + " --Istdin");

  EXPECT_EQ(Field(text, "Model Number"), "QEL SATA SSD 500GB") << text;
  EXPECT_EQ(Field(text, "Serial Number"), "S3Z1NB0K123456A");
  EXPECT_EQ(Field(text, "Firmware Revision"), "QS1R0100");
  EXPECT_EQ(Field(text, "LBA48  user addressable sectors"), row.expect.sectors);
  EXPECT_EQ(Field(text, "Logical  Sector size"), row.expect.sectorSize + " bytes");
  EXPECT_EQ(Flag(text, "supported\n"), "yes");
  EXPECT_EQ(Flag(text, "enabled"), row.expect.enabled);
  EXPECT_EQ(Flag(text, "locked"), row.expect.locked);
  EXPECT_EQ(Flag(text, "frozen"), row.expect.frozen);
  EXPECT_EQ(Flag(text, "expired: security count"), row.expect.expired);
  if (!row.expect.level.empty()) {
    EXPECT_NE(text.find("Security level " + row.expect.level), std::string::npos) << text;
  }
  EXPECT_NE(text.find("Checksum: correct"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, HdparmIdentifyTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
