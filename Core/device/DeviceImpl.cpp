/*
 * Keeps the application's picture of one drive and carries out the work asked of that drive
 * through the core library. The constructor fills the picture from a StorageDevice it is given;
 * later operations open a new one by m_uniqueId. The refreshing methods talk to the drive first
 * and take m_lock just to publish what they read, so the getters, which copy values out under the
 * same lock, do not wait for the drive. Library status codes are handed up as they are or wrapped
 * in an ErrorCondition. Refreshing namespaces or volumes answers 0 for no change, 1 for a change,
 * and otherwise a failure status.
 */
#include "device/DeviceImpl.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <list>
#include <optional>

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "app/LibraryLogCallbacks.h"
#include "app/LogStream.h"
#include "app/SmartTestOverrides.h"
#include "common/Status.h"
#include "device/AddressableSpace.h"
#include "device/AddressableSpaceIterator.h"
#include "device/AtaPasswordRecords.h"
#include "device/DeviceRules.h"
#include "device/DiskKey.h"
#include "device/LinkSpeedText.h"
#include "device/NativeAccess.h"
#include "device/PropertyMap.h"
#include "device/SmartAttributes.h"
#include "device/StorageDevice.h"
#include "factory/StorageDeviceFactory.h"
#include "firmware/FirmwareFileParser.h"
#include "firmware/ImageVersionForm.h"
#include "nvme/NVMeNativeAccessImpl.h"
#include "os/OSUtils.h"
#include "smart/SmartAttributeList.h"
#include "system/PlatformSystem.h"
#include "update/NetQt.h"

