#include "DriveImage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

namespace sim {
namespace {

class Fd {
 public:
  Fd(const std::filesystem::path& p, int flags) : fd_(::open(p.c_str(), flags | O_CLOEXEC)) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool DriveImage::Read(uint64_t offset, void* buffer, uint64_t length) const {
  auto* out = static_cast<uint8_t*>(buffer);
  std::memset(out, 0, length);
  if (path_.empty()) return true;
  Fd fd(path_, O_RDONLY);
  if (fd.get() < 0) return false;
  uint64_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd.get(), out + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // past the end: the rest stays zero
    done += static_cast<uint64_t>(n);
  }
  return true;
}

bool DriveImage::Write(uint64_t offset, const void* buffer, uint64_t length) const {
  if (path_.empty()) return true;
  Fd fd(path_, O_WRONLY);
  if (fd.get() < 0) return false;
  const auto* in = static_cast<const uint8_t*>(buffer);
  uint64_t done = 0;
  while (done < length) {
    ssize_t n = ::pwrite(fd.get(), in + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<uint64_t>(n);
  }
  return true;
}

bool DriveImage::Erase(uint64_t offset, uint64_t length) const {
  if (path_.empty() || length == 0) return true;
  Fd fd(path_, O_WRONLY);
  if (fd.get() < 0) return false;
  return Clear(fd.get(), offset, length);
}

bool DriveImage::Clear(int fd, uint64_t offset, uint64_t length) {
  if (length == 0) return true;
  if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                  static_cast<off_t>(length)) == 0)
    return true;
  return ZeroData(fd, offset, length);
}

bool DriveImage::ZeroData(int fd, uint64_t offset, uint64_t length) {
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) return false;
  const uint64_t stop = std::min<uint64_t>(offset + length, static_cast<uint64_t>(end));
  std::vector<uint8_t> zeros;
  for (uint64_t at = offset; at < stop;) {
    // The next data in the range; a file system that cannot tell holes calls it all data.
    off_t data = ::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0 && errno == ENXIO) return true;  // only holes from here on
    if (data < 0) data = static_cast<off_t>(at);
    if (static_cast<uint64_t>(data) >= stop) return true;
    off_t hole = ::lseek(fd, data, SEEK_HOLE);
    const uint64_t dataEnd = hole < 0 ? stop : std::min<uint64_t>(static_cast<uint64_t>(hole), stop);
    if (zeros.empty()) zeros.assign(1 << 20, 0);
    for (uint64_t w = static_cast<uint64_t>(data); w < dataEnd;) {
      const uint64_t n = std::min<uint64_t>(zeros.size(), dataEnd - w);
      const ssize_t done = ::pwrite(fd, zeros.data(), n, static_cast<off_t>(w));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      w += static_cast<uint64_t>(done);
    }
    at = dataEnd;
  }
  return true;
}

}  // namespace sim
