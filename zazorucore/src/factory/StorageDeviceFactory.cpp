/*
 * Picks and builds the drive object for a device path, and searches the machine's drives by path,
 * namespace or serial number. GetDeviceImpl is the centre: the access type selects one of the two
 * NVMe builders, any other access type falls back to the protocol, and the chosen builder reads
 * the drive's identity, fills a DeviceInfo and creates the object. NVMe builders end in the model
 * factory, which maps a PCI device id to a class. The searches step through a
 * StorageDeviceIterator and build a drive only when its paths alone cannot answer. The one table
 * built at run time, the revision prefixes, is only read after that.
 */
#include "factory/StorageDeviceFactory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "device/AddressableSpace.h"
#include "ata/AtaIdentify.h"
#include "smart/AtaSmartTable.h"
#include "ata/AtaUtil.h"
#include "ata/CreateControllerSpecific.h"
#include "firmware/FirmwareFileParsers.h"
#include "firmware/GP855FirmwareDownloadControl.h"
#include "usb/JMicronStorageDeviceImpl.h"
#include "nvme/NvmeCommand.h"
#include "nvme/NvmeIdentify.h"
#include "os/OSUtils.h"
#include "paths/PlatformDevicePath.h"
#include "discovery/PlatformDiscovery.h"
#include "volumes/PlatformDisks.h"
#include "device/PropertyMap.h"
#include "ata/SataStorageDeviceImpl.h"
#include "scsi/ScsiCommand.h"
#include "scsi/ScsiStorageDeviceImpl.h"
#include "firmware/StandardFirmwareDownloadControl.h"
#include "common/Status.h"
#include "nvme/StorNVMeCommands.h"
#include "factory/StorageDeviceFactoryModels.h"

