/*
 * Operates an NVMe drive by building raw admin commands and sending them down its device path.
 * Admin and ReadLogCommand are the two routes to the platform call, and the namespace, format,
 * firmware, feature and log methods are layered on them. The Identify Controller page kept from
 * construction decides namespace numbering and the firmware slot, while properties and capacities
 * read a fresh one. Namespace objects are created on first request, cached by id and call back
 * into this object. Firmware is sent completely before it is committed, and multi-piece logs use
 * the output vector's size as their read position.
 */
#include "nvme/NVMeStorageDeviceImpl.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <thread>

#include "firmware/FirmwareFileParsers.h"
#include "device/IdentityFields.h"
#include "nvme/NVMeModelTags.h"
#include "nvme/NvmeCommand.h"
#include "nvme/NvmeFormatter.h"
#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeIdentify.h"
#include "nvme/NvmeIdentifyNamespace.h"
#include "os/OSUtils.h"
#include "discovery/PciInfo.h"
#include "paths/PlatformDevicePath.h"
#include "volumes/PlatformDisks.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

// NVMe admin opcodes, placed unchanged in the low byte of command dword 0.
enum Opcode : uint8_t {
  kGetLogPage = 0x02,
  kIdentify = 0x06,
  kSetFeatures = 0x09,
  kGetFeatures = 0x0A,
  kNamespaceManagement = 0x0D,
  kFirmwareCommit = 0x10,
  kFirmwareImageDownload = 0x11,
  kNamespaceAttachment = 0x15,
  kFormatNvm = 0x80,
};

constexpr uint32_t kTimeoutSeconds = 20;
// Used for Format NVM and for creating and deleting namespaces, which can run far longer than the
// other commands.
constexpr uint32_t kLongTimeoutSeconds = 600;
constexpr uint32_t kSmartHealthLog = 0x007F0002;  // 128 dwords of log 2
constexpr uint32_t kPowerManagement = 0x02;
constexpr uint32_t kHostMemoryBuffer = 0x0D;
constexpr uint32_t kChunkSize = 4096;
constexpr uint32_t kLogHeaderSize = 512;
constexpr uint8_t kTelemetryControllerLog = 8;
// Offsets in the 512 byte telemetry header: the flag that controller data is available, then the
// 16-bit number of the last block of each data area.
constexpr size_t kTelemetryAvailableAt = 382;
constexpr size_t kDataArea1LastBlockAt = 8;
constexpr size_t kDataArea2LastBlockAt = 10;
constexpr size_t kDataArea3LastBlockAt = 12;
constexpr uint32_t kTelemetryPiece = 4096;
// Commit action 3 of Firmware Commit: put the downloaded image in the slot and activate it at
// once, without waiting for a reset.
constexpr uint32_t kCommitReplaceAndActivate = 3;
// Identify selectors (CNS). The first lists the attached namespaces, the second also those that
// exist but are detached.
constexpr uint32_t kActiveNamespaceList = 0x02;
constexpr uint32_t kAllocatedNamespaceList = 0x10;

uint16_t Get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
// Copying avoids a misaligned read, since the fields can lie at odd addresses of a byte buffer.
// NVMe fields are little-endian and the bytes are taken as they are, so this relies on a
// little-endian host. Get16 builds its value byte by byte and does not.
uint32_t Get32(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void Put16(uint8_t* at, uint16_t v) { std::memcpy(at, &v, sizeof v); }
void Put64(uint8_t* at, uint64_t v) { std::memcpy(at, &v, sizeof v); }

// Progress is optional: callers may pass null, and the methods here go through this helper instead
// of testing the pointer themselves.
void Report(QELProgress* progress, float percent) {
  if (progress) progress->SetProgress(percent);
}

bool AllZero(const uint8_t* data, size_t size) {
  return std::all_of(data, data + size, [](uint8_t b) { return b == 0; });
}

// The Status Code of a command-specific status without further bits, else the whole value.
int AttachmentCode(int result) { return (result >> 8) == 1 ? (result & 0xFF) : result; }

}  // namespace

// `identify` must point to a full 4096 byte Identify Controller page. It is copied, so the
// caller's buffer may go away afterwards. The base takes the path first, because ListNamespaces
// already sends commands over it.
NVMeStorageDeviceImpl::NVMeStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                             const DeviceInfo& info, LogCallback log)
    : StorageDeviceImpl(std::move(path)),
      deviceInfo(info),
      identifyData(identify, identify + kIdentifySize),
      namespaceCount(NvmeIdentify::GetNamespaceCount(identify)) {
  log(LOG_LEVEL_DEBUG, "NVMeStorageDeviceImpl CTOR, ns = %d ", namespaceCount);
  // Walking every id of a huge count would send an Identify per id for as long as it is.
  if (namespaceCount > kWalkedIds) ListNamespaces(log);
}

