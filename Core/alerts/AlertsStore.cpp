/*
 * Keeps alerts in three maps by drive key: active for present drives, set aside for absent ones,
 * historical for dismissed ones. loadAlerts fills them from the files; drives arriving or leaving
 * then shift their alerts between the first two, and a dismissal moves one alert to the third.
 * m_mutex guards the maps and m_loaded; it is not recursive, so the private helpers expect it held
 * and do not take it. Saves pass through writable(), which refuses until the load has run; only
 * writeHistoricalAlert goes without that test.
 */
#include "alerts/AlertsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

#include "MachineFiles.h"
#include "alerts/CSVReadWriter.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "benchmark/XmlReaderWriter.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "shlobj.h"
#include "windows.h"

namespace qel::trestan {

namespace {

constexpr int kFilePathIsEmpty = 14;
constexpr int kCouldNotOpenForWriting = 16;
const QString kActiveRoot = QStringLiteral("ActiveAlerts");

// The portable drives whose alerts are never restored from the files.
bool isUnrestoredModel(const Alert& alert) { return alert.model().contains(QLatin1String("QJ355")); }

// The index is found before *removed is written, so one object may serve as both alert and
// removed, as in dismissAlert. Without a match, removed stays untouched.
bool removeFirst(QList<Alert>& list, const Alert& alert, Alert* removed = nullptr) {
  const qsizetype i = list.indexOf(alert);
  if (i < 0) return false;
  if (removed) *removed = list.at(i);
  list.removeAt(i);
  return true;
}

// Alerts of a drive that moves between the lists: what the target holds already stays.
void mergeInto(QList<Alert>& target, const QList<Alert>& moved) {
  for (const Alert& a : moved)
    if (!target.contains(a)) target << a;
}

void logFailure(const char* what, const ErrorCondition& e) {
  if (!e.succeeded()) LogStream(1) << what << ": " << e.message() << "\n";
}

}  // namespace

// windowsName is cleared first and filled only on success, so an error leaves it empty. Empty
// organisation or product names are replaced by the built-in constants.
ErrorCondition AlertsStore::alertsFolderName(QString& windowsName) {
  windowsName.clear();
  WCHAR folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)) || !folder[0])
    return ErrorCondition(kFilePathIsEmpty, TrestanCategory());
  QString organisation = QCoreApplication::organizationName();
  if (organisation.isEmpty()) organisation = QString::fromLatin1(kOrganizationName);
  QString product = appPropertyString(AppProperty::PRODUCT_NAME);
  if (product.isEmpty()) product = QString::fromLatin1(kProductName);
  windowsName = QString::fromUtf16(folder) + u'\\' + organisation + u'\\' + product;
  return noError();
}

AlertsStore::AlertsStore(QObject* parent, const QString& folderOverride) : QObject(parent) {
  QString hostFolder = folderOverride;
  if (hostFolder.isEmpty()) {
    QString windowsName;
    m_folderError = alertsFolderName(windowsName);
    if (m_folderError.succeeded()) {
      hostFolder = win32qt::MachineFileName(windowsName);
      if (hostFolder.isEmpty()) m_folderError = ErrorCondition(kFilePathIsEmpty, TrestanCategory());
    }
    if (!m_folderError.succeeded()) {
      LogStream(0) << "No folder for the alert files (" << windowsName << "): " << m_folderError.message()
                   << "; alerts are not kept\n";
      return;
    }
  }
  m_alertsDir = QDir(hostFolder);
  // mkpath also creates missing parents and succeeds when the folder exists. After a failure the
  // paths below are still set, but m_folderError stops loads and saves before they are used.
  if (!m_alertsDir.mkpath(QStringLiteral("."))) m_folderError = ErrorCondition(QFileDevice::OpenError, QFileErrorCategory());
  m_activeAlertsFile = m_alertsDir.filePath(QStringLiteral("activeAlerts.xml"));
  m_alertsHistoryFile = m_alertsDir.filePath(QStringLiteral("alertsHistory.csv"));
  m_lastSmartValuesFile = m_alertsDir.filePath(QStringLiteral("lastSmartValues.csv"));
}

