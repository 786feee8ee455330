/*
 * Answers for one volume record how much space it has and which block device stands for it. Both
 * methods first look at the form of volumeName: a "Harddisk"/"Partition" name is handled as a raw
 * partition, other names as a mounted volume. The record itself is not changed, and the disk is
 * asked anew on each call.
 */
#include "volumes/VolumeInfo.h"

#include <cctype>
#include <cstddef>
#include <vector>

#include "system/DeviceHandle.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "volumes/WinPartitionBlockDevice.h"
#include "volumes/WinVolBlockDevice.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "volumes/WindowsHelpersVolumes.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

bool NamesPartition(const std::string& name) {
  return name.find("Harddisk") != std::string::npos && name.find("Partition") != std::string::npos;
}

// The decimal number right after `word`; false when no digit follows.
bool NumberAfter(const std::string& text, const char* word, int& out) {
  // In "\\?\Harddisk1Partition12" the word "Harddisk" gives 1 and "Partition" gives 12. Only the
  // first occurrence of the word is looked at.
  size_t at = text.find(word);
  if (at == std::string::npos) return false;
  at += std::char_traits<char>::length(word);
  // At most nine digits are taken, so the largest value is 999999999, which fits an int and keeps
  // std::stoi from throwing.
  size_t end = at;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && end - at < 9) ++end;
  if (end == at) return false;
  out = std::stoi(text.substr(at, end - at));
  return true;
}

}  // namespace

int VolumeInfo::GetSpace(uint64_t& freeBytes, uint64_t& totalBytes, LogCallback log) const {
  if (NamesPartition(volumeName)) {
    HANDLE h = OpenDeviceHandle(volumeName.c_str(), log);
    if (h != INVALID_HANDLE_VALUE) {
      WindowsHandleT guard(nullptr, h);
      GET_LENGTH_INFORMATION length{};
      DWORD returned = 0;
      // If the open or this request fails, control falls through to the file system query below,
      // which then decides the result.
      if (DeviceIoControl(h, IOCTL_DISK_GET_LENGTH_INFO, nullptr, 0, &length, sizeof length, &returned, nullptr)) {
        totalBytes = static_cast<uint64_t>(length.Length.QuadPart);
        freeBytes = 0;
        return STATUS_SUCCESS;
      }
    }
  }
  ULARGE_INTEGER available{}, total{}, free{};
  const std::u16string wide = WindowsHelpers::Utf8ToWide(volumeName.c_str());
  if (!GetDiskFreeSpaceExW(wide.c_str(), &available, &total, &free)) {
    log(LOG_LEVEL_ERROR, "GetDiskFreeSpaceExW failed on %s, NT error code %d\n", volumeName.c_str(), GetLastError());
    return STATUS_UNSPECIFIED;
  }
  // The bytes available to the caller are reported, which disk quotas can make smaller than the
  // free space of the whole volume.
  freeBytes = available.QuadPart;
  totalBytes = total.QuadPart;
  return STATUS_SUCCESS;
}

int VolumeInfo::GetBlockDevice(std::shared_ptr<BlockDevice>& out, LogCallback log) const {
  if (NamesPartition(volumeName)) {
    int disk = 0, partition = 0;
    if (!NumberAfter(volumeName, "Harddisk", disk) || !NumberAfter(volumeName, "Partition", partition))
      return STATUS_UNSPECIFIED;
    std::vector<uint8_t> buffer(offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry) + sizeof(PARTITION_INFORMATION_EX));
    const std::string drive = "\\\\.\\PhysicalDrive" + std::to_string(disk);
    if (WindowsHelpers::GetDriveLayout(drive.c_str(), buffer, log) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
    const auto* layout = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
    // Entries are matched by partition number, not by position in the layout. A partition that is
    // no longer there ends in STATUS_UNSPECIFIED, with out untouched.
    for (DWORD i = 0; i < layout->PartitionCount; ++i)
      if (layout->PartitionEntry[i].PartitionNumber == static_cast<DWORD>(partition)) {
        out = std::make_shared<WinPartitionBlockDevice>(volumeName, volumeName, disk, layout->PartitionEntry[i]);
        return STATUS_SUCCESS;
      }
    return STATUS_UNSPECIFIED;
  }
  // The volume is opened by its device path, while the mount point, if there is one, takes the
  // place of the GUID name as second argument.
  out = std::make_shared<WinVolBlockDevice>(WindowsHelpers::ToDevicePath(volumeName),
                                            mountPoint.empty() ? volumeName : mountPoint, -1, volumeName);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
