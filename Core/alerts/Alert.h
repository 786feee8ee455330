#pragma once
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace qel::trestan {

// One health condition of one drive, raised at one moment. A plain value, carried by
// queued signals.
class Alert {
 public:
  // The alert types; the number is what the files store.
  enum Type {
    TemperatureHigh = 0,
    TemperatureCritical = 1,
    CrcErrors = 2,
    UnsafePowerLoss = 3,
    PowerLossProtection = 4,
    OutOfWarranty = 5,
    LifeLow = 6,
    LifeEnd = 7,
    SpareLow = 8,
    ReliabilityDegraded = 9,
    ReadOnly = 10,
  };
  static constexpr int kTypeCount = 11;
  static bool isValidType(int type) { return type >= 0 && type < kTypeCount; }

  Alert() = default;
  Alert(int alertId, int value, const QDateTime& dateTime, const QString& model, const QString& serial,
        const QDateTime& endDateTime, bool dismissable, int category);

  int alertId() const { return m_alertId; }
  int value() const { return m_value; }
  QDateTime dateTime() const { return m_dateTime; }
  QString model() const { return m_model; }
  QString serial() const { return m_serial; }
  QDateTime endDateTime() const { return m_endDateTime; }
  bool isDismissable() const { return m_dismissable; }
  int category() const { return m_category; }
  void setEndDateTime(const QDateTime& when) { m_endDateTime = when; }

  // The drive's key (DriveKey::of of model and serial): unambiguous, unlike model and
  // serial run together.
  QString deviceKey() const;

  // Same type on the same drive with the same category; value and times do not count.
  bool operator==(const Alert& other) const;
  bool operator!=(const Alert& other) const { return !(*this == other); }
  // Newest first: a sorts before b when it was raised later; no raise time sorts last.
  bool operator<(const Alert& other) const;

 private:
  int m_alertId = 0;
  int m_value = 0;
  QDateTime m_dateTime;
  QString m_model;
  QString m_serial;
  QDateTime m_endDateTime;
  bool m_dismissable = false;
  int m_category = 0;
};

// The fixed table of the alert types. Every text but the key is translated when asked for
// (context "qel::trestan::AlertStringMapper"). The type must lie in 0..10; another number
// gives empty texts.
class AlertStringMapper {
 public:
  static QString alertKey(int type);
  static QString alertCategory(int type);
  static QString clearReason(int type);
  static QString alertDescription(int type);
  // With "%1" left in for the drive's model.
  static QString notificationText(int type);
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Alert)
