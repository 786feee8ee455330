#include "os/DiskpartReply.h"

#include <QRegularExpression>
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

}  // namespace qel::trestan
