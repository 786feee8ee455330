#include "os/TaskDefinition.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace qel::trestan {

QString TaskDefinition::editForLogon(QString xml) {
  static const QRegularExpression kUser(QStringLiteral("( *<UserId>.*</UserId>)"));
  static const QRegularExpression kTriggerEnd(QStringLiteral(" *</LogonTrigger>"));
  static const QRegularExpression kTriggerUser(QStringLiteral("<LogonTrigger>((?!</LogonTrigger>)[\\s\\S])*<UserId>"));
  static const QRegularExpression kTimeLimit(QStringLiteral("<ExecutionTimeLimit>[A-Za-z0-9]*<"));
  const QRegularExpressionMatch user = kUser.match(xml);
  if (user.hasMatch() && !kTriggerUser.match(xml).hasMatch()) {
    const QString line = user.captured(1) + QLatin1String("\r\n");
    const QRegularExpressionMatch end = kTriggerEnd.match(xml);
    if (end.hasMatch() && end.capturedStart() > 0) xml.insert(end.capturedStart(), line);
  }
  xml.replace(QLatin1String("<DisallowStartIfOnBatteries>true"), QLatin1String("<DisallowStartIfOnBatteries>false"));
  xml.replace(QLatin1String("<StopIfGoingOnBatteries>true"), QLatin1String("<StopIfGoingOnBatteries>false"));
  xml.replace(kTimeLimit, QStringLiteral("<ExecutionTimeLimit>PT0S<"));
  xml.replace(QLatin1String("<Priority>7"), QLatin1String("<Priority>2"));
  if (!xml.contains(QLatin1String("<Priority>")))
    xml.replace(QLatin1String("</Settings>"), QLatin1String("<Priority>2</Priority></Settings>"));
  return xml;
}

QString TaskDefinition::declaredEncoding(const QString& xml) {
  static const QRegularExpression kDeclaration(
      QStringLiteral("^\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
  const QRegularExpressionMatch m = kDeclaration.match(xml);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool TaskDefinition::encode(const QString& xml, QByteArray& bytes) {
  const QString declared = declaredEncoding(xml);
  if (declared.isEmpty()) {
    bytes = xml.toUtf8();
    return true;
  }
  const QString name = declared.toLower();
  // Windows reads "UTF-16" (and "Unicode") as little endian with a byte-order mark.
  if (name == QLatin1String("utf-16") || name == QLatin1String("unicode")) {
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    bytes = encoder.encode(xml);
    return !encoder.hasError();
  }
  const auto known = QStringConverter::encodingForName(declared.toLatin1().constData());
  if (!known) return false;
  QStringEncoder encoder(*known);
  bytes = encoder.encode(xml);
  return !encoder.hasError();
}

bool TaskDefinition::listsTask(const QString& response, const QString& name) {
  return !name.isEmpty() && response.contains(name, Qt::CaseSensitive);
}

}  // namespace qel::trestan
