#include "os/DiskpartReply.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringList>

namespace qel::trestan {

void DiskpartReply::reduceToMaximumShrink(QString& text) {
  static const QRegularExpression kSeparators(QStringLiteral("[, ]"));
  const QStringList tokens = text.split(kSeparators, Qt::SkipEmptyParts);
  qsizetype unit = tokens.indexOf(QStringLiteral("GB"));
  if (unit < 0) {
    for (qsizetype i = 0; i < tokens.size(); ++i)
      if (tokens[i].size() == 2 && tokens[i].contains(QLatin1Char('G'))) {
        unit = i;
        break;
      }
  }
  if (unit > 0) text = tokens.at(unit - 1);
}

QString DiskpartReply::lastMessage(const QString& output, qsizetype maxLength) {
  QStringList paragraph;
  QStringList last;
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|[\r\n]"));
  const QStringList lines = output.split(kLineEnd);
  for (const QString& line : lines) {
    const QString text = line.simplified();
    if (!text.isEmpty()) {
      paragraph.append(text);
    } else if (!paragraph.isEmpty()) {
      last = paragraph;
      paragraph.clear();
    }
  }
  if (!paragraph.isEmpty()) last = paragraph;
  QString message = last.join(QLatin1Char(' '));
  if (message.size() > maxLength)
    message = maxLength > 3 ? message.left(maxLength - 3) + QLatin1String("...") : message.left(std::max<qsizetype>(maxLength, 0));
  return message;
}

}  // namespace qel::trestan
