/*
 * Represents a SCSI or bridged drive and gathers its properties from INQUIRY data, two vital
 * product data pages and the driver. A failed standard INQUIRY ends GetProperties, whereas a
 * missing driver, serial number or world wide name does not. Paths, namespaces and commands go
 * through the DevicePath handed to the base class. The single addressable space is created on
 * first request, then owned here and handed out as a plain pointer.
 */
#include "scsi/ScsiStorageDeviceImpl.h"

#include <cstdio>

#include "firmware/FirmwareFileParsers.h"
#include "device/IdentityFields.h"
#include "paths/PlatformDevicePath.h"
#include "volumes/PlatformDisks.h"
#include "scsi/ScsiCommand.h"
#include "discovery/UsbBusSpeed.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr const char* kUnknown = "Unknown";
constexpr size_t kStandardFields = 36;  // through the product revision
constexpr size_t kMaxSerialLength = 63;

std::string Field(const std::vector<uint8_t>& data, size_t offset, size_t length) {
  return IdentityFields::Text(data.data() + offset, length);
}

// VPD page 0x80: the serial when the page holds it whole and it starts with a printable
// character other than a blank.
std::string SerialNumber(DevicePath* path) {
  std::vector<uint8_t> page;
  // The result is Unknown instead of an error, so GetProperties goes on. The size test covers the
  // two length bytes read next.
  if (ScsiCommand::Inquiry(path, page, SilentLog, true, 0x80) != STATUS_SUCCESS || page.size() <= 3) return kUnknown;
  const size_t length = size_t{page[2]} << 8 | page[3];
  // Order matters: the size and zero-length tests prove that page[4] exists before it is read. A
  // length of 20 needs a page of 24 bytes.
  if (page.size() < length + 4 || length == 0 || page[4] <= 0x20 || page[4] > 0x7F) return kUnknown;
  return Field(page, 4, std::min(length, kMaxSerialLength));
}

std::string Hex(const uint8_t* bytes, size_t length) {
  std::string text;
  // Two digits and the terminator. A byte of 5 is written as 05, so 8 bytes give 16 digits.
  char digits[3];
  for (size_t i = 0; i < length; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
    text += digits;
  }
  return text;
}

// VPD page 0x83: the logical unit's NAA name, else its EUI-64, in hexadecimal.
std::string WorldWideName(DevicePath* path) {
  std::vector<uint8_t> page;
  if (ScsiCommand::Inquiry(path, page, SilentLog, true, 0x83) != STATUS_SUCCESS || page.size() <= 15) return kUnknown;
  constexpr uint8_t kEui64 = 2, kNaa = 3;
  std::string eui64;
  // Each descriptor is a 4-byte header followed by its data. With the first at 4 and 8 data bytes,
  // the next starts at 4 + 4 + 8 = 16.
  for (size_t at = 4; at + 4 <= page.size();) {
    // A second byte of 0x03 means association 0 and type 3, a NAA name of the logical unit; 0x13
    // has association 1 and is passed over.
    const uint8_t association = (page[at + 1] >> 4) & 0x03;
    const uint8_t type = page[at + 1] & 0x0F;
    const size_t length = page[at + 3];
    // A descriptor that runs past the page ends the walk, and an EUI-64 found before it still
    // counts.
    if (at + 4 + length > page.size()) break;
    if (association == 0 && length > 0) {
      // The NAA name wins wherever it stands, so it returns at once, while an EUI-64 has to wait
      // for the rest of the page.
      if (type == kNaa) return Hex(&page[at + 4], length);
      if (type == kEui64 && eui64.empty()) eui64 = Hex(&page[at + 4], length);
    }
    at += 4 + length;
  }
  return eui64.empty() ? kUnknown : eui64;
}

}  // namespace

ScsiStorageDeviceImpl::ScsiStorageDeviceImpl(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                             LogCallback log)
    : StorageDeviceImpl(std::move(path)), deviceInfo(info), nativeAccess(this) {}

