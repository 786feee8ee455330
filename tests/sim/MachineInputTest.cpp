// Bad input to the simulated machine and to simctl: every machine description in the tree goes
// through create, list and the drive listing; broken descriptions, bad numbers and bad names
// end in one clear line on standard error and a non-zero exit, and change nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Machine.h"
#include "TestMachine.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status;  // exit status; -1 when the program died of a signal
  std::string out, err;
};

// Runs a program of this build with its standard output and error kept apart.
ProgramRun Program(const std::string& line) {
  const fs::path err = testing_support::MakeTempFolder("stderr") / "err";
  FILE* p = ::popen((line + " 2>" + err.string() + " </dev/null").c_str(), "r");
  ProgramRun r{};
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  r.err.assign(std::istreambuf_iterator<char>(in), {});
  fs::remove_all(err.parent_path());
  return r;
}

std::string Simctl(const std::string& args) { return testing_support::BuiltProgram("sim/tools/simctl").string() + " " + args; }
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// One line on standard error, a non-zero exit, no crash.
void ExpectClearRefusal(const ProgramRun& r, const std::string& what, const std::string& fault) {
  EXPECT_GT(r.status, 0) << what << "\n" << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << "\n" << r.err;
  EXPECT_NE(r.err.find(fault), std::string::npos) << what << "\n" << r.err;
}

std::vector<fs::path> Descriptions() {
  std::vector<fs::path> all;
  for (const auto& e : fs::directory_iterator(fs::path(TRESTAN_FIXTURES) / "machines")) all.push_back(e.path());
  for (const auto& e : fs::directory_iterator(fs::path(TRESTAN_SOURCE_ROOT) / "sim" / "machines")) all.push_back(e.path());
  std::sort(all.begin(), all.end());
  return all;
}

TEST(MachineInputTest, EveryDescriptionIsCreatedListedAndScanned) {
  for (const fs::path& description : Descriptions()) {
    const fs::path folder = testing_support::MakeTempFolder("every") / "m";
    const ProgramRun created = Program(Simctl("create " + Quoted(folder) + " " + Quoted(description)));
    ASSERT_EQ(created.status, 0) << description << "\n" << created.err;
    const ProgramRun listed = Program(Simctl("--machine " + Quoted(folder) + " list"));
    EXPECT_EQ(listed.status, 0) << description << "\n" << listed.err;
    // Every device and every drive of the description is listed.
    const sim::Json j = sim::Json::parse(std::ifstream(description));
    const sim::Json devices = j.value("devices", sim::Json::array());
    const sim::Json drives = j.value("drives", sim::Json::object());
    for (const sim::Json& d : devices)
      EXPECT_NE(listed.out.find(d["id"].get<std::string>() + "  "), std::string::npos) << description << ": " << d["id"];
    for (const auto& [id, drive] : drives.items())
      EXPECT_NE(listed.out.find("drive " + id + ":"), std::string::npos) << description << ": " << id;
    const ProgramRun scanned = Program("SIMULATED_MACHINE=" + Quoted(folder) + " " +
                                testing_support::BuiltProgram("drivescan").string());
    EXPECT_EQ(scanned.status, 0) << description << "\n" << scanned.err;
    EXPECT_NE(scanned.out.find("Drives:"), std::string::npos) << description;
    // Every namespace disk a description holds answers for its size.
    EXPECT_EQ(scanned.out.find("size unknown"), std::string::npos) << description << "\n" << scanned.out;
    fs::remove_all(folder.parent_path());
  }
}

TEST(MachineInputTest, BrokenDescriptionsAreRefusedAtCreate) {
  const std::string nvme = R"("n": {"type": "nvme", "capacityBytes": 1048576, "image": "n.img")";
  struct Case {
    std::string text, fault;
  } cases[] = {
      {R"({"drives": {"d": {"type": "ata", "model": 5}}})", "\"model\" is not a string"},
      {R"({"drives": {"d": {"type": "ata", "serial": {"x": 1}}}})", "\"serial\" is not a string"},
      {R"({"description": 7})", "\"description\" is not a string"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "description": ["d"]}]})", "\"description\" is not a string"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "present": "yes"}]})", "\"present\" is not true or false"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "nsid": "1"}]})", "\"nsid\" is not a number"},
      {"{\"drives\": {" + nvme + R"(, "controllers": "1"}}})", "\"controllers\" is not a list"},
      {R"({"drives": {"d": {"type": "ata", "smart": {"attributes": [{"id": "5"}]}}}})", "SMART attribute has no \"id\""},
      {R"({"drives": {"d": {"type": "ata", "faults": [{"on": "ata:0xEC", "count": "2"}]}}})", "\"count\" is not a whole"},
      {R"({"drives": {"d": {"type": "ata", "faults": [{"on": "ata:0xEC", "error": "x"}]}}})", "\"error\" is not a whole"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "parent": "b"}, {"id": "b", "instanceId": "Y", "parent": "a"}]})",
       "is its own ancestor"},
      {"{\"drives\": {" + nvme + R"(, "lbaFormats": [{"dataSize": 0}]}}})", "\"dataSize\" is not a power of two"},
      {R"({"drives": {"d": {"type": "ata", "sectors": 36028797018963968}}})", "too large"},
      {R"({"drives": {"d": {"type": "ata", "sectors": 8, "sectorSize": 0}}})", "\"sectorSize\" is not a power of two"},
      {R"({"drives": {"d": {"type": "ata", "sectors": 8, "sectorSize": 3}}})", "\"sectorSize\" is not a power of two"},
      {"{\"drives\": {" + nvme + R"(, "namespaces": [{"nsid": 1, "blocks": 4096}]}}})", "larger than its drive"},
      {R"({"drives": {"d": {"type": "floppy"}}})", "type \"floppy\" is not"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "driver": "nosuchdriver"}]})", "\"nosuchdriver\" is not modelled"},
      {R"({"drives": {"a": {"type": "ata", "image": "one.img"}, "b": {"type": "ata", "image": "one.img"}}})",
       "another drive's image"},
      {R"({"drives": {"a/b": {"type": "ata"}}})", "cannot name"},
  };
  const fs::path scratch = testing_support::MakeTempFolder("broken");
  for (const Case& c : cases) {
    const fs::path description = scratch / "description.json";
    std::ofstream(description, std::ios::trunc) << c.text;
    const ProgramRun r = Program(Simctl("create " + Quoted(scratch / "m") + " " + Quoted(description)));
    ExpectClearRefusal(r, c.text, c.fault);
    EXPECT_FALSE(fs::exists(scratch / "m" / "machine.json")) << c.text;
    fs::remove_all(scratch / "m");
  }
  fs::remove_all(scratch);
}

