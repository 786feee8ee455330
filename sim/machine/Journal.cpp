#include "Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>

namespace sim {
namespace fs = std::filesystem;

namespace {

// A journal is named after its drive: a name that would lead out of the journal folder is refused.
fs::path JournalFile(Machine& m, const std::string& driveId) {
  if (driveId.empty() || driveId == "." || driveId == ".." || driveId.find('/') != std::string::npos ||
      driveId.find('\0') != std::string::npos)
    throw MachineError("\"" + driveId + "\" cannot name a journal");
  return m.Folder() / "journal" / (driveId + ".jsonl");
}

}  // namespace

void Journal::Append(Machine& machine, const std::string& driveId, const Json& entry) {
  fs::path file = JournalFile(machine, driveId);
  std::string line = entry.dump() + "\n";
  // One write with O_APPEND: lines from several processes never interleave.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
  int fd = ::open(file.c_str(), kFlags, 0644);
  if (fd < 0 && errno == ENOENT) {  // the first entry of this machine: make the folder
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fd = ::open(file.c_str(), kFlags, 0644);
  }
  if (fd < 0) return;
  ssize_t n = ::write(fd, line.data(), line.size());
  (void)n;
  ::close(fd);
}

std::vector<Json> Journal::Read(Machine& machine, const std::string& driveId) {
  std::vector<Json> out;
  std::ifstream in(JournalFile(machine, driveId));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(Json::parse(line, nullptr, false));
  return out;
}

void Journal::Clear(Machine& machine, const std::string& driveId) {
  std::error_code ec;
  fs::remove(JournalFile(machine, driveId), ec);
}

}  // namespace sim