// Fills `listedIds` for a drive whose namespace count is too large to walk. Each list page holds
// 1024 ids of four bytes and one page per list is read.
void NVMeStorageDeviceImpl::ListNamespaces(LogCallback log) {
  // Keeps the broadcast id 0xFFFFFFFF out of the list even when the drive reports that value as
  // its namespace count.
  const uint32_t lastId = std::min(namespaceCount, kAllNamespaces - 1);
  std::vector<uint32_t> ids;
  const auto read = [&](uint32_t cns) {
    std::vector<uint8_t> page(kIdentifySize, 0);
    if (Admin(kIdentify, 0, cns, 0, page.data(), kIdentifySize, true, kTimeoutSeconds, log) != STATUS_SUCCESS)
      return false;
    // The ids ascend and end at the first zero; one out of order or past NN ends the list too.
    uint32_t previous = 0;
    for (uint32_t at = 0; at < kIdentifySize; at += 4) {
      // With `previous` starting at 0, the one test `id <= previous` catches both the zero
      // terminator and a value out of order. A page of 1, 2, 5, 0 adds 1, 2 and 5.
      const uint32_t id = Get32(page.data() + at);
      if (id <= previous || id > lastId) break;
      ids.push_back(id);
      previous = id;
    }
    return true;
  };
  // The result of the active list decides on the fallback below. A failure of the allocated list
  // is ignored, since it only adds detached namespaces.
  const bool listed = read(kActiveNamespaceList);
  if (NvmeIdentify::IsNamespaceManagementSupported(identifyData.data())) read(kAllocatedNamespaceList);
  // Without an active list the lowest ids are offered unchecked. They are valid numbers, because
  // this method runs only when the namespace count exceeds kWalkedIds. Whether a namespace exists
  // shows when its id is opened.
  if (!listed)
    for (uint32_t id = 1; id <= kWalkedIds; ++id) ids.push_back(id);
  // Active namespaces appear in the allocated list too, so the merged ids hold duplicates. Sorting
  // has to come first, because std::unique removes only neighbouring equals.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  listedIds = std::move(ids);
}

NVMeStorageDeviceImpl::~NVMeStorageDeviceImpl() = default;

// Sends one command and returns 0, a negative library status or a positive NVMe status, which the
// callers tell apart by sign. Commands without data pass a null buffer and length 0.
int NVMeStorageDeviceImpl::Admin(uint8_t opcode, uint32_t nsid, uint32_t cdw10, uint32_t cdw11, void* data,
                                 uint32_t length, bool dataIn, uint32_t timeoutSeconds, LogCallback log,
                                 uint32_t* result) {
  NvmeCommand command;
  command.cdw[0] = opcode;
  command.cdw[1] = nsid;
  command.cdw[10] = cdw10;
  command.cdw[11] = cdw11;
  const int status = Platform::DoNvmeAdminCommand(path.get(), command, dataIn, data, length, timeoutSeconds, log);
  // The completion dword means something only on success, so on failure the caller's variable
  // keeps its value.
  if (status == STATUS_SUCCESS && result) *result = command.result;
  return status;
}

std::string NVMeStorageDeviceImpl::GetPlatformPath() { return path->GetPlatformPath(); }
std::string NVMeStorageDeviceImpl::GetInterfacePath() { return path->GetInterfacePath(); }
std::string NVMeStorageDeviceImpl::GetOSPath() { return path->GetOSPath(); }
int NVMeStorageDeviceImpl::GetInterfaceType(LogCallback) { return 3; }
int NVMeStorageDeviceImpl::GetProtocol() { return PROTOCOL_NVME; }
DeviceInfo NVMeStorageDeviceImpl::GetDeviceInfo() { return deviceInfo; }
NativeAccess* NVMeStorageDeviceImpl::GetNativeAccess() { return &nativeAccess; }
FirmwareFileParser* NVMeStorageDeviceImpl::GetFirmwareFileParser() { return GetNVMeFirmwareFileParser(); }

int NVMeStorageDeviceImpl::IdentifyController(uint8_t* buffer, LogCallback log) {
  // CNS 1 selects the controller page, so the namespace id stays 0.
  return Admin(kIdentify, 0, 1, 0, buffer, kIdentifySize, true, kTimeoutSeconds, log);
}

// Reads the page again instead of using `identifyData`, so that values which change while the
// drive is open, such as the firmware revision or the unallocated capacity, are current.
int NVMeStorageDeviceImpl::FreshIdentify(std::vector<uint8_t>& buffer, LogCallback log) {
  buffer.assign(kIdentifySize, 0);
  return IdentifyController(buffer.data(), log);
}

