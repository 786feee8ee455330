/*
 * Walks the present disks and turns the one under the cursor into a path object that fits the way
 * its driver can be talked to. The constructor and operator++ decide which disks to stop at, and
 * share a list of NVMe controller names so that a further namespace disk of a listed controller is
 * passed over. GetPath looks for an NVMe controller behind the current disk. If there is one,
 * NvmePath picks among three NVMe path types; otherwise ProbeDisk sends real commands and takes
 * the first transport that answers.
 */
#include "discovery/WindowsDiskDiscoveryContext.h"

#include <algorithm>
#include <vector>

#include "passthrough/AtaPassThroughDirect.h"
#include "paths/NVMeDevicePathImpl.h"
#include "system/OSException.h"
#include "system/OpenDeviceHandle.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "system/ScopedHandle.h"
#include "scsi/ScsiCommandBlock.h"
#include "passthrough/ScsiPassThroughDirect.h"
#include "common/Status.h"
#include "paths/WindowsAta12ViaScsiDevicePathImpl.h"
#include "paths/WindowsAtaViaScsiDevicePathImpl.h"
#include "paths/WindowsDevicePath_NVMeOverRST.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"
#include "paths/WindowsScsiDevicePathImpl.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

constexpr uint32_t kProbeTimeoutSeconds = 20;
constexpr uint32_t kIdentifyBytes = 512;
constexpr uint32_t kInquiryBytes = 36;

AtaTaskFile IdentifyDevice() {
  AtaTaskFile t;
  t.command = 0xEC;
  t.countLow = 1;
  t.protocol = PioDataIn;
  return t;
}

// The probes start from a zero-filled buffer, so all zeros after a successful command means that
// no identify data arrived.
bool AllZero(const std::vector<uint8_t>& b) {
  return std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 0; });
}

// IDENTIFY DEVICE inside an ATA PASS-THROUGH CDB of 16 or 12 bytes. A bridge that answers
// GOOD without moving the data has not run the command.
bool IdentifiesThroughSat(HANDLE disk, bool sixteen) {
  ScsiCommandBlock block;
  const AtaTaskFile task = IdentifyDevice();
  if (sixteen)
    AtaPassThroughCdb16(task, true, block.cdb);
  else
    AtaPassThroughCdb12(task, true, block.cdb);
  // The length has to match the form built above, since the 12-byte and 16-byte CDBs lay out the
  // task file differently.
  block.cdbLength = sixteen ? 16 : 12;
  std::vector<uint8_t> data(kIdentifyBytes, 0);
  return WindowsHelpers::ScsiPassThroughDirect(disk, block, 1, data.data(), kIdentifyBytes, kProbeTimeoutSeconds,
                                               SilentLog) == STATUS_SUCCESS &&
         !AllZero(data);
}

// Uses the driver's own ATA request instead of a SCSI wrapper, but keeps the rule that success
// counts only with data that is not all zero.
bool IdentifiesThroughAta(HANDLE disk) {
  AtaTaskFile task = IdentifyDevice();
  std::vector<uint8_t> data(kIdentifyBytes, 0);
  return WindowsHelpers::AtaPassThroughDirect(disk, task, 1, data.data(), kIdentifyBytes, kProbeTimeoutSeconds,
                                              SilentLog) == STATUS_SUCCESS &&
         !AllZero(data);
}

// A plain 6-byte INQUIRY, with the allocation length of 36 in byte 4. Only the status decides
// here; the returned bytes are not looked at.
bool AnswersInquiry(HANDLE disk) {
  ScsiCommandBlock block;
  block.cdb[0] = 0x12;
  block.cdb[4] = kInquiryBytes;
  block.cdbLength = 6;
  std::vector<uint8_t> data(kInquiryBytes, 0);
  return WindowsHelpers::ScsiPassThroughDirect(disk, block, 1, data.data(), kInquiryBytes, kProbeTimeoutSeconds,
                                               SilentLog) == STATUS_SUCCESS;
}

// The interface path of the disk in hand; -23 (or the query's status) when it cannot be read.
int DiskInterfacePath(DeviceInfoEntry& disk, std::string& path) {
  try {
    return WindowsHelpers::GetDiskInterfacePath(disk, path);
  } catch (const OSException&) {
    return STATUS_PATH_QUERY_FAILED;
  }
}

}  // namespace

