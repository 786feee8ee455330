#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "alerts/Alert.h"
#include "alerts/LastSmartValues.h"
#include "app/ErrorCondition.h"

namespace qel::trestan {

// The two CSV files of the alert folder, read and written whole; keeps no state.
//
// Lines end with a line feed; fields are separated by commas. A field that holds a comma,
// a double quote, a carriage return or a line feed is written in double quotes with its
// quotes doubled, so a model or serial number of any text keeps its line. Readers take
// the files of earlier versions, whose fields were never quoted, as they were written: a
// quote inside a field that does not begin with one is an ordinary character.
class CSVReadWriter {
 public:
  // "alertsHistory.csv": appends the alerts of the file to `alerts`, in file order.
  // A file that is missing or cannot be opened is success with nothing read. Records of
  // the wrong width or with an unknown alert type are skipped and counted in `skipped`
  // (when given).
  static ErrorCondition readHistoricalAlerts(QList<Alert>& alerts, const QString& path, int* skipped = nullptr);
  // Writes the whole history (nine fields an alert, format version 1).
  static ErrorCondition writeHistoricalAlerts(const QList<Alert>& alerts, const QString& path);
  // Appends one alert as a line, creating the file when it is missing. A file whose last
  // line was cut off (a crash during an earlier append) gets its line end first, so the
  // new record keeps a line of its own.
  static ErrorCondition appendHistoricalAlert(const Alert& alert, const QString& path);

  // "lastSmartValues.csv": inserts what the file holds (a later record of a key replaces
  // an earlier one). Format version 2 records carry the drive key, version 1 records the
  // key of earlier files. The interface CRC count is not taken from the file: it reads as
  // -1, so the first poll of a run sets the count that later polls compare with.
  static ErrorCondition readLastSmartValues(LastSmartValuesFile& values, const QString& path, int* skipped = nullptr);
  // Writes `byKey` as version 2 records and `byLegacyKey` as version 1 records, each in
  // key order.
  static ErrorCondition writeLastSmartValues(const LastSmartValuesFile& values, const QString& path);

  // The file's text form, and its parser (for the readers and their fuzz targets).
  static QByteArray historyText(const QList<Alert>& alerts);
  static void parseHistory(const QByteArray& text, QList<Alert>& alerts, int* skipped = nullptr);
  static QByteArray lastValuesText(const LastSmartValuesFile& values);
  static void parseLastValues(const QByteArray& text, LastSmartValuesFile& values, int* skipped = nullptr);

  // One record of fields, quoted where needed, with its line end.
  static QString csvLine(const QStringList& fields);
  // The records of a text (quoted fields may span lines); a record whose quote is never
  // closed is dropped and counted in `unterminated`.
  static QList<QStringList> csvRecords(const QString& text, int* unterminated = nullptr);
};

}  // namespace qel::trestan