namespace qel::zazorucore::StorageDeviceFactory {
namespace {

constexpr const char* kFunction = "GetDeviceImpl";
// Size in bytes of an NVMe Identify data block. The builders allocate this much and zero it, so a
// command that writes nothing leaves zeros to parse, not stray memory.
constexpr uint32_t kIdentifySize = 4096;

// The maker's PCI vendor ids.
constexpr uint16_t kMakerPciVendors[] = {0x1F9A, 0x1F9B, 0x1F9C};

// Firmware-revision prefixes of the maker's NVMe drives and the PCI device id each stands
// for, in search order; built once before main.
const std::vector<std::pair<std::string, uint16_t>>& RevisionPrefixes() {
  // The lookup takes the first prefix that matches. At present no entry is the beginning of
  // another, so the order decides nothing, but a shorter prefix added ahead of a longer one would
  // hide the longer one.
  static const std::vector<std::pair<std::string, uint16_t>> table = [] {
    const std::pair<const char*, uint16_t> rows[] = {
        {"EUHE2", 0x0D},  {"ELHE2", 0x0D},  {"EMHE2", 0x38},  {"TZAEU8", 0x33}, {"TZAEGH", 0x40}, {"TZAEVH", 0x40},
        {"E8HE", 0x3B},   {"TSAE89", 0x08}, {"TSAE88", 0x08}, {"TSAE85", 0x08}, {"TOAE85", 0x18}, {"TSAE86", 0x09},
        {"TSAE87", 0x09}, {"TSAE83", 0x09}, {"TPAE58", 0x2A}, {"TZAEU8", 0x33},
    };
    std::vector<std::pair<std::string, uint16_t>> out;
    // "TZAEU8" is listed twice with the same id 0x33, so the 16 rows give 15 entries. Were the ids
    // to differ, the earlier row would win.
    for (const auto& row : rows) {
      // A second row for a prefix adds nothing.
      if (std::none_of(out.begin(), out.end(), [&](const auto& r) { return r.first == row.first; }))
        out.emplace_back(row.first, row.second);
    }
    return out;
  }();
  return table;
}
// Calling the function from a namespace-scope initializer is what forces the early build. The
// flag's value is not used, hence the attribute that silences the warning.
[[maybe_unused]] const bool kPrefixesBuilt = !RevisionPrefixes().empty();

// Only prints; it does not stop the program, so the caller has to return an error itself
// afterwards.
void Assert(int line) { std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/StorageDeviceFactory", line); }

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which a plain char above 0x7F can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Case-sensitive. compare clamps the length to the text, so a text shorter than the prefix simply
// does not match: "UQ6" against "UQ6J" gives false and reads nothing past the end.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Little-endian, as NVMe data is laid out: the bytes 9A 1F give 0x1F9A whatever the host's byte
// order.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The upper half is widened to 32 unsigned bits before the shift; left as a promoted int, a half
// of 0x8000 or more would be shifted into the sign bit.
uint32_t U32(const uint8_t* p) { return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16; }

// The record of step 1: link fields unknown, host controller id 0, whatever the call does.
PciInfo ReadPci(DevicePath* path, int* status, LogCallback log) {
  PciInfo p;
  p.maxLinkSpeed = p.maxLinkWidth = p.currentLinkSpeed = p.currentLinkWidth = UINT32_MAX;
  const int result = Platform::GetPciInfo(path, p, log);
  // The record is returned even when the read failed, and may then be partly filled. A caller that
  // must know the difference passes a status pointer; GetDeviceImpl passes null because it wants
  // only the host controller id.
  if (status) *status = result;
  return p;
}

// Opcode 0x06 is the NVMe Identify command, and the 1 in dword 10 asks for the controller
// structure and not a namespace. The buffer must hold kIdentifySize bytes.
int IdentifyThroughPath(DevicePath* path, uint8_t* buffer, LogCallback log) {
  NvmeCommand command;
  command.cdw[0] = 0x06;
  command.cdw[10] = 1;
  return Platform::DoNvmeAdminCommand(path, command, true, buffer, kIdentifySize, 20, log);
}

// The PCI identity when the platform cannot read it: the device id from the revision and
// the vendor from Identify Controller. Without a match the record stays as it was.
void PciFromIdentify(const uint8_t* identify, PciInfo& p, LogCallback log) {
  // The id goes into a local first, so that vendor and device id are replaced together or not at
  // all. The vendor id is in the first two bytes of the Identify block.
  uint16_t deviceId = 0;
  if (device_id_from_id_ctrl(identify, &deviceId, log) != 0) return;
  p.deviceId = deviceId;
  p.vendorId = U16(identify);
}

// Access kind 2: the maker's NVMe driver or Intel RST.
int BuildOnVendorDriver(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  // Needs a working Identify: a failure ends the build with that status, unlike on the in-box
  // path, where the build can go on without it. A failed PCI read is not fatal here, because the
  // revision can stand in for it.
  std::vector<uint8_t> identify(kIdentifySize, 0);
  const int status = IdentifyThroughPath(path.get(), identify.data(), log);
  // Both ids are logged before the status is checked, so the debug log also has a line for a
  // failed command.
  log(LOG_LEVEL_DEBUG, "%s found nvme-id-ctrl vid 0x%x\n", kFunction, U16(&identify[0]));
  log(LOG_LEVEL_DEBUG, "%s found nvme-id-ctrl cntlid 0x%x\n", kFunction, U16(&identify[78]));
  if (status != STATUS_SUCCESS) return status;
  DeviceInfo info = DeviceInfoFromIdentifyController(identify.data());
  int pciStatus = 0;
  PciInfo p = ReadPci(path.get(), &pciStatus, log);
  if (pciStatus != STATUS_SUCCESS) PciFromIdentify(identify.data(), p, log);
  const bool maker = IsMakerPciVendor(p.vendorId);
  info.isVendorDrive = maker ? 1 : 0;
  // Device ids are unique only within one vendor. Another maker's drive is therefore passed as 0,
  // which no model row uses, and gets the generic class; otherwise a foreign device 0x08 would be
  // built as the maker's model 0x08.
  out = MakeQelNVMeDrive(maker ? p.deviceId : 0, path, identify.data(), info, log);
  return STATUS_SUCCESS;
}

// Access kind 4: the in-box driver.
int BuildOnInboxDriver(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  // Identify may fail here without ending the build: info then keeps its defaults, and the drive
  // can still be named by its PCI record.
  std::vector<uint8_t> identify(kIdentifySize, 0);
  DeviceInfo info;
  const bool identified = IdentifyStorNVMeController(path.get(), identify.data(), log) == STATUS_SUCCESS;
  if (identified) {
    info = DeviceInfoFromIdentifyController(identify.data());
    // Overrides the bit just parsed from Identify, so a drive reached this way reports no
    // namespace management even when its controller offers it.
    info.namespaceManagementSupported = 0;
  }
  int pciStatus = 0;
  PciInfo q = ReadPci(path.get(), &pciStatus, log);
  // Without a PCI record the revision names the drive (a failed Identify leaves the block
  // zeroed, which names nothing). A drive that nothing names is not built; one whose ids
  // were read before a later part of the record failed (its link location) keeps them.
  if (pciStatus != STATUS_SUCCESS) {
    uint16_t deviceId = 0;
    // A matching revision replaces both ids, including any that the failed PCI read had already
    // filled in. Without a match the vendor id decides: 0 means nothing was read and the build
    // stops, any other value is kept.
    if (device_id_from_id_ctrl(identify.data(), &deviceId, log) == 0) {
      q.deviceId = deviceId;
      q.vendorId = U16(identify.data());
    } else if (q.vendorId == 0) {
      return STATUS_UNSPECIFIED;
    }
  }
  const bool maker = IsMakerPciVendor(q.vendorId);
  // This is provisional: the model factory clears the flag again when the maker's device id has no
  // row in its table.
  info.isVendorDrive = maker ? 1 : 0;
  out = MakeStorNVMeDrive(maker ? q.deviceId : 0, path, info, log);
  return STATUS_SUCCESS;
}

// Protocol 1: SCSI, or the maker's portable NVMe drive behind the USB bridge.
int BuildScsi(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  std::vector<uint8_t> inquiry;
  if (int status = ScsiCommand::Inquiry(path.get(), inquiry, log, false, 0)) {
    log(LOG_LEVEL_DEBUG, "%s called scsi inquirydata and failed %i\n", kFunction, status);
    // A failed connection is turned into the unspecified status, while other Inquiry failures go
    // back to the caller unchanged.
    if (status == STATUS_COULD_NOT_CONNECT) {
      log(LOG_LEVEL_DEBUG, "%s STATUS_FAILED_OPEN SCSI, path %s\n", kFunction, path->GetOSPath());
      return STATUS_UNSPECIFIED;
    }
    return status;
  }
  // Standard Inquiry data holds the vendor name from byte 8. Comparing four bytes there reads up
  // to byte 11, so at least 12 bytes must have come back.
  if (inquiry.size() >= 12 && std::memcmp(&inquiry[8], "VEDR", 4) == 0) {
    // Identify gets two tries. If both fail, control leaves the loop and the drive is built below
    // as a plain SCSI drive, so the bridge not answering does not lose the drive.
    for (int attempt = 0; attempt < 2; ++attempt) {
      log(LOG_LEVEL_DEBUG, "%s This is a VEDRIX portable\n", kFunction);
      // A throwaway object with empty DeviceInfo, used just to send Identify through the bridge.
      // The object handed out is made afresh below, once the real info is known.
      JMicronStorageDeviceImpl probe(path, DeviceInfo{}, log);
      std::vector<uint8_t> identify(kIdentifySize, 0);
      if (probe.IdentifyController(identify.data(), log) != STATUS_SUCCESS) continue;
      DeviceInfo info = DeviceInfoFromIdentifyController(identify.data());
      info.isVendorDrive = 1;
      info.isUsbNvmeBridge = 1;
      // These limits are fixed for the portable drive and do not come from its Identify data.
      info.warningTemperature = 59;
      info.criticalTemperature = 61;
      log(LOG_LEVEL_DEBUG, "%s found SCSI, (VEDRIX Portable) path %s\n", kFunction, path->GetOSPath());
      out = std::make_shared<JMicronStorageDeviceImpl>(path, info, log);
      return STATUS_SUCCESS;
    }
  } else {
    log(LOG_LEVEL_DEBUG, "%s Not a VEDRIX portable\n", kFunction);
  }
  log(LOG_LEVEL_DEBUG, "%s found SCSI, path %s\n", kFunction, path->GetOSPath());
  out = std::make_shared<ScsiStorageDeviceImpl>(path, DeviceInfo{}, log);
  return STATUS_SUCCESS;
}

std::string IdentifyText(const uint8_t* identify, bool model) {
  // An ATA model number has 40 characters, so 41 bytes leave room for the terminator; the shorter
  // firmware revision fits too. Zero filling keeps the text empty if nothing is written.
  char text[41] = {};
  if (model)
    AtaIdentify::GetModelNumber(identify, text, SilentLog);
  else
    AtaIdentify::GetFirmwareRevision(identify, text, SilentLog);
  return text;
}

// Protocol 0: SATA.
int BuildAta(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "%s found ATA, path %s\n", kFunction, path->GetOSPath());
  uint8_t identify[512] = {};
  if (int status = AtaUtil::Identify(path.get(), identify, log)) return status;
  DeviceInfo info;
  const bool maker = AtaIdentify::IsVendorDrive(identify);
  info.isVendorDrive = maker ? 1 : 0;
  // Type 0 and a null SMART table stay in place for other makers' drives, and both are passed on
  // to the drive object as they are.
  int type = 0;
  const AtaSmartTable* smartTable = nullptr;
  if (maker) {
    smartTable = SelectAtaSmartTable(identify, log);
    type = SataControllerType(IdentifyText(identify, false), IdentifyText(identify, true));
  }
  info.isSolidState = AtaIdentify::IsNonRotating(identify);
  info.trimSupported = AtaIdentify::IsTrimSupported(identify);
  info.smartSupported = AtaIdentify::IsSmartSupported(identify);
  info.sanitizeSupported = AtaIdentify::IsSanitizeSupported(identify);
  info.cryptoEraseSupported = AtaIdentify::IsCryptoScrambleSupported(identify);
  info.blockEraseSupported = AtaIdentify::IsBlockEraseSupported(identify);
  uint32_t minutes = 0;
  // The estimate is converted from minutes to seconds, so 2 minutes become 120. When no time can
  // be read, 1200 seconds, or 20 minutes, is used.
  info.secureEraseSeconds =
      AtaUtil::getSecureEraseTime(identify, minutes, log) == STATUS_SUCCESS ? static_cast<int32_t>(minutes) * 60 : 1200;
  // The type's flags and temperature limits are applied to the maker's drives alone; for others
  // these fields keep the DeviceInfo defaults.
  if (maker) {
    ApplySataControllerType(type, info);
    info.maxInterfaceGeneration = 3;
    info.sataGenerationSupported = AtaIdentify::GetMaxSataGeneration(identify);
  }
  auto controller = CreateControllerSpecific(path, identify, type, log);
  std::shared_ptr<FirmwareDownloadControl> download;
  // Type 6 comes from the firmware prefix "JYAM", provided no later model test overrides it. All
  // other types, 0 included, take the standard download control.
  if (type == 6)
    download = std::make_shared<GP855FirmwareDownloadControl>();
  else
    download = std::make_shared<StandardFirmwareDownloadControl>();
  out = std::make_shared<SataStorageDeviceImpl>(path, identify, info, controller, download,
                                                CreateAtaFirmwareFileParser(type), smartTable, type, log);
  return STATUS_SUCCESS;
}

// Every drive of a full walk, built or not, until `visit` says stop.
template <typename Visit>
void Walk(LogCallback log, Visit visit) {
  // The loop itself asks for no drive object. A visitor that needs one calls GetStorageDevice and
  // has to cope with its failure; returning true there moves on to the next drive.
  for (StorageDeviceIterator it = GetIterator(log); it.IsValid(); it.Next())
    if (!visit(it)) return;
}

// A drive some namespace of which the OS shows as `name`.
bool HasNamespaceNamed(StorageDeviceIterator& it, const std::string& name, int* nsid, LogCallback log) {
  // The shared pointer must outlive the search, because the namespace iterators are made from the
  // raw pointer. A drive that cannot be built counts as having no match, and nsid, which may be
  // null, is written only on a match.
  std::shared_ptr<StorageDevice> device;
  if (it.GetStorageDevice(device, log) != STATUS_SUCCESS) return false;
  bool found = false;
  uint32_t id = 0;
  OSUtils::FindNamespaceByOsPath(AddressableSpaceIterator(device.get()), AddressableSpaceIterator::End(device.get()),
                                 name.c_str(), &found, &id, log);
  if (found && nsid) *nsid = static_cast<int>(id);
  return found;
}

// The current drive's texts compared with a lower-cased name.
bool PathNamed(StorageDeviceIterator& it, const std::string& lowered, std::string& platformPath, LogCallback log) {
  std::string os, interface;
  // The platform path is read first on purpose: if a later read fails, the result is false but the
  // caller still holds the platform path. The callers test it for being non-empty before they try
  // the namespaces.
  if (it.CurrentPlatformPath(&platformPath, log) || it.CurrentInterfacePath(&interface, log) ||
      it.CurrentOSPath(&os, log))
    return false;
  return Lower(os) == lowered || Lower(interface) == lowered || Lower(platformPath) == lowered;
}

}  // namespace

// An id of 0, as left by a PCI read that got nothing, is not in the list and so counts as another
// maker.
bool IsMakerPciVendor(uint16_t vendorId) {
  return std::find(std::begin(kMakerPciVendors), std::end(kMakerPciVendors), vendorId) != std::end(kMakerPciVendors);
}

// The last matching row wins, so model rows overrule firmware rows. Firmware starting with
// "JYAE87" sets 7, and a model starting with "BRENMOR-QJ355" then changes it to 8. A new row must
// therefore come after the broader ones it refines.
int SataControllerType(const std::string& firmware, const std::string& model) {
  enum Field { kFirmware, kModel };
  struct Test {
    Field field;
    const char* prefix;
    int type;
  };
  // Applied in order; a later match overrides an earlier one.
  static const Test kTests[] = {
      {kFirmware, "UCSQ", 5},
      {kFirmware, "0TTG", 4},
      {kFirmware, "JYAM", 6},
      {kFirmware, "JYAE87", 7},
      {kFirmware, "JYAE80", 8},
      {kModel, "VEDRIX-VANDERA S", 7},
      {kModel, "VEDRIX-VANDERA X", 8},
      {kModel, "BRENMOR-GH655", 7},
      {kModel, "VEDRIX-VANDERA SATA", 7},
      {kModel, "BRENMOR-QJ355", 8},
      {kModel, "VEDRIX-VANDERA QJ355", 8},
      {kModel, "VANDERA ZIDU G2", 9},
      {kModel, "VEDRIX-VANDERA ZIDU G2 Portable SSD", 9},
      {kModel, "UQ6J", 3},
  };
  // Stays 0 when no prefix matches, which the callers treat as an ordinary type without special
  // handling.
  int type = 0;
  for (const Test& t : kTests)
    if (StartsWith(t.field == kFirmware ? firmware : model, t.prefix)) type = t.type;
  return type;
}

// Temperature limits are overwritten on every call, but the three flags are only raised, so a flag
// already set in info survives. Type 6 raises two flags and sets 65 and 75; type 8 raises the
// bridge flag and sets 65 and 70.
void ApplySataControllerType(int type, DeviceInfo& info) {
  struct Row {
    int type;
    uint8_t alternateErase, imageUnknown, usbBridge;
    int warning, critical;
  };
  static const Row kRows[] = {
      {3, 1, 1, 0, 65, 75}, {6, 1, 1, 0, 65, 75}, {5, 0, 0, 0, 62, 72}, {7, 0, 0, 0, 65, 75},
      {8, 0, 0, 1, 65, 70}, {9, 0, 0, 1, 59, 61},
  };
  Row row{type, 0, 0, 0, 65, 70};  // types 0 and 4, and any other
  for (const Row& r : kRows)
    if (r.type == type) row = r;
  if (row.alternateErase) info.alternateEraseOptions = 1;
  if (row.imageUnknown) info.imageVersionMayBeUnknown = 1;
  if (row.usbBridge) info.isUsbSataBridge = 1;
  info.warningTemperature = row.warning;
  info.criticalTemperature = row.critical;
}

// Reads fixed offsets, so it needs a full Identify Controller block. Fields that NVMe makes
// certain are set outright, the rest come from the data.
DeviceInfo DeviceInfoFromIdentifyController(const uint8_t* identify) {
  DeviceInfo info;
  info.isSolidState = 1;
  info.trimSupported = 1;
  info.smartSupported = 1;  // the SMART / Health log is mandatory
  info.maxInterfaceGeneration = 3;
  // Bit 2 of the format attributes byte reports cryptographic erase: a byte of 0x04 gives 1, 0x03
  // gives 0. The next line takes bit 3 of the optional admin commands field in the same way.
  info.cryptoEraseSupported = (identify[524] >> 2) & 1;
  info.namespaceManagementSupported = (identify[256] >> 3) & 1;
  const uint32_t states = NvmeIdentify::GetPowerStateCount(identify);
  for (uint32_t i = 0; i < states; ++i) {
    const uint8_t* d = NvmeIdentify::GetPowerStateDescriptor(identify, i);
    PowerStateDescriptor ps;
    ps.index = static_cast<int>(i);
    ps.maxPowerRaw = U16(d);
    // Bit 0 of byte 3 selects the unit: clear means hundredths of a watt, set means
    // ten-thousandths. A raw 800 is 8 W with the bit clear and 0.08 W with it set.
    ps.maxPowerWatts = static_cast<float>(ps.maxPowerRaw) / ((d[3] & 1) ? 10000.0f : 100.0f);
    ps.nonOperational = (d[3] >> 1) & 1;
    ps.entryLatency = U32(d + 4);
    ps.exitLatency = U32(d + 8);
    // The relative ratings use just the low five bits of their bytes, so the mask drops the
    // reserved upper bits. They rank the states against each other and are no measured speeds.
    ps.relativeReadThroughput = d[12] & 0x1F;
    ps.relativeReadLatency = d[13] & 0x1F;
    ps.relativeWriteThroughput = d[14] & 0x1F;
    ps.relativeWriteLatency = d[15] & 0x1F;
    info.powerStates.push_back(ps);
  }
  return info;
}

int device_id_from_id_ctrl(const uint8_t* identify, uint16_t* deviceId, LogCallback log) {
  // The revision field has no terminator, so the string is built with an explicit length of 8. A
  // zeroed block gives eight null characters, which match no prefix.
  const std::string revision(reinterpret_cast<const char*>(identify + 64), 8);
  for (const auto& [prefix, id] : RevisionPrefixes()) {
    if (StartsWith(revision, prefix)) {
      *deviceId = id;
      log(LOG_LEVEL_DEBUG, "%s got devid match for %s : 0x%x", "device_id_from_id_ctrl", revision.c_str(), id);
      return 0;
    }
  }
  log(LOG_LEVEL_DEBUG, "%s didn't get match for %s", "device_id_from_id_ctrl", revision.c_str());
  return 1;
}

int GetDeviceImpl(std::shared_ptr<DevicePath> path, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  if (!path) return STATUS_INVALID_DEVICE;
  // Read here for the host controller id alone. A failure is ignored and the id stays 0; the NVMe
  // builders read the record again for themselves, with its status.
  const PciInfo p = ReadPci(path.get(), nullptr, log);
  // The builders fill this local, and out is assigned only at the very end, which is what leaves
  // the caller's pointer alone on every error return.
  std::shared_ptr<StorageDevice> drive;
  int status = STATUS_SUCCESS;
  switch (path->GetAccessType()) {
    case ACCESS_NVME_MINIPORT: status = BuildOnVendorDriver(path, drive, log); break;
    case ACCESS_STORNVME: status = BuildOnInboxDriver(path, drive, log); break;
    // For access types other than the two NVMe ones, the protocol decides between SCSI and ATA.
    default:
      if (path->GetProtocol() == PROTOCOL_SCSI) {
        status = BuildScsi(path, drive, log);
      } else if (path->GetProtocol() == PROTOCOL_ATA) {
        status = BuildAta(path, drive, log);
      } else {
        Assert(718);
        return STATUS_UNSPECIFIED;
      }
  }
  if (status != STATUS_SUCCESS) return status;
  if (!drive) return STATUS_UNSPECIFIED;
  drive->SetHostControllerId(p.hostControllerId);
  out = std::move(drive);
  return STATUS_SUCCESS;
}

// The text must parse as a platform path; there is no search by name here, and a parse failure is
// returned as it is.
int GetStorageDevice(const char* platformPath, std::shared_ptr<StorageDevice>& out, LogCallback log) {
  std::shared_ptr<DevicePath> path;
  if (int status = Platform::GetPath(platformPath, path, log)) return status;
  return GetDeviceImpl(path, out, log);
}

int GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<StorageDevice>& out, int* nsid, LogCallback log) {
  std::shared_ptr<DevicePath> path;
  const int parsed = Platform::GetPath(text, path, log);
  if (parsed == STATUS_SUCCESS) {
    *nsid = -1;
    // A text that parses as a path is final: if the drive behind it cannot be built, that status
    // is returned and no namespace search follows.
    return GetDeviceImpl(path, out, log);
  }
  // If the walk finds no namespace, the caller gets the original parse error, with out and nsid
  // untouched.
  int result = parsed;
  Walk(log, [&](StorageDeviceIterator& it) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, log) != STATUS_SUCCESS) return true;
    bool found = false;
    uint32_t id = 0;
    FindAddressableSpaceByName(AddressableSpaceIterator(device.get()), AddressableSpaceIterator::End(device.get()),
                               text, &found, &id);
    if (!found) return true;
    log(LOG_LEVEL_DEBUG, "Matched device with namespace %s\n", text);
    out = device;
    *nsid = static_cast<int>(id);
    result = STATUS_SUCCESS;
    // Stops at the first match, so later drives are neither built nor searched.
    return false;
  });
  return result;
}

