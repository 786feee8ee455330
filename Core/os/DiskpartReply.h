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
};

}  // namespace qel::trestan