namespace qel::trestan {

using namespace zazorucore;

namespace {

constexpr uint32_t kAllNamespaces = 0xFFFFFFFFu;
// The size of NVMe's Identify Controller data. readNvmeDetails picks bytes out of an answer of
// exactly this length, so a short answer is not read past its end.
constexpr int kIdentifyControllerBytes = 4096;

QString statusText(int status) { return ErrorCondition(status, CorelibCategory()).message(); }

ErrorCondition corelibError(int status) { return ErrorCondition(status, CorelibCategory()); }

// The table belongs to the GUI thread; the last handle may go on any thread.
void destroyTable(SmartAttributes* table) {
  // Used as the deleter of m_smartAttributes. A QObject must not be deleted from a thread other
  // than its own while events may reach it, so from elsewhere deleteLater hands the deletion to
  // the event loop of the table's thread.
  if (table == nullptr) return;
  if (table->thread() == QThread::currentThread()) {
    delete table;
  } else {
    table->deleteLater();
  }
}

SmartAttributes* makeTable() {
  auto* table = new SmartAttributes;
  // A DeviceImpl may be built on a worker thread, while the table belongs to the application's
  // thread. moveToThread has to be called from the thread the object lives in, which holds here
  // because the table was just created. Without an application object the table stays on the
  // creating thread.
  if (QCoreApplication* application = QCoreApplication::instance()) table->moveToThread(application->thread());
  return table;
}

// The first failure of a walk decides it.
void keepFirst(int& status, int next) {
  if (status == STATUS_SUCCESS) status = next;
}

// A half-open range: last is one past the final namespace, so first equal to last means none. The
// iterators are made from a pointer to the StorageDevice, and callers hold its shared_ptr for as
// long as they use the range.
struct SpaceRange {
  AddressableSpaceIterator first;
  AddressableSpaceIterator last;
};

SpaceRange allSpaces(StorageDevice& device) {
  return {AddressableSpaceIterator(&device), AddressableSpaceIterator::End(&device)};
}

// The one namespace with that id, or every namespace for the all-namespaces id when
// `allowAll` is set; -32 when the drive has no such namespace.
int spacesOf(StorageDevice& device, uint32_t nsid, bool allowAll, SpaceRange& out) {
  const SpaceRange all = allSpaces(device);
  // With allowAll false the all-namespaces id gets no special treatment and is looked up like
  // another id. Formatting and the per-namespace erase check pass false, so they work on a single
  // namespace.
  if (allowAll && nsid == kAllNamespaces) {
    out = all;
    return STATUS_SUCCESS;
  }
  const AddressableSpaceIterator found = FindAddressableSpaceById(all.first, all.last, nsid);
  if (found == all.last) return STATUS_UNKNOWN_NAMESPACE;
  // The range is one namespace long: for id 2 among 1, 2, 3 it starts at 2 and ends before 3. On
  // the failure path above, out is left as the caller had it.
  AddressableSpaceIterator next = found;
  ++next;
  out = {found, next};
  return STATUS_SUCCESS;
}

NVMeNativeAccessImpl* nvmeAccess(StorageDevice& device) {
  // dynamic_cast turns a null pointer or another kind of native access into null. The namespace
  // commands answer that with STATUS_OPERATION_NOT_SUPPORTED, while formatNVMSafe falls back to
  // the device's own FormatNVM.
  return dynamic_cast<NVMeNativeAccessImpl*>(device.GetNativeAccess());
}

// Whether the volume lies on any namespace of the drive. Each namespace is asked in turn:
// the first one's "no" does not hide a volume on the second, and a namespace without a
// disk (hidden or detached) holds none. Any other failure ends the question with its
// status; a drive without namespaces answers -24.
int liesOn(StorageDevice& device, const VolumeInfo& volume, bool* used) {
  *used = false;
  auto [it, end] = allSpaces(device);
  if (it == end) return STATUS_UNSPECIFIED;
  for (; it != end; ++it) {
    bool one = false;
    const int asked = OSUtils::IsVolumeUsedBy(*it, volume, &one, corelibLogCallback);
    if (asked == STATUS_NAMESPACE_NOT_VISIBLE || asked == STATUS_NAMESPACE_DETACHED) continue;
    // The loop ends at the first yes, so when a failure is returned from here *used is still
    // false.
    if (asked != STATUS_SUCCESS) return asked;
    if (one) {
      *used = true;
      break;
    }
  }
  return STATUS_SUCCESS;
}

void report(QELProgress* progress, float percent) {
  if (progress) progress->SetProgress(percent);
}

void applyOverrides(std::vector<SmartAttributeRecord>& attributes) {
  // The overrides are read anew for each SMART refresh, and those without a value leave the
  // drive's record alone. They are written into the records themselves, before health and table
  // are made from them, so both show the same replaced values.
  const SmartTestOverrides overrides = SmartTestOverrides::read();
  if (overrides.temperature) SmartAttributeList::SetTemperature(attributes, *overrides.temperature);
  if (overrides.lifeLeft) SmartAttributeList::SetLifeLeft(attributes, *overrides.lifeLeft);
  if (overrides.outOfWarranty) SmartAttributeList::SetWarrantyExpired(attributes, *overrides.outOfWarranty);
  if (overrides.crcCount) SmartAttributeList::SetInterfaceErrorCount(attributes, *overrides.crcCount);
  if (overrides.unsafePowerLossCount) {
    SmartAttributeList::SetUnsafeShutdownCount(attributes, *overrides.unsafePowerLossCount);
  }
  if (overrides.powerLossProtectionFailed) {
    SmartAttributeList::SetCapacitorFailed(attributes, *overrides.powerLossProtectionFailed);
  }
  if (overrides.availableSpareBelowThreshold) {
    SmartAttributeList::SetSpareBelowThreshold(attributes, *overrides.availableSpareBelowThreshold);
  }
  if (overrides.reliabilityDegraded) {
    SmartAttributeList::SetReliabilityDegraded(attributes, *overrides.reliabilityDegraded);
  }
  if (overrides.readOnly) SmartAttributeList::SetReadOnlyMode(attributes, *overrides.readOnly);
}

int valueOr(int (*getter)(const std::vector<SmartAttributeRecord>&, int*),
            const std::vector<SmartAttributeRecord>& attributes) {
  int value = -1;
  // The getter's status decides, not what it wrote: on failure the result is -1 whatever value
  // holds by then. -1 is therefore the mark of a missing value throughout Health.
  return getter(attributes, &value) == STATUS_SUCCESS ? value : -1;
}

QString powerStateTextOf(const PowerStateDescriptor& state) {
  // The wattage is written with at most six significant digits and no trailing zeros: state 0 at
  // 8.25 W gives "0 :  Power (8.25W )", and 9 W is written as 9W.
  return QString::number(state.index) + QStringLiteral(" :  Power (") +
         QString::number(double(state.maxPowerWatts), 'g', 6) + QStringLiteral("W )");
}

}  // namespace

// ---------------------------------------------------------------- construction

DeviceImpl::DeviceImpl() : m_smartAttributes(makeTable(), &destroyTable) {}

// The steps build on each other. m_identity has to be set before readAndStoreProperties, which
// asks isSupported(); the properties have to be stored before the lookup asks model(); the link
// generation and m_protocol have to be known before readLinkTexts and readNvmeDetails use them.
// Members are initialised in the order of their declaration, so m_uniqueId must stay declared
// ahead of m_uniqueIdText, which is made from it. Several members are written without m_lock here,
// as no other thread can have the object yet.
DeviceImpl::DeviceImpl(StorageDevice& device)
    : m_uniqueId(device.GetPlatformPath()),
      m_storageDeviceId(device.GetInterfacePath()),
      m_osPath(device.GetOSPath()),
      m_uniqueIdText(QString::fromUtf8(m_uniqueId)),
      m_smartAttributes(makeTable(), &destroyTable),
      m_identity(device.GetDeviceInfo()) {
  if (const auto logger = coreLogger(); logger && logger->should_log(spdlog::level::trace)) {
    logger->log(spdlog::source_loc{__FILE__, __LINE__, "DeviceImpl"}, spdlog::level::trace, "");
  }
  // Partial properties are kept: if the firmware revision cannot be read, the model read before it
  // is still shown, and the object is marked as not valid.
  if (readAndStoreProperties(device, true) != STATUS_SUCCESS) m_isValid = false;

  QString category;
  const int lookup = NetQt::instance().lookupModel(model(), m_productCode, category, &m_isEnterprise);
  if (lookup != 0) {
    coreLog(1, "failed to lookup consumer/enterprise cat: %d\n", lookup);
    // The lookup got a pointer to the member and may have written to it before failing, so the
    // member is set again: a drive whose category is not known counts as not enterprise.
    m_isEnterprise = false;
  }

  const int capacity = device.GetTotalCapacity(&m_totalCapacity, corelibLogCallback);
  if (capacity != STATUS_SUCCESS) coreLog(1, "failed to get total capacity: %d\n", capacity);

  m_linkGeneration = device.GetLinkSpeed(corelibLogCallback);
  // std::max folds values below -1 into -1: an answer of -24 is stored as -1, an answer of 3 stays
  // 3.
  if (m_identity.reportsBridgeLinkSpeed) m_linkSpeed = std::max(device.GetLinkSpeed(corelibLogCallback), -1);

  readDiskNumbers(device);
  readLinkTexts(device);
  NativeAccess* native = device.GetNativeAccess();
  // The protocol of the native access goes before the device's own, which is asked just where
  // there is no native access. The value decides below whether the NVMe details are read, and
  // later which path formatNVMSafe takes.
  m_protocol = native ? native->GetProtocol() : device.GetProtocol();

  std::shared_ptr<StorageDevice> forSmart;
  // SMART is read through an object opened by the unique id, not through the one passed in. If
  // that open fails, construction goes on and the health is left untouched.
  if (openStorageDevice(forSmart) == STATUS_SUCCESS) refreshSmartAttributes(*forSmart);

  // The answers for system disk and security go through local variables, so a failing call cannot
  // change the members, even if it writes to its output first.
  bool isSystem = false;
  if (OSUtils::IsSystemDisk(&device, &isSystem, corelibLogCallback) == STATUS_SUCCESS) m_isSystemDisk = isSystem;
  bool security = false;
  if (device.CanUseSecurity(&security, corelibLogCallback) == STATUS_SUCCESS) m_canUseSecurity = security;
  readUsableCapacity();
  // Runs after m_protocol is set. The details are extras: their failures are logged or passed
  // over, and m_isValid stays as the property read left it.
  if (m_protocol == 2) readNvmeDetails(device);
}

DeviceImpl::~DeviceImpl() = default;

// Two null pointers count as the same drive, one null does not. Otherwise the id text decides, so
// two objects opened separately for one drive are equal. No lock is needed: m_uniqueIdText is set
// in the constructor and not written again here.
bool DeviceImpl::sameDrive(const DeviceImpl* a, const DeviceImpl* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->m_uniqueIdText == b->m_uniqueIdText;
}

LogCallback DeviceImpl::logCallback() { return corelibLogCallback; }

int DeviceImpl::openStorageDevice(std::shared_ptr<StorageDevice>& out) const {
  // Each call asks the factory for the drive by its unique id, which stays fixed for the life of
  // this object. Callers must check the status before they dereference out.
  return StorageDeviceFactory::GetStorageDevice(m_uniqueId.c_str(), out, corelibLogCallback);
}

int DeviceImpl::readProperties(StorageDevice& device, bool supported, Properties& out) {
  // Set ahead of the first call that can fail: with keepPartial, readAndStoreProperties looks at
  // this field even after a failure, and a failed read alone must not take the vendor mark from
  // the drive.
  out.supported = supported;
  PropertyMap map;
  int status = device.GetProperties(&map, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  // The getters lend a pointer to the text, so each text is copied into a QString before the
  // pointer is used for the next one and while map still exists. On an early return, out holds the
  // fields read up to then.
  const char* text = nullptr;
  status = GetModelNumber(map, &text);
  if (status != STATUS_SUCCESS) return status;
  out.model = QString::fromUtf8(text).trimmed();
  // The && lets the model check take support away but not grant it: a drive that came in as
  // unsupported stays so, whatever its model.
  out.supported = supported && GlobalSettings::isSupportedModel(out.model);
  status = GetFirmwareRevision(map, &text);
  if (status != STATUS_SUCCESS) return status;
  out.firmwareRevision = QString::fromUtf8(text);

  // Driver name and version describe the host more than the drive, so failing to read them is
  // logged and the read goes on with the fields left at their defaults.
  status = GetDriverName(map, &text);
  if (status != STATUS_SUCCESS) {
    coreLog(1, "Failed to query driver name, error %d\n", status);
  } else {
    out.driverName = QString::fromUtf8(text);
    out.hasSupportedDriver = IsSupportedDriver(text);
  }
  status = GetDriverVersion(map, &text);
  if (status != STATUS_SUCCESS) {
    coreLog(1, "Failed to query driver version, error %d\n", status);
  } else {
    // Each lower-case v is removed, so "v1.4" becomes "1.4". usesIntelRstDriver later takes the
    // major version from this text.
    out.driverVersion = QString::fromUtf8(text).remove(QLatin1Char('v'), Qt::CaseSensitive);
  }

  // Every drive keeps its own serial: the host report tells other makers' drives of one
  // model apart by it.
  status = GetSerialNumber(map, &text);
  if (status == STATUS_SUCCESS) out.serialNumber = QString::fromUtf8(text);
  // The order of the two tests matters. An unsupported drive is finished here, with or without a
  // serial number, while a supported one fails without it. status still belongs to
  // GetSerialNumber, so no other call may store into it between that read and these tests.
  if (!out.supported) return STATUS_SUCCESS;
  if (status != STATUS_SUCCESS) return status;
  if (GetWwn(map, &text) == STATUS_SUCCESS) out.wwn = QString::fromUtf8(text);
  // Without these the drive cannot be matched with the update server's files, but it is
  // still a drive to show and look after.
  if (GetConfigId(map, &text) == STATUS_SUCCESS) {
    out.configId = QString::fromUtf8(text);
  } else {
    LogStream(1) << "No configuration id for " << out.serialNumber << "\n";
  }
  if (GetFirmwareFilename(map, &text) == STATUS_SUCCESS) {
    out.firmwareFileName = QString::fromUtf8(text);
  } else {
    LogStream(1) << "No firmware file family for " << out.serialNumber << "\n";
  }
  if (GetRaidArrayName(map, &text) == STATUS_SUCCESS) out.raidArrayName = QString::fromUtf8(text);
  return STATUS_SUCCESS;
}

int DeviceImpl::readAndStoreProperties(StorageDevice& device, bool keepPartial) {
  Properties properties;
  // isSupported() takes m_lock itself, and the drive is slow to answer, so both are done with
  // before the lock is taken. With keepPartial false a failed read returns before the stored
  // properties are touched, and the old ones stay shown.
  const int status = readProperties(device, isSupported(), properties);
  if (status != STATUS_SUCCESS && !keepPartial) return status;
  QMutexLocker lock(&m_lock);
  m_properties = properties;
  // The mark is cleared here and not set. As the next read starts from isSupported(), a model once
  // ruled out stays ruled out for this object.
  if (!properties.supported) m_identity.isVendorDrive = 0;
  return status;
}

void DeviceImpl::readLinkTexts(StorageDevice& device) {
  // Two kinds get a speed text: 1 takes the SATA generations, 3 the PCIe speed and width. Other
  // kinds leave both texts empty and are shown by their interface name. m_linkGeneration must have
  // been read before this call.
  m_interfaceKind = device.GetInterfaceType(corelibLogCallback);
  m_interfaceName = LinkSpeedText::interfaceName(m_interfaceKind);
  QString current;
  QString maximum;
  if (m_interfaceKind == 1) {
    current = LinkSpeedText::sata(m_linkGeneration);
    maximum = LinkSpeedText::sata(m_identity.sataGenerationSupported);
  } else if (m_interfaceKind == 3) {
    PciInfo pci;
    if (device.GetPCIInfo(&pci, corelibLogCallback) != STATUS_SUCCESS) {
      coreLog(1, "failed to get pcieProperties\n");
      // Without the PCI details neither width is known, so both texts become the plain interface
      // name, and m_pciInfo is not set.
      current = maximum = m_interfaceName;
    } else {
      m_pciInfo = pci;
      current = LinkSpeedText::pcie(m_linkGeneration, static_cast<int>(pci.currentLinkWidth));
      maximum = LinkSpeedText::pcie(static_cast<int>(pci.maxLinkSpeed), static_cast<int>(pci.maxLinkWidth));
    }
  }
  // An empty current text replaces the maximum too, even one that was filled, so the two texts do
  // not show a mix of name and speed.
  if (current.isEmpty()) current = maximum = m_interfaceName;
  m_linkSpeedText = current;
  m_maxLinkSpeedText = maximum;
}

void DeviceImpl::readDiskNumbers(StorageDevice& device) {
  QString text;
  // Takes the first disk of each namespace and passes over namespaces without one, leaving no gap
  // in the text: if three namespaces have disk 1, no disk and disk 3, the result is "1,3". A disk
  // whose number is -1 is listed by its path. readNamespaceList builds its text in the same form,
  // and readNamespaces later replaces this one with it.
  for (auto [it, end] = allSpaces(device); it != end; ++it) {
    std::shared_ptr<BlockDevice> disk;
    if (OSUtils::GetBlockDevice(*it, 0, disk, corelibLogCallback) != STATUS_SUCCESS || !disk) continue;
    if (!text.isEmpty()) text += QLatin1Char(',');
    const int number = disk->GetNumber();
    text += number == -1 ? QString::fromStdString(disk->GetPath()) : QString::number(number);
  }
  m_diskNumbers = text;
}

void DeviceImpl::readNvmeDetails(StorageDevice& device) {
  std::vector<uint8_t> identify;
  NativeAccess* native = device.GetNativeAccess();
  if (native && native->GetIdentifyData(&identify, corelibLogCallback) == STATUS_SUCCESS &&
      identify.size() == kIdentifyControllerBytes) {
    // The controller id is stored low byte first: 0x01 in byte 78 and 0x02 in byte 79 give 2 * 256
    // + 1 = 513. If the data cannot be read or has another length, the member keeps its former
    // value.
    m_controllerId = identify[79] * 256 + identify[78];
  }
  LogStream(3) << "controller id is " << m_controllerId << "\n";

  std::vector<LbaFormat> formats;
  const int status = device.GetLBAFormats(&formats, corelibLogCallback);
  if (status != STATUS_SUCCESS) {
    LogStream(1) << "Failed to get supported LBA formats from nvme device: " << statusText(status) << "\n";
  } else {
    m_supportedLbaFormats = QList<LbaFormat>(formats.begin(), formats.end());
  }
  readPowerStates(device);
  if (m_identity.hmbSupported) {
    // readHmbInfo opens its own device object and stores its result under the lock, so here its
    // status is just logged.
    const int hmb = readHmbInfo();
    if (hmb != STATUS_SUCCESS) LogStream(1) << "Failed to get HMB information: " << statusText(hmb) << "\n";
  }
  // Starts as false, so a call that fails without writing leaves the feature marked as not
  // supported.
  bool apst = false;
  device.IsAPSTSupported(&apst, corelibLogCallback);
  m_isApstSupported = apst;
}

int DeviceImpl::refreshIdentity() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // The whole identity is replaced, but three things are carried over from the old one. The vendor
  // mark needs both sides: fresh 1 and kept 0 give 0, so a model ruled out by
  // readAndStoreProperties does not come back. The HMB fields are filled by readHmbInfo and would
  // be lost with a plain assignment.
  DeviceInfo fresh = device->GetDeviceInfo();
  QMutexLocker lock(&m_lock);
  // What the application itself decided or read stays.
  fresh.isVendorDrive = fresh.isVendorDrive && m_identity.isVendorDrive;
  fresh.hmbDisabledInRegistry = m_identity.hmbDisabledInRegistry;
  fresh.hmb = m_identity.hmb;
  m_identity = fresh;
  return STATUS_SUCCESS;
}

// ---------------------------------------------------------------- guarded accessors

#define TRESTAN_LOCKED_GETTER(type, name, expression) \
  type DeviceImpl::name() const {                     \
    QMutexLocker lock(&m_lock);                       \
    return expression;                                \
  }

// The return value is copied before the locker's destructor releases m_lock, so a caller gets a
// whole value it can keep. Two getters in a row can still fall on both sides of an update; code
// that needs matching fields copies m_properties under one lock, as fetchLatestFirmwareSpec does.
// hasTemperature compares as unsigned: the -1 of a missing value becomes 4294967295 and fails the
// test, while 0 and 100 pass and 101 fails.
TRESTAN_LOCKED_GETTER(QString, model, m_properties.model)
TRESTAN_LOCKED_GETTER(QString, firmwareRevision, m_properties.firmwareRevision)
TRESTAN_LOCKED_GETTER(QString, serialNumber, m_properties.serialNumber)
TRESTAN_LOCKED_GETTER(QString, configId, m_properties.configId)
TRESTAN_LOCKED_GETTER(QString, wwn, m_properties.wwn)
TRESTAN_LOCKED_GETTER(QString, firmwareFileName, m_properties.firmwareFileName)
TRESTAN_LOCKED_GETTER(QString, driverName, m_properties.driverName)
TRESTAN_LOCKED_GETTER(QString, driverVersion, m_properties.driverVersion)
TRESTAN_LOCKED_GETTER(QString, raidArrayName, m_properties.raidArrayName)
TRESTAN_LOCKED_GETTER(bool, hasSupportedDriver, m_properties.hasSupportedDriver)
TRESTAN_LOCKED_GETTER(DeviceInfo, identity, m_identity)
TRESTAN_LOCKED_GETTER(bool, isSupported, m_identity.isVendorDrive != 0)
TRESTAN_LOCKED_GETTER(QString, linkSpeedText, m_linkSpeedText)
TRESTAN_LOCKED_GETTER(int, linkSpeed, m_linkSpeed)
TRESTAN_LOCKED_GETTER(QString, diskNumbers, m_diskNumbers)
TRESTAN_LOCKED_GETTER(uint64_t, usableCapacity, m_usableCapacity)
TRESTAN_LOCKED_GETTER(uint64_t, unallocatedCapacity, m_unallocatedCapacity)
TRESTAN_LOCKED_GETTER(QList<Namespace>, namespaces, m_namespaces)
TRESTAN_LOCKED_GETTER(QList<Volume>, volumes, m_volumes)
TRESTAN_LOCKED_GETTER(int, lifeLeft, m_health.lifeLeft)
TRESTAN_LOCKED_GETTER(int, temperature, m_health.temperature)
TRESTAN_LOCKED_GETTER(bool, hasTemperature, static_cast<unsigned>(m_health.temperature) <= 100u)
TRESTAN_LOCKED_GETTER(int, outOfWarranty, m_health.outOfWarranty)
TRESTAN_LOCKED_GETTER(int, crcErrorCount, m_health.crcErrorCount)
TRESTAN_LOCKED_GETTER(int, unsafePowerLossCount, m_health.unsafePowerLossCount)
TRESTAN_LOCKED_GETTER(int, powerCycleCount, m_health.powerCycleCount)
TRESTAN_LOCKED_GETTER(int, spareBelowThreshold, m_health.spareBelowThreshold)
TRESTAN_LOCKED_GETTER(int, temperatureCritical, m_health.temperatureCritical)
TRESTAN_LOCKED_GETTER(int, reliabilityDegraded, m_health.reliabilityDegraded)
TRESTAN_LOCKED_GETTER(int, readOnly, m_health.readOnly)
TRESTAN_LOCKED_GETTER(int, powerState, m_powerState)
TRESTAN_LOCKED_GETTER(QString, powerStateText, m_powerStateText)
TRESTAN_LOCKED_GETTER(QList<PowerStateEntry>, powerStates, m_powerStates)
TRESTAN_LOCKED_GETTER(QString, passwordHint, m_passwordHint)
TRESTAN_LOCKED_GETTER(uint16_t, ataSecurityStatus, m_ataSecurityStatus)
TRESTAN_LOCKED_GETTER(uint16_t, nvmeSecurityState, m_nvmeSecurityState)
TRESTAN_LOCKED_GETTER(uint16_t, tcgSecurityState, m_tcgSecurityState)
TRESTAN_LOCKED_GETTER(QString, lastDownloadedFirmwareVersion, m_lastDownloadedFirmwareVersion)

void DeviceImpl::setLastDownloadedFirmwareVersion(const QString& version) {
  QMutexLocker lock(&m_lock);
  m_lastDownloadedFirmwareVersion = version;
}

#undef TRESTAN_LOCKED_GETTER

// Worked out on each call from the present disk numbers, which readNamespaces may replace, and the
// fixed id text.
int DeviceImpl::diskKey() const { return DiskKey::of(diskNumbers(), m_uniqueIdText); }

void DeviceImpl::setLinkSpeedText(const QString& text) {
  QMutexLocker lock(&m_lock);
  m_linkSpeedText = text;
}

void DeviceImpl::setLinkSpeed(int speed) {
  QMutexLocker lock(&m_lock);
  m_linkSpeed = speed;
}

void DeviceImpl::setPowerState(int state) {
  QMutexLocker lock(&m_lock);
  m_powerState = state;
}

void DeviceImpl::setAtaSecurityStatus(uint16_t word) {
  QMutexLocker lock(&m_lock);
  m_ataSecurityStatus = word;
}

void DeviceImpl::setTcgSecurityState(uint16_t state) {
  QMutexLocker lock(&m_lock);
  m_tcgSecurityState = state;
}

void DeviceImpl::setNvmeSecurityState(uint16_t state) {
  QMutexLocker lock(&m_lock);
  m_nvmeSecurityState = state;
}

// ---------------------------------------------------------------- SMART and health

DeviceImpl::Health DeviceImpl::healthFrom(const std::vector<SmartAttributeRecord>& attributes) const {
  // Must be called without m_lock held, because model() and firmwareRevision() take it themselves.
  // A record that is missing gives -1 in its field and does not disturb the others.
  Health health;
  health.lifeLeft = valueOr(&SmartAttributeList::GetLifeLeft, attributes);
  // -1 means that the value is missing and is not a percentage, so it is kept away from the
  // normalisation, which would treat it as one.
  if (health.lifeLeft != -1) {
    health.lifeLeft = DeviceRules::normalisedLifeLeft(model(), firmwareRevision(), health.lifeLeft);
  }
  health.temperature = valueOr(&SmartAttributeList::GetTemperature, attributes);
  health.outOfWarranty = valueOr(&SmartAttributeList::GetWarrantyExpired, attributes);
  health.crcErrorCount = valueOr(&SmartAttributeList::GetInterfaceErrorCount, attributes);
  health.unsafePowerLossCount = valueOr(&SmartAttributeList::GetUnsafeShutdownCount, attributes);
  health.powerCycleCount = valueOr(&SmartAttributeList::GetPowerCycleCount, attributes);
  health.spareBelowThreshold = valueOr(&SmartAttributeList::GetSpareBelowThreshold, attributes);
  health.temperatureCritical = valueOr(&SmartAttributeList::GetTemperatureCritical, attributes);
  health.reliabilityDegraded = valueOr(&SmartAttributeList::GetReliabilityDegraded, attributes);
  health.readOnly = valueOr(&SmartAttributeList::GetReadOnlyMode, attributes);
  return health;
}

void DeviceImpl::postToTable(std::vector<SmartAttributeRecord> attributes, std::vector<SmartThreshold> thresholds) {
  // Both vectors are handed over by move, so the caller cannot use their contents afterwards. The
  // table does its own passing between threads.
  m_smartAttributes->updateFromAnyThread(std::move(attributes), std::move(thresholds));
}

void DeviceImpl::refreshSmartAttributes(StorageDevice& device) {
  // There are three ways out: no records at all clears the health, a bridge without SMART does the
  // same, and otherwise health and table are both updated. In the first two cases nothing is
  // posted, so the table keeps its last contents.
  std::vector<SmartAttributeRecord> attributes;
  const int status = device.GetSmartAttributes(&attributes, corelibLogCallback);
  if (status != STATUS_SUCCESS) {
    // A drive whose vendor log fails after its standard health records still hands those
    // records back; they are the drive's health and stay shown.
    if (attributes.empty()) {
      QMutexLocker lock(&m_lock);
      m_health = Health{};
      return;
    }
    LogStream(1) << "SMART read partly failed (status " << status << "), keeping the records read\n";
  }
  // What a portable drive's bridge hands back without the drive having SMART is no health
  // of the drive: nothing is shown for it and the table stays as it was.
  const DeviceInfo identity = device.GetDeviceInfo();
  if (identity.isUsbSataBridge && !identity.smartSupported) {
    QMutexLocker lock(&m_lock);
    m_health = Health{};
    return;
  }
  std::vector<SmartThreshold> thresholds;
  // Only ATA drives keep thresholds beside their attributes.
  if (device.GetProtocol() == 0 && device.GetSmartThresholds(&thresholds, corelibLogCallback) != STATUS_SUCCESS) {
    logError("Warning: failed to fetch smart thresholds\n");
    // A failed call may have left some thresholds behind. They are dropped, and the attributes are
    // still shown without them.
    thresholds.clear();
  }
  applyOverrides(attributes);
  // Has to come before postToTable, which moves the records away, and before the lock, because
  // healthFrom calls getters that take it.
  const Health health = healthFrom(attributes);
  postToTable(std::move(attributes), std::move(thresholds));
  QMutexLocker lock(&m_lock);
  m_health = health;
}

void DeviceImpl::refreshSmart() {
  std::shared_ptr<StorageDevice> device;
  if (openStorageDevice(device) != STATUS_SUCCESS) {
    // Values of a drive that no longer answers are not its current health.
    QMutexLocker lock(&m_lock);
    m_health = Health{};
    return;
  }
  refreshSmartAttributes(*device);
}

int DeviceImpl::readHmbInfo() {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const bool disabled = Platform::GetHmbAllocationPolicy(corelibLogCallback);
  if (disabled) LogStream(2) << "HMB disabled in registry\n";
  HmbInfo hmb;
  status = device->GetHMBState(&hmb, corelibLogCallback);
  if (status != STATUS_SUCCESS) {
    LogStream(2) << "Unable to retreive host memory buffer information\n";
    // UINT32_MAX in the first two fields marks the information as unknown. It is stored even
    // though the failure is still returned, so figures from an earlier read do not stay.
    hmb = HmbInfo{UINT32_MAX, UINT32_MAX, 0};
  }
  // The policy and the state are stored together after both were asked. They live in m_identity,
  // which is why refreshIdentity has to carry them over.
  QMutexLocker lock(&m_lock);
  if (disabled) m_identity.hmbDisabledInRegistry = 1;
  m_identity.hmb = hmb;
  return status;
}

int DeviceImpl::readPowerStates() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  return readPowerStates(*device);
}

