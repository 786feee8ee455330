// The text form of a drive record file of DriveRecordFile: no file access and no logging,
// so that the parser can be fuzzed on its own.
#include <QJsonArray>
#include <QJsonDocument>

#include "app/DriveRecordFile.h"

namespace qel::trestan {

QByteArray DriveRecordFile::text(const QList<QJsonObject>& records, const QString& list) {
  QJsonArray array;
  for (const QJsonObject& record : records) array.append(record);
  return QJsonDocument(QJsonObject{{list, array}}).toJson();
}

QList<QJsonObject> DriveRecordFile::parse(const QByteArray& text, const QString& list, QString* error) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    if (error)
      *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                            : QStringLiteral("not a JSON object");
    return {};
  }
  const QJsonValue records = document.object().value(list);
  if (!records.isArray()) {
    if (error) *error = QStringLiteral("no \"%1\" list").arg(list);
    return {};
  }
  // The program writes only records with a serial number: any other entry is damage, and
  // a damaged list cannot say which drives it left out.
  QList<QJsonObject> out;
  const QJsonArray array = records.toArray();
  for (qsizetype i = 0; i < array.size(); ++i) {
    const QJsonObject record = array.at(i).toObject();
    if (record.value(QStringLiteral("serial")).toString().isEmpty()) {
      if (error) *error = QStringLiteral("entry %1 of \"%2\" is not a record with a serial number").arg(i).arg(list);
      return {};
    }
    out.append(record);
  }
  return out;
}

}  // namespace qel::trestan
