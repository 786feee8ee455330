#pragma once
#include "nvme/NVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The first of the maker's NVMe model families on its own driver; the HS855, HS755 and
// HN755 families derive from it. Its models send firmware with their own chunk size and
// tell the user to restart afterwards.
class Htzi255StorageDeviceImpl : public NVMeStorageDeviceImpl {
 public:
  Htzi255StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                           LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;

 protected:
  // The model tag for CONFIG_ID and FIRMWARE_FILENAME; a failure writes no tag.
  virtual int ChooseTag(const std::string& revision, std::string* tag, LogCallback log);
  virtual uint32_t FirmwareChunkSize() const { return 4096; }
  // Whether the image's 16-byte footer stays on the host.
  virtual bool StripsFirmwareFooter() const { return false; }
  // The SMART / Health log with every field shown.
  int GetExtendedSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log);
  // Identify Controller printed with the extended field table, whatever the drive's version.
  int ParseExtendedIdentify(const char* logText, const uint8_t* data, uint32_t size, std::list<std::string>* out,
                            LogCallback log);
};

}  // namespace qel::zazorucore
