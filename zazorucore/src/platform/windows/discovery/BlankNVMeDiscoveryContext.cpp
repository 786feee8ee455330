/*
 * Walks the storage port adapters present on the machine and stops only on those the blank-adapter
 * test accepts. The constructor reads the whole set once and moves the cursor to the first match;
 * each increment steps on and skips again, so a valid cursor stands on a match. GetPath then turns
 * the adapter under the cursor into a path object of the kind its driver answers to.
 */
#include "discovery/BlankNVMeDiscoveryContext.h"

#include "passthrough/AdapterScsiPort.h"
#include "paths/NVMeDevicePathImpl.h"
#include "system/OSException.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "common/Status.h"
#include "paths/WindowsDevicePath_NVMeOverRST.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "winioctl.h"

namespace qel::zazorucore {

BlankNVMeDiscoveryContext::BlankNVMeDiscoveryContext(LogCallback log)
    : adapters_(&GUID_DEVINTERFACE_STORAGEPORT, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr), log_(log) {
  adapters_.EnumerateDevices(true, &GUID_DEVINTERFACE_STORAGEPORT);
  // The list must be filled first: begin() of an empty list equals end(), and the cursor would
  // stay there.
  cursor_ = adapters_.Devices().begin();
  SkipToBlankAdapter();
}

bool BlankNVMeDiscoveryContext::IsBlankNvmeAdapter(DeviceInfoEntry& adapter) {
  // A test that fails for whatever reason counts as not blank, so that adapter is passed over.
  return WindowsHelpers::IsBlankNVMeAdapter(adapter, log_) == STATUS_SUCCESS;
}

void BlankNVMeDiscoveryContext::SkipToBlankAdapter() {
  while (IsValid() && !IsBlankNvmeAdapter(*cursor_)) ++cursor_;
}

BlankNVMeDiscoveryContext& BlankNVMeDiscoveryContext::operator++() {
  if (IsValid()) {
    ++cursor_;
    SkipToBlankAdapter();
  }
  return *this;
}

void BlankNVMeDiscoveryContext::Dump(LogCallback log) {
  log(LOG_LEVEL_ERROR, "BlankNVMeDiscoveryContext: size:%d, valid?:%d\n", static_cast<int>(adapters_.Devices().size()),
      IsValid() ? 1 : 0);
}

int BlankNVMeDiscoveryContext::GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) {
  out.reset();
  if (!IsValid()) return STATUS_PATH_QUERY_FAILED;
  std::string adapterPath, port;
  int status = STATUS_PATH_QUERY_FAILED;
  try {
    // If this throws, status keeps its initial STATUS_PATH_QUERY_FAILED and out stays empty.
    status = WindowsHelpers::GetStoragePortInterfacePath(*cursor_, adapterPath);
  } catch (const OSException&) {
  }
  if (status != STATUS_SUCCESS) return status;
  // The adapter's own port: every adapter without a logical unit has the same inquiry data.
  status = WindowsHelpers::FindScsiPortOfAdapter(adapterPath, port, log);
  if (status != STATUS_SUCCESS) return status;
  const int devInst = static_cast<int>(cursor_->DevInst());
  // The mini identify decides first; the RST check runs only when that probe fails.
  if (WindowsHelpers::ProbeNvmeMiniIdentify(port.c_str()) == STATUS_SUCCESS)
    out = std::make_shared<QELNVMeDevicePathImpl>(devInst, adapterPath, port);
  else if (IsRSTNVMe(adapterPath.c_str(), log) != STATUS_SUCCESS)
    out = std::make_shared<NVMeDevicePathImpl>(devInst, adapterPath, port, NVMeDevicePathImpl::kNoDisk, ACCESS_STORNVME);
  else
    out = std::make_shared<WindowsDevicePath_NVMeOverRST>(devInst, port, adapterPath, adapterPath);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
