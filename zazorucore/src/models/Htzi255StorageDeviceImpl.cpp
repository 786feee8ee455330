/*
 * Implements the behaviour a group of NVMe models shares, with virtual hooks where they differ.
 * GetProperties reads the plain map, asks ChooseTag for a tag and adds it. DownloadFirmware sends
 * the image and then activates it, with StripsFirmwareFooter and FirmwareChunkSize deciding how
 * much goes down and in what pieces. The two extended helpers are there for derived models whose
 * overrides call them.
 */
#include "models/Htzi255StorageDeviceImpl.h"

#include <algorithm>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImage.h"
#include "nvme/NVMeModelTags.h"
#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeHealthLog.h"
#include "device/ResetAction.h"
#include "common/Status.h"

namespace qel::zazorucore {

Htzi255StorageDeviceImpl::Htzi255StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                                   const DeviceInfo& info, LogCallback log)
    : NVMeStorageDeviceImpl(std::move(path), identify, info, log) {
  deviceInfo.warningTemperature = 73;
  deviceInfo.criticalTemperature = 83;
}

int Htzi255StorageDeviceImpl::ChooseTag(const std::string&, std::string* tag, LogCallback) {
  *tag = "QB9_";
  return STATUS_SUCCESS;
}

int Htzi255StorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  int status = NVMeStorageDeviceImpl::GetProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  const char* revision = nullptr;
  // A failure here is returned although out already holds the plain properties.
  status = GetFirmwareRevision(*out, &revision);
  if (status != STATUS_SUCCESS) return status;
  std::string tag;
  // A model that cannot be told (its capacity unread) gets no tag; the rest of the map stands.
  if (ChooseTag(revision, &tag, log) != STATUS_SUCCESS) return STATUS_SUCCESS;
  NVMeModelTags::SetConfigId(out, tag, revision);
  return STATUS_SUCCESS;
}

FirmwareFileParser* Htzi255StorageDeviceImpl::GetFirmwareFileParser() {
  return GetQelNVMeFirmwareFileParsers().htzi255_73SM;
}

int Htzi255StorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                               QELProgress* progress, LogCallback log) {
  // The size has to shrink before the transfer, which works from it: without its 16-byte footer,
  // an image of 1048592 bytes goes down as 1048576. A null image has no footer to look at and
  // skips this.
  if (StripsFirmwareFooter() && image) size = StripFooterSize(size, image, log);
  int status = DownloadFirmwareImpl(image, size, FirmwareChunkSize(), progress, log);
  // Activation follows only a successful transfer. If either step fails, *resetAction keeps the
  // value the caller gave it.
  if (status == STATUS_SUCCESS) {
    int committed = RESET_ACTION_NONE;
    status = ActivateFirmwareImpl(&committed, log);
    // These models advise a restart even when the drive already runs the new image; a
    // drive that needs a subsystem reset keeps that answer, and a failed commit
    // activates nothing.
    if (status == STATUS_SUCCESS) *resetAction = std::max<int>(committed, RESET_ACTION_CONTROLLER_RESET);
  }
  // Progress reaches 100 after a failure too, so only the returned status tells whether the update
  // worked.
  if (progress) progress->SetProgress(100.0f);
  return status;
}

int Htzi255StorageDeviceImpl::GetExtendedSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> page;
  // Page 2 is the NVMe SMART / Health log, 512 bytes long, asked for across all namespaces rather
  // than for a single one.
  const int status = ReadLogPage(kAllNamespaces, 2, 512, &page, log);
  if (status != STATUS_SUCCESS) return status;
  return DecodeSmartHealthExtended(*out, page.data());
}

int Htzi255StorageDeviceImpl::ParseExtendedIdentify(const char* logText, const uint8_t* data, uint32_t size,
                                                    std::list<std::string>* out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s", logText);
  // The size must be checked here, because FormatIdentifyController is given the pointer without a
  // length.
  if (data == nullptr || size < kIdentifySize) return STATUS_BAD_ARGUMENT;
  return FormatIdentifyController(data, *out, log, NVME_FORMAT_EXTENDED_1_2);
}

}  // namespace qel::zazorucore