std::list<std::string> FindDevicePaths(const char* name, LogCallback log) {
  const std::string lowered = Lower(name ? name : "");
  std::list<std::string> out;
  // A drive adds at most one path, since its namespaces are tried only when its own names do not
  // match. That order also avoids building a drive object just to compare paths.
  Walk(log, [&](StorageDeviceIterator& it) {
    std::string platformPath;
    if (PathNamed(it, lowered, platformPath, log)) {
      out.push_back(platformPath);
      log(LOG_LEVEL_DEBUG, "Matched device named %s\n", name);
    } else if (!platformPath.empty() && HasNamespaceNamed(it, name, nullptr, log)) {
      out.push_back(platformPath);
      log(LOG_LEVEL_DEBUG, "Matched device with namespace named %s\n", name);
    }
    return true;
  });
  return out;
}

// Each call creates its own discovery context, so a new search starts from the beginning and not
// where an earlier iterator stood.
StorageDeviceIterator GetIterator(LogCallback log) {
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, log);
  return StorageDeviceIterator(context);
}

// Counts drives found, not drives that can be built, so the number may exceed the drives for which
// GetStorageDevice succeeds.
int CountDevices(int* count, LogCallback log) {
  int n = 0;
  Walk(log, [&](StorageDeviceIterator&) {
    ++n;
    return true;
  });
  *count = n;
  return STATUS_SUCCESS;
}