TEST(MachineInputTest, ACreateThatCannotBeDoneLeavesNothingBehind) {
  const fs::path scratch = testing_support::MakeTempFolder("nocreate");
  std::ofstream(scratch / "file") << "not a folder";
  const fs::path description = scratch / "d.json";
  std::ofstream(description) << R"({"drives": {"a": {"type": "ata", "sectors": 8, "image": "a.img"},
                                               "b": {"type": "ata", "sectors": 8, "image": "sub/b.img"}}})";
  ExpectClearRefusal(Program(Simctl("create " + Quoted(scratch / "file" / "m") + " " + Quoted(description))),
                     "a folder below a file", "file");
  // The second image cannot be made where a file stands in the way: the first is taken away again.
  fs::create_directories(scratch / "m");
  std::ofstream(scratch / "m" / "sub") << "in the way";
  ExpectClearRefusal(Program(Simctl("create " + Quoted(scratch / "m") + " " + Quoted(description))), "an image below a file",
                     "sub");
  EXPECT_FALSE(fs::exists(scratch / "m" / "a.img"));
  EXPECT_FALSE(fs::exists(scratch / "m" / "machine.json"));

  // Once the way is clear, a create makes every image at its drive's size.
  fs::remove(scratch / "m" / "sub");
  std::ofstream(scratch / "m" / "a.img");  // an empty leftover
  ASSERT_EQ(Program(Simctl("create " + Quoted(scratch / "m") + " " + Quoted(description))).status, 0);
  EXPECT_EQ(fs::file_size(scratch / "m" / "a.img"), 8u * 512);
  EXPECT_EQ(fs::file_size(scratch / "m" / "sub" / "b.img"), 8u * 512);

  // A drive whose image is deleted is a fault of the machine, not a blank drive.
  fs::remove(scratch / "m" / "a.img");
  ExpectClearRefusal(Program(Simctl("--machine " + Quoted(scratch / "m") + " list")), "a deleted image", "is missing");
  EXPECT_FALSE(fs::exists(scratch / "m" / "a.img"));
  fs::remove_all(scratch);
}

TEST(MachineInputTest, SimctlRefusesBadArgumentsAndChangesNothing) {
  testing_support::TestMachine tm("osutils");
  const std::string on = "--machine " + Quoted(tm.folder()) + " ";
  const fs::path outside = tm.folder().parent_path() / "outside.jsonl";
  std::ofstream(outside) << "{}\n";
  struct Case {
    std::string args, fault;
  } cases[] = {
      {"nvme-ns-delete nvme 4294967297", "not a number from 0 to 4294967295"},
      {"nvme-ns-delete nvme abc", "\"abc\" is not a number"},
      {"nvme-ns-create nvme 1e9", "\"1e9\" is not a number"},
      {"nvme-ns-create nvme 4096abc", "\"4096abc\" is not a number"},
      {"nvme-ns-create sys 4096", "no such NVMe drive"},
      {"nvme-identify nosuch", "no such NVMe drive"},
      {"nvme-reset nosuch", "no such NVMe drive"},
      {"smart-set sys abc 1", "\"abc\" is not a number"},
      {"smart-set sys 5 -1", "\"-1\" is not a number"},
      {"smart-set sys 5 1 256", "\"256\" is not a number"},
      {"volume-set D: usedBytes -5", "\"-5\" is not a number"},
      {"registry-set 'HKLM\\X' V REG_DWORD -1", "\"-1\" is not a number"},
      {"registry-set 'HKLM\\X' V REG_DWORD 0x100000000", "not a number from 0 to 4294967295"},
      {"layout abc", "\"abc\" is not a number"},
      {"journal-clear ../../outside", "no such drive"},
      {"journal nosuch", "no such drive"},
      {"unplug nosuch", "no device"},
      {"power-cycle nosuch", "no such drive"},
      {R"(fault sys '{"on": "ata:0xEC", "count": "x"}')", "\"count\" is not a whole number"},
  };
  const uint64_t generation = tm.machine().Generation();
  for (const Case& c : cases) ExpectClearRefusal(Program(Simctl(on + c.args)), c.args, c.fault);
  EXPECT_EQ(tm.machine().Generation(), generation);
  EXPECT_TRUE(fs::exists(outside));
  fs::remove(outside);
}

}  // namespace