int NVMeStorageDeviceImpl::IdentifyNamespace(uint32_t nsid, uint8_t* buffer, LogCallback log) {
  const int status = Admin(kIdentify, nsid, 0, 0, buffer, kIdentifySize, true, kTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  // A drive answers Identify for an inactive namespace with success and a page of zeros. Giving
  // that its own status lets GetAddressableSpaceById keep detached namespaces apart from failed
  // reads.
  return AllZero(buffer, kIdentifySize) ? STATUS_NAMESPACE_DETACHED : STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::ReadSmartHealthLog(std::vector<uint8_t>* out, uint32_t nsid, LogCallback log) {
  // The buffer size must match the transfer length coded in kSmartHealthLog: 0x7F + 1 = 128
  // dwords, or 512 bytes.
  out->assign(512, 0);
  return Admin(kGetLogPage, nsid, kSmartHealthLog, 0, out->data(), 512, true, kTimeoutSeconds, log);
}

// Common end of the log reads. `cdw12` and `cdw13` are the low and high halves of the byte offset
// into the log. A refused length leaves `out` as it was; otherwise it is resized to `length`
// before the command goes out, so after a failed command its contents are no log data.
int NVMeStorageDeviceImpl::ReadLogCommand(uint32_t nsid, uint32_t cdw10, uint32_t cdw12, uint32_t cdw13,
                                          uint32_t length, std::vector<uint8_t>* out, LogCallback log) {
  // A length the dword count cannot carry would wrap into another transfer size.
  if (length < 4 || length % 4 != 0 || length > kMaxLogRead) {
    log(LOG_LEVEL_ERROR, "Get Log Page of %u bytes refused: not a multiple of 4 from 4 to %u\n", length, kMaxLogRead);
    return STATUS_BAD_ARGUMENT;
  }
  out->assign(length, 0);
  NvmeCommand command;
  command.cdw[0] = kGetLogPage;
  command.cdw[1] = nsid;
  // The dword count is zero-based and starts at bit 16. For 512 bytes it is 512 / 4 - 1 = 127, so
  // log 2 gives 0x007F0002, the same value as kSmartHealthLog.
  command.cdw[10] = cdw10 | (length / 4 - 1) << 16;
  command.cdw[12] = cdw12;
  command.cdw[13] = cdw13;
  return Platform::DoNvmeAdminCommand(path.get(), command, true, out->data(), length, kTimeoutSeconds, log);
}

int NVMeStorageDeviceImpl::ReadLogPage(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                                       LogCallback log) {
  return ReadLogCommand(nsid, logId, 0, 0, length, out, log);
}

int NVMeStorageDeviceImpl::ReadLogPageAt(uint32_t nsid, uint8_t logId, uint32_t length, std::vector<uint8_t>* out,
                                         uint32_t offsetLow, uint32_t offsetHigh, uint8_t lsp, LogCallback log) {
  // The log specific field goes in from bit 8, above the log id: log 7 with `lsp` 1 gives 0x107.
  return ReadLogCommand(nsid, logId | uint32_t{lsp} << 8, offsetLow, offsetHigh, length, out, log);
}

// Appends to `out` until it holds `total` bytes. What `out` already contains counts as the start
// of the log, so a caller that has read the header continues behind it, and one that wants the log
// from the beginning must clear the vector first. `total` and `piece` must be multiples of 4 and
// `piece` at most kMaxLogRead, or ReadLogCommand refuses the read.
int NVMeStorageDeviceImpl::ReadWholeLog(uint8_t logId, uint32_t total, uint32_t piece, uint8_t firstLsp,
                                        std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) {
  int status = STATUS_SUCCESS;
  std::vector<uint8_t> scratch;
  while (out->size() < total) {
    const uint64_t offset = out->size();
    // The last piece shrinks to what is left. With 512 bytes present, a total of 1536 and a piece
    // of 4096, one read of 1024 bytes finishes the log.
    const uint32_t n = std::min<uint32_t>(piece, total - static_cast<uint32_t>(offset));
    // `firstLsp` goes only with the read at offset 0. Later pieces carry 0, so an action it
    // requests is not repeated halfway through the log.
    status = ReadLogPageAt(kAllNamespaces, logId, n, &scratch, static_cast<uint32_t>(offset),
                           static_cast<uint32_t>(offset >> 32), offset == 0 ? firstLsp : 0, log);
    // Pieces already appended stay in `out` after a failure, so the caller can be left with the
    // front part of the log.
    if (status != STATUS_SUCCESS) break;
    out->insert(out->end(), scratch.begin(), scratch.end());
    Report(progress, static_cast<float>(out->size()) / static_cast<float>(total) * 100.0f);
  }
  return status;
}

int NVMeStorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  // Identify Controller keeps its texts at fixed places, padded with blanks: serial number in
  // bytes 4 to 23, model in 24 to 63, firmware revision in 64 to 71.
  const std::string model = IdentityFields::Trimmed(IdentityFields::Text(&identify[24], 40));
  (*out)[PROPERTY_SERIAL_NUMBER] = IdentityFields::Trimmed(IdentityFields::Text(&identify[4], 20));
  (*out)[PROPERTY_MODEL_NUMBER] = model;
  (*out)[PROPERTY_FW_REVISION] = IdentityFields::Trimmed(IdentityFields::Text(&identify[64], 8));
  std::vector<uint8_t> inquiry;
  // SCSI Inquiry works only where the path translates it, so its failure is kept out of the log
  // and plain NVMe values are used instead. The product text ends at byte 16 + 16 = 32, hence the
  // minimum size.
  if (ScsiCommand::Inquiry(path.get(), inquiry, SilentLog, false, 0) == STATUS_SUCCESS && inquiry.size() >= 32) {
    (*out)[PROPERTY_VENDOR_ID_ABSTRACTED] = IdentityFields::Text(&inquiry[8], 8);
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = IdentityFields::Text(&inquiry[16], 16);
  } else {
    (*out)[PROPERTY_VENDOR_ID_ABSTRACTED] = "NVMe";
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = model;
  }
  std::string name, version;
  // The driver name is an extra: if it cannot be found, the two properties are left out and the
  // call still succeeds.
  if (path->GetDriverNameAndVersion(name, version, log) == STATUS_SUCCESS) {
    (*out)[PROPERTY_DRIVER_NAME] = name;
    (*out)[PROPERTY_DRIVER_VERSION] = version;
  }
  return STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::CanUseSecurity(bool* out, LogCallback) {
  *out = true;
  return STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::SecureErase(const char*, QELProgress*, LogCallback log) {
  // The broadcast id makes one command cover the whole drive. With these arguments dword 10
  // becomes 0x200: LBA format 0, no metadata in the block, no protection information and `ses` 1
  // for a user data erase.
  return FormatNVM(kAllNamespaces, 0, false, 0, false, 1, log);
}

// Returns library statuses only: negative results pass through and positive NVMe statuses are
// translated. The call blocks for the format itself and, after a success, for the settling second.
int NVMeStorageDeviceImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  // Each field is masked to its width so that an oversized argument cannot spill into its
  // neighbour. Format 1 with extended metadata and `ses` 2 gives 0x1 + 0x10 + 0x400 = 0x411.
  const uint32_t cdw10 = (static_cast<uint32_t>(lbaf) & 0xF) | uint32_t{ms} << 4 |
                         (static_cast<uint32_t>(pi) & 7) << 5 | uint32_t{pil} << 8 |
                         (static_cast<uint32_t>(ses) & 7) << 9;
  const int result = Admin(kFormatNvm, nsid, cdw10, 0, nullptr, 0, true, kLongTimeoutSeconds, log);
  if (result < 0) return result;
  if (result > 0) {
    log(LOG_LEVEL_ERROR, "Format NVM command failed (cdw10=%08x), NVMe status 0x%x\n", cdw10, result);
    // The mask keeps status code and type and drops the higher flag bits, such as Do Not Retry.
    // Both 0x10A and 0x410A therefore count as an invalid format.
    return (result & 0x7FF) == 0x10A ? STATUS_INVALID_LBA_FORMAT : STATUS_COMMAND_REJECTED;
  }
  // The controller may still be settling the new format when the command completes.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  return STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadSmartHealthLog(&page, kAllNamespaces, log);
  if (status != STATUS_SUCCESS) return status;
  return DecodeSmartHealthStandard(*out, page.data());
}

// Drives with namespace management report the total themselves. For the others the sum is taken
// over this object's own namespaces, which sends Identify commands as the iterator opens them.
int NVMeStorageDeviceImpl::GetTotalCapacity(uint64_t* bytes, LogCallback log) {
  std::vector<uint8_t> identify;
  int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (NvmeIdentify::IsNamespaceManagementSupported(identify.data())) {
    uint64_t high = 0;
    *bytes = NvmeIdentify::GetTotalNvmCapacity(identify.data(), &high);
    // The drive's figure is 128 bits wide. If the upper half is not zero, `bytes` holds only the
    // lower half and the status says so.
    return high ? STATUS_TOO_MUCH_DATA : STATUS_SUCCESS;
  }
  // Without namespace management the namespaces are the whole capacity.
  return qel::zazorucore::GetTotalCapacity(AddressableSpaceIterator(this), AddressableSpaceIterator::End(this), bytes,
                                           log);
}

int NVMeStorageDeviceImpl::GetUnallocatedCapacity(uint64_t* bytes, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  // Without namespace management there is no space that could be given to a namespace, so zero is
  // a real answer and not an error.
  if (!NvmeIdentify::IsNamespaceManagementSupported(identify.data())) {
    *bytes = 0;
    return STATUS_SUCCESS;
  }
  uint64_t high = 0;
  *bytes = NvmeIdentify::GetUnallocatedNvmCapacity(identify.data(), &high);
  return high ? STATUS_TOO_MUCH_DATA : STATUS_SUCCESS;
}

// `out` is false from the start, so a failed read leaves "not supported" and not an undefined
// value.
int NVMeStorageDeviceImpl::IsAPSTSupported(bool* out, LogCallback log) {
  *out = false;
  std::vector<uint8_t> identify;
  const int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  *out = identify[265] & 1;
  return STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  // With namespace management the broadcast id returns the capabilities common to all namespaces,
  // which works even when none exists. Other drives are asked through namespace 1.
  const uint32_t nsid = NvmeIdentify::IsNamespaceManagementSupported(identifyData.data()) ? kAllNamespaces : 1;
  std::vector<uint8_t> page(kIdentifySize, 0);
  const int status = IdentifyNamespace(nsid, page.data(), log);
  if (status != STATUS_SUCCESS) return status;
  const int count = NvmeIdentifyNamespace::GetLbaFormatCount(page.data());
  for (int index = 0; index <= count && index < 16; ++index) {
    LbaFormat format;
    if (NvmeIdentifyNamespace::GetLbaFormat(page.data(), index, &format) == STATUS_SUCCESS) out->push_back(format);
  }
  return STATUS_SUCCESS;
}

int NVMeStorageDeviceImpl::GetPCIInfo(PciInfo* out, LogCallback log) {
  return Platform::GetPciInfo(path.get(), *out, log);
}

int NVMeStorageDeviceImpl::GetLinkSpeed(LogCallback log) {
  PciInfo info;
  // Presets the fields so that a lookup which succeeds without finding a speed is recognisable:
  // the all-ones value comes back as -1. The return value is either a speed or a failure status.
  info.maxLinkSpeed = info.maxLinkWidth = info.currentLinkSpeed = info.currentLinkWidth = UINT32_MAX;
  const int status = GetPCIInfo(&info, log);
  return status == STATUS_SUCCESS ? static_cast<int>(info.currentLinkSpeed) : status;
}

// The count includes detached namespaces. GetAddressableSpace must use the same kWalkedIds test,
// because it decides whether an index maps to an id by arithmetic or through `listedIds`.
int NVMeStorageDeviceImpl::GetAddressableSpaceCount() {
  return static_cast<int>(namespaceCount <= kWalkedIds ? namespaceCount : listedIds.size());
}

AddressableSpace* NVMeStorageDeviceImpl::GetAddressableSpace(int index, LogCallback log) {
  // Past the namespace count there is no namespace to show, detached or not.
  if (index < 0 || index >= GetAddressableSpaceCount()) return nullptr;
  const auto at = static_cast<size_t>(index);
  // On a small drive index 0 is id 1. On a listed drive the index selects an entry: with ids 1, 7
  // and 40, index 1 opens namespace 7.
  return GetAddressableSpaceById(namespaceCount <= kWalkedIds ? static_cast<uint32_t>(at) + 1 : listedIds[at], log);
}

NamespaceInfo NVMeStorageDeviceImpl::NamespaceRecord(uint32_t id, bool active, LogCallback log) {
  static const char* const kName = "GetAddressableSpaceById";
  NamespaceInfo record;
  record.nsid = id;
  // The OS shows no disk for a detached namespace, so it gets a record with its id alone. The test
  // must stay ahead of the patch below, which would otherwise give it the disk of another
  // namespace.
  if (!active) return record;
  std::list<NamespaceInfo> records;
  // A failed listing costs only the OS names. The namespace can still be used through its id.
  if (path->GetNamespaces(records, log) != STATUS_SUCCESS) return record;
  log(LOG_LEVEL_DEBUG, "%s id: %d got namespaces OK", kName, id);
  // A path that lists its one disk without knowing the namespace id (all ones), or as a
  // plain disk (0, behind Intel RST), lists this drive's namespace.
  if (records.size() == 1 && (records.front().nsid == kAllNamespaces || records.front().nsid == 0)) {
    log(LOG_LEVEL_DEBUG, "%s id: %d patching first entry", kName, id);
    records.front().nsid = id;
  }
  for (const NamespaceInfo& r : records) {
    if (r.nsid == id) {
      log(LOG_LEVEL_DEBUG, "%s id: %d got namespace match, uniqueId %s", kName, id, r.uniqueId.c_str());
      return r;
    }
    log(LOG_LEVEL_DEBUG, "%s skipping id: %d  uniqueId %s", kName, r.nsid, r.uniqueId.c_str());
  }
  return record;
}

// Returns an object owned by this device; the caller must not delete it. It is null for an id
// outside the range or when Identify fails, while a detached namespace does get an object, so that
// it can be shown and attached.
AddressableSpace* NVMeStorageDeviceImpl::GetAddressableSpaceById(uint32_t id, LogCallback log) {
  static const char* const kName = "GetAddressableSpaceById";
  log(LOG_LEVEL_DEBUG, "%s id: %d", kName, id);
  // Ids outside 1..NN name no namespace (0xFFFFFFFF would read the drive-wide page).
  if (id == 0 || id > namespaceCount) {
    log(LOG_LEVEL_DEBUG, "%s id: %d is no namespace id of this drive", kName, id);
    return nullptr;
  }
  auto found = spaces.find(id);
  if (found == spaces.end()) {
    log(LOG_LEVEL_DEBUG, "%s id: %d is new", kName, id);
    std::vector<uint8_t> page(kIdentifySize, 0);
    const int status = IdentifyNamespace(id, page.data(), log);
    // A failed read is not cached, so the next request for the id tries again.
    if (status != STATUS_SUCCESS && status != STATUS_NAMESPACE_DETACHED) return nullptr;
    if (status == STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "%s id: %d got namespace data OK", kName, id);
    const NamespaceInfo record = NamespaceRecord(id, status == STATUS_SUCCESS, log);
    // The device passes itself twice, once as the StorageDevice for erases and once as the
    // NVMeDeviceOperations for queries. The map owns the object, and later calls return the same
    // pointer without another Identify.
    found = spaces.emplace(id, std::make_unique<NVMeAddressableSpaceImpl>(this, this, record)).first;
    if (status == STATUS_NAMESPACE_DETACHED) log(LOG_LEVEL_DEBUG, "%s id: %d namespace detached", kName, id);
  }
  AddressableSpace* space = found->second.get();
  log(LOG_LEVEL_DEBUG, "%s id: %d iterator looks good, uniqueId %s", kName, id, space->GetUniqueId().c_str());
  return space;
}

DiagnosticInterface* NVMeStorageDeviceImpl::GetDiagnosticObj(LogCallback log) {
  log(LOG_LEVEL_WARNING, "DiagnosticInterface *NVMeStorageDeviceImpl::GetDiagnosticObj\n");
  return nullptr;
}

// Creates a namespace without attaching it, so it stays detached until AttachNamespace is called.
// Sizes are in logical blocks of the format chosen by `flbas`.
int NVMeStorageDeviceImpl::CreateNamespace(uint64_t nsze, uint64_t ncap, uint8_t flbas, uint8_t dps, uint8_t nmic,
                                           uint32_t* nsid, LogCallback log) {
  std::vector<uint8_t> block(kIdentifySize, 0);
  // The block uses the offsets of the Identify Namespace page, and the fields not set here stay
  // zero.
  Put64(&block[0], nsze);
  Put64(&block[8], ncap);
  block[26] = flbas;
  block[29] = dps;
  block[30] = nmic;
  uint32_t created = 0;
  const int result =
      Admin(kNamespaceManagement, 0, 0, 0, block.data(), kIdentifySize, false, kLongTimeoutSeconds, log, &created);
  if (result == STATUS_SUCCESS) {
    *nsid = created;
    return STATUS_SUCCESS;
  }
  log(LOG_LEVEL_ERROR, "NSCreate returned NVMe status 0x%x\n", result);
  return result > 0 ? STATUS_COMMAND_REJECTED : result;
}

int NVMeStorageDeviceImpl::DeleteNamespace(uint32_t nsid, LogCallback log) {
  // The 1 in dword 10 selects delete; CreateNamespace passes 0 in the same place. No data block
  // goes with it.
  const int result = Admin(kNamespaceManagement, nsid, 1, 0, nullptr, 0, true, kLongTimeoutSeconds, log);
  if (result == STATUS_SUCCESS) return STATUS_SUCCESS;
  log(LOG_LEVEL_ERROR, "NSDelete returned NVMe status 0x%x\n", result);
  return result > 0 ? STATUS_COMMAND_REJECTED : result;
}

// Shared by attach (`select` 0) and detach (`select` 1).
int NVMeStorageDeviceImpl::SendAttachment(uint32_t nsid, uint16_t controllerId, uint32_t select, LogCallback log) {
  std::vector<uint8_t> list(kIdentifySize, 0);
  // The data is a controller list: a 16-bit count followed by that many 16-bit controller ids,
  // here a single one.
  Put16(&list[0], 1);
  Put16(&list[2], controllerId);
  const int result =
      Admin(kNamespaceAttachment, nsid, select, 0, list.data(), kIdentifySize, false, kTimeoutSeconds, log);
  if (result == STATUS_SUCCESS) return STATUS_SUCCESS;
  const bool attach = select == 0;
  log(LOG_LEVEL_ERROR, attach ? "NSAttach returned NVMe status 0x%x\n" : "NSDetach returned NVMe status 0x%x\n",
      result);
  // Status 0x118 reduces to 0x18, already attached, and 0x11A to 0x1A, not attached. Each is
  // checked only for the matching direction, so the caller learns that the namespace was already
  // in the state it asked for.
  const int code = AttachmentCode(result);
  if (attach && code == 0x18) return STATUS_NAMESPACE_ATTACHED;
  if (!attach && code == 0x1A) return STATUS_NAMESPACE_DETACHED;
  return result > 0 ? STATUS_COMMAND_REJECTED : result;
}

int NVMeStorageDeviceImpl::AttachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  return SendAttachment(nsid, controllerId, 0, log);
}

int NVMeStorageDeviceImpl::DetachNamespace(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  return SendAttachment(nsid, controllerId, 1, log);
}

int NVMeStorageDeviceImpl::AttachNamespace(uint32_t nsid, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  // Bytes 78 and 79 hold the id of the controller that answered. On a drive with several
  // controllers this attaches the namespace to the one this path reaches.
  return AttachNamespace(nsid, Get16(&identify[78]), log);
}

int NVMeStorageDeviceImpl::DetachNamespace(uint32_t nsid, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = FreshIdentify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  return DetachNamespace(nsid, Get16(&identify[78]), log);
}

// Sends the image, then commits it. The commit must not run after a failed download, since the
// drive would hold only part of the image. Progress ends at 100 on failure too, so only the status
// tells the outcome.
int NVMeStorageDeviceImpl::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                            QELProgress* progress, LogCallback log) {
  int status = DownloadFirmwareImpl(image, size, kChunkSize, progress, log);
  if (status == STATUS_SUCCESS) status = ActivateFirmwareImpl(resetAction, log);
  Report(progress, 100.0f);
  return status;
}

