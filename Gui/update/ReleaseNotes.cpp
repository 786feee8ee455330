/*
 * Turns a release's category into a rich-text link whose label names its importance and whose
 * target is the support address, and dresses the release-notes button to match. firmwareImportance
 * reads the category text from the specifier and hands the number to importanceText; both accept a
 * null button.
 */
#include "update/ReleaseNotes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>

#include "app/ApplicationProperties.h"
#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

QString ReleaseNotes::importanceText(QAbstractButton* button, int category) {
  QString label;
  switch (category) {
    case 1: label = QCoreApplication::translate("qel::trestan::ReleaseNotes", "Optional"); break;
    case 2: label = QCoreApplication::translate("qel::trestan::ReleaseNotes", "Recommended"); break;
    case 3: label = QCoreApplication::translate("qel::trestan::ReleaseNotes", "Important"); break;
    default: break;
  }
  if (button) button->setIcon(QIcon(QStringLiteral(":/ssdpell_images/releasenotes.png")));
  if (label.isEmpty()) return QString();
  QString address = appPropertyString(AppProperty::SUPPORT_URL);
  if (address.isEmpty()) address = QString::fromLatin1(kSupportUrl);
  return QStringLiteral("<a href=\"%1\" style=\"color: rgb(55, 181, 232);\">%2</a>")
      .arg(address.toHtmlEscaped(), label.toHtmlEscaped());
}

QString ReleaseNotes::firmwareImportance(QAbstractButton* button, const FirmwareSpecifier& specifier) {
  const bool hasNotes = !specifier.releaseNotesPath().isEmpty();
  QString text;
  if (hasNotes) {
    bool ok = false;
    // Text that is no decimal number counts as category 0, which has no label: "2" gives the
    // Recommended link, "high" an empty string.
    const int category = specifier.category().trimmed().toInt(&ok, 10);
    text = importanceText(button, ok ? category : 0);
  }
  if (button) button->setVisible(hasNotes);
  return text;
}

}  // namespace qel::trestan