int DeviceImpl::readPowerStates(StorageDevice& device) {
  int state = -1;
  // A drive that does not tell its power state is not treated as a failure: -1 is stored for the
  // state and the caller gets success.
  if (device.GetPowerState(&state, corelibLogCallback) != STATUS_SUCCESS) {
    QMutexLocker lock(&m_lock);
    m_powerState = -1;
    return STATUS_SUCCESS;
  }
  // Each read replaces the list: the drive's states do not pile up.
  QList<PowerStateEntry> entries;
  QString currentText;
  // The text of the current state is picked up while the list is built: with state 1 and
  // descriptors 0, 1 and 2, the second entry's text is taken. If no descriptor has that index, the
  // text stays empty.
  for (const PowerStateDescriptor& descriptor : device.GetDeviceInfo().powerStates) {
    PowerStateEntry entry{descriptor, powerStateTextOf(descriptor)};
    if (descriptor.index == state) currentText = entry.text;
    entries.append(entry);
  }
  QMutexLocker lock(&m_lock);
  m_powerState = state;
  m_powerStateText = currentText;
  m_powerStates = entries;
  return STATUS_SUCCESS;
}

int DeviceImpl::applyPowerState(int state) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // The drive is switched first and the stored state follows. If the drive refuses, the members
  // still say what they said before.
  status = device->SetPowerState(state, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  QMutexLocker lock(&m_lock);
  m_powerState = state;
  // std::as_const keeps the loop from detaching the list, which would copy it if a caller still
  // shares it through powerStates().
  for (const PowerStateEntry& entry : std::as_const(m_powerStates)) {
    if (entry.id() == state) {
      m_powerStateText = entry.text;
      break;
    }
  }
  return status;
}

