#include "MachineChanges.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace sim {
namespace fs = std::filesystem;

namespace {

std::string Header(uint64_t base) {
  char text[64];
  std::snprintf(text, sizeof text, "{\"continues\":\"%016" PRIx64 "\"}\n", base);
  return text;
}

// Writes all of `text` at the descriptor's position; false (errno set) when it could not.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Cuts the file back to `end`; false when it could not (a reader without write access).
bool CutTo(int fd, uint64_t end) { return ::ftruncate(fd, static_cast<off_t>(end)) == 0; }

}  // namespace

MachineError MachineChanges::Refused(const fs::path& folder, const std::string& fault) {
  return MachineError((folder / kFileName).string() + ": " + fault);
}

uint64_t MachineChanges::Fingerprint(const std::vector<std::string_view>& pieces) {
  // FNV-1a: the record only has to tell one machine.json from another.
  uint64_t h = 14695981039346656037ull;
  for (std::string_view piece : pieces)
    for (unsigned char c : piece) h = (h ^ c) * 1099511628211ull;
  return h;
}

MachineChanges::Found MachineChanges::Read(int folderFd, const fs::path& folder, uint64_t base, uint64_t from) {
  Found found;
  // Read and write: a line cut short at the end is cut off here.
  int fd = ::openat(folderFd, kFileName, O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::openat(folderFd, kFileName, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return found;
    throw Refused(folder, std::string("cannot be read: ") + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    throw Refused(folder, std::string("cannot be read: ") + std::strerror(e));
  }
  found.ino = st.st_ino;
  found.size = st.st_size;
  std::string text;
  if (found.size > from) {
    text.resize(found.size - from);
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(from + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
  }
  size_t at = 0;
  if (from == 0) {
    const std::string header = Header(base);
    found.continues = text.compare(0, header.size(), header) == 0;
    if (!found.continues) {
      // Another machine.json's record: none of it applies, and it stays as it is.
      ::close(fd);
      found.end = found.size;
      return found;
    }
    at = header.size();
  } else {
    // The same record as before only when it still names the same machine.json (an inode can
    // come back as another file's).
    const std::string header = Header(base);
    std::string head(header.size(), '\0');
    found.continues = ::pread(fd, head.data(), head.size(), 0) == ssize_t(head.size()) && head == header;
    if (!found.continues) {
      ::close(fd);
      found.end = found.size;
      return found;
    }
  }
  for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
    if (nl > at) found.lines.emplace_back(text, at, nl - at);
  found.end = from + at;
  if (found.end < found.size && CutTo(fd, found.end)) found.size = found.end;
  ::close(fd);
  return found;
}

std::string MachineChanges::Line(uint64_t generation, const std::vector<std::pair<std::string, const Json*>>& drives) {
  std::string line = "{\"generation\":" + std::to_string(generation) + ",\"drives\":{";
  bool first = true;
  for (const auto& [id, drive] : drives) {
    if (!first) line += ',';
    first = false;
    line += Json(id).dump();
    line += ':';
    line += drive->dump();  // a dump without indent holds no line break
  }
  line += "}}\n";
  return line;
}

Json MachineChanges::Parse(const fs::path& folder, const std::string& line) {
  Json change = Json::parse(line, nullptr, false);
  if (change.is_discarded() || !change.is_object() || !change.contains("generation") ||
      !change["generation"].is_number_unsigned() || !change.contains("drives") || !change["drives"].is_object())
    throw Refused(folder, "a change is not what this program writes: " + line.substr(0, 80));
  return change;
}

uint64_t MachineChanges::Append(int folderFd, const fs::path& folder, uint64_t end, const std::string& line) {
  const int fd = ::openat(folderFd, kFileName, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) throw Refused(folder, std::string("cannot be written: ") + std::strerror(errno));
  auto fail = [&](const std::string& what, int e) {
    ::close(fd);
    return Refused(folder, what + std::strerror(e));
  };
  // The line goes right after the last whole one: whatever a writer that died left past it is
  // cut off first (when no reader could).
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw fail("cannot be read: ", errno);
  if (uint64_t(st.st_size) != end && (uint64_t(st.st_size) < end || ::ftruncate(fd, static_cast<off_t>(end)) != 0))
    throw fail("cannot be continued: ", uint64_t(st.st_size) < end ? ESPIPE : errno);
  if (!WriteAll(fd, line)) {
    const int e = errno;
    // Nothing of the change stays: what went out of the line is cut off again (and, should
    // that fail too, the next writer cuts it off as above).
    CutTo(fd, end);
    throw fail("write failed: ", e);
  }
  // The close is what the machine's watchers hear of (a write that is finished).
  ::close(fd);
  return end + line.size();
}

std::pair<uint64_t, uint64_t> MachineChanges::Start(int folderFd, const fs::path& folder, uint64_t base,
                                                    const std::string& line) {
  const std::string tmp = std::string(kFileName) + ".tmp." + std::to_string(::getpid());
  const int fd = ::openat(folderFd, tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw Refused(folder, std::string("cannot be written: ") + std::strerror(errno));
  const std::string header = Header(base);
  struct stat st {};
  if (!WriteAll(fd, header) || !WriteAll(fd, line) || ::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlinkat(folderFd, tmp.c_str(), 0);
    throw Refused(folder, std::string("write failed: ") + std::strerror(e));
  }
  ::close(fd);
  if (::renameat(folderFd, tmp.c_str(), folderFd, kFileName) != 0) {
    const int e = errno;
    ::unlinkat(folderFd, tmp.c_str(), 0);
    throw Refused(folder, std::string("cannot be replaced: ") + std::strerror(e));
  }
  return {uint64_t(st.st_ino), uint64_t(header.size() + line.size())};
}

void MachineChanges::Remove(int folderFd, const fs::path&) {
  // A record left behind names a machine.json that is no more: readers ignore it.
  ::unlinkat(folderFd, kFileName, 0);
}

}  // namespace sim
