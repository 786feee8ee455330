#pragma once
// The data of an emulated drive: a sparse file in the machine folder. Reads past the end
// of the file read zeros; an erase punches the range out of the file, so the space is
// really given back and reads as zeros afterwards.
#include <cstdint>
#include <filesystem>

namespace sim {

class DriveImage {
 public:
  // An empty path is a drive without a data file: it reads zeros and drops writes.
  explicit DriveImage(std::filesystem::path path) : path_(std::move(path)) {}
  bool Read(uint64_t offset, void* buffer, uint64_t length) const;
  bool Write(uint64_t offset, const void* buffer, uint64_t length) const;
  bool Erase(uint64_t offset, uint64_t length) const;
  const std::filesystem::path& Path() const { return path_; }

  // Makes [offset, offset + length) of an open image read as zeros: punched out of the
  // file, or, where the file system cannot punch holes, zeros written over the parts that
  // hold data only, so that clearing a large drive costs what was written to it and the
  // file stays sparse.
  static bool Clear(int fd, uint64_t offset, uint64_t length);
  // The fallback alone: zeros over the data of the range, holes left as they are.
  static bool ZeroData(int fd, uint64_t offset, uint64_t length);

 private:
  std::filesystem::path path_;
};

}  // namespace sim
