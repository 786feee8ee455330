/*
 * Runs an NVMe drive through the Windows in-box driver, turning requests into protocol queries,
 * SCSI commands and storage IOCTLs. Where the driver does not carry a query, identity falls back
 * to SCSI INQUIRY and health to LOG SENSE. The object is also its own admin-command interface, so
 * it passes itself twice to the native access and to the namespace objects. Those objects are
 * built once, on the first request for one, under spaceMutex. Firmware is sent in chunks and
 * activated only after the last chunk is accepted.
 */
#include "nvme/StorNVMeStorageDeviceImpl.h"

#include <algorithm>
#include <cstring>
#include <list>

#include "firmware/FirmwareFileParsers.h"
#include "firmware/FirmwareImage.h"
#include "device/IdentityFields.h"
#include "nvme/NVMeModelTags.h"
#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeIdentify.h"
#include "nvme/NvmeIdentifyNamespace.h"
#include "os/OSUtils.h"
#include "system/OpenDeviceHandle.h"
#include "discovery/PciInfo.h"
#include "paths/PlatformDevicePath.h"
#include "volumes/PlatformDisks.h"
#include "device/ResetAction.h"
#include "system/ScopedHandle.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"
#include "nvme/StorNVMeAddressableSpaceImpl.h"
#include "nvme/StorNVMeCommands.h"
#include "nvme/StorNVMeNativeAccessImpl.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

using namespace StorNVMeCommands;

constexpr uint32_t kIdentifySize = 4096;
constexpr uint32_t kHealthLogSize = 512;
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
// Bounds GetLogPage only; ReadTelemetry calls ReadLogPage directly and may ask for far more.
constexpr uint32_t kMaxLogPageQuery = 4096;
constexpr uint32_t kPowerManagement = 0x02, kHostMemoryBuffer = 0x0D;
// Byte offsets: the first three into the Identify Controller data, kNlbaf into the Identify
// Namespace data.
constexpr size_t kApsta = 265, kHmpre = 272, kHmmin = 276, kNlbaf = 25;
// Byte offsets into the telemetry log's 512-byte header block.
constexpr size_t kTelemetryAvailable = 382, kTelemetryArea3LastBlock = 12;
constexpr int kTelemetryControllerInitiated = 8, kTelemetryHostInitiated = 7;
// Offsets in a vendor dump's first chunk of three 32-bit lengths, counted in 512-byte units;
// ReadVendorDump goes by the largest.
constexpr uint32_t kDumpLengthFields[] = {8, 12, 16};
// Dumps longer than this are refused rather than read: the length is the drive's word.
constexpr uint32_t kMaxDumpUnits = 256u * 1024 * 1024 / 512;

// A namespace id that names no one namespace (the driver did not tell it).
bool IdUnknown(uint32_t nsid) { return nsid == 0 || nsid == kAllNamespaces; }

// Copies instead of casting, because the offsets read need not be aligned. The value is taken in
// the machine's byte order, which on Windows is the little-endian order NVMe uses.
uint32_t Get32(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
uint16_t Get16(const uint8_t* at) {
  uint16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// Progress is optional: with a null object the report is skipped, so callers need no check of
// their own.
void Report(QELProgress* progress, double percent) {
  if (progress) progress->SetProgress(static_cast<float>(percent));
}

// Identity fields have a fixed width, are padded with blanks and carry no terminator, so the
// length has to be given and the padding trimmed.
std::string IdentityText(const uint8_t* identify, size_t offset, size_t length) {
  return IdentityFields::Trimmed(IdentityFields::Text(identify + offset, length));
}

}  // namespace

StorNVMeStorageDeviceImpl::StorNVMeStorageDeviceImpl(std::shared_ptr<DevicePath> devicePath, const DeviceInfo& info,
                                                     LogCallback log)
    : StorageDeviceImpl(std::move(devicePath)), deviceInfo(info) {
  // The list is only counted here; BuildSpaces asks for it again when the objects are needed. From
  // here on the member path must be used, as the devicePath argument has been moved from.
  std::list<NamespaceInfo> namespaces;
  // The driver shows each active namespace as a disk of its own; a list it cannot give
  // still means one.
  namespaceCount = path->GetNamespaces(namespaces, log) != STATUS_SUCCESS ? 1 : static_cast<int>(namespaces.size());
  // These three values replace whatever the passed-in info held.
  deviceInfo.maxInterfaceGeneration = 3;
  deviceInfo.warningTemperature = 73;
  deviceInfo.criticalTemperature = 83;
  // The native access keeps plain pointers to this drive, once as storage device and once as
  // admin-command interface, so it must not be used after the drive is gone.
  nativeAccess = std::make_unique<StorNVMeNativeAccessImpl>(this, this);
}

StorNVMeStorageDeviceImpl::~StorNVMeStorageDeviceImpl() = default;

std::string StorNVMeStorageDeviceImpl::GetPlatformPath() { return path->GetPlatformPath(); }
std::string StorNVMeStorageDeviceImpl::GetInterfacePath() { return path->GetInterfacePath(); }
std::string StorNVMeStorageDeviceImpl::GetOSPath() { return path->GetOSPath(); }
int StorNVMeStorageDeviceImpl::GetInterfaceType(LogCallback) { return 3; }
int StorNVMeStorageDeviceImpl::GetProtocol() { return 2; }
DeviceInfo StorNVMeStorageDeviceImpl::GetDeviceInfo() { return deviceInfo; }
NativeAccess* StorNVMeStorageDeviceImpl::GetNativeAccess() { return nativeAccess.get(); }

// ---- the protocol queries

int StorNVMeStorageDeviceImpl::IdentifyController(uint8_t* buffer, LogCallback log) {
  // For Identify the request value selects the structure, 1 for the controller and 0 for a
  // namespace, and the sub-value carries the namespace id. The buffer must hold 4096 bytes.
  return QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_IDENTIFY, 1, 0, buffer, kIdentifySize, log);
}

