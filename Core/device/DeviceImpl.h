#pragma once
#include <QList>
#include <QMutex>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ErrorCondition.h"
#include "common/LogCallback.h"
#include "device/DeviceInfo.h"
#include "device/LbaFormat.h"
#include "device/Namespace.h"
#include "device/PowerStateEntry.h"
#include "device/QELProgress.h"
#include "device/Volume.h"
#include "discovery/PciInfo.h"
#include "smart/SmartAttributeRecord.h"
#include "smart/SmartThreshold.h"
#include "update/FirmwareSpecifier.h"

namespace qel::zazorucore {
class StorageDevice;
}

namespace qel::trestan {

class Progress;
class SmartAttributes;

// The application's picture of one drive: what the pages show, read once when the drive
// arrives and refreshed by the operations below, and the drive operations the work items
// run. It keeps no drive object of the device library: every operation opens the drive
// again by its unique id and lets it go before returning.
//
// The GUI, worker, work-item and hotplug threads share one object through its handles.
// Everything that can change after construction is guarded by the object's own lock,
// taken last (after the active list's and the device or volume list's) and never held
// while the drive is talked to or a signal is emitted; accessors return copies.
class DeviceImpl {
 public:
  explicit DeviceImpl(zazorucore::StorageDevice& device);
  // The empty placeholder of a default handle; it never changes.
  DeviceImpl();
  ~DeviceImpl();
  DeviceImpl(const DeviceImpl&) = delete;
  DeviceImpl& operator=(const DeviceImpl&) = delete;

  // The same object, or objects of the same drive.
  static bool sameDrive(const DeviceImpl* a, const DeviceImpl* b);
  static zazorucore::LogCallback logCallback();
  // Opens the drive by its unique id: 0 with the drive object, or the factory's status.
  int openStorageDevice(std::shared_ptr<zazorucore::StorageDevice>& out) const;

  // ---- identity, fixed at construction
  bool isValid() const { return m_isValid; }
  QString uniqueId() const { return m_uniqueIdText; }
  const char* storageDeviceId() const { return m_storageDeviceId.c_str(); }
  const char* osPath() const { return m_osPath.c_str(); }
  int interfaceType() const { return m_interfaceKind; }
  QString interfaceName() const { return m_interfaceName; }
  QString maxLinkSpeedText() const { return m_maxLinkSpeedText; }
  bool isNVMe() const { return m_protocol == 2; }
  uint64_t totalCapacity() const { return m_totalCapacity; }
  int linkGeneration() const { return m_linkGeneration; }
  zazorucore::PciInfo pciInfo() const { return m_pciInfo; }
  bool isSystemDisk() const { return m_isSystemDisk; }
  bool canUseSecurity() const { return m_canUseSecurity; }
  int controllerId() const { return m_controllerId; }
  QList<LbaFormat> supportedLbaFormats() const { return m_supportedLbaFormats; }
  bool isApstSupported() const { return m_isApstSupported; }
  QString productCode() const { return m_productCode; }
  bool isEnterprise() const { return m_isEnterprise; }

  // ---- identity texts (re-read after a firmware download)
  QString model() const;
  QString firmwareRevision() const;
  QString serialNumber() const;
  QString configId() const;
  QString wwn() const;
  QString firmwareFileName() const;
  QString driverName() const;
  QString driverVersion() const;
  QString raidArrayName() const;
  bool hasSupportedDriver() const;
  // A copy: the record changes with the host-memory-buffer read and refreshIdentity.
  zazorucore::DeviceInfo identity() const;
  // One of the maker's supported drives (the identity record's vendor flag, cleared for
  // models outside the consumer list).
  bool isSupported() const;
  int refreshIdentity();

  // ---- interface and link
  QString linkSpeedText() const;
  void setLinkSpeedText(const QString& text);
  int linkSpeed() const;
  void setLinkSpeed(int speed);

  // ---- disks, capacities, namespaces, volumes
  QString diskNumbers() const;
  // The main window's key of this drive: never shared by two drives.
  int diskKey() const;
  uint64_t usableCapacity() const;
  uint64_t unallocatedCapacity() const;
  QList<Namespace> namespaces() const;
  QList<Volume> volumes() const;

