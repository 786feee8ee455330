/*
 * Lists the removable drives and copies an image block by block over a whole disk. The write first
 * proves its target: the path's disk number must match the volume's, and the disk must not be
 * protected or the system's, must report removable media and must share no volume with another
 * disk. It then locks and dismounts the volumes, opens the disk and after it the image source,
 * which hands out bytes from a file or from memory through the same read call. The volume handles
 * carry the locks, so they must outlive the disk handle.
 */
#include "boot/RawUsbWriter.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/CoreLog.h"
#include "app/WorkItemControl.h"

namespace qel::trestan {

namespace {

// UTF-16 never needs more units than UTF-8 has bytes, so one extra place for the terminator is
// enough. "E:\" gets 4 places, the call returns 4 with the terminator, and 3 are kept; a failed
// conversion gives an empty string.
std::u16string Wide(const std::string& utf8) {
  std::u16string out(utf8.size() + 1, u'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, reinterpret_cast<LPWSTR>(out.data()),
                                    static_cast<int>(out.size()));
  out.resize(n > 0 ? n - 1 : 0);
  return out;
}

std::string Utf8(const char16_t* wide) {
  // This first call only measures. A count of 1 is the terminator alone and 0 a failure; both give
  // an empty string.
  const int n = WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(wide), -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(wide), -1, out.data(), n, nullptr, nullptr);
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

// Closes a handle when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Handle() { reset(); }
  // A move leaves the source without a handle, so each handle is closed once; the list of locked
  // volumes relies on this when it takes handles over or grows.
  Handle(Handle&& o) noexcept : h_(o.h_) { o.h_ = INVALID_HANDLE_VALUE; }
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = o.h_;
      o.h_ = INVALID_HANDLE_VALUE;
    }
    return *this;
  }
  void reset() {
    if (valid()) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// For a volume handle the answer names the disk beneath it, which is how a drive letter is tied to
// a PhysicalDrive number.
int DeviceNumberOf(HANDLE h) {
  STORAGE_DEVICE_NUMBER number{};
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &number, sizeof number, &returned, nullptr))
    return -1;
  return static_cast<int>(number.DeviceNumber);
}

