#include "ata/AtaBasedStorageDevice.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

#include "ata/AtaIdentify.h"
#include "ata/AtaSecurityCommands.h"
#include "smart/AtaSmartTable.h"
#include "ata/AtaUtil.h"
#include "device/IdentifyText.h"
#include "device/IdentityFields.h"
#include "os/OSUtils.h"
#include "paths/PlatformDevicePath.h"
#include "scsi/ScsiCommand.h"
#include "scsi/ScsiCommandBlock.h"
#include "common/Status.h"
#include "discovery/UsbBusSpeed.h"

namespace qel::zazorucore {
namespace {

using namespace AtaSecurityCommands;

constexpr size_t kIdentifySize = 512;
constexpr uint8_t kHintLog = 0x80;
constexpr size_t kSectorSize = 512;
constexpr uint32_t kScsiTimeoutSeconds = 60;
constexpr uint32_t kDownloadTimeoutSeconds = 60;
constexpr uint8_t kModeWhole = 0x07;
constexpr int kFormatPolls = 20;
constexpr uint16_t kSanitizeCompleted = 0x8000, kSanitizeInProgress = 0x4000, kSanitizeFrozen = 0x2000;

std::string TrimmedField(const uint8_t* identify, void (*get)(const uint8_t*, char*, LogCallback), size_t size) {
  std::vector<char> text(size + 1, 0);
  get(identify, text.data(), SilentLog);
  Trim(text.data());
  return text.data();
}

}  // namespace

namespace {
std::mutex g_defaultPausesMutex;
AtaOperationPauses g_defaultPauses;
}  // namespace

void AtaBasedStorageDevice::SetDefaultPauses(const AtaOperationPauses& p) {
  std::lock_guard<std::mutex> lock(g_defaultPausesMutex);
  g_defaultPauses = p;
}

AtaOperationPauses AtaBasedStorageDevice::DefaultPauses() {
  std::lock_guard<std::mutex> lock(g_defaultPausesMutex);
  return g_defaultPauses;
}

AtaBasedStorageDevice::AtaBasedStorageDevice(std::shared_ptr<DevicePath> path, const uint8_t*, const DeviceInfo& info,
                                             std::shared_ptr<ControllerSpecific> controller,
                                             std::shared_ptr<FirmwareDownloadControl> download,
                                             std::shared_ptr<AtaFirmwareFileParser> parser,
                                             const AtaSmartTable* smartTable, LogCallback)
    : StorageDeviceImpl(std::move(path)),
      pauses(DefaultPauses()),
      deviceInfo(info),
      controller(std::move(controller)),
      download(std::move(download)),
      parser(std::move(parser)),
      nativeAccess(this),
      smartTable(smartTable) {
  if (this->parser) this->parser->SetOwner(this);
}

int AtaBasedStorageDevice::Identify(uint8_t* identify, LogCallback log) {
  return AtaUtil::Identify(path.get(), identify, log);
}

bool AtaBasedStorageDevice::IsRaidMember() { return path->GetAccessType() == ACCESS_CSMI; }

void AtaBasedStorageDevice::Pause(std::chrono::milliseconds time) {
  if (time.count() > 0) std::this_thread::sleep_for(time);
}

std::string AtaBasedStorageDevice::GetPlatformPath() { return path->GetPlatformPath(); }
std::string AtaBasedStorageDevice::GetInterfacePath() { return path->GetInterfacePath(); }
std::string AtaBasedStorageDevice::GetOSPath() { return path->GetOSPath(); }
int AtaBasedStorageDevice::GetInterfaceType(LogCallback) { return deviceInfo.isUsbSataBridge ? 4 : 1; }
int AtaBasedStorageDevice::GetProtocol() { return PROTOCOL_ATA; }
DeviceInfo AtaBasedStorageDevice::GetDeviceInfo() { return deviceInfo; }

int AtaBasedStorageDevice::GetProperties(PropertyMap* out, LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  const std::string serial = TrimmedField(identify, AtaIdentify::GetSerialNumber, 20);
  const std::string model = TrimmedField(identify, AtaIdentify::GetModelNumber, 40);
  (*out)[PROPERTY_MODEL_NUMBER] = model;

  std::string makerSerial;
  if (controller->GetVendorSerialNumber(path.get(), &makerSerial, log) == STATUS_SUCCESS &&
      model.find("BRENMOR-GH875") == std::string::npos) {
    (*out)[PROPERTY_SERIAL_NUMBER] = makerSerial;
    (*out)[PROPERTY_BRENMOR_SERIAL_NUMBER] = serial;
  } else {
    (*out)[PROPERTY_SERIAL_NUMBER] = serial;
  }

  std::string revision = TrimmedField(identify, AtaIdentify::GetFirmwareRevision, 8);
  controller->AdjustFirmwareRevision(&revision);
  (*out)[PROPERTY_FW_REVISION] = revision;

  // Words 108-111 are a name only when the drive says it has one (word 84 bit 8); a drive
  // without one would otherwise show zeros as its name.
  uint64_t wwnValue = 0;
  if (AtaIdentify::GetWWN(identify, wwnValue) == STATUS_SUCCESS) {
    std::string wwn;
    if (AtaUtil::GetWWNStr(identify, wwn, log) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
    (*out)[PROPERTY_WWN] = IdentityFields::Trimmed(wwn);
  }

  std::string tag;
  status = controller->GetConfigId(path.get(), identify, &tag, log);
  if (status == STATUS_SUCCESS) {
    // The tag names update files and server paths: it comes from the drive, so only safe
    // characters go into it.
    tag = IdentityFields::FileNameSafe(tag);
    (*out)[PROPERTY_CONFIG_ID] = tag;
    (*out)[PROPERTY_FIRMWARE_FILENAME] = tag;
  } else if (deviceInfo.isVendorDrive) {
    log(LOG_LEVEL_ERROR, "Failed to get configID of supported device, status:%d\n", status);
    return status;
  }

  std::vector<uint8_t> inquiry;
  if (ScsiCommand::Inquiry(path.get(), inquiry, log, false, 0) == STATUS_SUCCESS) {
    inquiry.resize(std::max<size_t>(inquiry.size(), 32), 0);
    (*out)[PROPERTY_VENDOR_ID_ABSTRACTED] = "ATA";
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = std::string(inquiry.begin() + 8, inquiry.begin() + 32);
  }

  std::string driver, version;
  if (path->GetDriverNameAndVersion(driver, version, log) == STATUS_SUCCESS) {
    (*out)[PROPERTY_DRIVER_NAME] = driver;
    (*out)[PROPERTY_DRIVER_VERSION] = version;
  }
  std::list<std::string> arrays;
  if (path->GetRaidArrayNames(arrays) == STATUS_SUCCESS) {
    std::string joined;
    for (const std::string& name : arrays) joined += (joined.empty() ? "" : ", ") + name;
    (*out)[PROPERTY_RAID_ARRAY_NAME] = joined;
  }
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::CanUseSecurity(bool* out, LogCallback log) {
  if (IsRaidMember()) return STATUS_RAID_MEMBER;
  uint8_t identify[kIdentifySize] = {};
  const int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  bool answer = true;
  if (AtaIdentify::IsSecuritySupported(identify)) {
    log(LOG_LEVEL_INFO, "Security is supported\n");
    if (AtaIdentify::IsSecurityFrozen(identify)) {
      log(LOG_LEVEL_INFO, "Security is Frozen\n");
      answer = controller->CanUseSecurityWhenFrozen();
    }
  }
  *out = answer;
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::SecureUnlock(const char* password, uint8_t passwordKind, bool disableSecurity,
                                        LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (!AtaIdentify::IsSecuritySupported(identify)) return STATUS_NO_SECURITY_FEATURE;
  if (AtaIdentify::IsSecurityFrozen(identify)) {
    status = controller->Unfreeze(path.get(), log);
    if (status != STATUS_SUCCESS) return status;
    status = Identify(identify, log);
    if (status != STATUS_SUCCESS) return status;
    if (AtaIdentify::IsSecurityFrozen(identify)) {
      log(LOG_LEVEL_WARNING, "SecureUnlock: unfreeze failed\n");
      return STATUS_DRIVE_FROZEN;
    }
  }
  const bool master = passwordKind == 1;
  if (AtaIdentify::IsSecurityLocked(identify)) {
    // A drive out of attempts refuses every password until it is power cycled.
    if (AtaIdentify::IsSecurityCountExpired(identify)) return STATUS_PASSWORD_RETRIES_EXCEEDED;
    status = SecurityUnlock(path.get(), password, master, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_WARNING, "SecureUnlock: unlock failed - status: %d \n", status);
      // That attempt may have been the last one the drive allows.
      if (Identify(identify, SilentLog) == STATUS_SUCCESS && AtaIdentify::IsSecurityCountExpired(identify))
        return STATUS_PASSWORD_RETRIES_EXCEEDED;
      return STATUS_DRIVE_LOCKED;
    }
    status = Identify(identify, log);
    if (status != STATUS_SUCCESS) return status;
    if (AtaIdentify::IsSecurityLocked(identify)) {
      log(LOG_LEVEL_ERROR, "SecureUnlock: Lock remains after successful unlock???\n");
      return STATUS_DRIVE_LOCKED;
    }
  }
  if (disableSecurity && AtaIdentify::IsSecurityEnabled(identify)) {
    // The password that unlocked the drive is known to be right only for the identifier it
    // was given with.
    status = SecurityDisablePassword(path.get(), password, master, log);
    if (status != STATUS_SUCCESS) {
      log(LOG_LEVEL_WARNING, "SecureUnlock: security disable failed, status: %d\n", status);
      return STATUS_DRIVE_LOCKED;
    }
  }
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::FinishErase(LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  const int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (AtaIdentify::IsSecurityLocked(identify)) {
    log(LOG_LEVEL_ERROR, "SecureErase - Lock remains after secure erase. Check master password.\n");
    return AtaIdentify::IsSecurityCountExpired(identify) ? STATUS_PASSWORD_RETRIES_EXCEEDED : STATUS_DRIVE_LOCKED;
  }
  return STATUS_SUCCESS;
}

// A locked drive: unlock it with the caller's password, then erase with that same password
// and identifier. When the unlock is refused only the master password can still erase
// (at level Maximum it erases but never unlocks); the same user password would be refused
// again and cost another attempt.
int AtaBasedStorageDevice::SecureEraseLocked(const char* password, bool master, bool enhanced, QELProgress* progress,
                                             LogCallback log) {
  log(LOG_LEVEL_WARNING, "SecureErase - WARNING: Drive is Locked. Attempting unlock...\n");
  int status = SecurityUnlock(path.get(), password, master, log);
  uint8_t identify[kIdentifySize] = {};
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_WARNING, "SecureErase: unlock failed, status:%d\n", status);
    if (!master) return FinishErase(log);
    log(LOG_LEVEL_WARNING,
        "SecureErase: unlock failed, user password likely set, forcing erase with master password\n");
    status = Identify(identify, log);
    if (status != STATUS_SUCCESS) return status;
    status = SecureEraseSequence(path.get(), identify, password, master, enhanced, progress, log);
    const int state = FinishErase(log);
    return state != STATUS_SUCCESS ? state : status;
  }
  Pause(pauses.beforeErase);
  status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  status = SecureEraseSequence(path.get(), identify, password, master, enhanced, progress, log);
  if (status != STATUS_SUCCESS) return status;
  return FinishErase(log);
}

// An unlocked drive without a password from the caller: a temporary user password (never
// the master password, which would be replaced for good) makes the erase possible. A
// failed erase takes the temporary password off again, so that the drive does not lock
// with it at the next power-on.
int AtaBasedStorageDevice::SecureEraseWithTemporaryPassword(const uint8_t* identify, bool enhanced,
                                                            QELProgress* progress, LogCallback log) {
  // The user identifier whatever the family's: a master password set here would stay.
  // A password that did not take is only logged: the erase itself then answers.
  const bool temporarySet = SecuritySetPassword(path.get(), nullptr, false, false, log) == STATUS_SUCCESS;
  if (!temporarySet) log(LOG_LEVEL_ERROR, "SecureErase - Failed to set password\n");
  // Erased with the identifier the temporary password was set with.
  int status = SecureEraseSequence(path.get(), identify, nullptr, false, enhanced, progress, log);
  if (status != STATUS_SUCCESS) {
    if (temporarySet && SecurityDisablePassword(path.get(), nullptr, false, log) != STATUS_SUCCESS)
      log(LOG_LEVEL_ERROR, "SecureErase - the temporary password could not be removed; the drive will lock at the "
                           "next power-on and opens with an empty password\n");
    return status;
  }
  return FinishErase(log);
}

int AtaBasedStorageDevice::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  if (IsRaidMember()) return STATUS_RAID_MEMBER;
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (!AtaIdentify::IsSecuritySupported(identify)) return STATUS_NO_SECURITY_FEATURE;
  if (AtaIdentify::IsSecurityFrozen(identify)) {
    status = controller->Unfreeze(path.get(), log);
    if (status != STATUS_SUCCESS) return status;
    status = Identify(identify, log);
    if (status != STATUS_SUCCESS) return status;
    if (AtaIdentify::IsSecurityFrozen(identify)) return STATUS_DRIVE_FROZEN;
  }
  if (AtaIdentify::IsSecurityCountExpired(identify)) {
    log(LOG_LEVEL_WARNING,
        "SecureErase - WARNING: Drive has exceeded password retries. A power cycle will reset the count\n");
    return STATUS_PASSWORD_RETRIES_EXCEEDED;
  }
  if (progress) progress->SetProgress(33.333336f);
  const bool master = controller->UseMasterIdentifier();
  const bool enhanced = controller->UseEnhancedErase();
  if (AtaIdentify::IsSecurityLocked(identify)) return SecureEraseLocked(password, master, enhanced, progress, log);
  Pause(pauses.beforeErase);
  if (password == nullptr) return SecureEraseWithTemporaryPassword(identify, enhanced, progress, log);
  status = SecureEraseSequence(path.get(), identify, password, master, enhanced, progress, log);
  if (status != STATUS_SUCCESS) return status;
  return FinishErase(log);
}

int AtaBasedStorageDevice::FormatUnit(QELProgress* progress, LogCallback log) {
  ScsiCommandBlock format;
  format.cdb[0] = 0x04;
  format.cdb[1] = 0x10;  // FMTDATA
  format.cdbLength = 6;
  uint8_t header[4] = {0x00, 0x02, 0x00, 0x00};  // IMMED
  int status = Platform::DoScsiCommand(path.get(), format, false, header, sizeof header, kScsiTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) return status;
  float percent = 2.5f;
  if (progress) progress->SetProgress(percent);
  for (int poll = 0; poll < kFormatPolls; ++poll) {
    Pause(pauses.formatPoll);
    ScsiCommandBlock ready;
    ready.cdbLength = 6;
    status = Platform::DoScsiCommand(path.get(), ready, false, nullptr, 0, kScsiTimeoutSeconds, log);
    percent += 5.0f;
    if (progress) progress->SetProgress(percent);
    if (status == STATUS_SUCCESS) break;
  }
  return status;
}

int AtaBasedStorageDevice::SetPassword(const char* password, const char* hint, LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  status = SecuritySetPassword(path.get(), password, false, password != nullptr, log);
  if (status != STATUS_SUCCESS) {
    // The old password and its hint stay as they were.
    log(LOG_LEVEL_ERROR, "Failed to set user password\n");
    return status;
  }
  log(LOG_LEVEL_DEBUG, "Setting Hint\n");
  // The hint and its terminating zero fill at most one sector; a longer hint is cut.
  std::vector<uint8_t> sector(kSectorSize, 0);
  if (hint) std::memcpy(sector.data(), hint, strnlen(hint, kSectorSize - 1));
  const int hintStatus = WriteLog(kHintLog, 0, 1, &sector, log);
  // The password is set whatever became of the hint: the result says so.
  if (hintStatus != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "Write hint failed with status %d\n", hintStatus);
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::RemovePassword(const char* password, LogCallback log) {
  const int status = SecurityDisablePassword(path.get(), password, false, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "Failed to remove user password\n");
  return status;
}

int AtaBasedStorageDevice::ReadHint(std::vector<uint8_t>* out, LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  status = ReadLog(kHintLog, 0, 1, out, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_DEBUG, "Read hint failed with status %d\n", status);
  return status;
}

int AtaBasedStorageDevice::SecurityBit(bool (*bit)(const uint8_t* identify), LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  const int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (!AtaIdentify::IsSecuritySupported(identify)) return STATUS_NO_SECURITY_FEATURE;
  return bit(identify) ? 1 : 0;
}

int AtaBasedStorageDevice::IsSecurityLocked(LogCallback log) { return SecurityBit(&AtaIdentify::IsSecurityLocked, log); }

int AtaBasedStorageDevice::IsSecurityEnabled(LogCallback log) {
  return SecurityBit(&AtaIdentify::IsSecurityEnabled, log);
}

int AtaBasedStorageDevice::GetSecurityStatus(LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  const int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  return AtaIdentify::Word(identify, 128) & 0x0FFF;
}

int AtaBasedStorageDevice::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (!AtaIdentify::IsSmartEnabled(identify)) return STATUS_SMART_DISABLED;
  std::vector<uint8_t> data(ATA_SMART_BLOCK_SIZE, 0);
  status = AtaUtil::SmartReadData(path.get(), data, log);
  if (status != STATUS_SUCCESS) return status;
  data.resize(ATA_SMART_BLOCK_SIZE, 0);
  ApplyAtaSmartTable(smartTable, data.data(), out, log);
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::GetSmartThresholds(std::vector<SmartThreshold>* out, LogCallback log) {
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  if (!AtaIdentify::IsSmartEnabled(identify)) return STATUS_SMART_DISABLED;
  std::vector<uint8_t> data(ATA_SMART_BLOCK_SIZE, 0);
  status = AtaUtil::SmartReadThresholds(path.get(), data, log);
  if (status != STATUS_SUCCESS) return status;
  data.resize(ATA_SMART_BLOCK_SIZE, 0);
  ApplyAtaSmartThresholds(smartTable, data.data(), out, log);
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::GetTotalCapacity(uint64_t* bytes, LogCallback log) {
  AddressableSpaceIterator first = AddressableSpaceIterator::End(this);
  if (GetAddressableSpaceCount() > 0 && GetAddressableSpace(0, log) != nullptr) first = AddressableSpaceIterator(this, 0);
  return qel::zazorucore::GetTotalCapacity(first, AddressableSpaceIterator::End(this), bytes, log);
}

int AtaBasedStorageDevice::GetLinkSpeed(LogCallback log) {
  UsbSpeed speed;
  if (Platform::GetUSBBusSpeed(path.get(), speed, log) == STATUS_SUCCESS) return speed.Packed();
  uint8_t identify[kIdentifySize] = {};
  const int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  const int generation = (AtaIdentify::Word(identify, 77) >> 1) & 0x7;
  return generation == 0 ? STATUS_NOT_AVAILABLE : generation;
}

int AtaBasedStorageDevice::GetAddressableSpaceCount() { return 1; }

AddressableSpace* AtaBasedStorageDevice::GetAddressableSpace(int index, LogCallback log) {
  return index == 0 ? GetAddressableSpaceById(0, log) : nullptr;
}

AddressableSpace* AtaBasedStorageDevice::GetAddressableSpaceById(uint32_t id, LogCallback log) {
  if (space) return space.get();
  std::list<NamespaceInfo> records;
  if (path->GetNamespaces(records, log) != STATUS_SUCCESS) return nullptr;
  for (const NamespaceInfo& record : records) {
    if (record.nsid != id) continue;
    space = std::make_unique<AtaAddressableSpaceImpl>(this, record);
    break;
  }
  return space.get();
}

DiagnosticInterface* AtaBasedStorageDevice::GetDiagnosticObj(LogCallback) {
  return controller->GetDiagnosticInterface();
}
FirmwareFileParser* AtaBasedStorageDevice::GetFirmwareFileParser() { return parser.get(); }

int AtaBasedStorageDevice::ReservedOperation31(void* a, LogCallback) {
  return controller->ReservedOperation6(path.get(), a);
}
int AtaBasedStorageDevice::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress,
                                         LogCallback log) {
  return controller->ReadInternalStatusLog(path.get(), which, out, progress, log);
}
int AtaBasedStorageDevice::ReadLogWithFallback(uint8_t logAddress, uint16_t sectorCount, std::vector<uint8_t>* out,
                                               LogCallback log) {
  return controller->ReadLogWithFallback(path.get(), logAddress, sectorCount, out, log);
}
int AtaBasedStorageDevice::ReservedOperation36(void*, LogCallback) { return STATUS_DEVICE_NOT_SUPPORTED; }
int AtaBasedStorageDevice::ReservedOperation48(LogCallback log) { return controller->ReservedOperation9(path.get(), log); }
int AtaBasedStorageDevice::ReservedOperation49(void* a, LogCallback log) {
  return controller->ReservedOperation10(path.get(), a, log);
}
int AtaBasedStorageDevice::ReadLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount, std::vector<uint8_t>* out,
                                   LogCallback log) {
  return controller->ReadLog(path.get(), logAddress, page, sectorCount, out, log);
}
int AtaBasedStorageDevice::WriteLog(uint8_t logAddress, uint16_t page, uint16_t sectorCount,
                                    std::vector<uint8_t>* data, LogCallback log) {
  return controller->WriteLog(path.get(), logAddress, page, sectorCount, data, log);
}
int AtaBasedStorageDevice::ReservedOperation52(void* a, void* b, LogCallback log) {
  return controller->ReservedOperation13(path.get(), a, b, log);
}
int AtaBasedStorageDevice::SystemTestControl(uint16_t a, uint16_t b, uint16_t c, uint16_t d, LogCallback log) {
  return controller->SystemTestControl(path.get(), a, b, c, d, log);
}
int AtaBasedStorageDevice::ReservedOperation54(void* a, LogCallback log) {
  return controller->ReservedOperation15(path.get(), a, log);
}
int AtaBasedStorageDevice::ReservedOperation55(void* a, LogCallback log) {
  return controller->ReservedOperation16(path.get(), a, log);
}
int AtaBasedStorageDevice::ReservedOperation56(LogCallback log) {
  return controller->ReservedOperation17(path.get(), log);
}
int AtaBasedStorageDevice::StandbyImmediate(LogCallback log) { return controller->StandbyImmediate(path.get(), log); }
int AtaBasedStorageDevice::GetNativeMaxAddress(uint64_t* lba, LogCallback log) {
  return controller->GetNativeMaxAddress(path.get(), lba, log);
}
int AtaBasedStorageDevice::SetMaxAddress(const uint64_t* lba, LogCallback log) {
  if (lba == nullptr) return STATUS_BAD_ARGUMENT;
  return controller->SetMaxAddress(path.get(), *lba, log);
}

int AtaBasedStorageDevice::GetFeatureSupport(int feature, bool* out, LogCallback log) {
  const int status = controller->GetFeatureSupport(path.get(), feature, log);
  if (status != STATUS_SUCCESS || feature != 2) return status;
  uint8_t identify[kIdentifySize] = {};
  const int read = Identify(identify, log);
  if (read != STATUS_SUCCESS) return read;
  const uint16_t w69 = AtaIdentify::Word(identify, 69);
  *out = (w69 & 0x4000) && (w69 & 0x0020);
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::GetFeatureState(int feature, bool* out, LogCallback log) {
  const int status = controller->GetFeatureState(path.get(), feature, log);
  if (status != STATUS_SUCCESS || feature != 2) return status;
  uint8_t identify[kIdentifySize] = {};
  const int read = Identify(identify, log);
  if (read != STATUS_SUCCESS) return read;
  *out = AtaIdentify::Word(identify, 76) & 0x0200;
  return STATUS_SUCCESS;
}

int AtaBasedStorageDevice::QueryFeature(int feature, bool* out, LogCallback log) {
  const int status = controller->QueryFeature(path.get(), feature, log);
  if (feature != 3) return status;
  *out = status == STATUS_SUCCESS;
  return STATUS_SUCCESS;
}

NativeAccess* AtaBasedStorageDevice::GetNativeAccess() { return &nativeAccess; }

AtaTaskFile AtaBasedStorageDevice::SanitizeTask(uint16_t feature, uint16_t count, uint64_t lba) {
  AtaTaskFile task;
  task.command = 0xB4;
  task.featuresLow = static_cast<uint8_t>(feature);
  task.featuresHigh = static_cast<uint8_t>(feature >> 8);
  task.countLow = static_cast<uint8_t>(count);
  task.countHigh = static_cast<uint8_t>(count >> 8);
  task.lba0 = static_cast<uint8_t>(lba);
  task.lba1 = static_cast<uint8_t>(lba >> 8);
  task.lba2 = static_cast<uint8_t>(lba >> 16);
  task.lba3 = static_cast<uint8_t>(lba >> 24);
  task.lba4 = static_cast<uint8_t>(lba >> 32);
  task.lba5 = static_cast<uint8_t>(lba >> 40);
  task.protocol = NonData;
  task.extended = 1;
  return task;
}

int AtaBasedStorageDevice::WaitForSanitize(QELProgress* progress, LogCallback log) {
  uint16_t count = 0;
  for (int poll = 0;; ++poll) {
    AtaTaskFile status = SanitizeTask(0x0000, 0, 0);
    const int result = Platform::DoAtaCommand(path.get(), status, false, nullptr, 0, AtaUtil::kTimeoutSeconds, log);
    if (result != STATUS_SUCCESS) return result;
    count = static_cast<uint16_t>(status.countHigh << 8 | status.countLow);
    const uint16_t done = static_cast<uint16_t>(status.lba1 << 8 | status.lba0);
    const bool running = count & kSanitizeInProgress;
    bool go_on = true;
    // The drive's own indication on every poll; once done it reads FFFFh.
    if (progress) go_on = progress->SetProgress(done / 65536.0f * 100.0f);
    Pause(pauses.sanitizePoll);
    if (!running) break;
    // The drive goes on sanitizing whatever the host does; it only stops being waited for.
    if (!go_on || poll + 1 >= pauses.sanitizePollLimit) {
      log(LOG_LEVEL_WARNING, "Sanitize still in progress; the drive completes it on its own, also across a "
                             "power cycle\n");
      return STATUS_DRIVE_IN_USE;
    }
  }
  if (count & kSanitizeFrozen) return STATUS_DRIVE_FROZEN;
  return (count & kSanitizeCompleted) ? STATUS_SUCCESS : STATUS_UNSPECIFIED;
}

int AtaBasedStorageDevice::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                            QELProgress* progress, LogCallback log) {
  // Only the maker's drives take images from this tool: for another drive nothing checks
  // that an image is its own, and a wrong image can leave it unable to start.
  if (!deviceInfo.isVendorDrive) {
    log(LOG_LEVEL_ERROR, "Firmware download refused: not one of the maker's drives\n");
    return STATUS_DEVICE_NOT_SUPPORTED;
  }
  if (image == nullptr) return STATUS_BAD_ARGUMENT;
  const uint32_t bytes = controller->GetDownloadImageSize(image, size, log);
  if (bytes % kSectorSize) log(LOG_LEVEL_WARNING, "Firmware binary is not a multiple of 512-bytes in length\n");
  const uint32_t total = (bytes + kSectorSize - 1) / kSectorSize;
  // Offsets and counts are 16-bit block numbers.
  if (total == 0 || total > 0xFFFF) return STATUS_INVALID_SIZE;
  uint8_t identify[kIdentifySize] = {};
  int status = Identify(identify, log);
  if (status != STATUS_SUCCESS) return status;
  status = download->CheckSupport(identify, image, bytes, log);
  if (status != STATUS_SUCCESS) return status;
  status = download->PreCommand(path.get(), log);
  if (status != STATUS_SUCCESS)
    log(LOG_LEVEL_ERROR, "WARNING dlmc PreCommand failed (%d, %s), ignoring\n", status, StatusToString(status));
  // The last block is completed with zeros in a copy: nothing past the caller's image is read.
  std::vector<uint8_t> blocks(size_t{total} * kSectorSize, 0);
  std::memcpy(blocks.data(), image, bytes);
  uint32_t offset = 0, remaining = total;
  bool segmented = false;
  while (remaining > 0) {
    uint32_t chunk = remaining;
    const uint8_t mode = download->ChooseTransferMode(identify, offset, &chunk, remaining, segmented);
    AtaTaskFile task =
        download->BuildDownloadTaskFile(static_cast<uint16_t>(offset), static_cast<uint16_t>(chunk), mode);
    status = Platform::DoAtaCommand(path.get(), task, false, blocks.data() + size_t{offset} * kSectorSize,
                                    chunk * static_cast<uint32_t>(kSectorSize), kDownloadTimeoutSeconds, log);
    log(LOG_LEVEL_DEBUG,
        "segment_sector_offset*512: %d, segment_sector_count: %d, segment_sector_offset: %d, xfer mode: %x, "
        "status:%d %02X:%02X:%02X\n",
        static_cast<int>(offset * kSectorSize), static_cast<int>(chunk), static_cast<int>(offset), mode, status,
        task.status, task.error, task.countLow);
    if (status == STATUS_SUCCESS) {
      remaining -= chunk;
      offset += chunk;
      if (progress) progress->SetProgress(100.0f - static_cast<float>(remaining) / total * 100.0f);
      if (mode != kModeWhole) download->AfterSegment();
      continue;
    }
    const bool refusedBySystem = status == STATUS_IOCTL_FAILED || status == STATUS_ATA_REJECTED;
    if (refusedBySystem && !segmented && mode == kModeWhole && AtaIdentify::IsSegmentedDownloadSupported(identify)) {
      log(LOG_LEVEL_WARNING, "ioctl rejected by OS - buffer too big? Retrying in segmented mode\n");
      segmented = true;
      offset = 0;
      remaining = total;
      continue;
    }
    log(LOG_LEVEL_ERROR, "Downloadmicrocode failed with status (%d, %s)\n", status, StatusToString(status));
    return status;
  }
  *resetAction = controller->GetResetKind();
  log(LOG_LEVEL_WARNING, "DLMC complete (%s). If WL7 is unresponsive now, it may cause drelk errors.\n",
      StatusToString(STATUS_SUCCESS));
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
