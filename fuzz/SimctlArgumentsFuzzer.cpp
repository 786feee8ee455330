// simctl's command line: any arguments end in an exit status (and at most a line of complaint),
// never a crash, an abort or a change outside the machine folder. The input is the argument
// list, NUL-separated; it runs against a machine of its own, put back before each input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "Machine.h"
#include "Simctl.h"

namespace {

namespace fs = std::filesystem;

fs::path g_folder;
std::string g_machine;  // machine.json as created

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 8; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else if (args.back().size() < 256)
      args.back().push_back(static_cast<char>(data[i]));
  }
  return args;
}

}  // namespace

void fuzzing::Setup() {
  g_folder = fs::temp_directory_path() / ("fuzz-simctl-" + std::to_string(::getpid()));
  fs::remove_all(g_folder);
  sim::Machine::Create(g_folder, ReadFile(fs::path(TRESTAN_FIXTURES) / "machines" / "osutils.json"));
  g_machine = ReadFile(g_folder / "machine.json");
  // set-password reads its password from standard input; the listings need not be seen.
  if (!std::freopen("/dev/null", "r", stdin) || !std::freopen("/dev/null", "w", stdout)) std::abort();
}

void fuzzing::WriteSeeds(const fs::path& dir) {
  const std::vector<std::string> seeds = {
      "list", "generation", "volumes", "shutdowns", "identify\0sys", "identify\0sys\0--words",
      "nvme-identify\0nvme", "nvme-ns-create\0nvme\0" "4096", "nvme-ns-delete\0nvme\0" "1",
      "nvme-reset\0nvme\0conventional", "smart-set\0sys\0" "5\0" "12\0" "90", "power-cycle\0sys",
      "plug\0sata0", "unplug\0sata0", "registry-set\0HKLM\\X\0V\0REG_DWORD\0" "0x10",
      "registry-set\0HKLM\\X\0V\0REG_MULTI_SZ\0a|b", "registry-get\0HKLM\\X\0V", "layout\0" "0",
      "volume-set\0D:\0usedBytes\0" "4096", "volume-mount\0D:\0Q:\\", "volume-unmount\0D:\0D:\\",
      "volume-fault\0D:\0lock\0" "5\0" "2", "journal\0sys", "journal-clear\0sys",
      "fault\0sys\0{\"on\":\"ata:0xEC\",\"action\":\"ata-error\"}", "power-event\0resume",
      "post-event\0\\\\.\\PhysicalDrive0\0{7373654a-812a-11d0-bec7-08002be2092f}",
  };
  int n = 0;
  for (const std::string& s : seeds) std::ofstream(dir / ("seed-" + std::to_string(n++)), std::ios::binary) << s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = Arguments(data, size);
  // Another machine folder, or a new one, would be a folder of this computer's own.
  if (args[0] == "--machine" || args[0] == "create") return 0;
  // The machine as created: its file, without the drives' changes recorded beside it.
  std::ofstream(g_folder / "machine.json", std::ios::binary | std::ios::trunc) << g_machine;
  fs::remove(g_folder / "machine.changes");
  static int runs = 0;
  if (++runs % 1000 == 0) fs::remove_all(g_folder / "journal");
  args.insert(args.begin(), {"--machine", g_folder.string()});
  simctl::Run(args);
  return 0;
}
