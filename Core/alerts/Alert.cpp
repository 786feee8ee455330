/*
 * Compares alerts and supplies the texts shown for them. An alert holds its type as a number, and
 * the words come from a constant table indexed by that number. Lookups of translated texts go
 * through one helper that checks the number, picks a column and translates it at the moment of the
 * call; the key is returned as it stands. Equality and ordering look at different fields: equality
 * ignores the times, while sorting uses nothing but the raise time.
 */
#include "alerts/Alert.h"

#include <QCoreApplication>

#include "device/DriveKey.h"

namespace qel::trestan {

// Stores alertId unchecked; a number outside 0..10 shows only later, when the mapper returns empty
// texts for it.
Alert::Alert(int alertId, int value, const QDateTime& dateTime, const QString& model, const QString& serial,
             const QDateTime& endDateTime, bool dismissable, int category)
    : m_alertId(alertId),
      m_value(value),
      m_dateTime(dateTime),
      m_model(model),
      m_serial(serial),
      m_endDateTime(endDateTime),
      m_dismissable(dismissable),
      m_category(category) {}

QString Alert::deviceKey() const { return DriveKey::of(m_model, m_serial); }

// Two alerts of type 1 for the same model and serial, with values 70 and 75, are equal if their
// categories match. An ended alert likewise still equals a new one for the same condition.
bool Alert::operator==(const Alert& other) const {
  return m_alertId == other.m_alertId && m_model == other.m_model && m_serial == other.m_serial &&
         m_category == other.m_category;
}

// Alerts raised at the same moment, or both without a valid time, rank as ties even when
// operator== says they differ. Use this for sorting, not as the order of a set or map key, where
// such alerts would merge into one.
bool Alert::operator<(const Alert& other) const {
  // A null time is earlier than every valid one.
  if (!m_dateTime.isValid()) return false;
  if (!other.m_dateTime.isValid()) return true;
  return m_dateTime > other.m_dateTime;
}

namespace {

struct TypeRow {
  const char* key;
  const char* category;
  const char* clearReason;
  const char* description;
  const char* notification;
};

// Indexed by Alert::Type, so the rows must follow the enum's order, and a new type needs both its
// row and a higher kTypeCount. Keys are not unique: types 0 and 1 share Temperature, 6 and 7 share
// LifetimeRemaining. QT_TRANSLATE_NOOP only marks a literal for extraction and leaves the source
// text in the table.
const TypeRow kTypes[Alert::kTypeCount] = {
    {"Temperature", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Temperature"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Changed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive temperature is high"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive temperature is high for %1")},
    {"Temperature", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Temperature"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Cooled"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive temperature is critical"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive temperature is critical for %1")},
    {"CRCErrorCount", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Reliability"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "High bus error rate"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "High bus error rate for %1")},
    {"UnsafePowerLoss", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Reliability"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "High unsafe power loss rate"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "High unsafe power loss rate for %1")},
    {"PowerLossProtection", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Reliability"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive power loss protection has failed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive power loss protection has failed for %1")},
    {"Warranty", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive out of warranty"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive out of warranty for %1")},
    {"LifetimeRemaining", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive approaching end of life"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive approaching end of life for %1")},
    {"LifetimeRemaining", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive at end of life"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive at end of life for %1")},
    {"AvailableBlocks", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Available spare blocks is critical"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Available spare blocks is critical for %1")},
    {"Reliability", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Reliability"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive reliability has been degraded"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive reliability has been degraded for %1")},
    {"ReadOnly", QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Dismissed"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive is read only"),
     QT_TRANSLATE_NOOP("qel::trestan::AlertStringMapper", "Drive is read only for %1")},
};

// The pointer to member selects the column, so one range check serves the four translated texts.
// Type 7 with &TypeRow::category looks up Health; type 11 fails the check before the table is
// touched.
QString translated(int type, const char* TypeRow::*column) {
  if (!Alert::isValidType(type)) return QString();
  // The context must match the one in the QT_TRANSLATE_NOOP marks, or no translation is found and
  // the English source comes back.
  return QCoreApplication::translate("qel::trestan::AlertStringMapper", kTypes[type].*column);
}

}  // namespace

// Bypasses translated(), so the key is the same in every language.
QString AlertStringMapper::alertKey(int type) {
  return Alert::isValidType(type) ? QString::fromLatin1(kTypes[type].key) : QString();
}
QString AlertStringMapper::alertCategory(int type) { return translated(type, &TypeRow::category); }
QString AlertStringMapper::clearReason(int type) { return translated(type, &TypeRow::clearReason); }
QString AlertStringMapper::alertDescription(int type) { return translated(type, &TypeRow::description); }
QString AlertStringMapper::notificationText(int type) { return translated(type, &TypeRow::notification); }

}  // namespace qel::trestan
