#pragma once
// The lowest layer of boot media, on the Windows API: the removable drives of the machine
// and the raw write of a disk image over the whole of one of them, from its first sector.
//
// A write is made only to a disk that is removable media, is not the disk of the running
// system and is not one of the disks the caller protects (the maker's drives). Every
// volume on that disk is locked and dismounted for the write, not only the one named; the
// last block is padded with zeros to a whole sector, the image must fit on the disk, and
// the written data is flushed before the disk is let go.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/QELProgress.h"

namespace qel::trestan {

class WorkItemControl;

// One slot of the removable-drive table: a NUL-terminated string.
using UsbStickSlot = char[512];

// Fills slots with two strings per removable drive, in drive-letter order: its drive name
// ("E:") and its volume label in UTF-8 (empty when it cannot be read). count is the number
// of slots filled (even). Critical-error boxes are suppressed for this thread only while
// the drives are asked. Always true.
bool GetUSBStickDrives(UsbStickSlot* table, int slotCount, int& count);

// The number of the disk that holds the volume (\\.\E:), or -1.
int GetPhysicalDeviceNumberForVolume(const char* volumePath);

// Where the bytes of an image come from.
class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // Makes the bytes readable; false with the system error when they cannot be.
  virtual bool open(uint32_t* error) {
    (void)error;
    return true;
  }
  virtual uint64_t size() const = 0;
  // Up to max bytes of the rest; 0 at the end, -1 on a read error.
  virtual int64_t read(uint8_t* buffer, uint32_t max) = 0;
  // The image's file (UTF-8) for the log: the file read, or the one its bytes were checked from.
  const std::string& path() const { return path_; }

 protected:
  explicit ImageSource(std::string path) : path_(std::move(path)) {}

 private:
  std::string path_;
};

// An image file, opened read-only when the write gets to it.
class FileImageSource : public ImageSource {
 public:
  explicit FileImageSource(const std::string& utf8Path) : ImageSource(utf8Path) {}
  ~FileImageSource() override;
  FileImageSource(const FileImageSource&) = delete;
  FileImageSource& operator=(const FileImageSource&) = delete;
  bool open(uint32_t* error) override;
  uint64_t size() const override { return size_; }
  int64_t read(uint8_t* buffer, uint32_t max) override;

 private:
  void* handle_ = nullptr;
  uint64_t size_ = 0;
};

// Pieces held in memory, one after the other (the caller keeps them alive).
class MemoryImageSource : public ImageSource {
 public:
  explicit MemoryImageSource(std::string path = {}) : ImageSource(std::move(path)) {}
  void append(const uint8_t* data, size_t size);
  uint64_t size() const override { return total_; }
  int64_t read(uint8_t* buffer, uint32_t max) override;

 private:
  struct Piece {
    const uint8_t* data;
    size_t size;
  };
  std::vector<Piece> pieces_;
  size_t piece_ = 0, at_ = 0;
  uint64_t total_ = 0;
};

inline constexpr uint32_t kRawWriteBlockBytes = 65536;

// Writes the image over the disk physicalPath (\\.\PhysicalDriveN) that holds the volume
// usbDriveLetter (\\.\E:). Answers a code of the application's table: 0 written, 4 a write
// failed or the disk may not be written (not removable, the system's disk, protected), 15
// the image cannot be opened, 16 the disk cannot be opened, 17 the image could not be read,
// 25 the volume cannot be opened, 26 a volume of the disk cannot be locked or dismounted,
// 29 the geometry query failed, 35 the user aborted. An image larger than the disk is
// written until a write fails (4).
int createBootableUSB(ImageSource& image, zazorucore::QELProgress& progress, const char* usbDriveLetter,
                      const char* physicalPath, WorkItemControl& control, const std::set<int>& protectedDisks);

}  // namespace qel::trestan