// Stands on the first disk even when its path cannot be read. If that disk is an NVMe namespace
// its controller is recorded now, as otherwise operator++ would stop again at the drive's second
// namespace disk.
WindowsDiskDiscoveryContext::WindowsDiskDiscoveryContext(LogCallback log)
    : disks_(&GUID_DEVINTERFACE_DISK, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr), log_(log) {
  disks_.EnumerateDevices(true, &GUID_DEVINTERFACE_DISK);
  // Taken only after the enumeration, so that it points into the filled list.
  cursor_ = disks_.Devices().begin();
  std::string path, controller;
  int status = 0;
  if (IsValid() && DiskInterfacePath(*cursor_, path) == STATUS_SUCCESS &&
      NvmeControllerOf(path, false, controller, &status, log_))
    controllersProduced_.push_back(controller);
}

// The walk passes tryRst as false and GetPath passes true, so the two can judge the same disk
// differently. The reason for a false result is left in status.
bool WindowsDiskDiscoveryContext::NvmeControllerOf(const std::string& diskPath, bool tryRst, std::string& controller,
                                                   int* status, LogCallback log) {
  int32_t lun = 0;
  *status = WindowsHelpers::FindNVMeScsiPort(diskPath.c_str(), controller, tryRst, &lun, log);
  return *status == STATUS_SUCCESS;
}

// Moves on until a disk is worth stopping at or the list ends. Example: disks A1 and A2 share one
// controller and B is not NVMe. The constructor recorded the controller for A1, so one step passes
// over A2 and stops at B. Calling it at the end does nothing.
WindowsDiskDiscoveryContext& WindowsDiskDiscoveryContext::operator++() {
  const char* name = "operator++";
  while (IsValid()) {
    if (++cursor_ == disks_.Devices().end()) break;
    std::string path, controller;
    int status = 0;
    if (DiskInterfacePath(*cursor_, path) != STATUS_SUCCESS) {
      log_(LOG_LEVEL_ERROR, "%s skipping, failed to get device path\n", name);
      continue;
    }
    log_(LOG_LEVEL_DEBUG, "%s devInterfacePath %s\n", name, path.c_str());
    // A disk without an NVMe controller has nothing to be merged by, so the walk stops at it.
    if (!NvmeControllerOf(path, false, controller, &status, log_)) break;
    log_(LOG_LEVEL_DEBUG, "%s got nvme path %s\n", name, controller.c_str());
    if (std::find(controllersProduced_.begin(), controllersProduced_.end(), controller) == controllersProduced_.end()) {
      log_(LOG_LEVEL_DEBUG, "%s adding nvme path %s\n", name, controller.c_str());
      controllersProduced_.push_back(controller);
      break;
    }
    log_(LOG_LEVEL_DEBUG, "%s skipping nvme path %s\n", name, controller.c_str());
  }
  return *this;
}

void WindowsDiskDiscoveryContext::Dump(LogCallback log) {
  log(LOG_LEVEL_ERROR, "WindowsDiskDiscoveryContext: size:%d, valid?:%d raid:%d\n",
      static_cast<int>(disks_.Devices().size()), IsValid() ? 1 : 0, 0);
}

// The order of the probes decides the result, as the first to succeed wins. Null means that the
// disk could not be opened, has no PhysicalDrive alias or answered none of them.
std::shared_ptr<DevicePath> WindowsDiskDiscoveryContext::ProbeDisk(int devInst, const std::string& diskPath,
                                                                   LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(diskPath.c_str(), log));
  if (!disk.IsValid()) return nullptr;
  std::string alias;
  if (WindowsHelpers::GetPhysicalDriveAlias(disk.Get(), alias) != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "Failed to get PhysicalDrive alias for %s, nterr:0x%x\n", diskPath.c_str(), GetLastError());
    return nullptr;
  }
  if (IdentifiesThroughAta(disk.Get())) {
    log(LOG_LEVEL_DEBUG, "Driver for %s supports ATA_PASS_THROUGH\n", alias.c_str());
    return std::make_shared<WindowsNativeAtaDevicePathImpl>(devInst, diskPath, alias);
  }
  if (IdentifiesThroughSat(disk.Get(), true)) {
    log(LOG_LEVEL_DEBUG, "driver for %s supports SCSI_PASS_THROUGH of ATA (16) commands\n", alias.c_str());
    return std::make_shared<WindowsAtaViaScsiDevicePathImpl>(devInst, diskPath, alias);
  }
  if (IdentifiesThroughSat(disk.Get(), false)) {
    log(LOG_LEVEL_DEBUG, "driver for %s supports SCSI_PASS_THROUGH of ATA (12) commands\n", alias.c_str());
    return std::make_shared<WindowsAta12ViaScsiDevicePathImpl>(devInst, diskPath, alias);
  }
  // Must stay last: INQUIRY is a basic SCSI command that an ATA drive behind a SCSI translation
  // layer answers too, so asking it earlier would class such a drive as plain SCSI.
  if (AnswersInquiry(disk.Get())) {
    log(LOG_LEVEL_DEBUG, "driver for %s supports SCSI_PASS_THROUGH - INQUIRY OK\n", alias.c_str());
    return std::make_shared<WindowsScsiDevicePathImpl>(devInst, diskPath, alias);
  }
  return nullptr;
}