// Returns the iterator standing on the first match. Without one it has run past the last drive, so
// callers must check IsValid before using it. nsid becomes -1 when the drive itself was named, the
// namespace's id when one of those was, and stays unchanged when nothing matched.
StorageDeviceIterator FindDeviceByName(const char* name, int* nsid, LogCallback log) {
  const std::string lowered = Lower(name ? name : "");
  StorageDeviceIterator it = GetIterator(log);
  for (; it.IsValid(); it.Next()) {
    std::string platformPath;
    if (PathNamed(it, lowered, platformPath, log)) {
      *nsid = -1;
      log(LOG_LEVEL_DEBUG, "Matched device named %s\n", name);
      return it;
    }
    if (!platformPath.empty() && HasNamespaceNamed(it, name, nsid, log)) {
      log(LOG_LEVEL_DEBUG, "Matched device with namespace named %s\n", name);
      return it;
    }
  }
  return it;
}

// The serial number is a property of the built drive, so each drive up to the match has to be
// built. Those that fail to build or to give properties are skipped. The whole text must match
// apart from letter case, and no blanks are trimmed. As above, an invalid iterator means not
// found.
StorageDeviceIterator FindDeviceBySerialNumber(const char* serial, LogCallback log) {
  const std::string wanted = Lower(serial ? serial : "");
  StorageDeviceIterator it = GetIterator(log);
  for (; it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, log) != STATUS_SUCCESS) continue;
    PropertyMap properties;
    if (device->GetProperties(&properties, log) != STATUS_SUCCESS) continue;
    auto found = properties.find(PROPERTY_SERIAL_NUMBER);
    if (found != properties.end() && Lower(found->second) == wanted) {
      log(LOG_LEVEL_DEBUG, "Matched device with s/n %s\n", serial);
      return it;
    }
  }
  return it;
}

}  // namespace qel::zazorucore::StorageDeviceFactory