// Whether the disk reports removable media.
bool IsRemovableDisk(const char* physicalPath) {
  // Desired access 0 is enough to ask about the device and requests neither read nor write rights.
  Handle disk(CreateFileA(physicalPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!disk.valid()) return false;
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  std::vector<uint8_t> answer(1024, 0);
  DWORD returned = 0;
  // The answer counts only when it reaches as far as the RemovableMedia byte; a shorter one, like
  // a failed query, means not removable, and the writer refuses the disk.
  if (!DeviceIoControl(disk.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, answer.data(),
                       static_cast<DWORD>(answer.size()), &returned, nullptr) ||
      returned < offsetof(STORAGE_DEVICE_DESCRIPTOR, RemovableMedia) + 1)
    return false;
  return reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(answer.data())->RemovableMedia != 0;
}

// The disk of the volume that holds the system folder, or -1.
int SystemDiskNumber() {
  char16_t folder[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryW(reinterpret_cast<LPWSTR>(folder), MAX_PATH);
  // A folder such as C:\Windows\System32 leads to the volume \\.\C:, whose disk number is then
  // looked up.
  if (n < 2 || n >= MAX_PATH || folder[1] != u':') return -1;
  const std::string volume = std::string("\\\\.\\") + static_cast<char>(folder[0]) + ":";
  return GetPhysicalDeviceNumberForVolume(volume.c_str());
}

// Every volume with an extent on the disk, by its name without the trailing backslash
// (\\?\Volume{GUID}); spanning is true when one of them lies on another disk as well.
std::vector<std::string> VolumesOnDisk(int diskNumber, bool& spanning) {
  spanning = false;
  std::vector<std::string> out;
  char16_t name[MAX_PATH] = {};
  HANDLE search = FindFirstVolumeW(reinterpret_cast<LPWSTR>(name), MAX_PATH);
  if (search == INVALID_HANDLE_VALUE) return out;
  do {
    std::string volume = Utf8(name);
    // With its trailing backslash the name would open the root folder of the file system, while
    // the extent query needs the volume itself.
    if (!volume.empty() && volume.back() == '\\') volume.pop_back();
    Handle h(CreateFileA(volume.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) continue;
    // VOLUME_DISK_EXTENTS already contains one extent, so 31 more make room for 32, the bound of
    // the loop below.
    std::vector<uint8_t> bytes(sizeof(VOLUME_DISK_EXTENTS) + 31 * sizeof(DISK_EXTENT), 0);
    DWORD returned = 0;
    if (!DeviceIoControl(h.get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, bytes.data(),
                         static_cast<DWORD>(bytes.size()), &returned, nullptr))
      continue;
    const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(bytes.data());
    bool here = false, elsewhere = false;
    for (DWORD i = 0; i < extents->NumberOfDiskExtents && i < 32; ++i) {
      DISK_EXTENT e;
      std::memcpy(&e, bytes.data() + offsetof(VOLUME_DISK_EXTENTS, Extents) + i * sizeof(DISK_EXTENT), sizeof e);
      (static_cast<int>(e.DiskNumber) == diskNumber ? here : elsewhere) = true;
    }
    // Asked for disk 1, a volume with extents on disks 1 and 2 is listed and sets spanning; one
    // that lies only on disk 2 does neither.
    if (here) {
      out.push_back(volume);
      spanning = spanning || elsewhere;
    }
  } while (FindNextVolumeW(search, reinterpret_cast<LPWSTR>(name), MAX_PATH));
  FindVolumeClose(search);
  return out;
}

// Digits must follow the prefix to the very end: \\.\PhysicalDrive12 gives 1, then 1 * 10 + 2 =
// 12. The bound on n is tested before the next digit is added, which keeps the int from
// overflowing.
int DiskNumberOfPath(const char* physicalPath) {
  const std::string p = physicalPath ? physicalPath : "";
  const std::string prefix = "\\\\.\\PhysicalDrive";
  if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < p.size(); ++i) {
    if (p[i] < '0' || p[i] > '9' || n > 100000) return -1;
    n = n * 10 + (p[i] - '0');
  }
  return n;
}

}  // namespace

bool GetUSBStickDrives(UsbStickSlot* table, int slotCount, int& count) {
  count = 0;
  // Card readers without a card must not raise error boxes while they are asked; the
  // suppression is this thread's own and ends with the scan.
  DWORD previousMode = 0;
  const bool modeSet = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previousMode);
  char roots[512] = {};
  const DWORD length = GetLogicalDriveStringsA(sizeof roots - 1, roots);
  for (const char* root = roots; length > 0 && length < sizeof roots && *root; root += std::strlen(root) + 1) {
    if (GetDriveTypeA(root) != DRIVE_REMOVABLE) continue;
    // A drive gets two slots or none, so name and label stay paired: with 5 slots the third drive
    // is left out and count ends at 4.
    if (count + 2 > slotCount) break;
    std::snprintf(table[count], sizeof(UsbStickSlot), "%.2s", root);
    ++count;
    char16_t label[512] = {};
    const std::u16string wideRoot = Wide(root);
    std::string text;
    if (GetVolumeInformationW(reinterpret_cast<LPCWSTR>(wideRoot.c_str()), reinterpret_cast<LPWSTR>(label), 512,
                              nullptr, nullptr, nullptr, nullptr, 0))
      text = Utf8(label);
    else
      logError("GetUSBStickDrives: GetVolumeInformationA failed for %s\n", root);
    std::snprintf(table[count], sizeof(UsbStickSlot), "%s", text.c_str());
    ++count;
  }
  if (modeSet) SetThreadErrorMode(previousMode, nullptr);
  return true;
}