int NVMeStorageDeviceImpl::DownloadFirmwareImpl(const uint8_t* image, uint32_t size, uint32_t chunk,
                                                QELProgress* progress, LogCallback log) {
  Report(progress, 0.0f);
  // The command counts in dwords, so size and chunk must be multiples of 4. A zero chunk would
  // also divide by zero in the next step.
  if (image == nullptr || size == 0 || size % 4 != 0 || chunk == 0 || chunk % 4 != 0) return STATUS_UNSPECIFIED;
  // Used only for progress. An image of 10000 bytes needs 10000 / 4096 + 1 = 3 pieces and reaches
  // 100; one of 8192 bytes stops at two thirds here, and DownloadFirmware reports the rest.
  const uint32_t total = size / chunk + 1;
  uint32_t sent = 0;
  for (uint32_t offset = 0; offset < size;) {
    const uint32_t n = std::min(chunk, size - offset);
    // Dword 10 is the zero-based dword count and dword 11 the offset in dwords. The third piece of
    // a 10000 byte image starts at 8192 and has 1808 bytes, giving 451 and 2048.
    const int status = Admin(kFirmwareImageDownload, 0, n / 4 - 1, offset / 4, const_cast<uint8_t*>(image + offset), n,
                             false, kTimeoutSeconds, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_ERROR, "NVMeStorageDeviceImpl::DownloadFirmwareImpl - Firmware Download failed.\n");
      return status;
    }
    ++sent;
    offset += n;
    Report(progress, static_cast<float>(sent) / static_cast<float>(total) * 100.0f);
  }
  return STATUS_SUCCESS;
}

