/*
 * Turns drives, host tables and alerts into nested variant maps and lists, which the formatter
 * later reads back by the same keys. For a drive, addSsd() or addThirdPartyDevice() builds an
 * entry from the device's current values, and storeEntry() files it under model and serial. The
 * setters replace their whole part of the map. Values are taken when a drive or alert is added, so
 * the report does not follow later changes of a device. The readers rely on QVariant conversions,
 * so a missing part reads as empty.
 */
#include "report/Report.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QThread>

#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "device/SmartAttributes.h"
#include "report/AtaIdentifyText.h"
#include "report/ReportKeys.h"
#include "security/SecurityInfo.h"

namespace qel::trestan {

using namespace ReportKeys;

namespace {

constexpr int kInterfaceSata = 1;
// Decimal gigabytes, and the division in capacityText() drops the remainder: 1000204886016 bytes
// show as 1000GB, 999999999 bytes as 0GB.
constexpr uint64_t kBytesPerGigabyte = 1000000000ULL;

QString str(const char* key) { return QString::fromLatin1(key); }

QString capacityText(uint64_t bytes) { return QString::number(bytes / kBytesPerGigabyte) + QStringLiteral("GB"); }

// The drive's key text: its disk numbers, marked when it holds the system.
QString ssdKeyText(const DeviceImpl& drive) {
  QString key = drive.diskNumbers();
  if (drive.isSystemDisk()) key += QStringLiteral(" (system disk)");
  return key;
}

// A host memory buffer size in 4 KiB units as MiB, read as a signed count: a size that
// could not be read (all ones, -1) shows as 0MiB, as integer division gives it.
bool hmbText(uint32_t units, QString& text) {
  const int32_t value = static_cast<int32_t>(units);
  // 256 units of 4 KiB make one MiB: 16384 units give 64MiB, and anything below 256 units gives
  // 0MiB.
  text = QString::number(value / 256) + QStringLiteral("MiB");
  return true;
}

// These two go by the kind of USB bridge the identity reports and do not look at the drive's
// security state. The NVMe test also decides how identifyText() reads the data.
bool isAtaLockable(const zazorucore::DeviceInfo& identity) { return identity.isUsbSataBridge != 0; }
bool isNvmeLockable(const zazorucore::DeviceInfo& identity) { return identity.isUsbNvmeBridge != 0; }

// The SMART rows, taken on the table's own thread: the table is changed there only.
QList<SmartAttributeRow> smartRows(const DeviceImpl& drive) {
  SmartAttributes& table = drive.smartAttributes();
  // Reads directly where a queued call could not finish: on the table's own thread a blocking call
  // would wait for itself, and with no running thread nobody would process it.
  if (table.thread() == QThread::currentThread() || !table.thread() || !table.thread()->isRunning())
    return table.attributeList();
  QList<SmartAttributeRow> rows;
  // Blocks until the lambda has run, which is why it may capture rows by reference. The caller
  // must not hold a lock that the table's thread needs, or both wait forever.
  QMetaObject::invokeMethod(&table, [&] { rows = table.attributeList(); }, Qt::BlockingQueuedConnection);
  return rows;
}

// The tests run in a fixed order: NVMe bridge first, then second generation portable, then SATA
// bridge. A drive that matches none sets present to false, and attributesOf() then leaves the
// security row out.
QString securityStatus(const DeviceImpl& drive, const zazorucore::DeviceInfo& identity, bool& present) {
  present = true;
  if (isNvmeLockable(identity)) return Report::securityStateText(drive.nvmeSecurityState());
  if (drive.isPortableGen2()) return Report::securityStateText(drive.tcgSecurityState());
  if (isAtaLockable(identity)) {
    SecurityInfo info;
    info.setFromWord(drive.ataSecurityStatus());
    // The order decides when several states hold at once: a drive that is enabled and locked shows
    // Locked, one that is enabled and frozen shows Frozen. Unlocked is left for enabled drives
    // that are neither.
    if (!info.isSupported()) return QStringLiteral("Not supported");
    if (info.isFrozen()) return QStringLiteral("Frozen");
    if (info.isLocked()) return QStringLiteral("Locked");
    if (info.isEnabled()) return QStringLiteral("Unlocked");
    return QStringLiteral("Not Enabled");
  }
  present = false;
  return {};
}

// The map sorts by key, so the order of the inserts does not set the order of rows in the report.
// Each key is also the label the formatter prints.
QVariantMap attributesOf(const DeviceImpl& drive) {
  const zazorucore::DeviceInfo identity = drive.identity();
  QVariantMap attributes;
  attributes.insert(str(kModelName), drive.model());
  attributes.insert(str(kCapacity), capacityText(drive.totalCapacity()));
  QString link = drive.linkSpeedText();
  if (drive.interfaceType() == kInterfaceSata && drive.hasSupportedDriver()) link += QStringLiteral(" (AHCI)");
  attributes.insert(str(kInterfaceType), link);
  attributes.insert(str(kConfigId), drive.configId());
  attributes.insert(str(kSerialNumber), drive.serialNumber());
  attributes.insert(str(kFirmwareRevision), drive.firmwareRevision());
  // The model test is case-sensitive, so only the exact spelling of the fragment leaves the WWN
  // out.
  if (!drive.isNVMe() &&
      !drive.model().contains(QLatin1String(Report::portableModelFragment()), Qt::CaseSensitive))
    attributes.insert(str(kWwn), drive.wwn());
  attributes.insert(str(kDriverName), drive.driverName());
  if (!drive.driverVersion().isEmpty()) attributes.insert(str(kDriverRevision), drive.driverVersion());
  if (identity.hmbSupported) {
    QString text;
    if (hmbText(identity.hmb.minimumSize, text)) attributes.insert(str(kHmbMinimum), text);
    if (hmbText(identity.hmb.preferredSize, text)) attributes.insert(str(kHmbPreferred), text);
    if (hmbText(identity.hmb.featureValue, text)) attributes.insert(str(kHmbAllocated), text);
  }
  if (!drive.raidArrayName().isEmpty()) attributes.insert(str(kRaidArrayNames), drive.raidArrayName());
  // A negative value means no row; 0 is a real reading and is shown.
  if (drive.lifeLeft() >= 0) attributes.insert(str(kLifeLeft), drive.lifeLeft());
  if (drive.hasTemperature()) attributes.insert(str(kTemperature), drive.temperature());
  if (drive.isNVMe() && !drive.powerStateText().isEmpty()) attributes.insert(str(kPowerState), drive.powerStateText());
  bool present = false;
  const QString security = securityStatus(drive, identity, present);
  if (present) attributes.insert(str(kSecurityStatus), security);
  return attributes;
}

QVariantMap namespaceMap(const Namespace& ns) {
  QVariantMap map;
  map.insert(str(kNsid), ns.id);
  // Hexadecimal without prefix or leading zeros: 0x00A0 becomes "a0".
  map.insert(str(kEuid), QString::number(ns.eui64, 16));
  map.insert(str(kBlockCount), QVariant::fromValue<qulonglong>(ns.blockCount));
  map.insert(str(kBlockSize), ns.blockSize);
  map.insert(str(kBlockUtilisation), QVariant::fromValue<qulonglong>(ns.utilisation));
  map.insert(str(kLbaf), ns.currentLbaFormat);
  map.insert(str(kDriveName), ns.driveName);
  map.insert(str(kAttached), ns.attached);
  // The settings word is unpacked bit by bit: bits 8 to 10 hold the type, bit 11 its location and
  // bit 7 the metadata location. For 0x0980 the type is 1 and both locations are 1.
  map.insert(str(kPiType), static_cast<uint32_t>((ns.metadataSettings >> 8) & 0x7));
  map.insert(str(kPiLocation), static_cast<uint32_t>((ns.metadataSettings >> 11) & 0x1));
  map.insert(str(kMetadataLocation), static_cast<uint32_t>((ns.metadataSettings >> 7) & 0x1));
  return map;
}

QVariantMap smartRowMap(const SmartAttributeRow& row) {
  QVariantMap map;
  map.insert(str(kSmartId), row.id);
  map.insert(str(kSmartName), row.name);
  map.insert(str(kSmartFlags), row.status);
  map.insert(str(kSmartValue), row.current);
  map.insert(str(kSmartWorst), row.worst);
  map.insert(str(kSmartThreshold), row.threshold);
  map.insert(str(kSmartRaw), row.rawText);
  return map;
}

QVariantMap benchmarkMap(const StoredBenchmarkResult& result) {
  QVariantMap map;
  // Wraps the count as qulonglong, a type QVariant can turn into decimal text; the formatter reads
  // these numbers back through that text.
  const auto number = [](uint64_t value) { return QVariant::fromValue<qulonglong>(value); };
  map.insert(str(kBenchDevicePath), result.devicePath);
  map.insert(str(kBenchVolumePath), result.volumePath);
  map.insert(str(kBenchTimestamp), result.timestamp);
  map.insert(str(kSeqRead), number(result.seqRead));
  map.insert(str(kSeqWrite), number(result.seqWrite));
  map.insert(str(kRanRead), number(result.ranRead));
  map.insert(str(kRanReadIops), number(result.ranReadIops));
  map.insert(str(kRanWrite), number(result.ranWrite));
  map.insert(str(kRanWriteIops), number(result.ranWriteIops));
  map.insert(str(kLatMin), number(result.latMin));
  map.insert(str(kLatAvg), number(result.latAvg));
  return map;
}

QVariantMap volumeMap(const Volume& volume) {
  QVariantMap map;
  // A null volume gives an empty map, which addSsd() still appends, so it takes a row with blank
  // cells in the volumes table.
  if (volume.isNull()) return map;
  const zazorucore::VolumeInfo& record = volume.record();
  map.insert(str(kMountPoint), QString::fromStdString(record.mountPoint));
  map.insert(str(kVolumeDevicePath), QString::fromStdString(record.volumeName));
  map.insert(str(kType), QString::fromStdString(record.fileSystem));
  map.insert(str(kId), QString::fromStdString(record.serial));
  map.insert(str(kFreeSpace), QVariant::fromValue<qulonglong>(volume.freeBytes()));
  map.insert(str(kTotalSpace), QVariant::fromValue<qulonglong>(volume.totalBytes()));
  return map;
}

// Uses the default locale at the time the alert is added. The stored value is finished text, so
// the formatter's translate flag no longer affects it.
QString shortDateTime(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

QVariantMap alertMap(const Alert& alert) {
  QVariantMap map;
  map.insert(str(kModel), alert.model());
  map.insert(str(kSerial), alert.serial());
  map.insert(str(kDateTime), shortDateTime(alert.dateTime()));
  map.insert(str(kGroup), AlertStringMapper::alertCategory(alert.alertId()));
  map.insert(str(kDescription), AlertStringMapper::alertDescription(alert.alertId()));
  return map;
}

// Stores the entry under the drive's key in the named map of the report.
void storeEntry(QVariantMap& report, const char* mapKey, const Device& device, const QVariantMap& entry) {
  // The nested map comes out of the QVariant as a copy, so it has to be put back after the change.
  // Adding a drive with the same model and serial again replaces its earlier entry.
  QVariantMap drives = report.value(str(mapKey)).toMap();
  // The unambiguous key of model and serial: two drives meet only when both are equal.
  drives.insert(DriveKey::of(device->model(), device->serialNumber()), entry);
  report.insert(str(mapKey), drives);
}

}  // namespace

Report::Report() {
  m_map.insert(str(kHostInformation), QVariantMap());
  m_map.insert(str(kSsds), QVariantMap());
  m_map.insert(str(kThirdPartyDevices), QVariantMap());
}

void Report::setHostInformation(const QVariantMap& tables) { m_map.insert(str(kHostInformation), tables); }

// Optional parts are stored only when there is data for them, and the formatter skips a section
// whose key is missing. The device must point to a drive, since it is dereferenced at once.
void Report::addSsd(const Device& device, const std::vector<uint8_t>& identify,
                    const std::vector<uint8_t>& operationLogs, const StoredBenchmarkResult& benchmark) {
  const DeviceImpl& drive = *device;
  const zazorucore::DeviceInfo identity = drive.identity();
  QVariantMap entry;
  entry.insert(str(kSsdKey), ssdKeyText(drive));
  entry.insert(str(kSsdAttributes), attributesOf(drive));

  // The key is stored for other drives too, with an empty list, for which the formatter writes no
  // section.
  QVariantList namespaces;
  if (drive.isNVMe()) {
    for (const Namespace& ns : drive.namespaces()) namespaces.append(namespaceMap(ns));
  }
  entry.insert(str(kNamespaces), namespaces);

  // Drives behind a USB-SATA bridge get no SMART rows unless they are second generation portables.
  if (!isAtaLockable(identity) || drive.isPortableGen2()) {
    QVariantList rows;
    for (const SmartAttributeRow& row : smartRows(drive)) rows.append(smartRowMap(row));
    entry.insert(str(kSmartData), rows);
  }
  if (!identify.empty()) entry.insert(str(kIdentifyData), identifyText(identify, device));
  // This QByteArray constructor copies the bytes, so the report does not depend on the caller's
  // vector afterwards.
  if (!operationLogs.empty())
    entry.insert(str(kOperationLogs), QByteArray(reinterpret_cast<const char*>(operationLogs.data()),
                                                 static_cast<qsizetype>(operationLogs.size())));
  // A random read figure of 0 counts as no result: the whole benchmark is then left out, whatever
  // its other numbers are.
  if (benchmark.ranRead != 0) entry.insert(str(kBenchmarkResult), benchmarkMap(benchmark));

  QVariantList volumes;
  for (const Volume& volume : drive.volumes()) volumes.append(volumeMap(volume));
  entry.insert(str(kVolumes), volumes);

  storeEntry(m_map, kSsds, device, entry);
}

// The entry has the same two keys as one from addSsd(), so the formatter's attributeTable() serves
// both. The interface row holds the interface name instead of the link speed, and the driver
// version gets its row even when empty.
void Report::addThirdPartyDevice(const Device& device) {
  const DeviceImpl& drive = *device;
  QVariantMap attributes;
  attributes.insert(str(kModelName), drive.model());
  attributes.insert(str(kCapacity), capacityText(drive.totalCapacity()));
  attributes.insert(str(kInterfaceType), drive.interfaceName());
  attributes.insert(str(kFirmwareRevision), drive.firmwareRevision());
  attributes.insert(str(kDriverName), drive.driverName());
  attributes.insert(str(kDriverRevision), drive.driverVersion());
  QVariantMap entry;
  entry.insert(str(kSsdKey), ssdKeyText(drive));
  entry.insert(str(kSsdAttributes), attributes);
  storeEntry(m_map, kThirdPartyDevices, device, entry);
}

void Report::setApplicationLog(const QString& path) { m_map.insert(str(kApplicationLog), path); }

void Report::setActiveAlerts(const QList<Alert>& alerts) {
  QVariantList list;
  for (const Alert& alert : alerts) list.append(alertMap(alert));
  m_map.insert(str(kActiveAlerts), list);
}

// Starts from the map an active alert gets, then overwrites its time with the span "start - end"
// and adds the reason the alert was cleared.
void Report::setAlertHistory(const QList<Alert>& alerts) {
  QVariantList list;
  for (const Alert& alert : alerts) {
    QVariantMap map = alertMap(alert);
    map.insert(str(kDateTime), shortDateTime(alert.dateTime()) + QStringLiteral(" - ") +
                                   shortDateTime(alert.endDateTime()));
    map.insert(str(kAction), AlertStringMapper::clearReason(alert.alertId()));
    list.append(map);
  }
  m_map.insert(str(kAlertsHistory), list);
}

QVariantMap Report::hostInformation() const { return m_map.value(str(kHostInformation)).toMap(); }
QVariantMap Report::ssds() const { return m_map.value(str(kSsds)).toMap(); }
QVariantMap Report::thirdPartyDevices() const { return m_map.value(str(kThirdPartyDevices)).toMap(); }
QVariantList Report::activeAlerts() const { return m_map.value(str(kActiveAlerts)).toList(); }
QVariantList Report::alertHistory() const { return m_map.value(str(kAlertsHistory)).toList(); }

QString Report::applicationLog() const {
  const QVariant value = m_map.value(str(kApplicationLog));
  // toString() alone would also turn a number into text, so the type is checked to make any value
  // other than a string read as empty.
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString Report::identifyText(const std::vector<uint8_t>& identify, const Device& device) {
  if (device->isNVMe() || isNvmeLockable(device->identity()))
    return device->identifyFields(identify.data(), static_cast<uint32_t>(identify.size()));
  return formatAtaIdentify(identify.data(), identify.size());
}

QString Report::securityStateText(int state) {
  // The position is the state number: 0 gives "No Security", 1 "Locked", 8 "sedutil error". A text
  // inserted in the middle would shift the meaning of the states after it, so new ones belong at
  // the end.
  static const char* const kTexts[] = {"No Security",        "Locked",
                                       "Unlocked",           "Locked Out",
                                       "Password Set Error", "Lock Range Not Set",
                                       "Maximum retries exceeded", "Not Set",
                                       "sedutil error"};
  // The size is cast to int so that the comparison stays signed; both bounds are checked before
  // the array is indexed.
  if (state < 0 || state >= static_cast<int>(std::size(kTexts))) return QStringLiteral("Unknown");
  return QString::fromLatin1(kTexts[state]);
}

const char* Report::portableModelFragment() { return "ZIDU Portable"; }

}  // namespace qel::trestan