// ---------------------------------------------------------------- security

int DeviceImpl::setAtaPassword(const QString& password, const QString& hint) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // Setting, unlocking and removing build the password with the same function, so they send the
  // same bytes. A password of 40 UTF-8 bytes is cut to its first 32 in all three and still
  // matches; changing the cut in one place would keep users from unlocking. buffer and record are
  // locals and stay alive until the call returns.
  const auto buffer = AtaPasswordRecords::passwordBuffer(password);
  const QByteArray record = AtaPasswordRecords::hintRecord(hint);
  return device->SetPassword(buffer.data(), record.constData(), corelibLogCallback);
}

int DeviceImpl::unlockAtaPassword(const QString& password) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const auto buffer = AtaPasswordRecords::passwordBuffer(password);
  return device->SecureUnlock(buffer.data(), 0, false, corelibLogCallback);
}

int DeviceImpl::removeAtaPassword(const QString& password) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const auto buffer = AtaPasswordRecords::passwordBuffer(password);
  return device->RemovePassword(buffer.data(), corelibLogCallback);
}

int DeviceImpl::readPasswordHint(QString& hint) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  std::vector<uint8_t> stored;
  status = device->ReadHint(&stored, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  // The hint is parsed into a local text, so neither m_passwordHint nor the caller's hint changes
  // if the record is damaged. The parser's kHintCorrupted, 24, goes up among the library's codes
  // and differs from them by its sign: -24 is STATUS_UNSPECIFIED.
  QString text;
  status = AtaPasswordRecords::parseHintRecord(stored, text);
  if (status != STATUS_SUCCESS) return status;
  QMutexLocker lock(&m_lock);
  m_passwordHint = text;
  hint = text;
  return STATUS_SUCCESS;
}