int GetPhysicalDeviceNumberForVolume(const char* volumePath) {
  // A volume opens only when the share mode allows writers too: read sharing alone is refused.
  Handle volume(CreateFileA(volumePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!volume.valid()) {
    logError("GetPhysicalDeviceNumberForVolume() - CreateFileA failed: %u\n", static_cast<unsigned>(GetLastError()));
    return -1;
  }
  const int number = DeviceNumberOf(volume.get());
  if (number < 0)
    logError("GetPhysicalDeviceNumberForVolume() - DeviceIoControl failed: %u\n",
             static_cast<unsigned>(GetLastError()));
  return number;
}

// A source that is already open answers true and keeps its read position. The size is known only
// after this has succeeded, so size() must be asked later.
bool FileImageSource::open(uint32_t* error) {
  if (handle_) return true;
  const std::u16string wide = Wide(path());
  HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(wide.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null. That value never reaches
  // handle_, where null means not open.
  if (h == INVALID_HANDLE_VALUE) {
    *error = GetLastError();
    return false;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(h, &size) || size.QuadPart < 0) {
    *error = GetLastError();
    CloseHandle(h);
    return false;
  }
  handle_ = h;
  size_ = static_cast<uint64_t>(size.QuadPart);
  return true;
}

FileImageSource::~FileImageSource() {
  if (handle_) CloseHandle(handle_);
}

int64_t FileImageSource::read(uint8_t* buffer, uint32_t max) {
  if (!handle_) return -1;
  DWORD done = 0;
  if (!ReadFile(handle_, buffer, max, &done, nullptr)) return -1;
  // At the end of the file ReadFile succeeds with zero bytes, so the end gives 0 and stays
  // distinct from the -1 of an error.
  return done;
}

// Only the pointer and the size are kept. Empty pieces are left out, so at_ stays below the size
// of the current piece.
void MemoryImageSource::append(const uint8_t* data, size_t size) {
  if (size == 0) return;
  pieces_.push_back(Piece{data, size});
  total_ += size;
}

// One call can cross pieces: with pieces of 5 and 3 bytes and max 6, it copies 5 and 1 and leaves
// at_ at 1; the next call gives the remaining 2, the one after it 0.
int64_t MemoryImageSource::read(uint8_t* buffer, uint32_t max) {
  uint32_t done = 0;
  while (done < max && piece_ < pieces_.size()) {
    const Piece& p = pieces_[piece_];
    const size_t n = std::min<size_t>(max - done, p.size - at_);
    std::memcpy(buffer + done, p.data + at_, n);
    done += static_cast<uint32_t>(n);
    at_ += n;
    if (at_ == p.size) {
      ++piece_;
      at_ = 0;
    }
  }
  return done;
}

int createBootableUSB(ImageSource& image, zazorucore::QELProgress& progress, const char* usbDriveLetter,
                      const char* physicalPath, WorkItemControl& control, const std::set<int>& protectedDisks) {
  logDebug("createBootableUSB: Entry: imageFilePath %s, usbDriveLetter = %s, physicalPath = %s, \n",
           image.path().c_str(), usbDriveLetter, physicalPath);

  // The target is checked here again, whatever the caller already checked.
  const int disk = DiskNumberOfPath(physicalPath);
  // The path is parsed first, so a malformed one is refused without opening the volume. If \\.\E:
  // lies on disk 2 and the path names disk 3, the answer is 29 and nothing has been touched.
  if (disk < 0 || GetPhysicalDeviceNumberForVolume(usbDriveLetter) != disk) {
    logError("createBootableUSB() - %s is not the disk of %s\n", physicalPath, usbDriveLetter);
    return 29;
  }
  if (protectedDisks.count(disk)) {
    logError("createBootableUSB() - disk %d holds one of the maker's drives: refused\n", disk);
    return 4;
  }
  if (disk == SystemDiskNumber()) {
    logError("createBootableUSB() - disk %d holds the running system: refused\n", disk);
    return 4;
  }
  if (!IsRemovableDisk(physicalPath)) {
    logError("createBootableUSB() - disk %d is not removable media: refused\n", disk);
    return 4;
  }
  bool spanning = false;
  const std::vector<std::string> volumeNames = VolumesOnDisk(disk, spanning);
  // Overwriting this disk would also ruin a volume that keeps part of its data on another one.
  if (spanning) {
    logError("createBootableUSB() - a volume of disk %d spans other disks: refused\n", disk);
    return 4;
  }

  // Every volume of the disk is locked and dismounted, and stays so until the end.
  std::vector<Handle> volumes;
  // The named volume is one of them, under its GUID name; it is locked once.
  const std::vector<std::string> toLock = volumeNames.empty() ? std::vector<std::string>{usbDriveLetter} : volumeNames;
  for (const std::string& name : toLock) {
    Handle v(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!v.valid()) {
      logError("createBootableUSB() - CreateFile for hVolume %s failed: %u\n", name.c_str(),
               static_cast<unsigned>(GetLastError()));
      return 25;
    }
    DWORD returned = 0;
    // The lock comes before the dismount because it fails while other programs have files open on
    // the volume; the write then ends with the image not begun, and the return closes the handles
    // taken so far.
    if (!DeviceIoControl(v.get(), FSCTL_LOCK_VOLUME, nullptr, 0, nullptr, 0, &returned, nullptr)) {
      logError("createBootableUSB() - DeviceIoControl FSCTL_LOCK_VOLUME failed: %u\n",
               static_cast<unsigned>(GetLastError()));
      return 26;
    }
    if (!DeviceIoControl(v.get(), FSCTL_DISMOUNT_VOLUME, nullptr, 0, nullptr, 0, &returned, nullptr)) {
      logError("createBootableUSB() - DeviceIoControl FSCTL_DISMOUNT_VOLUME failed: %u\n",
               static_cast<unsigned>(GetLastError()));
      return 26;
    }
    // Without this move v would close at the end of the pass and give up its lock.
    volumes.push_back(std::move(v));
  }

  // Declared after the volumes, so an early return also closes the disk before the locks go.
  Handle drive(CreateFileA(physicalPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!drive.valid()) {
    logDebug("createBootableUSB: failed to open USB %s, error = %u\n", physicalPath,
             static_cast<unsigned>(GetLastError()));
    return 16;
  }
  logDebug("createBootableUSB: CreateFileA(%s) OK\n", physicalPath);
  DISK_GEOMETRY geometry{};
  DWORD returned = 0;
  if (!DeviceIoControl(drive.get(), IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &geometry, sizeof geometry, &returned,
                       nullptr)) {
    logDebug("createBootableUSB: DeviceIoControl failed, error = %u\n", static_cast<unsigned>(GetLastError()));
    return 29;
  }
  logDebug("createBootableUSB: geometry.BytesPerSector %lu, geometry.SectorsPerTrack %lu\n",
           static_cast<unsigned long>(geometry.BytesPerSector), static_cast<unsigned long>(geometry.SectorsPerTrack));
  // The reported sector size is used only when it divides the block evenly, 4096 for example;
  // otherwise 512 is taken. Rounding a block up to whole sectors therefore never runs past the
  // buffer.
  const uint32_t sector = geometry.BytesPerSector >= 512 && geometry.BytesPerSector <= kRawWriteBlockBytes &&
                                  kRawWriteBlockBytes % geometry.BytesPerSector == 0
                              ? geometry.BytesPerSector
                              : 512;
  uint32_t openError = 0;
  if (!image.open(&openError)) {
    logDebug("createBootableUSB: failed to open image file %s, error = %u\n", image.path().c_str(),
             static_cast<unsigned>(openError));
    return 15;
  }
  const uint64_t fileSize = image.size();
  logDebug("createBootableUSB: file size = %llu\n", static_cast<unsigned long long>(fileSize));

  std::vector<uint8_t> buffer(kRawWriteBlockBytes);
  uint64_t dataReadAcc = 0, numberOfBytesWrittenAcc = 0;
  int lastPercent = 0;
  int result = 0;
  while (dataReadAcc < fileSize) {
    // Asked only between blocks, so a block is never cut in two; the blocks already written stay
    // on the stick.
    if (control.isAbortRequested()) {
      logDebug("createBootableUSB: Process aborted by user\n");
      result = 35;
      break;
    }
    // An image of 100000 bytes takes two passes, of 65536 and 34464 bytes.
    const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(kRawWriteBlockBytes, fileSize - dataReadAcc));
    uint32_t got = 0;
    // A source may hand out less than asked, so the block is gathered over several reads. An early
    // end and a read error both leave it short and give 17.
    while (got < want) {
      const int64_t n = image.read(buffer.data() + got, want - got);
      if (n <= 0) break;
      got += static_cast<uint32_t>(n);
    }
    if (got < want) {
      logError("createBootableUSB: reading the image failed after %llu bytes\n",
               static_cast<unsigned long long>(dataReadAcc + got));
      result = 17;
      break;
    }
    dataReadAcc += got;
    // The last block is filled up to a whole sector: a disk takes only whole sectors.
    const uint32_t toWrite = (got + sector - 1) / sector * sector;
    // The buffer still holds the previous block, so the rest of the sector must be cleared. With
    // 512-byte sectors, 34464 bytes become 68 sectors or 34816 bytes, the last 352 of them zeros.
    std::fill(buffer.begin() + got, buffer.begin() + toWrite, uint8_t{0});
    DWORD written = 0;
    if (!WriteFile(drive.get(), buffer.data(), toWrite, &written, nullptr) || written != toWrite) {
      logDebug("createBootableUSB: WriteFile failed error = %u, dataReadAcc = %llu, numberOfBytesWrittenAcc = %llu\n",
               static_cast<unsigned>(GetLastError()), static_cast<unsigned long long>(dataReadAcc),
               static_cast<unsigned long long>(numberOfBytesWrittenAcc));
      result = 4;
      break;
    }
    // Whole percents, reported only on a change: 65536 of 100000 bytes give 65, the second block
    // 100.
    const int percent = static_cast<int>(dataReadAcc * 100 / fileSize);
    if (percent != lastPercent) {
      lastPercent = percent;
      progress.SetProgress(static_cast<float>(percent));
    }
    // Padding counts here but not in dataReadAcc, so the two totals can differ after a full write:
    // 100352 against 100000 in the example above.
    numberOfBytesWrittenAcc += written;
  }
  // Written data may still sit in a cache, so success is answered only after the flush; it is
  // skipped when the loop already ended with an error or an abort.
  if (result == 0 && !FlushFileBuffers(drive.get())) {
    logError("createBootableUSB: FlushFileBuffers failed, error = %u\n", static_cast<unsigned>(GetLastError()));
    result = 4;
  }
  logDebug("createBootableUSB: Endo of read/write loop: dataReadAcc = %llu, numberOfBytesWrittenAcc = %llu\n",
           static_cast<unsigned long long>(dataReadAcc), static_cast<unsigned long long>(numberOfBytesWrittenAcc));
  // The drive first, then the volumes: closing them releases the locks.
  drive.reset();
  volumes.clear();
  return result;
}

}  // namespace qel::trestan