  // ---- SMART and health: -1 where the drive reports no such value
  // The table model lives on the GUI thread; use it there only.
  SmartAttributes& smartAttributes() const { return *m_smartAttributes; }
  int lifeLeft() const;
  int temperature() const;
  bool hasTemperature() const;
  int outOfWarranty() const;
  int crcErrorCount() const;
  int unsafePowerLossCount() const;
  // How often the drive was switched on, as its SMART data last read said.
  int powerCycleCount() const;
  int spareBelowThreshold() const;
  int temperatureCritical() const;
  int reliabilityDegraded() const;
  int readOnly() const;
  int powerState() const;
  bool hasPowerState() const { return powerState() >= 0; }
  QString powerStateText() const;
  QList<PowerStateEntry> powerStates() const;

  void refreshSmartAttributes(zazorucore::StorageDevice& device);
  void refreshSmart();
  int readHmbInfo();
  int readPowerStates();
  int applyPowerState(int state);
  void setPowerState(int state);

  // ---- security
  QString passwordHint() const;
  uint16_t ataSecurityStatus() const;
  uint16_t nvmeSecurityState() const;
  uint16_t tcgSecurityState() const;
  void setAtaSecurityStatus(uint16_t word);
  void setTcgSecurityState(uint16_t state);
  void setTcgSecurityState(int state) { setTcgSecurityState(static_cast<uint16_t>(state)); }
  void setNvmeSecurityState(uint16_t state);
  void setNvmeSecurityState(int state) { setNvmeSecurityState(static_cast<uint16_t>(state)); }

  int setAtaPassword(const QString& password, const QString& hint);
  // The unlock command's status: 0 unlocked, -13 wrong password, -14 frozen, -51 out of
  // attempts, -15 no security feature set.
  int unlockAtaPassword(const QString& password);
  int removeAtaPassword(const QString& password);
  // 0 with the hint; 24 when the stored record lacks a marker.
  int readPasswordHint(QString& hint);
  int readSecurityWord();
  int isSecurityEnabled();
  int isSecurityLocked();
  bool isPortableGen2() const;
  bool usesIntelRstDriver() const;
  // The PCI device id of the drive's host controller when that is an Intel controller;
  // 0 otherwise, and when the drive cannot be opened. Opens the drive to ask.
  uint16_t intelControllerDeviceId() const;

  // ---- erase and format
  int secureErase(zazorucore::QELProgress* progress);
  int portableSecureErase(zazorucore::QELProgress* progress);
  int formatNVMSafe(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, zazorucore::QELProgress* progress);
  int unmountVolumes();
  int updateDiskProperties();
  ErrorCondition isSafeToErase(bool& safe) const;
  ErrorCondition isNamespaceSafeToErase(uint32_t nsid, bool& safe) const;

  // ---- firmware, identify data, logs
  // The version of the image the last successful download wrote, as the drive will report
  // it once it runs the image; empty when the image names none.
  QString lastDownloadedFirmwareVersion() const;
  // The version of an image the drive took in an earlier run and still waits to run.
  void setLastDownloadedFirmwareVersion(const QString& version);
  int downloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, zazorucore::QELProgress* progress);
  ErrorCondition prepareFirmwareImage(std::vector<uint8_t>& image, bool& done) const;
  ErrorCondition firmwareImageVersion(const std::vector<uint8_t>& image, QString& version) const;
  // The largest image file of the drive's family (what its parser takes at most).
  uint64_t largestFirmwareImage() const;
  ErrorCondition fetchLatestFirmwareSpec(FirmwareSpecifier& offer, Progress* progress, bool& changed);
  ErrorCondition latestFirmwareVersionSpecifier(FirmwareSpecifier& offer, Progress* progress, bool& changed);
  int readIdentify(std::vector<uint8_t>& out);
  QString identifyFields(const uint8_t* data, uint32_t length) const;
  int readOperationLogs(int index, std::vector<uint8_t>& out, zazorucore::QELProgress* progress);

