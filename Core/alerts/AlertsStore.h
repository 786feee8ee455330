#pragma once
#include <QDir>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <mutex>

#include "alerts/Alert.h"
#include "alerts/LastSmartValues.h"
#include "app/ErrorCondition.h"
#include "device/Device.h"

namespace qel::trestan {

// The health alerts of every drive while the program runs, the values of each drive's
// last SMART check, and their three files in the alert folder ("activeAlerts.xml",
// "alertsHistory.csv", "lastSmartValues.csv"). Drives are keyed by DriveKey.
//
// Every operation takes the store's lock for its whole body (file reads and writes
// included) and may be called from any thread. Results are copies.
//
// Nothing is written before loadAlerts has run, so a store that has not read its files
// never writes over them. A file that could not be read is replaced by the next write of
// it. The history keeps every dismissed alert; its file grows by one line a dismissal.
//
// Alerts of the portable drives whose model contains "QJ355" are not restored at load:
// they are written while they last and dropped by the next run.
class AlertsStore : public QObject {
  Q_OBJECT

 public:
  // The alert folder: the machine's common application-data folder, then the
  // organisation's and the product's folder. `folderOverride` (a host folder) is for
  // tests and tools.
  explicit AlertsStore(QObject* parent = nullptr, const QString& folderOverride = QString());

  // The Windows name of the alert folder; an error (14) when the system cannot name the
  // common application-data folder.
  static ErrorCondition alertsFolderName(QString& windowsName);

  // Reads the three files: the alerts of drives in presentKeys become active, the others
  // are kept aside until their drive arrives. False when a file could not be read (what
  // could be read is kept) or the folder is unusable.
  bool loadAlerts(const QStringList& presentKeys);
  bool isLoaded() const;
  // Why the folder cannot be used, success when it can.
  ErrorCondition folderError() const { return m_folderError; }

  // Appends without looking for an equal alert; no file is written.
  void addAlert(const Alert& alert);
  // Adds the alert unless an equal one is active, in one step; true when added.
  bool addAlertIfAbsent(const Alert& alert);
  bool isAlertActive(const Device& device, const Alert& alert) const;
  bool findActiveAlert(const Alert& alert, Alert& found) const;
  // Drops the first equal active alert without a history entry; true when there was one.
  bool removeActiveAlert(const Alert& alert);
  // Moves the first equal alert, active or of an absent drive, to the history with the
  // current time as its end, and writes the files. False, with nothing written, when no
  // equal alert was found (it was dismissed already).
  bool dismissAlert(Alert alert);

  void updateLastSmartValues(const QString& key, const LastSmartValues& values);
  // The stored value of the alert type's check; for a drive without a record, 100 for
  // the life-left types and -1 otherwise. Records of earlier files are found through the
  // drive's legacy key.
  int lastValue(const QString& key, int alertType) const;
  bool hasDevice(const QString& key) const;

  ErrorCondition saveActiveAlerts();
  ErrorCondition saveLastSmartValues();
  // Appends the alert to the history file as it is, leaving the lists in memory alone.
  ErrorCondition writeHistoricalAlert(const Alert& alert);

  // A drive arriving or leaving takes its alerts between the lists; `moved` (when given)
  // says whether any alert went with it.
  bool onStorageDeviceAdded(const Device& device, bool* moved = nullptr);
  bool onStorageDeviceRemoved(const Device& device, bool* moved = nullptr);

  QList<Alert> getActiveAlertsByDevice(const Device& device) const;
  QList<Alert> getHistoricalAlertsByDevice(const Device& device) const;
  void getActiveAlertsForAllDevices(QList<Alert>& out) const;
  void getHistoricalAlertsForAllDevices(QList<Alert>& out) const;
  int getNumberOfActiveAlerts() const;
  void getAlertCounts(int& present, int& absent) const;
  QList<Alert> getActiveAlertsByKey(const QString& key) const;
  QList<Alert> getHistoricalAlertsByKey(const QString& key) const;
  QDir alertsFolder() const { return m_alertsDir; }
  QString activeAlertsFile() const { return m_activeAlertsFile; }
  QString alertsHistoryFile() const { return m_alertsHistoryFile; }
  QString lastSmartValuesFile() const { return m_lastSmartValuesFile; }

 signals:
  void alertDismissed();

 private:
  ErrorCondition writable() const;
  ErrorCondition saveActiveLocked();
  ErrorCondition appendHistoryLocked(const Alert& alert);
  ErrorCondition saveLastValuesLocked();
  const LastSmartValues* recordLocked(const QString& key) const;

  mutable std::mutex m_mutex;
  QMap<QString, QList<Alert>> m_activeAlerts;
  QMap<QString, QList<Alert>> m_absentDeviceAlerts;
  QMap<QString, QList<Alert>> m_historicalAlerts;
  LastSmartValuesFile m_lastSmartValues;
  bool m_loaded = false;

  ErrorCondition m_folderError;
  QDir m_alertsDir;
  QString m_activeAlertsFile;
  QString m_alertsHistoryFile;
  QString m_lastSmartValuesFile;
};

}  // namespace qel::trestan
