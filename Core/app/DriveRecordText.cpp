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
  QList<QJsonObject> out;
  for (const QJsonValue& value : records.toArray()) {
    const QJsonObject record = value.toObject();
    if (!record.value(QStringLiteral("serial")).toString().isEmpty()) out.append(record);
  }
  return out;
}

}  // namespace qel::trestan