std::string ScsiStorageDeviceImpl::GetPlatformPath() { return path->GetPlatformPath(); }
std::string ScsiStorageDeviceImpl::GetInterfacePath() { return path->GetInterfacePath(); }
std::string ScsiStorageDeviceImpl::GetOSPath() { return path->GetOSPath(); }
int ScsiStorageDeviceImpl::GetInterfaceType(LogCallback log) { return Platform::GetInterfaceType(path.get(), log); }
int ScsiStorageDeviceImpl::GetProtocol() { return PROTOCOL_SCSI; }
DeviceInfo ScsiStorageDeviceImpl::GetDeviceInfo() { return deviceInfo; }

void ScsiStorageDeviceImpl::AddDriverProperties(PropertyMap* out, LogCallback log) {
  std::string name, version;
  // A failed driver lookup leaves both keys out of the map.
  if (path->GetDriverNameAndVersion(name, version, log) != STATUS_SUCCESS) return;
  (*out)[PROPERTY_DRIVER_NAME] = name;
  (*out)[PROPERTY_DRIVER_VERSION] = version;
}

int ScsiStorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  std::vector<uint8_t> inquiry;
  const int status = ScsiCommand::Inquiry(path.get(), inquiry, log, false, 0);
  // Nothing has been written to the map at this point, so a failure leaves it as it was.
  if (status != STATUS_SUCCESS) return status;
  // A device that says its data is shorter than the identification fields leaves them empty.
  if (inquiry.size() < kStandardFields) inquiry.resize(kStandardFields, 0);
  (*out)[PROPERTY_MODEL_NUMBER] = Field(inquiry, 8, 8) + Field(inquiry, 16, 16);
  (*out)[PROPERTY_VENDOR_ID] = Field(inquiry, 8, 8);
  (*out)[PROPERTY_PRODUCT_ID] = Field(inquiry, 16, 16);
  (*out)[PROPERTY_FW_REVISION] = Field(inquiry, 32, 4);
  AddDriverProperties(out, log);
  (*out)[PROPERTY_SERIAL_NUMBER] = SerialNumber(path.get());
  (*out)[PROPERTY_WWN] = WorldWideName(path.get());
  return STATUS_SUCCESS;
}

int ScsiStorageDeviceImpl::CanUseSecurity(bool* out, LogCallback log) {
  *out = true;
  return STATUS_SUCCESS;
}

int ScsiStorageDeviceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  return STATUS_DEVICE_NOT_SUPPORTED;
}

int ScsiStorageDeviceImpl::GetTotalCapacity(uint64_t* bytes, LogCallback log) {
  return Platform::GetDiskSize(path->GetInterfacePath(), *bytes, log);
}

int ScsiStorageDeviceImpl::GetLinkSpeed(LogCallback log) {
  UsbSpeed speed;
  // A failed lookup becomes not supported, whatever its own status was.
  if (Platform::GetUSBBusSpeed(path.get(), speed, log) != STATUS_SUCCESS) return STATUS_OPERATION_NOT_SUPPORTED;
  return speed.Packed();
}

int ScsiStorageDeviceImpl::GetAddressableSpaceCount() { return 1; }

AddressableSpace* ScsiStorageDeviceImpl::GetAddressableSpace(int index, LogCallback log) {
  return index == 0 ? GetAddressableSpaceById(0, log) : nullptr;
}

// The one space is built from the first matching record and then kept, whatever id is
// asked for later.
AddressableSpace* ScsiStorageDeviceImpl::GetAddressableSpaceById(uint32_t id, LogCallback log) {
  // Later calls skip the namespace query. After a failed query or no match, space stays empty and
  // the next call tries again.
  if (space) return space.get();
  std::list<NamespaceInfo> records;
  if (path->GetNamespaces(records, log) != STATUS_SUCCESS) return nullptr;
  for (const NamespaceInfo& record : records) {
    if (record.nsid != id) continue;
    space = std::make_unique<ScsiAddressableSpaceImpl>(this, record);
    break;
  }
  return space.get();
}

FirmwareFileParser* ScsiStorageDeviceImpl::GetFirmwareFileParser() { return GetNullFirmwareFileParser(); }
// Points at a member, so it is valid only as long as this device.
NativeAccess* ScsiStorageDeviceImpl::GetNativeAccess() { return &nativeAccess; }

}  // namespace qel::zazorucore