// Merges the files into what memory already holds, so alerts raised and values recorded before the
// load survive it. A failure in one file makes the result false but does not stop the others from
// being read. m_loaded is set even then, so a second call reads nothing and returns true.
bool AlertsStore::loadAlerts(const QStringList& presentKeys) {
  std::lock_guard<std::mutex> g(m_mutex);
  if (!m_folderError.succeeded()) return false;
  if (m_loaded) return true;  // the files are read once; memory is newer from then on
  bool whole = true;

  QList<Alert> active;
  const ErrorCondition a = XmlReaderWriter::readAlerts(active, m_activeAlertsFile);
  for (const Alert& alert : active) {
    if (isUnrestoredModel(alert)) continue;
    const QString key = alert.deviceKey();
    // Picks the map by whether the drive is present; [key] creates its list on first use. An alert
    // equal to one already listed is skipped, so one raised before the load is not doubled.
    QList<Alert>& list = (presentKeys.contains(key) ? m_activeAlerts : m_absentDeviceAlerts)[key];
    if (!list.contains(alert)) list << alert;
  }

  QList<Alert> history;
  const ErrorCondition h = CSVReadWriter::readHistoricalAlerts(history, m_alertsHistoryFile);
  for (const Alert& alert : history)
    if (!isUnrestoredModel(alert)) m_historicalAlerts[alert.deviceKey()] << alert;

  LastSmartValuesFile values;
  const ErrorCondition v = CSVReadWriter::readLastSmartValues(values, m_lastSmartValuesFile);
  // Values recorded in this run are newer than the file's.
  for (auto it = values.byKey.cbegin(); it != values.byKey.cend(); ++it)
    if (!m_lastSmartValues.byKey.contains(it.key())) m_lastSmartValues.byKey.insert(it.key(), it.value());
  m_lastSmartValues.byLegacyKey = values.byLegacyKey;

  for (const ErrorCondition& e : {a, h, v}) {
    if (e.succeeded()) continue;
    whole = false;
    LogStream(1) << "Alert file not read whole: " << e.message() << "\n";
  }
  m_loaded = true;
  return whole;
}

bool AlertsStore::isLoaded() const {
  std::lock_guard<std::mutex> g(m_mutex);
  return m_loaded;
}

// The caller must hold m_mutex, as m_loaded is read here. The folder error is tested first, so a
// store without a folder reports that cause and not the load that could never run.
ErrorCondition AlertsStore::writable() const {
  if (!m_folderError.succeeded()) return m_folderError;
  if (!m_loaded) {
    LogStream(1) << "Alert files not written: they have not been read yet\n";
    return ErrorCondition(kCouldNotOpenForWriting, TrestanCategory());
  }
  return noError();
}

void AlertsStore::addAlert(const Alert& alert) {
  std::lock_guard<std::mutex> g(m_mutex);
  m_activeAlerts[alert.deviceKey()] << alert;
}

bool AlertsStore::addAlertIfAbsent(const Alert& alert) {
  std::lock_guard<std::mutex> g(m_mutex);
  // Search and append share one lock, so two threads raising equal alerts cannot both add one.
  // Only the active list is searched, not the alerts of absent drives.
  QList<Alert>& list = m_activeAlerts[alert.deviceKey()];
  if (list.contains(alert)) return false;
  list << alert;
  return true;
}

bool AlertsStore::isAlertActive(const Device& device, const Alert& alert) const {
  std::lock_guard<std::mutex> g(m_mutex);
  auto it = m_activeAlerts.constFind(DriveKey::of(device));
  return it != m_activeAlerts.cend() && it->contains(alert);
}

bool AlertsStore::findActiveAlert(const Alert& alert, Alert& found) const {
  std::lock_guard<std::mutex> g(m_mutex);
  auto it = m_activeAlerts.constFind(alert.deviceKey());
  if (it == m_activeAlerts.cend()) return false;
  const qsizetype i = it->indexOf(alert);
  if (i < 0) return false;
  found = it->at(i);
  return true;
}

bool AlertsStore::removeActiveAlert(const Alert& alert) {
  std::lock_guard<std::mutex> g(m_mutex);
  auto it = m_activeAlerts.find(alert.deviceKey());
  return it != m_activeAlerts.end() && removeFirst(*it, alert);
}

