/*
 * Presents one namespace of an NVMe drive, answering requests about its size, identity, format and
 * health and starting its erases. Identity and OS names come from the record given at
 * construction, while sizes, formats and metadata settings are decoded from an Identify Namespace
 * page read anew for the call. Queries go to the drive through NVMeDeviceOperations and erases
 * through StorageDevice::FormatNVM. Both pointers are borrowed, so the drive must outlive this
 * object. Outputs are written only after the read behind them has succeeded, so a caller must
 * check the status before using them.
 */
#include "nvme/NVMeAddressableSpaceImpl.h"

#include <algorithm>

#include "nvme/NVMeDeviceOperations.h"
#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeIdentifyNamespace.h"
#include "common/Status.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {
namespace {

// Size of the Identify Namespace page. The highest offset indexed directly here is the end of the
// NGUID, 104 + 16 = 120, well inside it.
constexpr size_t kIdentifySize = 4096;
constexpr size_t kHealthLogSize = 512;
// Byte offsets in the Identify Namespace page: metadata capabilities, protection capabilities,
// protection settings and the formatted LBA size.
constexpr int kMc = 27, kDpc = 28, kDps = 29, kFlbas = 26;
constexpr int kNguid = 104, kNguidSize = 16;
// Values for the secure erase setting of Format NVM, passed on as `ses`.
constexpr int kUserDataErase = 1, kCryptographicErase = 2;

}  // namespace

NVMeAddressableSpaceImpl::NVMeAddressableSpaceImpl(StorageDevice* device, NVMeDeviceOperations* operations,
                                                   const NamespaceInfo& record)
    : device(device),
      operations(operations),
      id(record.nsid),
      uniqueId(record.uniqueId),
      osPath(record.interfacePath),
      osDeviceName(record.osDeviceName),
      diskNumber(record.diskNumber) {}

// The page is sized before the call because IdentifyNamespace receives only a raw pointer and
// fills 4096 bytes behind it. Assigning zeros also clears what a reused vector held.
int NVMeAddressableSpaceImpl::ReadIdentify(std::vector<uint8_t>& page, LogCallback log) {
  page.assign(kIdentifySize, 0);
  return operations->IdentifyNamespace(id, page.data(), log);
}

uint32_t NVMeAddressableSpaceImpl::GetId() { return id; }
std::string NVMeAddressableSpaceImpl::GetUniqueId() { return uniqueId; }
std::string NVMeAddressableSpaceImpl::GetOSPath() { return osPath; }
std::string NVMeAddressableSpaceImpl::GetOSDeviceName() { return osDeviceName; }
int NVMeAddressableSpaceImpl::GetDiskNumber() { return diskNumber; }

// The namespace id is appended because the namespaces of one drive share its interface path.
std::string NVMeAddressableSpaceImpl::GetDisplayName() {
  return device->GetInterfacePath() + " nsid" + std::to_string(id);
}