int DeviceImpl::readSecurityWord() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  // One int carries either the status of a failed open or the library's answer, and the caller has
  // to tell them apart. Nothing is stored here: m_ataSecurityStatus changes through
  // setAtaSecurityStatus.
  return status != STATUS_SUCCESS ? status : device->GetSecurityStatus(corelibLogCallback);
}

int DeviceImpl::isSecurityEnabled() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  return status != STATUS_SUCCESS ? status : device->IsSecurityEnabled(corelibLogCallback);
}

int DeviceImpl::isSecurityLocked() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  return status != STATUS_SUCCESS ? status : device->IsSecurityLocked(corelibLogCallback);
}

bool DeviceImpl::isPortableGen2() const {
  // The suffix may stand anywhere in the model text, and its case has to match.
  return model().contains(QLatin1String(DeviceRules::portableGen2Suffix()), Qt::CaseSensitive);
}

bool DeviceImpl::usesIntelRstDriver() const {
  // The first driver file counts at any version, the second below major version 20: 19.5 answers
  // true, 20.0 false. Both names are compared with their case.
  if (!isNVMe()) return false;
  const QString driver = driverName();
  if (driver == QLatin1String("iaStorAC.sys")) return true;
  if (driver == QLatin1String("iaStorVD.sys")) return DeviceRules::driverMajorVersion(driverVersion()) < 20;
  return false;
}

uint16_t DeviceImpl::intelControllerDeviceId() const {
  std::shared_ptr<StorageDevice> device;
  if (openStorageDevice(device) != STATUS_SUCCESS || !device) return 0;
  // The cast keeps the low 16 bits, so 0x12345678 would give 0x5678. 0 is the answer when the
  // drive cannot be opened.
  return static_cast<uint16_t>(device->GetHostControllerId());
}

// ---------------------------------------------------------------- erase and format

int DeviceImpl::secureErase(QELProgress* progress) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const SpaceRange all = allSpaces(*device);
  // Volumes are unmounted before the erase, so that no mounted file system writes to or reads from
  // data that is going away. If the unmount fails, the method ends with the drive's data
  // untouched.
  status = OSUtils::Unmount(all.first, all.last, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  status = device->SecureErase(nullptr, progress, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  // Windows has to read the disks again, because the layout it knew is gone. A failure returned
  // from this step comes after the erase itself has succeeded, so it does not mean that the data
  // is still there.
  return OSUtils::UpdateProperties(all.first, all.last, corelibLogCallback);
}

int DeviceImpl::portableSecureErase(QELProgress* progress) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  status = device->FormatUnit(progress, corelibLogCallback);
  if (status != STATUS_SUCCESS) return status;
  const SpaceRange all = allSpaces(*device);
  // As in secureErase, a failure from this last step is returned although the format has already
  // been carried out.
  return OSUtils::UpdateProperties(all.first, all.last, corelibLogCallback);
}

int DeviceImpl::formatNVMSafe(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, QELProgress* progress) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  SpaceRange range;
  // The id is looked up before anything is unmounted, so an unknown namespace ends the call with
  // no volume disturbed.
  status = spacesOf(*device, nsid, false, range);
  if (status != STATUS_SUCCESS) return status;
  status = OSUtils::Unmount(range.first, range.last, corelibLogCallback);
  LogStream(3) << "formatNVMSafe: Unmount status:" << status << "\n";
  // Reported before the status is checked: progress stands at 20 when the unmount fails, and the
  // method then ends without formatting.
  report(progress, 20);
  if (status != STATUS_SUCCESS) return status;

  // Both conditions are needed for the native path: protocol 2 and a native access of the NVMe
  // class. Otherwise the format goes through the StorageDevice with the same arguments.
  NVMeNativeAccessImpl* native = m_protocol == 2 ? nvmeAccess(*device) : nullptr;
  if (native) {
    status = native->FormatNVM(nsid, lbaf, ms, pi, pil, ses, corelibLogCallback);
  } else {
    LogStream(3) << "formatNVMSafe: portable nvme device\n";
    status = device->FormatNVM(nsid, lbaf, ms, pi, pil, ses, corelibLogCallback);
  }
  LogStream(3) << "formatNVMSafe: Format status:" << status << "\n";
  report(progress, 80);
  // Windows is asked to read the disk again just after a format that succeeded. status then takes
  // the result of that step, so a failure returned at the end may come from either one; the log
  // tells which.
  if (status == STATUS_SUCCESS) {
    status = OSUtils::UpdateProperties(range.first, range.last, corelibLogCallback);
    LogStream(3) << "formatNVMSafe: Rescan status:" << status << "\n";
  }
  // Also reached after a failed format: 100 says that the work has ended, and the return value
  // says how.
  report(progress, 100);
  return status;
}

int DeviceImpl::unmountVolumes() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const SpaceRange all = allSpaces(*device);
  return OSUtils::Unmount(all.first, all.last, corelibLogCallback);
}

int DeviceImpl::updateDiskProperties() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  const SpaceRange all = allSpaces(*device);
  return OSUtils::UpdateProperties(all.first, all.last, corelibLogCallback);
}