// Chooses the slot from byte 260 of the stored Identify page: bit 0 marks slot 1 as read-only and
// bits 1 to 3 count the slots. A value of 0x05 means a read-only slot 1 and two slots, so slot 2
// is used.
int NVMeStorageDeviceImpl::CommitSlot(uint8_t* slot, LogCallback log) const {
  const uint8_t frmw = identifyData[260];
  const uint8_t slots = (frmw >> 1) & 7;
  // A read-only slot 1 holds the factory image: replacing it is refused by the drive.
  if (!(frmw & 1)) {
    *slot = 1;
    return STATUS_SUCCESS;
  }
  if (slots >= 2) {
    *slot = 2;
    return STATUS_SUCCESS;
  }
  log(LOG_LEVEL_ERROR, "Firmware slot 1 is read-only and the drive has no other slot\n");
  return STATUS_UNSPECIFIED;
}

// `resetAction` is set only when the image was accepted: 0 if it already runs, 1 if a conventional
// reset is needed and 2 if an NVM subsystem reset is needed.
int NVMeStorageDeviceImpl::ActivateFirmwareImpl(int* resetAction, LogCallback log) {
  uint8_t slot = 0;
  if (CommitSlot(&slot, log) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
  const int result =
      Admin(kFirmwareCommit, 0, slot | kCommitReplaceAndActivate << 3, 0, nullptr, 0, true, kTimeoutSeconds, log);
  log(LOG_LEVEL_DEBUG, "%s ret %d", "ActivateFirmwareImpl", result);
  // The mask drops the upper flag bits, so 0x410B is handled like 0x10B.
  switch (result & 0x1FF) {
    case 0:
      // The masked value can be 0 while higher bits are set. Such a result is returned as it is
      // and `resetAction` stays untouched.
      if (result == STATUS_SUCCESS) *resetAction = 0;
      return result;
    case 0x107:
      log(LOG_LEVEL_ERROR, "FirmwareCommit returned 0x%x (INVALID FIRMWARE IMAGE)\n", result);
      return STATUS_FIRMWARE_INVALID;
    // The drive took the image but needs a reset to run it. That counts as success, with the kind
    // of reset passed to the caller.
    case 0x10B:
      *resetAction = 1;
      return STATUS_SUCCESS;
    case 0x110:
      *resetAction = 2;
      return STATUS_SUCCESS;
    default:
      log(LOG_LEVEL_ERROR, "FirmwareCommit returned unexpected status field 0x%x\n", result);
      return STATUS_UNSPECIFIED;
  }
}

int NVMeStorageDeviceImpl::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) {
  if (which != 0 && which != 2) return STATUS_OPERATION_NOT_SUPPORTED;
  // The header is read first, because only it tells whether there is data and how long the log is.
  int status = ReadLogPage(kAllNamespaces, kTelemetryControllerLog, kLogHeaderSize, out, log);
  if (status != STATUS_SUCCESS) return status;
  // Without captured data the call succeeds with just the header in `out`.
  if ((*out)[kTelemetryAvailableAt] != 1) return STATUS_SUCCESS;
  // The header is block 0: a log whose last block is L holds L + 1 blocks.
  const uint32_t total = (uint32_t{Get16(&(*out)[kDataArea3LastBlockAt])} + 1) * kLogHeaderSize;
  if (total == kLogHeaderSize) {
    Report(progress, 100.0f);
    return STATUS_SUCCESS;
  }
  Report(progress, static_cast<float>(out->size()) / static_cast<float>(total) * 100.0f);
  // ReadWholeLog continues at the end of `out`, so clearing it makes the log start again at offset
  // 0, header included. With a last block of 3 the total is 4 * 512 = 2048 bytes.
  out->clear();
  status = ReadWholeLog(kTelemetryControllerLog, total, kMaxLogRead, 0, out, progress, log);
  Report(progress, 100.0f);
  return status;
}

