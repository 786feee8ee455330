#include "NvmeMedia.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "DriveImage.h"
#include "NvmeState.h"

namespace sim::nvme {
namespace {

// Extents start anywhere: the image is sparse, and capacity adds up to the byte.
constexpr uint64_t kAlignment = 1;

struct Extent {
  uint64_t offset, length;
};

std::vector<Extent> ExtentsOf(const Json& ns) {
  std::vector<Extent> out;
  if (ns.contains("extents"))
    for (const Json& e : ns["extents"]) out.push_back({e[0].get<uint64_t>(), e[1].get<uint64_t>()});
  return out;
}

class ImageFile {
 public:
  ImageFile(Machine& machine, const Json& drive, int flags) {
    if (drive.contains("image")) fd_ = ::open((machine.Folder() / drive["image"].get<std::string>()).c_str(), flags | O_CLOEXEC);
  }
  ~ImageFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// Calls f(imageOffset, bufferOffset, length) for each piece of [offset, offset + length)
// of the namespace's byte space; false when the range runs past the namespace.
bool ForEachPiece(const Json& ns, uint64_t offset, uint64_t length,
                  const std::function<bool(uint64_t, uint64_t, uint64_t)>& f) {
  uint64_t base = 0, done = 0;
  for (const Extent& e : ExtentsOf(ns)) {
    if (done == length) break;
    uint64_t at = offset + done;
    if (at < base + e.length) {
      uint64_t within = at - base;
      uint64_t n = std::min(e.length - within, length - done);
      if (!f(e.offset + within, done, n)) return false;
      done += n;
    }
    base += e.length;
  }
  return done == length;
}

}  // namespace

bool NvmeMedia::Allocate(Json& drive, Json& ns, uint64_t bytes) {
  std::vector<Extent> used;
  for (const Json& other : NvmeState::Namespaces(drive))
    for (const Extent& e : ExtentsOf(other)) used.push_back(e);
  std::sort(used.begin(), used.end(), [](const Extent& a, const Extent& b) { return a.offset < b.offset; });
  const uint64_t total = NvmeState::TotalCapacity(drive);
  Json extents = Json::array();
  uint64_t need = bytes, cursor = 0;
  auto take = [&](uint64_t from, uint64_t to) {
    from = (from + kAlignment - 1) / kAlignment * kAlignment;
    if (to <= from || need == 0) return;
    uint64_t n = std::min(to - from, need);
    extents.push_back(Json::array({from, n}));
    need -= n;
  };
  for (const Extent& e : used) {
    take(cursor, e.offset);
    cursor = std::max(cursor, e.offset + e.length);
  }
  take(cursor, total);
  if (need != 0) return false;
  ns["extents"] = extents;
  return true;
}

bool NvmeMedia::Read(Machine& machine, const Json& drive, const Json& ns, uint64_t offset, void* buffer,
                     uint64_t length) {
  ImageFile image(machine, drive, O_RDONLY);
  auto* out = static_cast<uint8_t*>(buffer);
  return ForEachPiece(ns, offset, length, [&](uint64_t at, uint64_t done, uint64_t n) {
    ssize_t got = image.fd() < 0 ? 0 : ::pread(image.fd(), out + done, n, static_cast<off_t>(at));
    if (got < 0) return false;
    std::fill(out + done + got, out + done + n, 0);  // past the end of a sparse image
    return true;
  });
}

bool NvmeMedia::Write(Machine& machine, const Json& drive, const Json& ns, uint64_t offset, const void* buffer,
                      uint64_t length) {
  ImageFile image(machine, drive, O_WRONLY);
  if (image.fd() < 0) return false;
  auto* in = static_cast<const uint8_t*>(buffer);
  return ForEachPiece(ns, offset, length, [&](uint64_t at, uint64_t done, uint64_t n) {
    return ::pwrite(image.fd(), in + done, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
  });
}

void NvmeMedia::Clear(Machine& machine, const Json& drive, const Json& ns, uint64_t offset, uint64_t length) {
  ImageFile image(machine, drive, O_WRONLY);
  if (image.fd() < 0) return;
  ForEachPiece(ns, offset, length,
               [&](uint64_t at, uint64_t, uint64_t n) { return DriveImage::Clear(image.fd(), at, n); });
}

void NvmeMedia::ClearAll(Machine& machine, const Json& drive, const Json& ns) {
  Clear(machine, drive, ns, 0, NvmeState::NamespaceBytes(ns));
}

uint64_t NvmeMedia::UsedBytes(Machine& machine, const Json& drive, const Json& ns) {
  ImageFile image(machine, drive, O_RDONLY);
  if (image.fd() < 0) return 0;
  uint64_t used = 0;
  for (const Extent& e : ExtentsOf(ns)) {
    off_t at = static_cast<off_t>(e.offset);
    const off_t end = static_cast<off_t>(e.offset + e.length);
    while (at < end) {
      off_t data = ::lseek(image.fd(), at, SEEK_DATA);
      if (data < 0 || data >= end) break;
      off_t hole = ::lseek(image.fd(), data, SEEK_HOLE);
      if (hole < 0 || hole > end) hole = end;
      used += static_cast<uint64_t>(hole - data);
      at = hole;
    }
  }
  return used;
}

}  // namespace sim::nvme
