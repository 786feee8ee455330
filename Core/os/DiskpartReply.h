#pragma once
#include <QString>

namespace qel::trestan {

// Readers of what diskpart prints.
class DiskpartReply {
 public:
  // The reply of "shrink querymax" reduced to its number of GiB: the token before the
  // first "GB" token (else before the first two-character token holding "G"), of the text
  // split at commas and blanks. The text stays whole when there is no such token, or when
  // the unit is the first token and nothing comes before it.
  static void reduceToMaximumShrink(QString& text);
  // What diskpart said about the command it stopped at: the last paragraph of its output
  // (paragraphs end at blank lines), its lines joined by blanks, at most maxLength
  // characters. Empty when the output holds no text. Meant for the output of a run that
  // failed, which ends with the failing command's message.
  static QString lastMessage(const QString& output, qsizetype maxLength = 400);
};

}  // namespace qel::trestan