  // ---- namespaces and volumes
  // 0 unchanged, 1 changed, else the status of the first read that failed.
  int readNamespaces(zazorucore::StorageDevice& device);
  int refreshNamespaces();
  int createNamespace(uint64_t blocks, int lbaFormat, int protection, uint8_t sharing, uint32_t* newId);
  int deleteNamespace(uint32_t nsid, bool unmountFirst);
  int attachNamespace(uint32_t nsid, int controllerId);
  int detachNamespace(uint32_t nsid, int controllerId);
  uint32_t currentNamespaceId() const;
  // Keeps the machine's volumes that lie on this drive: 0 unchanged, 1 changed, or the
  // re-open status.
  int refreshVolumes(const QList<Volume>& allVolumes);
  int refreshVolumeCapacities();
  int readUsableCapacity();
  // True when the drive cannot be opened: it is not known to lack TRIM.
  bool isTrimAvailable() const;

 private:
  struct Properties {
    QString model, firmwareRevision, serialNumber, configId, wwn, firmwareFileName, driverName, driverVersion,
        raidArrayName;
    bool hasSupportedDriver = false;
    bool supported = false;
  };
  struct Health {
    int lifeLeft = -1, temperature = -1, outOfWarranty = -1, crcErrorCount = -1, unsafePowerLossCount = -1,
        spareBelowThreshold = -1, temperatureCritical = -1, reliabilityDegraded = -1, readOnly = -1,
        powerCycleCount = -1;
  };
  struct NamespaceRead {
    QList<Namespace> list;
    QString diskNumbers;
    int status = 0;
  };

  // Reads the property map into `out`; the identity record's vendor flag decides which
  // keys are read and is cleared for models outside the consumer list.
  static int readProperties(zazorucore::StorageDevice& device, bool supported, Properties& out);
  // keepPartial: what was read before a failure is kept (construction only).
  int readAndStoreProperties(zazorucore::StorageDevice& device, bool keepPartial);
  void readLinkTexts(zazorucore::StorageDevice& device);
  void readDiskNumbers(zazorucore::StorageDevice& device);
  void readNvmeDetails(zazorucore::StorageDevice& device);
  int readPowerStates(zazorucore::StorageDevice& device);
  static NamespaceRead readNamespaceList(zazorucore::StorageDevice& device);
  Health healthFrom(const std::vector<zazorucore::SmartAttributeRecord>& attributes) const;
  void postToTable(std::vector<zazorucore::SmartAttributeRecord> attributes,
                   std::vector<zazorucore::SmartThreshold> thresholds);

  // Fixed at construction.
  bool m_isValid = true;
  std::string m_uniqueId;
  std::string m_storageDeviceId;
  std::string m_osPath;
  QString m_uniqueIdText;
  int m_interfaceKind = 0;
  QString m_interfaceName;
  QString m_maxLinkSpeedText;
  int m_protocol = 0;
  uint64_t m_totalCapacity = 0;
  int m_linkGeneration = 0;
  QString m_productCode;
  bool m_isEnterprise = false;
  zazorucore::PciInfo m_pciInfo;
  bool m_isSystemDisk = false;
  int m_controllerId = -1;
  QList<LbaFormat> m_supportedLbaFormats;
  bool m_canUseSecurity = false;
  bool m_isApstSupported = false;
  // Lives on the GUI thread; see postToTable.
  std::unique_ptr<SmartAttributes, void (*)(SmartAttributes*)> m_smartAttributes;

  // Guarded by m_lock.
  mutable QMutex m_lock;
  Properties m_properties;
  zazorucore::DeviceInfo m_identity;
  QString m_linkSpeedText;
  QString m_diskNumbers;
  Health m_health;
  QString m_lastDownloadedFirmwareVersion;
  FirmwareSpecifier m_latestFirmwareOffer;
  bool m_latestFirmwareOfferValid = false;
  QList<Namespace> m_namespaces;
  QList<Volume> m_volumes;
  uint64_t m_usableCapacity = 0;
  int m_linkSpeed = -1;
  int m_powerState = -1;
  QString m_powerStateText;
  QList<PowerStateEntry> m_powerStates;
  uint64_t m_unallocatedCapacity = 0;
  QString m_passwordHint;
  uint16_t m_ataSecurityStatus = 0;
  uint16_t m_nvmeSecurityState = 7;
  uint16_t m_tcgSecurityState = 7;
};

}  // namespace qel::trestan