int StorNVMeStorageDeviceImpl::IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) {
  return QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_IDENTIFY, 0, nsid, buffer, kIdentifySize, log);
}

int StorNVMeStorageDeviceImpl::ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t, LogCallback log) {
  // The unnamed namespace id is dropped and the query always asks for log page 2. On failure out
  // still holds 512 bytes, so the status has to be checked before decoding.
  out->assign(kHealthLogSize, 0);
  return QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_LOG_PAGE, 2, 0, out->data(), kHealthLogSize, log);
}

int StorNVMeStorageDeviceImpl::ReadLogPage(uint32_t, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                                           LogCallback log) {
  out->assign(length, 0);
  return QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_LOG_PAGE, logId, 0, out->data(), length, log);
}

// Refused without a request to the drive; the new namespace's id is left unwritten.
int StorNVMeStorageDeviceImpl::CreateNamespace(uint64_t, uint64_t, uint8_t, uint8_t, uint8_t, uint32_t*, LogCallback) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int StorNVMeStorageDeviceImpl::DeleteNamespace(uint32_t, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeStorageDeviceImpl::AttachNamespace(uint32_t, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeStorageDeviceImpl::DetachNamespace(uint32_t, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeStorageDeviceImpl::AttachNamespace(uint32_t, uint16_t, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeStorageDeviceImpl::DetachNamespace(uint32_t, uint16_t, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }

// ---- identity

int StorNVMeStorageDeviceImpl::PropertiesFromInquiry(PropertyMap* out, LogCallback log) {
  std::vector<uint8_t> inquiry;
  const int status = ScsiCommand::Inquiry(path.get(), inquiry, log, false, 0);
  if (status != STATUS_SUCCESS) return status;
  // A short reply is padded to 32 bytes, so that reading the 16 model bytes from offset 16 stays
  // inside the buffer.
  inquiry.resize(std::max<size_t>(inquiry.size(), 32), 0);
  // SCSI pads its text fields with blanks; the model and revision are named without them,
  // as the NVMe identity gives them, or no picture, file or offer would find the drive.
  (*out)[PROPERTY_MODEL_NUMBER] = IdentityFields::Trimmed(IdentityFields::Text(&inquiry[16], 16));
  ScopedHandle handle(OpenDeviceHandle(path->GetInterfacePath(), log));
  if (handle.IsValid()) {
    FirmwareInfo info;
    // A failed slot query does not fail the identity; the revision then reads as unavailable.
    if (WindowsHelpers::FirmwareGetInfo(handle.Get(), info, log) != STATUS_SUCCESS) {
      (*out)[PROPERTY_FW_REVISION] = "Unavailable";
    } else {
      // The revision is that of the active slot. If no slot carries the active number, or the path
      // did not open, the property is not set here and the call still succeeds.
      for (const FirmwareSlot& slot : info.slots)
        if (slot.slotNumber == info.activeSlot) {
          (*out)[PROPERTY_FW_REVISION] = IdentityFields::Trimmed(IdentityFields::Text(slot.revision, 8));
          break;
        }
    }
  }
  (*out)[PROPERTY_SERIAL_NUMBER] = "Unavailable";
  return STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::GetPlainProperties(PropertyMap* out, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  int status = IdentifyController(identify.data(), log);
  // In the Identify Controller data the serial number is bytes 4 to 23, the model 24 to 63 and the
  // firmware revision 64 to 71.
  if (status == STATUS_SUCCESS) {
    (*out)[PROPERTY_SERIAL_NUMBER] = IdentityText(identify.data(), 4, 20);
    (*out)[PROPERTY_MODEL_NUMBER] = IdentityText(identify.data(), 24, 40);
    (*out)[PROPERTY_FW_REVISION] = IdentityText(identify.data(), 64, 8);
  } else if (status == STATUS_UNSUPPORTED_DRIVER) {
    // A failed INQUIRY answers in the Identify's place.
    status = PropertiesFromInquiry(out, log);
  }
  // Has to come after the fallback, because either Identify or INQUIRY may report the lost
  // controller.
  if (status == STATUS_NAMESPACE_NOT_VISIBLE) {
    // The driver no longer reaches the controller: the drive keeps a fixed identity.
    (*out)[PROPERTY_SERIAL_NUMBER] = "Unavailable";
    (*out)[PROPERTY_MODEL_NUMBER] = "QEL Q-Vault 4qqq";
    (*out)[PROPERTY_FW_REVISION] = "Unavailable";
    // Leaves before the vendor, product and driver properties are set, so a drive with the fixed
    // identity does not get them from this call.
    return STATUS_SUCCESS;
  }
  if (status != STATUS_SUCCESS) return status;
  (*out)[PROPERTY_VENDOR_ID_ABSTRACTED] = "NVMe";
  (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = (*out)[PROPERTY_MODEL_NUMBER];
  // The driver's name and version are extras: if they cannot be read, both properties are left out
  // and the call still succeeds.
  std::string name, version;
  if (path->GetDriverNameAndVersion(name, version, log) == STATUS_SUCCESS) {
    (*out)[PROPERTY_DRIVER_NAME] = name;
    (*out)[PROPERTY_DRIVER_VERSION] = version;
  }
  return STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) { return GetPlainProperties(out, log); }

// Returns a copy of the text. A missing revision and an empty one both give an empty string;
// HasRevision tells them apart.
std::string StorNVMeStorageDeviceImpl::Revision(const PropertyMap& map) {
  const char* revision = nullptr;
  return GetFirmwareRevision(map, &revision) == STATUS_SUCCESS ? std::string(revision) : std::string();
}

bool StorNVMeStorageDeviceImpl::HasRevision(const PropertyMap& map) {
  const char* revision = nullptr;
  return GetFirmwareRevision(map, &revision) == STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::ApplyModelTag(PropertyMap* map, const std::string& tag) {
  const char* revision = nullptr;
  // Without a revision there is nothing to build the tag with, and the map stays as it was.
  if (GetFirmwareRevision(*map, &revision) != STATUS_SUCCESS) return STATUS_NOT_AVAILABLE;
  NVMeModelTags::SetConfigId(map, tag, revision);
  return STATUS_SUCCESS;
}

// ---- what the driver does not carry

int StorNVMeStorageDeviceImpl::CanUseSecurity(bool*, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeStorageDeviceImpl::SecureErase(const char*, QELProgress*, LogCallback log) {
  // The erase is expressed as a format of all namespaces with ses 1, so its answer is that of
  // FormatNVM. The password and progress are not used.
  return FormatNVM(kAllNamespaces, 0, false, 0, false, 1, log);
}
int StorNVMeStorageDeviceImpl::FormatNVM(uint32_t, int, bool, int, bool, int, LogCallback) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int StorNVMeStorageDeviceImpl::ReservedOperation35(void*, void*, void*, void*, LogCallback) {
  return STATUS_UNSUPPORTED_DRIVER;
}

// ---- health

int StorNVMeStorageDeviceImpl::TemperatureFromLogSense(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  constexpr uint32_t kPageBytes = 16;
  // 0x4D is the SCSI LOG SENSE operation code, sent as a 10-byte command.
  ScsiCommandBlock block = ScsiCommand::GeneralBlock(0x4D, 10);
  // Equal to the operation code only by coincidence: 0x40 selects cumulative values and 0x0D the
  // temperature page.
  block.cdb[2] = 0x4D;  // cumulative values of the temperature page
  // Room for the 4-byte page header and two parameters of 6 bytes.
  block.cdb[8] = kPageBytes;
  uint8_t page[kPageBytes] = {};
  const int status = Platform::DoScsiCommand(path.get(), block, true, page, sizeof page, 20, log);
  if (status != STATUS_SUCCESS) return status;
  // SCSI stores the length with the high byte first, unlike the NVMe structures read elsewhere
  // here.
  const uint32_t pageLength = static_cast<uint32_t>(page[2]) << 8 | page[3];
  // Each parameter takes 6 bytes, starting behind the header. The test against kPageBytes keeps
  // the reads inside the buffer even when the drive states a longer page.
  for (uint32_t at = 4; at + 5 < pageLength && at + 6 <= kPageBytes; at += 6) {
    // Parameter code 0 is the current temperature; others, such as the reference temperature, are
    // skipped. Its degrees Celsius are in the sixth byte.
    if (page[at] != 0 || page[at + 1] != 0) continue;
    const int celsius = page[at + 5];
    SmartAttributeRecord record;
    record.name = "Temperature";
    record.valueText = std::to_string(celsius);
    record.raw = static_cast<uint64_t>(celsius);
    record.rawParts = {record.raw};
    record.category = SMART_CATEGORY_INFORMATION;
    record.kind = 40;
    out->push_back(record);
    return STATUS_SUCCESS;
  }
  // A page without that parameter is reported like a driver that does not carry the request.
  return STATUS_UNSUPPORTED_DRIVER;
}

int StorNVMeStorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadSmartHealthLog(&page, kAllNamespaces, log);
  // The decoder gets no length; it can rely on the 512 bytes ReadSmartHealthLog has allocated.
  if (status == STATUS_SUCCESS) return DecodeSmartHealthStandard(*out, page.data());
  // Only a query that is not carried leads to the SCSI fallback. A lost drive or an I/O error is
  // returned, so it is not hidden behind a lone temperature.
  if (status != STATUS_UNSUPPORTED_DRIVER) return status;
  return TemperatureFromLogSense(out, log);
}

int StorNVMeStorageDeviceImpl::GetExtendedSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> page;
  // Reads the same health page as GetSmartAttributes for a different decoder, but with no
  // fallback: a refusal goes straight back to the caller.
  const int status = ReadLogPage(kAllNamespaces, 2, kHealthLogSize, &page, log);
  if (status != STATUS_SUCCESS) return status;
  return DecodeSmartHealthExtended(*out, page.data());
}

// ---- capacity and formats

int StorNVMeStorageDeviceImpl::GetTotalCapacity(uint64_t* bytes, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  const int status = IdentifyController(identify.data(), log);
  // A failed Identify also drops through to the sum over the namespaces below, so its status is
  // not the answer.
  if (status == STATUS_SUCCESS && NvmeIdentify::IsNamespaceManagementSupported(identify.data())) {
    uint64_t high = 0;
    *bytes = NvmeIdentify::GetTotalNvmCapacity(identify.data(), &high);
    // The capacity is a 128-bit number. If the upper half is not zero, bytes holds just the lower
    // half and the status says so.
    return high ? STATUS_TOO_MUCH_DATA : STATUS_SUCCESS;
  }
  // Without namespace management the drive's namespaces are its capacity.
  return ::qel::zazorucore::GetTotalCapacity(AddressableSpaceIterator(this), AddressableSpaceIterator::End(this), bytes,
                                             log);
}

int StorNVMeStorageDeviceImpl::GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  const int status = IdentifyController(identify.data(), log);
  if (status == STATUS_SUCCESS && NvmeIdentify::IsNamespaceManagementSupported(identify.data())) {
    uint64_t high = 0;
    *bytes = NvmeIdentify::GetUnallocatedNvmCapacity(identify.data(), &high);
    return high ? STATUS_TOO_MUCH_DATA : STATUS_SUCCESS;
  }
  *bytes = 0;
  // Zero comes with success when the drive has no namespace management, and with the error when
  // Identify failed; only the status separates the two.
  return status;
}

int StorNVMeStorageDeviceImpl::IsAPSTSupported(bool* out, LogCallback log) {
  *out = false;
  std::vector<uint8_t> identify(kIdentifySize, 0);
  const int status = IdentifyController(identify.data(), log);
  // Bit 0 of the byte tells whether autonomous power state transitions are supported. After a
  // failure the output stays false.
  if (status == STATUS_SUCCESS) *out = identify[kApsta] & 1;
  return status;
}

int StorNVMeStorageDeviceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  std::vector<uint8_t> identify(kIdentifySize, 0);
  int status = IdentifyController(identify.data(), log);
  if (status != STATUS_SUCCESS) return status;
  // With namespace management, the all-namespaces id asks for what the namespaces have in common;
  // without it, namespace 1 is asked.
  const uint32_t nsid = NvmeIdentify::IsNamespaceManagementSupported(identify.data()) ? kAllNamespaces : 1;
  std::vector<uint8_t> ns(kIdentifySize, 0);
  status = IdentifyNamespace(nsid, ns.data(), log);
  if (status != STATUS_SUCCESS) return status;
  // The count field is zero-based, hence the <=: a value of 1 means formats 0 and 1. Formats that
  // GetLbaFormat refuses are skipped, so a position in out need not equal the format's index.
  for (int index = 0; index <= ns[kNlbaf]; ++index) {
    LbaFormat format;
    if (NvmeIdentifyNamespace::GetLbaFormat(ns.data(), index, &format) == STATUS_SUCCESS) out->push_back(format);
  }
  return STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::GetLinkSpeed(LogCallback log) {
  PciInfo info;
  const int status = GetPCIInfo(&info, log);
  // One return value carries either the link speed or a failure status, and the caller has to tell
  // them apart.
  return status != STATUS_SUCCESS ? status : static_cast<int>(info.currentLinkSpeed);
}

int StorNVMeStorageDeviceImpl::GetPCIInfo(PciInfo* out, LogCallback log) {
  return Platform::GetPciInfo(path.get(), *out, log);
}

// ---- the namespace

int StorNVMeStorageDeviceImpl::GetAddressableSpaceCount() { return namespaceCount; }

AddressableSpace* StorNVMeStorageDeviceImpl::GetAddressableSpace(int index, LogCallback log) {
  if (index < 0) return nullptr;
  // Held over both the build and the lookup, since BuildSpaces takes no lock of its own.
  std::lock_guard<std::mutex> lock(spaceMutex);
  // Namespace ids start at 1 and indexes at 0, so index 0 asks for id 1.
  BuildSpaces(static_cast<uint32_t>(index) + 1, log);
  if (index >= static_cast<int>(spaces.size())) return nullptr;
  // The drive keeps ownership; the caller gets a plain pointer that must not outlive it.
  return spaces[static_cast<size_t>(index)].get();
}

AddressableSpace* StorNVMeStorageDeviceImpl::GetAddressableSpaceById(uint32_t id, LogCallback log) {
  std::lock_guard<std::mutex> lock(spaceMutex);
  BuildSpaces(id, log);
  // A drive with one namespace answers with it whatever id is asked.
  if (spaces.size() == 1) return spaces.front().get();
  for (const auto& space : spaces)
    if (space->GetId() == id) return space.get();
  // A disk whose namespace id the driver does not tell belongs to the first namespace.
  if (IdUnknown(id) && !spaces.empty()) return spaces.front().get();
  // Objects for ids that no disk shows are kept apart from spaces, so they neither change the
  // index lookup nor end the one-namespace rule above. Asking for the same id again finds the same
  // object.
  for (const auto& space : unlisted)
    if (space->GetId() == id) return space.get();
  // An id no disk shows still gets its object, with no disk to ask.
  NamespaceInfo record;
  record.nsid = id;
  unlisted.push_back(std::make_shared<StorNVMeAddressableSpaceImpl>(this, this, record));
  return unlisted.back().get();
}

// The caller must hold spaceMutex. It must not be locked again in here, because std::mutex is not
// recursive. firstId matters only on the first call.
void StorNVMeStorageDeviceImpl::BuildSpaces(uint32_t firstId, LogCallback log) {
  if (spacesBuilt) return;
  spacesBuilt = true;
  std::list<NamespaceInfo> namespaces;
  if (path->GetNamespaces(namespaces, log) != STATUS_SUCCESS) {
    NamespaceInfo unknown;
    unknown.nsid = 1;
    namespaces = {unknown};
  }
  // A lone disk that does not tell its namespace id takes the id it was first asked by.
  if (namespaces.size() == 1 && IdUnknown(namespaces.front().nsid) && !IdUnknown(firstId))
    namespaces.front().nsid = firstId;
  // The in-box driver does not tell a disk's namespace id; it lists the namespaces in
  // ascending order, so the n-th disk is taken as namespace n.
  uint32_t position = 0;
  for (NamespaceInfo& ns : namespaces) {
    // Counts each entry, also those whose id is known: ids 0, 7, 0 become 1, 7, 3.
    ++position;
    if (IdUnknown(ns.nsid)) ns.nsid = position;
    spaces.push_back(std::make_shared<StorNVMeAddressableSpaceImpl>(this, this, ns));
  }
}

// ---- firmware

DiagnosticInterface* StorNVMeStorageDeviceImpl::GetDiagnosticObj(LogCallback log) {
  log(LOG_LEVEL_WARNING, "DiagnosticInterface *StorageDeviceImpl::GetDiagnosticObj\n");
  // No diagnostic object exists for this drive, so callers have to expect null.
  return nullptr;
}

FirmwareFileParser* StorNVMeStorageDeviceImpl::GetFirmwareFileParser() { return GetNVMeFirmwareFileParser(); }

int StorNVMeStorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                QELProgress* progress, LogCallback log) {
  // Default-built parameters supply the chunk size, the slot and the footer and reset handling.
  return DownloadFirmwareWith(FirmwareDownloadParameters{}, image, size, resetAction, progress, log);
}

namespace {

// The reset the drive asks for in its activation answer, or a failure.
int ActivationResult(uint32_t returnCode, int resetWhenActivated, int* resetAction, LogCallback log) {
  // Keeps the low nine bits, the status code and the lowest bit of its type, so 0x410B is treated
  // as 0x10B.
  switch (returnCode & 0x1FF) {
    case 0:
      *resetAction = resetWhenActivated;
      return STATUS_SUCCESS;
    // A rejected image gets its own status, so that the caller can tell it from an activation that
    // failed otherwise.
    case 0x107:
      log(LOG_LEVEL_ERROR, "IoctlNvmeActivateFirmware returned 0x%x (INVALID FIRMWARE IMAGE)\n", returnCode);
      return STATUS_FIRMWARE_INVALID;
    // This and 0x110 count as success: the drive has taken the image but needs the named reset
    // before running it.
    case 0x10B:
      *resetAction = RESET_ACTION_CONTROLLER_RESET;
      return STATUS_SUCCESS;
    case 0x110:
      *resetAction = RESET_ACTION_SUBSYSTEM_RESET;
      return STATUS_SUCCESS;
    // On this path, as for an invalid image, resetAction is left unwritten.
    default:
      log(LOG_LEVEL_ERROR, "IoctlNvmeActivateFirmware returned unexpected status field 0x%x\n", returnCode);
      return STATUS_UNSPECIFIED;
  }
}

int SendImage(HANDLE handle, const uint8_t* image, uint32_t size, uint32_t chunk, QELProgress* progress,
              LogCallback log) {
  // The chunk size must not be zero or the loop would not advance; DownloadFirmwareWith checks
  // that. The last chunk may be short: 10000 bytes in chunks of 4096 go out as 4096, 4096 and
  // 1808.
  for (uint32_t offset = 0; offset < size; offset += chunk) {
    uint32_t returnCode = 0;
    const int status = WindowsHelpers::FirmwareDownload(handle, offset, image + offset, std::min(chunk, size - offset),
                                                        &returnCode, log);
    if (status != STATUS_SUCCESS) return status;
    // The request can succeed while the controller refuses the chunk, so both results are checked.
    // Going on would let an incomplete image reach the activation.
    if (returnCode != 0) {
      log(LOG_LEVEL_ERROR, "Firmware download Ioctl succeeded, but controller reports status %d\n",
          static_cast<int>(returnCode));
      return STATUS_UNSPECIFIED;
    }
    // Reports where the chunk just sent began, so the 10000-byte example gives 0, 40.96 and 81.92.
    // The final 100 comes from the caller.
    Report(progress, static_cast<double>(offset) * 100.0 / size);
  }
  return STATUS_SUCCESS;
}

}  // namespace

int StorNVMeStorageDeviceImpl::DownloadFirmwareWith(const FirmwareDownloadParameters& parameters, const uint8_t* image,
                                                    uint32_t size, int* resetAction, QELProgress* progress,
                                                    LogCallback log) {
  // This is the answer when the arguments are refused or the path does not open.
  int status = STATUS_UNSPECIFIED;
  // An empty image would activate whatever the slot holds and call it an update.
  if (image && size && parameters.chunk) {
    // One handle serves the download and the activation.
    ScopedHandle opened(OpenDeviceHandle(path->GetInterfacePath(), log));
    if (opened.IsValid()) {
      // Done before sending, so that the footer does not go to the drive and the progress counts
      // only bytes that do.
      if (parameters.stripFooter) size = StripFooterSize(size, image, log);
      status = SendImage(opened.Get(), image, size, parameters.chunk, progress, log);
      uint32_t returnCode = 0;
      // Activation follows only a complete download. If the drive then answers plain 0,
      // statusReportsReset decides: with it set no reset is asked for, without it a controller
      // reset is.
      if (status == STATUS_SUCCESS)
        status = WindowsHelpers::FirmwareActivate(opened.Get(), parameters.slot, &returnCode, log);
      // Every model reads the activation's answer: an image the drive refuses is no update.
      if (status == STATUS_SUCCESS)
        status = ActivationResult(returnCode,
                                  parameters.statusReportsReset ? RESET_ACTION_NONE : RESET_ACTION_CONTROLLER_RESET,
                                  resetAction, log);
    }
  }
  // Reported after failures too, so 100 percent means finished, not updated.
  Report(progress, 100.0);
  return status;
}

// ---- logs

int StorNVMeStorageDeviceImpl::GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress*,
                                          LogCallback log) {
  // Larger requests are refused before anything is sent, and out is left as it was.
  if (size > kMaxLogPageQuery) return STATUS_OPERATION_NOT_SUPPORTED;
  return ReadLogPage(kAllNamespaces, logId, size, out, log);
}

int StorNVMeStorageDeviceImpl::ReadTelemetry(uint8_t logId, std::vector<uint8_t>* out, QELProgress* progress,
                                             LogCallback log) {
  // The header block is read alone first, because it tells how long the log is.
  int status = ReadLogPage(kAllNamespaces, logId, 512, out, log);
  if (status != STATUS_SUCCESS) return status;
  // With no telemetry data available, the header by itself is a successful answer.
  if ((*out)[kTelemetryAvailable] != 1) return STATUS_SUCCESS;
  // The header is block 0: a log whose last block is L holds L + 1 blocks.
  const uint32_t size = (static_cast<uint32_t>(Get16(out->data() + kTelemetryArea3LastBlock)) + 1) * 512;
  // If the last block is 9, the log has 10 blocks or 5120 bytes, and the header already read is 10
  // percent of it.
  Report(progress, 512.0 / size * 100.0);
  // Reads the log again from its start, replacing the header already in out, so nothing has to be
  // joined.
  status = ReadLogPage(kAllNamespaces, logId, size, out, log);
  Report(progress, 100.0);
  return status;
}

int StorNVMeStorageDeviceImpl::ReadVendorDump(uint16_t kind, std::vector<uint8_t>* out, QELProgress* progress,
                                              LogCallback log) {
  const char* adapter = path->GetInterfacePath();
  int status = VendorDumpPrepare(adapter, log);
  if (status == STATUS_SUCCESS) status = VendorDumpSelect(adapter, kind, log);
  std::vector<uint8_t> dump, chunk;
  // The first chunk is kept as the start of the dump and also holds the length fields.
  if (status == STATUS_SUCCESS) status = VendorDumpReadChunk(adapter, 0, &dump, log);
  if (status != STATUS_SUCCESS) return status;
  uint32_t units = 0;
  for (uint32_t at : kDumpLengthFields) units = std::max(units, Get32(dump.data() + at));
  // Tested before memory is reserved, so a wrong length cannot ask for a huge buffer. The limit is
  // 524288 units.
  if (units > kMaxDumpUnits) {
    log(LOG_LEVEL_ERROR, "Vendor dump of %u blocks is larger than the %u blocks accepted\n", units, kMaxDumpUnits);
    return STATUS_TOO_MUCH_DATA;
  }
  const double total = static_cast<double>(units) * 512;
  // Whole chunks that hold the dump; the first one is read already.
  const uint32_t chunks = std::max<uint32_t>(1, (units + kDumpChunkUnits - 1) / kDumpChunkUnits);
  // A dump of 100 units takes (100 + 31) / 32 = 4 chunks, or 65536 bytes. The result is not cut to
  // the 51200 bytes of the dump itself, and a length of 0 still gives the one chunk already read.
  dump.reserve(static_cast<size_t>(chunks) * kDumpChunkBytes);
  for (uint32_t i = 1; i < chunks; ++i) {
    // Offsets count in 512-byte units, so chunk 2 starts at 64.
    status = VendorDumpReadChunk(adapter, kDumpChunkUnits * i, &chunk, log);
    if (status != STATUS_SUCCESS) return status;
    dump.insert(dump.end(), chunk.begin(), chunk.end());
    // The last chunk goes unreported, since whole chunks can exceed the total: in the example
    // above it would show 128 percent, after 96 for the chunk before.
    if (i + 1 < chunks) Report(progress, dump.size() / total * 100.0);
  }
  // The caller's vector changes only once the entire dump is read, so a failure midway never hands
  // out a partial one.
  out->swap(dump);
  return STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress,
                                             LogCallback log) {
  switch (which) {
    case 8:
      return ReadVendorDump(1, out, progress, log);
    case 9:
      return ReadVendorDump(2, out, progress, log);
    // Needs its own case, because the default would otherwise answer it with host-initiated
    // telemetry.
    case 2:
      return STATUS_OPERATION_NOT_SUPPORTED;
    case 0:
      return ReadTelemetry(kTelemetryControllerInitiated, out, progress, log);
    default:
      return ReadTelemetry(kTelemetryHostInitiated, out, progress, log);
  }
}

// ---- power

int StorNVMeStorageDeviceImpl::GetPowerState(int* out, LogCallback log) {
  // Get Features returns this value in the completion, not as data, so the query has no
  // destination and length 0. The whole Dword is handed out: 0x43 means power state 3 with
  // workload hint 2.
  uint32_t dword0 = 0;
  const int status =
      QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_FEATURE, kPowerManagement, 0, nullptr, 0, log, &dword0);
  // Completion Dword 0 of Get Features: power state in bits 4:0, workload hint in 7:5.
  if (status == STATUS_SUCCESS) *out = static_cast<int>(dword0);
  return status;
}

int StorNVMeStorageDeviceImpl::SetPowerState(int state, LogCallback log) {
  // The state is an index into the drive's power state table; with an empty table each state is
  // refused.
  if (state < 0 || static_cast<size_t>(state) >= deviceInfo.powerStates.size()) return STATUS_BAD_ARGUMENT;
  ScopedHandle handle(OpenDeviceHandle(path->GetInterfacePath(), log));
  if (!handle.IsValid()) return STATUS_COULD_NOT_CONNECT;
  // The request carries no state number. The state's maximum power is sent as a cap instead, in
  // milliwatts: 8.25 W becomes 8250.
  const auto milliwatts = static_cast<uint64_t>(
      static_cast<double>(deviceInfo.powerStates[static_cast<size_t>(state)].maxPowerWatts) * 1000.0);
  STORAGE_DEVICE_POWER_CAP cap{};
  cap.Version = STORAGE_DEVICE_POWER_CAP_VERSION_V1;
  cap.Size = sizeof cap;
  cap.Units = StorageDevicePowerCapUnitsMilliwatts;
  cap.MaxPower = milliwatts;
  STORAGE_DEVICE_POWER_CAP answer{};
  // The driver's answer structure is given its version and size beforehand, but its content is not
  // read; success of the request is enough.
  answer.Version = STORAGE_DEVICE_POWER_CAP_VERSION_V1;
  answer.Size = sizeof answer;
  DWORD returned = 0;
  if (DeviceIoControl(handle.Get(), IOCTL_STORAGE_DEVICE_POWER_CAP, &cap, sizeof cap, &answer, sizeof answer, &returned,
                      nullptr))
    return STATUS_SUCCESS;
  const DWORD error = GetLastError();
  // A driver that does not know the request is not logged. Other errors are, since the status
  // returned is the same for both.
  if (error != ERROR_INVALID_FUNCTION)
    log(LOG_LEVEL_ERROR, "IOCTL_STORAGE_DEVICE_POWER_CAP (state:%d = %dmW) failed, nterr:%d\n", state,
        static_cast<int>(milliwatts), static_cast<int>(error));
  return STATUS_UNSUPPORTED_DRIVER;
}

int StorNVMeStorageDeviceImpl::GetHMBState(HmbInfo* out, LogCallback log) {
  std::vector<uint8_t> feature(kIdentifySize, 0);
  const int status = QueryNvmeProtocolData(path->GetInterfacePath(), QUERY_FEATURE, kHostMemoryBuffer, 0,
                                           feature.data(), kIdentifySize, log);
  if (status != STATUS_SUCCESS) return status;
  out->featureValue = Get32(feature.data());
  std::vector<uint8_t> identify(kIdentifySize, 0);
  // The sizes are optional: if Identify fails, preferredSize and minimumSize keep the caller's
  // values and the call still succeeds.
  if (IdentifyController(identify.data(), log) == STATUS_SUCCESS) {
    out->preferredSize = Get32(&identify[kHmpre]);
    out->minimumSize = Get32(&identify[kHmmin]);
  }
  return STATUS_SUCCESS;
}

int StorNVMeStorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size,
                                                           std::list<std::string>* out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "ParseIdentifyControllerData for StorNVMe storage device\n");
  // The formatter gets no length, so a buffer shorter than a full Identify structure has to be
  // stopped here.
  if (!data || size < kIdentifySize) return STATUS_BAD_ARGUMENT;
  return FormatIdentifyController(data, *out, log, NVME_FORMAT_EXTENDED_1_2);
}

}  // namespace qel::zazorucore
