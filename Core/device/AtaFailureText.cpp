/*
 * Turns a failed ATA command into one translated sentence: takeReason fetches the recorded
 * failure, and reason picks a meaning from its error bits and adds the error and command bytes.
 */
#include "device/AtaFailureText.h"

namespace qel::trestan {

namespace {

// Two upper-case hex digits and an h: 4 gives 04h, 0xEC gives ECh.
QString hex(uint8_t value) {
  return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

}  // namespace

QString AtaFailureText::reason(const zazorucore::AtaFailure& failure) {
  // The error register's bits, most telling first: a drive sets more than one at times.
  QString meaning;
  // With 0x84 both 0x80 and 0x04 are set, and the CRC text wins.
  if (failure.error & 0x80) meaning = tr("interface CRC error: check the drive's cable and connection");
  else if (failure.error & 0x40) meaning = tr("data the drive cannot read");
  else if (failure.error & 0x10) meaning = tr("address not found");
  else if (failure.error & 0x04) meaning = tr("the drive refused the command");
  else meaning = tr("the drive reported an error");
  return tr("ATA error %1 on command %2: %3").arg(hex(failure.error), hex(failure.command), meaning);
}

QString AtaFailureText::takeReason() {
  const std::optional<zazorucore::AtaFailure> failure = zazorucore::TakeAtaFailure();
  return failure ? reason(*failure) : QString();
}

}  // namespace qel::trestan