ErrorCondition DeviceImpl::isSafeToErase(bool& safe) const {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  // safe is written by the library call alone. When the drive cannot be opened it keeps the
  // caller's value, so the returned condition has to be checked before safe is used.
  if (status != STATUS_SUCCESS) return corelibError(status);
  const SpaceRange all = allSpaces(*device);
  return corelibError(OSUtils::IsSafeToErase(all.first, all.last, false, &safe, corelibLogCallback));
}

ErrorCondition DeviceImpl::isNamespaceSafeToErase(uint32_t nsid, bool& safe) const {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return corelibError(status);
  SpaceRange range;
  // Asks about the volumes of this one namespace, so a busy neighbour on the same drive does not
  // count. For an unknown id safe is left unwritten.
  status = spacesOf(*device, nsid, false, range);
  if (status != STATUS_SUCCESS) return corelibError(status);
  return corelibError(OSUtils::IsSafeToErase(range.first, range.last, false, &safe, corelibLogCallback));
}

// ---------------------------------------------------------------- firmware, identify, logs

int DeviceImpl::downloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress) {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // Taken before the write, while the stored properties still describe the old firmware. It serves
  // as the pattern for the drive's way of writing a revision when the image's version is converted
  // below.
  const std::string running = firmwareRevision().toStdString();
  status = device->DownloadFirmware(image, size, resetAction, progress, corelibLogCallback);
  std::string version;
  if (FirmwareFileParser* parser = device->GetFirmwareFileParser()) {
    if (parser->GetVersion(image, static_cast<int>(size), &version, corelibLogCallback) != STATUS_SUCCESS) {
      // Without a readable version the text is emptied, so nothing half-written by the parser is
      // kept as the downloaded version. The write's own status is not affected.
      version.clear();
    }
  }
  if (status != STATUS_SUCCESS) return status;
  // Kept as the version the drive will run: some families' parsers write it in the form of
  // their image header ("TSFA8800"), which no drive of the family reports ("TSAE8800").
  if (const std::optional<std::string> asRevision = ImageVersionForm::AsRevision(version, running))
    version = *asRevision;
  {
    // The new version and the end of the cached offer are published under one lock. The next call
    // of latestFirmwareVersionSpecifier then asks the server instead of handing out the old
    // answer.
    QMutexLocker lock(&m_lock);
    m_lastDownloadedFirmwareVersion = QString::fromStdString(version);
    // The newest firmware known for the old revision says nothing about the new one.
    m_latestFirmwareOfferValid = false;
  }
  // The drive now runs other firmware: ask a drive object made after the change. The
  // image is on the drive whatever this read gives, so it cannot make the write fail.
  device.reset();
  std::shared_ptr<StorageDevice> updated;
  int reread = openStorageDevice(updated);
  // With keepPartial false, a failed read leaves the old properties in place as a whole and does
  // not mix old and new fields.
  if (reread == STATUS_SUCCESS) reread = readAndStoreProperties(*updated, false);
  if (reread != STATUS_SUCCESS) {
    LogStream(1) << "Firmware written; the drive's identity could not be read again: " << statusText(reread) << "\n";
  }
  return STATUS_SUCCESS;
}

ErrorCondition DeviceImpl::prepareFirmwareImage(std::vector<uint8_t>& image, bool& done) const {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return corelibError(status);
  done = false;
  FirmwareFileParser* parser = device->GetFirmwareFileParser();
  if (parser == nullptr) return corelibError(STATUS_OPERATION_NOT_SUPPORTED);
  // The parser gets the vector by reference and may change it in place, so a pointer or size taken
  // from image before this call must not be used after it.
  return corelibError(parser->PreProcess(image, nullptr, corelibLogCallback));
}

ErrorCondition DeviceImpl::firmwareImageVersion(const std::vector<uint8_t>& image, QString& version) const {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return corelibError(status);
  FirmwareFileParser* parser = device->GetFirmwareFileParser();
  if (parser == nullptr) return corelibError(STATUS_OPERATION_NOT_SUPPORTED);
  std::string text;
  status = parser->GetVersion(image.data(), static_cast<int>(image.size()), &text, corelibLogCallback);
  if (status == STATUS_SUCCESS) {
    version = QString::fromUtf8(text);
    return corelibError(STATUS_SUCCESS);
  }
  // "unknown" only where the parser knows no layout to read a version from; an image it
  // recognises as not its own (-9) or without its footer (-24) is refused.
  const bool unreadable = status == STATUS_DEVICE_NOT_SUPPORTED;
  // "unknown" counts as success for an unsupported drive, or for a supported one whose identity
  // allows it. Another supported drive gets the error, and version is then left as the caller had
  // it.
  if (unreadable && (!isSupported() || identity().imageVersionMayBeUnknown)) {
    version = QStringLiteral("unknown");
    return corelibError(STATUS_SUCCESS);
  }
  return corelibError(status);
}

uint64_t DeviceImpl::largestFirmwareImage() const {
  std::shared_ptr<StorageDevice> device;
  // A drive that cannot be opened and a drive without a parser both lead to null, and then the
  // general limit is used in place of the family's own.
  FirmwareFileParser* parser = openStorageDevice(device) == STATUS_SUCCESS ? device->GetFirmwareFileParser() : nullptr;
  return parser ? parser->MaxImageBytes() : FirmwareFileParser::kLargestImageBytes;
}

ErrorCondition DeviceImpl::fetchLatestFirmwareSpec(FirmwareSpecifier& offer, Progress* progress, bool& changed) {
  Properties properties;
  {
    // One lock covers the copy of all fields, so file name, revision, model and serial number
    // belong together even if a firmware update stores new ones meanwhile. The lock is free again
    // before the network is used.
    QMutexLocker lock(&m_lock);
    properties = m_properties;
  }
  FirmwareSpecifier request(properties.firmwareFileName.toUtf8().constData(),
                            properties.firmwareRevision.toUtf8().constData(), properties.model.toUtf8().constData(),
                            properties.serialNumber.toUtf8().constData());
  // request goes both ways: it carries the drive's data to the server and comes back holding the
  // offer, which is then compared, cached and returned.
  const int status = NetQt::instance().queryLatestFirmware(request, progress);
  if (status == 0) {
    {
      QMutexLocker lock(&m_lock);
      // changed is set to true and not reset to false, so the caller has to initialise it. That
      // also lets one flag gather the result of several drives.
      if (request != m_latestFirmwareOffer) changed = true;
      m_latestFirmwareOffer = request.clone();
      m_latestFirmwareOfferValid = true;
    }
    offer = request;
    return ErrorCondition(0, LibnetCategory());
  }
  // No file on the server is an answer, not an error, so success is returned. Nothing is cached in
  // this case: m_latestFirmwareOfferValid is not set, and the next call asks again.
  if (status == LIBNET_NOT_FOUND) {
    LogStream(3) << "fetchLatestFirmwareSpec for model " << properties.model << " failed to fetch file "
                 << request.fileName() << ", assuming no file.";
    offer.setThirdText(properties.firmwareRevision.toUtf8().constData());
    return ErrorCondition(0, LibnetCategory());
  }
  return ErrorCondition(status, LibnetCategory());
}

ErrorCondition DeviceImpl::latestFirmwareVersionSpecifier(FirmwareSpecifier& offer, Progress* progress, bool& changed) {
  {
    QMutexLocker lock(&m_lock);
    // A cached offer is returned without a request to the server, and changed is left alone.
    // downloadFirmware ends the cache's validity. The offer is cloned while the lock is held,
    // because another thread may replace the member as soon as it is released.
    if (m_latestFirmwareOfferValid) {
      offer = m_latestFirmwareOffer.clone();
      lock.unlock();
      LogStream(3) << "latestFirmwareSpec is valid";
      return ErrorCondition(0, LibnetCategory());
    }
  }
  // The lock was released with the block above. model() and fetchLatestFirmwareSpec take it
  // themselves, and the getters must not have to wait for the network.
  LogStream(3) << "Fetching firmware spec for model " << model();
  return fetchLatestFirmwareSpec(offer, progress, changed);
}

int DeviceImpl::readIdentify(std::vector<uint8_t>& out) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  NativeAccess* native = device->GetNativeAccess();
  if (native == nullptr) return STATUS_OPERATION_NOT_SUPPORTED;
  return native->GetIdentifyData(&out, corelibLogCallback);
}

