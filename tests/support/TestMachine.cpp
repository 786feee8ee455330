#include "TestMachine.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace fs = std::filesystem;

fs::path MakeTempFolder(const std::string& tag) {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path() /
                  ("trestan-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(base);
  fs::create_directories(base);
  return base;
}

std::string FixtureText(const std::string& relativePath) {
  fs::path p = fs::path(TRESTAN_FIXTURES) / relativePath;
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path BuiltProgram(const std::string& relativePath) { return fs::path(TRESTAN_BINARY_ROOT) / relativePath; }

TestMachine::TestMachine(const std::string& fixture) : folder_(MakeTempFolder("machine")) {
  std::string text = !fixture.empty() && fixture[0] == '{' ? fixture : FixtureText("machines/" + fixture + ".json");
  sim::Machine::Create(folder_, text);
  sim::Machine::Use(folder_);
  ::setenv("SIMULATED_MACHINE", folder_.c_str(), 1);
}

TestMachine::~TestMachine() {
  ::unsetenv("SIMULATED_MACHINE");
  sim::Machine::Release();
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

}  // namespace testing_support