// Works on the disk under the cursor, whose node gives the adapter, so diskPath has to belong to
// that same disk.
int WindowsDiskDiscoveryContext::NvmePath(const std::string& diskPath, const std::string& controller,
                                          std::shared_ptr<DevicePath>& out, LogCallback log) {
  const char* name = "GetPath";
  log(LOG_LEVEL_DEBUG, "%s() device is NVMe\n", name);
  std::string adapterPath;
  DEVINST adapter = 0;
  const int status = WindowsHelpers::GetParentStoragePortPath(cursor_->DevInst(), adapterPath, &adapter);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s() failed to get parent device path of %s\n", name, diskPath.c_str());
    return status;
  }
  log(LOG_LEVEL_DEBUG, "%s() parentDIPath %s\n", name, adapterPath.c_str());
  // Opened for the probe below and as proof that the controller name works. The path objects are
  // given names, not this handle, which closes on return.
  ScopedHandle port(OpenDeviceHandle(controller.c_str(), log));
  if (port.IsValid()) {
    const int adapterDevInst = static_cast<int>(adapter);
    // RST is asked about first, so a disk behind it never reaches the mini identify probe. That
    // probe then separates the last two cases: failure gives the stornvme path, success the QEL
    // one.
    if (IsRSTNVMe(diskPath.c_str(), log) == STATUS_SUCCESS) {
      log(LOG_LEVEL_DEBUG, "using RST\n");
      out = std::make_shared<WindowsDevicePath_NVMeOverRST>(adapterDevInst, controller, diskPath, diskPath);
    } else if (WindowsHelpers::ProbeNvmeMiniIdentify(port.Get()) != STATUS_SUCCESS) {
      log(LOG_LEVEL_DEBUG, "using stornvme.sys\n");
      out = std::make_shared<NVMeDevicePathImpl>(adapterDevInst, adapterPath, controller, diskPath, ACCESS_STORNVME);
    } else {
      out = std::make_shared<QELNVMeDevicePathImpl>(adapterDevInst, adapterPath, controller);
    }
    return STATUS_SUCCESS;
  }
  log(LOG_LEVEL_ERROR, "%s(): failed to construct an object", name);
  return STATUS_PATH_QUERY_FAILED;
}

// Clears out first, so a failure leaves it null and a caller cannot go on with the previous disk's
// path.
int WindowsDiskDiscoveryContext::GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) {
  const char* name = "GetPath";
  out.reset();
  std::string path;
  int status = IsValid() ? DiskInterfacePath(*cursor_, path) : STATUS_PATH_QUERY_FAILED;
  if (status == STATUS_SUCCESS) {
    log(LOG_LEVEL_DEBUG, "%s() got device interface path: %s\n", name, path.c_str());
    std::string controller;
    // Overwrites status. For a disk that is not NVMe it now holds the failed look-up's code, which
    // is what GetPath returns if no probe answers either.
    const bool nvme = NvmeControllerOf(path, true, controller, &status, log);
    log(LOG_LEVEL_DEBUG, "%s() device has nvme parent: %d\n", name, status);
    if (nvme) {
      status = NvmePath(path, controller, out, log);
    } else {
      {
        // Opened just to log the bus type; the inner block closes it before ProbeDisk opens its
        // own handle.
        ScopedHandle disk(OpenDeviceHandle(path.c_str(), log));
        if (disk.IsValid())
          log(LOG_LEVEL_DEBUG, "%s() bus type: %d\n", name, WindowsHelpers::GetAdapterBusType(disk.Get()));
      }
      out = ProbeDisk(static_cast<int>(cursor_->DevInst()), path, log);
      if (out) {
        log(LOG_LEVEL_DEBUG, "%s() DetectApiAndConstruct is good\n", name);
        return STATUS_SUCCESS;
      }
    }
    if (out) return STATUS_SUCCESS;
  }
  log(LOG_LEVEL_ERROR, "%s() failed on %s, status:%d\n", name, path.c_str(), status);
  return status;
}

}  // namespace qel::zazorucore
