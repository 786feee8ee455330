// Replays a fuzzer's inputs without mutation, for builds without libFuzzer (the test build):
//   replay_<name> [--seeds] PATH...
// --seeds first writes the fuzzer's own seeds into a temporary folder and replays them too.
// Each PATH is a file or a folder (read recursively, in name order). Every input goes through
// LLVMFuzzerTestOneInput once, as libFuzzer's -runs=0 does; a sanitizer report ends the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
namespace fs = std::filesystem;

void Collect(const fs::path& path, std::vector<fs::path>& files) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
      if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  } else if (fs::is_regular_file(path, ec)) {
    files.push_back(path);
  } else {
    std::fprintf(stderr, "replay: no such input: %s\n", path.c_str());
    std::exit(2);
  }
}

// A folder of our own under the system's temporary folder, removed at the end.
struct SeedFolder {
  fs::path dir;
  SeedFolder() {
    std::string pattern = (fs::temp_directory_path() / "fuzz-seeds-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      std::perror("replay: mkdtemp");
      std::exit(2);
    }
    dir = buf.data();
  }
  ~SeedFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};
}  // namespace

int main(int argc, char** argv) {
  bool seeds = false;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seeds")
      seeds = true;
    else
      paths.emplace_back(arg);
  }
  SeedFolder seedFolder;
  if (seeds) {
    // Seeds are written by a process of their own, as scripts/fuzz does, so the replay starts
    // from the same state as a libFuzzer run.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
      std::perror("replay: fork");
      return 2;
    }
    if (child == 0) {
      fuzzing::WriteSeeds(seedFolder.dir);
      std::fflush(nullptr);
      _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "replay: writing the seeds failed\n");
      return 1;
    }
    paths.insert(paths.begin(), seedFolder.dir);
  }
  std::vector<fs::path> files;
  for (const auto& p : paths) Collect(p, files);
  if (files.empty()) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  fuzzing::Setup();
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
      std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
      return 2;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("replayed %zu inputs\n", files.size());
  return 0;
}