int NVMeStorageDeviceImpl::GetPowerState(int* out, LogCallback log) {
  uint32_t value = 0;
  const int result = Admin(kGetFeatures, 0, kPowerManagement, 0, nullptr, 0, true, kTimeoutSeconds, log, &value);
  if (result == STATUS_SUCCESS) *out = static_cast<int>(value);
  return result;
}

int NVMeStorageDeviceImpl::SetPowerState(int state, LogCallback log) {
  // Only the low eight bits of `state` reach the drive. Transport errors and NVMe statuses alike
  // come back as a rejected command.
  const int result = Admin(kSetFeatures, 0, kPowerManagement, static_cast<uint32_t>(state) & 0xFF, nullptr, 0, true,
                           kTimeoutSeconds, log);
  return result == STATUS_SUCCESS ? STATUS_SUCCESS : STATUS_COMMAND_REJECTED;
}

int NVMeStorageDeviceImpl::GetHMBState(HmbInfo* out, LogCallback log) {
  static const char* const kName = "GetHMBState";
  out->featureValue = 0;
  std::vector<uint8_t> data(kIdentifySize, 0);
  int status = Admin(kGetFeatures, 0, kHostMemoryBuffer, 0, data.data(), kIdentifySize, true, kTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "%s get features failed %d", kName, status);
  } else {
    // The value must be copied out before FreshIdentify, which reuses the same buffer.
    out->featureValue = Get32(&data[0]);
    status = FreshIdentify(data, log);
    if (status == STATUS_SUCCESS) {
      // The wanted sizes are in the Identify Controller page, in units of 4 KiB: the preferred
      // size at byte 272 and the minimum at 276.
      out->preferredSize = Get32(&data[272]);
      out->minimumSize = Get32(&data[276]);
    } else {
      log(LOG_LEVEL_ERROR, "%s identify failed %d", kName, status);
    }
  }
  log(LOG_LEVEL_DEBUG, "%s %d %d %d", kName, out->featureValue, out->minimumSize, out->preferredSize);
  return status;
}

int NVMeStorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                                       LogCallback log) {
  log(LOG_LEVEL_DEBUG, "ParseIdentifyControllerData for NVMe storage device\n");
  // The printer reads the whole structure.
  if (data == nullptr || size < kIdentifySize) return STATUS_BAD_ARGUMENT;
  return FormatIdentifyController(data, *out, log, -1);
}

int NVMeStorageDeviceImpl::GetSmartWithVendorLog(std::vector<SmartAttributeRecord>* out, uint8_t logId, uint32_t size,
                                                 LogDecoder decode, LogCallback log) {
  // The class name in the call bypasses virtual dispatch. A derived GetSmartAttributes can thus be
  // built on this method without calling itself forever.
  int status = NVMeStorageDeviceImpl::GetSmartAttributes(out, log);
  if (status != STATUS_SUCCESS) return status;
  std::vector<uint8_t> page;
  status = ReadLogPage(kAllNamespaces, logId, size, &page, log);
  if (status != STATUS_SUCCESS) return status;
  std::vector<SmartAttributeRecord> vendor;
  status = decode(vendor, page.data());
  // Decoded vendor records are appended even if the decoder reports an error, and the caller still
  // gets that status. If the vendor log cannot be read, `out` keeps the standard attributes.
  out->insert(out->end(), vendor.begin(), vendor.end());
  return status;
}