// The key is taken before removeFirst overwrites alert with the stored one. Memory changes first,
// then the three files are written in turn; a failed write is logged and the next still runs. True
// therefore means the alert was moved in memory, not that the files hold the change.
bool AlertsStore::dismissAlert(Alert alert) {
  std::lock_guard<std::mutex> g(m_mutex);
  const QString key = alert.deviceKey();
  bool found = false;
  // The stored alert carries the raise time and value; the caller's copy may not.
  auto active = m_activeAlerts.find(key);
  if (active != m_activeAlerts.end()) found = removeFirst(*active, alert, &alert);
  if (!found) {
    auto absent = m_absentDeviceAlerts.find(key);
    if (absent != m_absentDeviceAlerts.end()) found = removeFirst(*absent, alert, &alert);
  }
  if (!found) return false;
  alert.setEndDateTime(QDateTime::currentDateTime());
  m_historicalAlerts[key] << alert;
  logFailure("Active alerts not saved", saveActiveLocked());
  logFailure("Alert history not saved", appendHistoryLocked(alert));
  logFailure("Last SMART values not saved", saveLastValuesLocked());
  return true;
}

// The drive's own key is tried before its legacy key, so a newer record hides the older one. The
// pointer leads into m_lastSmartValues: the caller must hold the lock and finish with it before
// releasing.
const LastSmartValues* AlertsStore::recordLocked(const QString& key) const {
  auto it = m_lastSmartValues.byKey.constFind(key);
  if (it != m_lastSmartValues.byKey.cend()) return &*it;
  const QString legacy = DriveKey::legacyOf(key);
  if (legacy.isEmpty()) return nullptr;
  auto old = m_lastSmartValues.byLegacyKey.constFind(legacy);
  return old != m_lastSmartValues.byLegacyKey.cend() ? &*old : nullptr;
}

void AlertsStore::updateLastSmartValues(const QString& key, const LastSmartValues& values) {
  std::lock_guard<std::mutex> g(m_mutex);
  m_lastSmartValues.byKey.insert(key, values);
}

int AlertsStore::lastValue(const QString& key, int alertType) const {
  std::lock_guard<std::mutex> g(m_mutex);
  const LastSmartValues* v = recordLocked(key);
  // For example, a drive without a record gives 100 for LifeLow and -1 for CrcErrors; once it has
  // a record with lifeLeft 83, LifeLow and LifeEnd both give 83.
  if (!v) return alertType == Alert::LifeLow || alertType == Alert::LifeEnd ? 100 : -1;
  switch (alertType) {
    case Alert::TemperatureHigh:
    case Alert::TemperatureCritical: return v->temperature;
    case Alert::CrcErrors: return v->crcErrorCount;
    case Alert::UnsafePowerLoss: return v->unsafePowerLossCount;
    case Alert::OutOfWarranty: return v->outOfWarranty;
    case Alert::LifeLow:
    case Alert::LifeEnd: return v->lifeLeft;
    case Alert::SpareLow: return v->spareBelowThreshold;
    case Alert::ReliabilityDegraded: return v->reliabilityDegraded;
    case Alert::ReadOnly: return v->readOnly;
    default: return -1;
  }
}

bool AlertsStore::hasDevice(const QString& key) const {
  std::lock_guard<std::mutex> g(m_mutex);
  return recordLocked(key) != nullptr;
}

ErrorCondition AlertsStore::saveActiveAlerts() {
  std::lock_guard<std::mutex> g(m_mutex);
  return saveActiveLocked();
}

ErrorCondition AlertsStore::saveLastSmartValues() {
  std::lock_guard<std::mutex> g(m_mutex);
  return saveLastValuesLocked();
}

ErrorCondition AlertsStore::saveActiveLocked() {
  if (const ErrorCondition e = writable(); !e.succeeded()) return e;
  // Alerts of absent drives are included because the file is replaced whole, and those left out
  // would be lost from it.
  QList<Alert> all;
  for (const QList<Alert>& list : m_activeAlerts) all << list;
  for (const QList<Alert>& list : m_absentDeviceAlerts) all << list;
  return XmlReaderWriter::writeAlerts(all, m_activeAlertsFile, kActiveRoot);
}

// The history is only ever added to, so a record the reader skipped stays in the file.
ErrorCondition AlertsStore::appendHistoryLocked(const Alert& alert) {
  if (const ErrorCondition e = writable(); !e.succeeded()) return e;
  return CSVReadWriter::appendHistoricalAlert(alert, m_alertsHistoryFile);
}

// Holding the lock keeps this append from running at the same time as that of a dismissal.
ErrorCondition AlertsStore::writeHistoricalAlert(const Alert& alert) {
  std::lock_guard<std::mutex> g(m_mutex);
  // Appending overwrites nothing, so the files need not have been read first.
  if (!m_folderError.succeeded()) return m_folderError;
  return CSVReadWriter::appendHistoricalAlert(alert, m_alertsHistoryFile);
}

