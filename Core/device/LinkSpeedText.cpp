/*
 * Turns numeric bus kinds, generations and widths into display text. The rates come from the
 * device library's LinkSpeedGbps, asked with the same kind codes that interfaceName uses, so 1 and
 * 3 must keep meaning SATA and PCIe in both places.
 */
#include "device/LinkSpeedText.h"

#include "os/OSUtils.h"

namespace qel::trestan {

namespace {

QString rate(int kind, int generation) {
  // The 'g' format drops trailing zeros, so 6.0 reads "6" while 2.5 keeps its fraction.
  return QString::number(double(zazorucore::LinkSpeedGbps(kind, static_cast<uint32_t>(generation))), 'g', 6);
}

}  // namespace

QString LinkSpeedText::interfaceName(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("SATA");
    case 2: return QStringLiteral("SAS");
    case 3: return QStringLiteral("PCIe\u00AE ");
    case 4: return QStringLiteral("USB");
    case 5: return QStringLiteral("SCSI");
    default: return QStringLiteral("unknown");
  }
}

QString LinkSpeedText::sata(int generation) {
  QString text = QStringLiteral("SATA");
  // A code that is no SATA generation (a USB speed code, say) has no rate to show.
  if (generation > 0 && zazorucore::LinkSpeedGbps(1, static_cast<uint32_t>(generation)) > 0) {
    text += QLatin1Char(' ') + rate(1, generation) + QStringLiteral(" Gbit/s");
  }
  return text;
}

QString LinkSpeedText::pcie(int generation, int width) {
  QString text = interfaceName(3);
  if (generation > 0) {
    // The interface name already ends in a blank, so the generation follows it directly.
    text += QString::number(generation) + QStringLiteral(".0 (") + QString::number(width) + QLatin1Char('x') +
            rate(3, generation) + QStringLiteral(" GT/s)");
  }
  return text;
}

}  // namespace qel::trestan