QString DeviceImpl::identifyFields(const uint8_t* data, uint32_t length) const {
  QString fields;
  std::shared_ptr<StorageDevice> device;
  if (openStorageDevice(device) != STATUS_SUCCESS) return fields;
  std::list<std::string> lines;
  const int status = device->ParseIdentifyControllerData(data, length, &lines, corelibLogCallback);
  if (status != STATUS_SUCCESS) {
    coreLog(2, "FormatIdentifyData failed, status = %x\n", status);
    return fields;
  }
  // Each line ends with a line break, the last one too: "a" and "b" give "a\r\nb\r\n". An empty
  // result stands for a failed open or a failed parse.
  for (const std::string& line : lines) fields += QString::fromStdString(line) + QStringLiteral("\r\n");
  return fields;
}

int DeviceImpl::readOperationLogs(int index, std::vector<uint8_t>& out, QELProgress* progress) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  return status != STATUS_SUCCESS ? status : device->ReadDeviceLog(index, &out, progress, corelibLogCallback);
}

// ---------------------------------------------------------------- namespaces and volumes

DeviceImpl::NamespaceRead DeviceImpl::readNamespaceList(StorageDevice& device) {
  // Reads everything into a local result without touching a member or the lock; readNamespaces
  // publishes it. The walk goes on after a failure. A failed block count or disk query puts the
  // first such status into read.status and marks the list as incomplete, while a failed size,
  // utilisation or format query is at most logged.
  NamespaceRead read;
  const bool nvme = device.GetProtocol() == 2;
  const auto warn = [](int level, const char* what, uint32_t id, int status) {
    LogStream(level) << what << id << ", " << statusText(status) << "\n";
  };
  for (auto [it, end] = allSpaces(device); it != end; ++it) {
    AddressableSpace* space = *it;
    Namespace ns;
    ns.id = space->GetId();
    int status = space->GetBlockCount(&ns.blockCount, corelibLogCallback);
    // A detached namespace is part of the drive and is listed, with 0 blocks and not attached. It
    // is no failure, so read.status stays as it is, and the remaining queries are skipped.
    if (status == STATUS_NAMESPACE_DETACHED) {
      ns.blockCount = 0;
      ns.attached = false;
      read.list.append(ns);
      continue;
    }
    if (status != STATUS_SUCCESS) {
      warn(1, "Warning: failed to get block count for ns ", ns.id, status);
      // A namespace without a block count is left out of the list. The status kept here makes
      // readNamespaces hold on to its old list, so the namespace does not seem to have vanished.
      keepFirst(read.status, status);
      continue;
    }
    if ((status = space->GetBlockSize(&ns.blockSize, corelibLogCallback)) != STATUS_SUCCESS) {
      warn(0, "Warning: failed to get block size for ns ", ns.id, status);
    }
    if ((status = space->GetUtilization(&ns.utilisation, corelibLogCallback)) != STATUS_SUCCESS) {
      warn(0, "Warning: failed to get utilisation for ns ", ns.id, status);
    }
    space->GetWorldWideName(&ns.eui64, corelibLogCallback);
    uint64_t high = 0;
    uint64_t low = 0;
    if (space->GetNamespaceGuid(&high, &low, corelibLogCallback) == STATUS_SUCCESS) {
      // The low half goes to index 0 and the high half to index 1. If the id cannot be read, nguid
      // keeps its default.
      ns.nguid[0] = low;
      ns.nguid[1] = high;
    }
    std::vector<LbaFormat> formats;
    if ((status = space->GetLBAFormats(&formats, corelibLogCallback)) != STATUS_SUCCESS) {
      // The warning is for NVMe drives; on other drives a failure of the format and metadata
      // queries is passed over in silence.
      if (nvme) warn(1, "Warning: failed to get supported LBA formats for ns ", ns.id, status);
    } else {
      ns.lbaFormats = QList<LbaFormat>(formats.begin(), formats.end());
    }
    if ((status = space->GetCurrentLBAFormat(&ns.currentLbaFormat, corelibLogCallback)) != STATUS_SUCCESS && nvme) {
      warn(1, "Warning: failed to query current lbaf for ns ", ns.id, status);
    }
    if ((status = space->GetMetadataSettings(&ns.metadataSettings, corelibLogCallback)) != STATUS_SUCCESS && nvme) {
      warn(1, "Warning: failed to query metadata capabilities & settings for ns ", ns.id, status);
    }

    int32_t disks = 0;
    status = OSUtils::CountBlockDevices(space, &disks, corelibLogCallback);
    // A namespace Windows shows no disk for is listed without one.
    if (status == STATUS_NAMESPACE_NOT_VISIBLE) disks = 0;
    else if (status != STATUS_SUCCESS) keepFirst(read.status, status);
    for (int32_t i = 0; i < disks; ++i) {
      std::shared_ptr<BlockDevice> disk;
      status = OSUtils::GetBlockDevice(space, i, disk, corelibLogCallback);
      if (status != STATUS_SUCCESS || !disk) {
        warn(1, "Warning: failed to get disk object name associated with ns ", ns.id, status);
        // A call can report success and still give no disk. keepFirst ignores STATUS_SUCCESS, so
        // STATUS_UNSPECIFIED is put in its place to mark the list as incomplete.
        keepFirst(read.status, status != STATUS_SUCCESS ? status : STATUS_UNSPECIFIED);
        continue;
      }
      const QString path = QString::fromStdString(disk->GetPath());
      const QString name = QString::fromStdString(disk->GetName());
      ns.blockDevices.insert(path, name);
      // All disks go into blockDevices, but the first one alone names the namespace and adds to
      // the disk numbers, which thus have at most one entry for each namespace. Disk number 2
      // gives "Drive 2" and "2"; a disk numbered -1 gives its name and its path.
      if (i != 0) continue;
      if (!read.diskNumbers.isEmpty()) read.diskNumbers += QLatin1Char(',');
      const int number = disk->GetNumber();
      if (number == -1) {
        ns.driveName = name;
        read.diskNumbers += path;
      } else {
        ns.driveName = QStringLiteral("Drive ") + QString::number(number);
        read.diskNumbers += QString::number(number);
      }
    }
    read.list.append(ns);
  }
  return read;
}

int DeviceImpl::readNamespaces(StorageDevice& device) {
  // The member takes what the drive's answer leaves, on every read: a call that fails
  // without writing keeps the old value, one that writes 0 on failure shows 0.
  uint64_t unallocated = unallocatedCapacity();
  const int capacity = device.GetUnallocatedCapacity(&unallocated, corelibLogCallback);
  if (capacity != STATUS_SUCCESS && device.GetProtocol() == 2) {
    LogStream(1) << "Failed to get unallocated cap from nvme device: " << statusText(capacity) << "\n";
  }
  // The slow walk over the namespaces is done before the lock is taken.
  const NamespaceRead read = readNamespaceList(device);
  QMutexLocker lock(&m_lock);
  m_unallocatedCapacity = unallocated;
  // The disk numbers are those Windows shows now, also after an incomplete read; only the
  // list waits for a complete one.
  m_diskNumbers = read.diskNumbers;
  if (read.status != STATUS_SUCCESS) return read.status;
  // 0 tells the caller that nothing changed and 1, below, that the list was replaced; other
  // results are the status of an incomplete read.
  if (read.list == m_namespaces) return 0;
  const qsizetype had = m_namespaces.size();
  m_namespaces = read.list;
  // The lock is not needed for the log. From here on the message uses read.list and had, because
  // m_namespaces may be changed by another thread.
  lock.unlock();
  LogStream(3) << "nslist changed for " << m_osPath << ", had " << had << ", now " << read.list.size() << "\n";
  return 1;
}

int DeviceImpl::refreshNamespaces() {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  return status != STATUS_SUCCESS ? status : readNamespaces(*device);
}

int DeviceImpl::createNamespace(uint64_t blocks, int lbaFormat, int protection, uint8_t sharing, uint32_t* newId) {
  LogStream(3) << "Creating ns, size: " << blocks << " blocks\n";
  if (!isNVMe()) return STATUS_OPERATION_NOT_SUPPORTED;
  // The command has 4 bits for the format and 2 for the protection setting: a larger
  // value would quietly become another format.
  if (lbaFormat < 0 || lbaFormat > 15 || protection < 0 || protection > 3) {
    // Cut to 4 bits, format 16 would arrive as 0, and protection 4 cut to 2 bits would be 0 as
    // well. The check also makes the later casts to uint8_t lossless.
    LogStream(0) << "Refusing to create ns with LBA format " << lbaFormat << " and protection " << protection
                 << "\n";
    return STATUS_BAD_ARGUMENT;
  }
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  NVMeNativeAccessImpl* native = nvmeAccess(*device);
  if (native == nullptr) return STATUS_OPERATION_NOT_SUPPORTED;
  return native->CreateNamespace(blocks, blocks, static_cast<uint8_t>(lbaFormat), static_cast<uint8_t>(protection),
                                 sharing, newId, corelibLogCallback);
}