ErrorCondition AlertsStore::saveLastValuesLocked() {
  if (const ErrorCondition e = writable(); !e.succeeded()) return e;
  // A record of an earlier file is kept until a drive it belongs to has one of its own.
  LastSmartValuesFile out;
  // The pruning is done on a copy, so legacy records can still be found in memory during this run
  // after the file has dropped them.
  out.byKey = m_lastSmartValues.byKey;
  out.byLegacyKey = m_lastSmartValues.byLegacyKey;
  for (auto it = out.byKey.cbegin(); it != out.byKey.cend(); ++it) out.byLegacyKey.remove(DriveKey::legacyOf(it.key()));
  return CSVReadWriter::writeLastSmartValues(out, m_lastSmartValuesFile);
}

// moved is decided before the erase, while the entry still exists, and is true even if the active
// list already held equal alerts. No file is written here, since saveActiveLocked stores both
// groups anyway.
bool AlertsStore::onStorageDeviceAdded(const Device& device, bool* moved) {
  std::lock_guard<std::mutex> g(m_mutex);
  const QString key = DriveKey::of(device);
  auto it = m_absentDeviceAlerts.find(key);
  if (moved) *moved = it != m_absentDeviceAlerts.end() && !it->isEmpty();
  if (it != m_absentDeviceAlerts.end()) {
    if (!it->isEmpty()) mergeInto(m_activeAlerts[key], *it);
    m_absentDeviceAlerts.erase(it);
  }
  return true;
}

bool AlertsStore::onStorageDeviceRemoved(const Device& device, bool* moved) {
  std::lock_guard<std::mutex> g(m_mutex);
  const QString key = DriveKey::of(device);
  auto it = m_activeAlerts.find(key);
  if (moved) *moved = it != m_activeAlerts.end() && !it->isEmpty();
  if (it != m_activeAlerts.end()) {
    // The target entry is created only for a non-empty list, so a leaving drive without alerts
    // does not raise the absent count of getAlertCounts.
    if (!it->isEmpty()) mergeInto(m_absentDeviceAlerts[key], *it);
    m_activeAlerts.erase(it);
  }
  return true;
}

QList<Alert> AlertsStore::getActiveAlertsByDevice(const Device& device) const {
  // No lock is taken here: the ByKey method locks the same non-recursive mutex, and holding it
  // already would deadlock.
  return getActiveAlertsByKey(DriveKey::of(device));
}

QList<Alert> AlertsStore::getHistoricalAlertsByDevice(const Device& device) const {
  return getHistoricalAlertsByKey(DriveKey::of(device));
}

QList<Alert> AlertsStore::getActiveAlertsByKey(const QString& key) const {
  std::lock_guard<std::mutex> g(m_mutex);
  // An unknown key gives an empty list, and so does a drive whose alerts are set aside as absent.
  return m_activeAlerts.value(key);
}

QList<Alert> AlertsStore::getHistoricalAlertsByKey(const QString& key) const {
  std::lock_guard<std::mutex> g(m_mutex);
  return m_historicalAlerts.value(key);
}

void AlertsStore::getActiveAlertsForAllDevices(QList<Alert>& out) const {
  std::lock_guard<std::mutex> g(m_mutex);
  out.clear();
  for (const QList<Alert>& list : m_activeAlerts) out << list;
  for (const QList<Alert>& list : m_absentDeviceAlerts) out << list;
}

void AlertsStore::getHistoricalAlertsForAllDevices(QList<Alert>& out) const {
  std::lock_guard<std::mutex> g(m_mutex);
  out.clear();
  for (const QList<Alert>& list : m_historicalAlerts) out << list;
}

int AlertsStore::getNumberOfActiveAlerts() const {
  std::lock_guard<std::mutex> g(m_mutex);
  qsizetype n = 0;
  for (const QList<Alert>& list : m_activeAlerts) n += list.size();
  for (const QList<Alert>& list : m_absentDeviceAlerts) n += list.size();
  return static_cast<int>(n);
}

void AlertsStore::getAlertCounts(int& present, int& absent) const {
  std::lock_guard<std::mutex> g(m_mutex);
  // Counts map entries, one per drive key, not alerts: a single present drive with three alerts
  // gives 1 here and 3 in getNumberOfActiveAlerts.
  present = static_cast<int>(m_activeAlerts.size());
  absent = static_cast<int>(m_absentDeviceAlerts.size());
}

}  // namespace qel::trestan