// The revision comes from the properties already in `out`, so the map must be filled before the
// tag is added.
int NVMeStorageDeviceImpl::AddModelTag(PropertyMap* out, const std::string& tag) {
  const char* revision = nullptr;
  const int status = GetFirmwareRevision(*out, &revision);
  if (status != STATUS_SUCCESS) return status;
  NVMeModelTags::SetConfigId(out, tag, revision);
  return STATUS_SUCCESS;
}

// Reads a log of known size in pieces of at most 512 bytes. The first read fills `out` from offset
// 0 and carries `lsp` 1, and the rest continues behind it. A size of 1200 is read as 512, 512 and
// 176 bytes; with 512 or less the first read is the whole log.
int NVMeStorageDeviceImpl::ReadLogInPieces(uint8_t logId, uint32_t size, std::vector<uint8_t>* out,
                                           QELProgress* progress, LogCallback log) {
  const uint32_t chunk = std::min<uint32_t>(size, kLogHeaderSize);
  int status = ReadLogPageAt(kAllNamespaces, logId, chunk, out, 0, 0, 1, log);
  if (status != STATUS_SUCCESS) return status;
  status = ReadWholeLog(logId, size, chunk, 0, out, progress, log);
  if (size > kLogHeaderSize) Report(progress, 100.0f);
  return status;
}

int NVMeStorageDeviceImpl::ReadNumberedDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress,
                                                 LogCallback log) {
  struct NumberedLog {
    uint8_t logId;
    uint32_t size;  // 0: from the telemetry header
  };
  // Indexed by `which`. The second number is the full length in bytes, with 0 for the telemetry
  // logs, whose length varies.
  static const NumberedLog kLogs[] = {{8, 0},   {7, 0},   {0, 512},  {1, 512},    {2, 512},
                                      {3, 512}, {4, 512}, {5, 4096}, {0x24, 512}, {0x25, 512}};
  // Numbers outside the table fall back to log 0 with 512 bytes instead of failing.
  const NumberedLog chosen =
      which >= 0 && which < static_cast<int>(std::size(kLogs)) ? kLogs[which] : NumberedLog{0, 512};
  // For log 7, the host-initiated telemetry log, `lsp` 1 asks the drive to capture new data. The
  // later pieces carry 0 and so read that same capture.
  int status = ReadLogPageAt(kAllNamespaces, chosen.logId, kLogHeaderSize, out, 0, 0, 1, log);
  if (status != STATUS_SUCCESS) return status;
  if (chosen.size == 0) {
    const uint8_t* header = out->data();
    // Only the controller's own log can be without data. Log 7 was captured by the read above, so
    // its flag is not consulted.
    if (chosen.logId == kTelemetryControllerLog && header[kTelemetryAvailableAt] != 1) return STATUS_SUCCESS;
    // Takes the largest of the three block numbers, so an area reported as 0 does not shorten the
    // log. Last blocks of 4, 9 and 9 give 10 * 512 = 5120 bytes; the header is already in `out`,
    // and reads of 4096 and 512 bytes follow.
    const uint16_t lastBlock = std::max({Get16(header + kDataArea1LastBlockAt), Get16(header + kDataArea2LastBlockAt),
                                         Get16(header + kDataArea3LastBlockAt)});
    // The header is block 0: a log whose last block is L holds L + 1 blocks, no more.
    const uint32_t total = (uint32_t{lastBlock} + 1) * kLogHeaderSize;
    status = ReadWholeLog(chosen.logId, total, kTelemetryPiece, 0, out, progress, log);
    Report(progress, 100.0f);
    return status;
  }
  // The first read was 512 bytes long, so a log of that size is already complete.
  if (chosen.size <= kLogHeaderSize) return STATUS_SUCCESS;
  // Continues behind the first 512 bytes: the 4096 byte log takes seven more reads.
  status = ReadWholeLog(chosen.logId, chosen.size, kLogHeaderSize, 0, out, progress, log);
  Report(progress, 100.0f);
  return status;
}

}  // namespace qel::zazorucore