int DeviceImpl::deleteNamespace(uint32_t nsid, bool unmountFirst) {
  LogStream(3) << "Deleting ns " << nsid << "\n";
  if (!isNVMe()) return STATUS_OPERATION_NOT_SUPPORTED;
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // The id is checked here just when volumes are to be unmounted; otherwise it goes straight to
  // the drive. The all-namespaces id is accepted and then covers the volumes of the whole drive.
  // An unknown id or a failed unmount ends the call before anything is deleted.
  if (unmountFirst) {
    SpaceRange range;
    status = spacesOf(*device, nsid, true, range);
    if (status != STATUS_SUCCESS) return status;
    status = OSUtils::Unmount(range.first, range.last, corelibLogCallback);
    if (status != STATUS_SUCCESS) {
      LogStream(3) << "nsdelete: Unmount status:" << status << "\n";
      return status;
    }
  }
  NVMeNativeAccessImpl* native = nvmeAccess(*device);
  if (native == nullptr) return STATUS_OPERATION_NOT_SUPPORTED;
  status = native->DeleteNamespace(nsid, corelibLogCallback);
  if (status != STATUS_SUCCESS) LogStream(3) << "nsdelete: Delete status:" << status << "\n";
  return status;
}

int DeviceImpl::detachNamespace(uint32_t nsid, int controllerId) {
  LogStream(3) << "Detaching ns " << nsid << " from controller " << controllerId << "\n";
  if (!isNVMe()) return STATUS_OPERATION_NOT_SUPPORTED;
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  SpaceRange range;
  status = spacesOf(*device, nsid, true, range);
  if (status != STATUS_SUCCESS) return status;
  // Detaching takes the disk away from Windows, so the volumes are unmounted first, without a
  // choice as in deleteNamespace. If that fails, the namespace stays attached.
  status = OSUtils::Unmount(range.first, range.last, corelibLogCallback);
  if (status != STATUS_SUCCESS) {
    LogStream(3) << "nsdetach: Unmount status:" << status << "\n";
    return status;
  }
  NVMeNativeAccessImpl* native = nvmeAccess(*device);
  if (native == nullptr) return STATUS_OPERATION_NOT_SUPPORTED;
  // Without a known controller id, the controller the drive answers on.
  status = controllerId >= 0
               ? native->DetachNamespaceFromController(nsid, static_cast<uint16_t>(controllerId), corelibLogCallback)
               : native->DetachNamespace(nsid, corelibLogCallback);
  if (status != STATUS_SUCCESS) LogStream(3) << "nsdetach: Detach status:" << status << "\n";
  return status;
}

int DeviceImpl::attachNamespace(uint32_t nsid, int controllerId) {
  LogStream(3) << "Attaching ns " << nsid << " to controller " << controllerId << "\n";
  if (!isNVMe()) return STATUS_OPERATION_NOT_SUPPORTED;
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  SpaceRange range;
  // range is not used further: the lookup is here to refuse an id the drive does not have. There
  // is nothing to unmount, as a detached namespace holds no volume.
  status = spacesOf(*device, nsid, true, range);
  if (status != STATUS_SUCCESS) return status;
  NVMeNativeAccessImpl* native = nvmeAccess(*device);
  if (native == nullptr) return STATUS_OPERATION_NOT_SUPPORTED;
  return controllerId >= 0
             ? native->AttachNamespaceToController(nsid, static_cast<uint16_t>(controllerId), corelibLogCallback)
             : native->AttachNamespace(nsid, corelibLogCallback);
}

uint32_t DeviceImpl::currentNamespaceId() const {
  std::shared_ptr<StorageDevice> device;
  if (openStorageDevice(device) != STATUS_SUCCESS) return 0;
  const SpaceRange all = allSpaces(*device);
  bool found = false;
  uint32_t nsid = 0;
  // Looks for the namespace behind the path Windows uses for this drive. The call can succeed
  // without a match, so found is tested as well as the status.
  if (OSUtils::FindNamespaceByOsPath(all.first, all.last, device->GetOSPath().c_str(), &found, &nsid,
                                     corelibLogCallback) == STATUS_SUCCESS &&
      found) {
    return nsid;
  }
  // Without a match the first namespace stands in. 0, which is no valid NVMe namespace id, means
  // that there is none or that the drive could not be opened.
  return all.first != all.last ? (*all.first)->GetId() : 0;
}

int DeviceImpl::refreshVolumes(const QList<Volume>& allVolumes) {
  std::shared_ptr<StorageDevice> device;
  const int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  QList<Volume> mine;
  for (const Volume& volume : allVolumes) {
    if (volume.isNull()) continue;
    bool used = false;
    if (const int asked = liesOn(*device, volume.record(), &used); asked != STATUS_SUCCESS)
      LogStream(3) << "IsVolumeUsedBy failed status: " << asked << "\n";
    // used is still false after a failed query, so a volume that could not be checked is logged
    // and not listed for this drive.
    if (used) mine.append(volume);
  }
  QMutexLocker lock(&m_lock);
  // A volume mounted elsewhere or relabelled comes as a new record of the same volume:
  // that is a change too, or the drive would keep showing the old mount path.
  bool changed = mine.size() != m_volumes.size();
  // The lists are compared position by position, so the same volumes in another order count as a
  // change. If the sizes differ, changed is already true and the loop does not run, which keeps i
  // within m_volumes.
  for (qsizetype i = 0; !changed && i < mine.size(); ++i) changed = !mine[i].describedAs(m_volumes[i]);
  m_volumes = mine;
  lock.unlock();
  if (!changed) return 0;
  LogStream(3) << "volume list on " << m_osPath << " changed - " << mine.size() << " elements\n";
  return 1;
}

int DeviceImpl::refreshVolumeCapacities() {
  int status = STATUS_SUCCESS;
  for (Volume volume : volumes()) status = volume.refreshCapacities();
  return status;
}

int DeviceImpl::readUsableCapacity() {
  std::shared_ptr<StorageDevice> device;
  int status = openStorageDevice(device);
  if (status != STATUS_SUCCESS) return status;
  // With several namespaces no single one stands for the drive, so m_usableCapacity is left as it
  // is and the call still succeeds.
  if (device->GetAddressableSpaceCount() > 1) return STATUS_SUCCESS;
  AddressableSpace* space = device->GetAddressableSpace(0, corelibLogCallback);
  if (space == nullptr) return STATUS_NOT_AVAILABLE;
  uint64_t blocks = 0;
  uint32_t blockSize = 0;
  if ((status = space->GetBlockCount(&blocks, corelibLogCallback)) != STATUS_SUCCESS) return status;
  if ((status = space->GetBlockSize(&blockSize, corelibLogCallback)) != STATUS_SUCCESS) return status;
  QMutexLocker lock(&m_lock);
  // Written after both reads succeeded, so a failure keeps the old capacity. 1953525168 blocks of
  // 512 bytes give 1000204886016 bytes, far more than 32 bits can hold.
  m_usableCapacity = blocks * uint64_t{blockSize};
  return STATUS_SUCCESS;
}

bool DeviceImpl::isTrimAvailable() const {
  std::shared_ptr<StorageDevice> device;
  // A drive that cannot be opened is not known to lack TRIM.
  if (openStorageDevice(device) != STATUS_SUCCESS) return true;
  // The answer is true unless a namespace says no, so a drive without namespaces answers true. The
  // first no ends the loop: if the second of three lacks TRIM, the third is not asked.
  bool available = true;
  for (auto [it, end] = allSpaces(*device); it != end && available; ++it) {
    const int status = OSUtils::IsTrimSupported(*it, &available, corelibLogCallback);
    if (status != STATUS_SUCCESS) logDebug("Check Trim Available. Error: %d\n", status);
  }
  return available;
}

}  // namespace qel::trestan