int NVMeAddressableSpaceImpl::GetWorldWideName(uint64_t* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  *out = NvmeIdentifyNamespace::GetEui64(page.data());
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetNamespaceGuid(uint64_t* high, uint64_t* low, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  // A drive without an NGUID reports the field as zeros. That is answered as not supported, with
  // `high` and `low` untouched, so that two such namespaces are not taken for the same one.
  const auto nguid = page.begin() + kNguid;
  if (std::all_of(nguid, nguid + kNguidSize, [](uint8_t b) { return b == 0; })) return STATUS_OPERATION_NOT_SUPPORTED;
  *high = NvmeIdentifyNamespace::GetNguidHigh(page.data());
  *low = NvmeIdentifyNamespace::GetNguidLow(page.data());
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetBlockCount(uint64_t* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  *out = NvmeIdentifyNamespace::GetSize(page.data());
  return STATUS_SUCCESS;
}

// The block size takes two steps: the page names the format in use, and that format's descriptor
// holds the data size. A failed descriptor lookup returns its status and leaves `out` alone.
int NVMeAddressableSpaceImpl::GetBlockSize(uint32_t* out, LogCallback log) {
  std::vector<uint8_t> page;
  int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  LbaFormat format;
  const int current = static_cast<int>(NvmeIdentifyNamespace::GetCurrentLbaFormat(page.data()));
  status = NvmeIdentifyNamespace::GetLbaFormat(page.data(), current, &format);
  if (status != STATUS_SUCCESS) return status;
  *out = format.dataSize;
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetUtilization(uint64_t* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  *out = NvmeIdentifyNamespace::GetUtilization(page.data());
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  std::vector<uint8_t> healthLog;
  const int status = operations->ReadSmartHealthLog(&healthLog, id, log);
  if (status != STATUS_SUCCESS) return status;
  // The decoder gets a bare pointer and cannot check the length, so a short log has to be turned
  // away here.
  if (healthLog.size() < kHealthLogSize) return STATUS_NO_DATA;
  return DecodeSmartHealthStandard(*out, healthLog.data());
}

// An erase must leave the namespace as it was: the same LBA format, the same place for
// its metadata and the same protection information type and location.
int NVMeAddressableSpaceImpl::EraseKeepingFormat(int ses, LogCallback log) {
  std::vector<uint8_t> page;
  int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  const int lbaf = static_cast<int>(NvmeIdentifyNamespace::GetCurrentLbaFormat(page.data()));
  LbaFormat format;
  status = NvmeIdentifyNamespace::GetLbaFormat(page.data(), lbaf, &format);
  if (status != STATUS_SUCCESS) return status;
  // Bit 4 of FLBAS says whether metadata travels at the end of each block (set) or in a separate
  // buffer (clear).
  const bool extendedLba = page[kFlbas] & 0x10;
  // DPS holds the protection type in bits 0 to 2 and the location flag in bit 3. A value of 0x0A
  // gives type 2 with the protection information first.
  const int protectionType = page[kDps] & 0x07;
  const bool protectionFirst = page[kDps] & 0x08;
  return device->FormatNVM(id, lbaf, extendedLba, protectionType, protectionFirst, ses, log);
}

int NVMeAddressableSpaceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  return EraseKeepingFormat(kUserDataErase, log);
}

int NVMeAddressableSpaceImpl::CryptoErase(QELProgress* progress, LogCallback log) {
  // The drive-wide capability is checked first, so an unsupported crypto erase ends before a
  // command is sent.
  if (!device->GetDeviceInfo().cryptoEraseSupported) return STATUS_OPERATION_NOT_SUPPORTED;
  return EraseKeepingFormat(kCryptographicErase, log);
}

int NVMeAddressableSpaceImpl::BlockErase(QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

int NVMeAddressableSpaceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  const int count = static_cast<int>(NvmeIdentifyNamespace::GetLbaFormatCount(page.data()));
  for (int index = 0; index < count; ++index) {
    LbaFormat format;
    // Formats are appended without clearing `out`, and one whose lookup fails is left out.
    // Position in the vector therefore need not equal the format index.
    if (NvmeIdentifyNamespace::GetLbaFormat(page.data(), index, &format) == STATUS_SUCCESS) out->push_back(format);
  }
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetMetadataSettings(uint16_t* bits, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  const uint8_t mc = page[kMc], dpc = page[kDpc], dps = page[kDps], flbas = page[kFlbas];
  // Packs four identify bytes into 12 bits: bit 0 is MC bit 1, bit 1 is MC bit 0 (the two swap
  // places), bits 2 to 6 are DPC, bit 7 is FLBAS bit 4 and bits 8 to 11 are DPS. With mc 0x02, dpc
  // 0x11, dps 0x09 and flbas 0x10 the result is 0x9C5. The top four bits of `*bits` are kept, so
  // the caller must initialise it.
  const uint16_t packed = static_cast<uint16_t>(((mc >> 1) & 1) | (mc & 1) << 1 | (dpc & 0x1F) << 2 |
                                                ((flbas >> 4) & 1) << 7 | (dps & 0x0F) << 8);
  *bits = static_cast<uint16_t>((*bits & 0xF000) | packed);
  return STATUS_SUCCESS;
}

int NVMeAddressableSpaceImpl::GetCurrentLBAFormat(int* index, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = ReadIdentify(page, log);
  if (status != STATUS_SUCCESS) return status;
  *index = static_cast<int>(NvmeIdentifyNamespace::GetCurrentLbaFormat(page.data()));
  return STATUS_SUCCESS;
}

StorageDevice* NVMeAddressableSpaceImpl::GetStorageDevice() { return device; }

}  // namespace qel::zazorucore
