/*
 * Helper functions without state of their own that the alert panes call while they rebuild their
 * tables. They format times, build and show the support link, fix a table's height and hand out
 * the Dismiss shortcut. The last two read rows already in the table, so they belong after the rows
 * are added.
 */
#include "alerts/AlertTables.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QUrl>

#include "app/ApplicationProperties.h"
#include "app/RegionalLocale.h"

namespace qel::trestan::alertTables {

// The user's regional settings in the operating system, not the language of the program.
QString shortTime(const QDateTime& when) { return RegionalLocale::user().toString(when, QLocale::ShortFormat); }

QString supportLink(const QString& style, const QString& text) {
  const QString address = appPropertyString(AppProperty::SUPPORT_URL);
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
    return QString();
  // The three values go in with a single arg call, which replaces all markers in one pass. Chained
  // calls would take a percent code inside the address, such as "%20", for another marker.
  return QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>")
      .arg(QString::fromLatin1(url.toEncoded()).toHtmlEscaped(), style.toHtmlEscaped(), text.toHtmlEscaped());
}

// Callers need no check of their own: the label ends up either showing a valid link or empty and
// hidden.
void showSupportLink(QLabel* label, const QString& style, const QString& text) {
  const QString link = supportLink(style, text);
  if (link.isEmpty()) {
    label->clear();
    label->hide();
    return;
  }
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setOpenExternalLinks(true);
  label->setText(link);
  label->show();
}

void fixHeightForRows(QTableWidget* table, int rows) {
  QHeaderView* header = table->horizontalHeader();
  // The table gives its header the height the header asks for.
  const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
  // All rows are taken to be as high as the first. With a header of 24, rows of 30 and rows = 3,
  // the height is 24 + 2 + 90 = 116.
  const int rowHeight = table->rowCount() > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
  const int height = headerHeight + 2 + rowHeight * rows;
  table->setMinimumHeight(height);
  table->setMaximumHeight(height);
}

void giveDismissShortcut(QTableWidget* table) {
  bool given = false;
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column) {
      QWidget* cell = table->cellWidget(row, column);
      auto* button = cell ? cell->findChild<QPushButton*>() : nullptr;
      if (!button) continue;
      const bool first = !given && button->isEnabled() && !button->isHidden();
      // The other buttons have their shortcut cleared, because Qt treats a key shared by several
      // buttons as ambiguous and clicks none of them. If row 0 cannot be dismissed and rows 1 and
      // 2 can, row 1 gets the key.
      button->setShortcut(first ? QKeySequence(Qt::ALT | Qt::Key_D) : QKeySequence());
      // The cell under the button is what a screen reader reads: it tells the key too.
      if (QTableWidgetItem* item = table->item(row, column))
        item->setData(Qt::AccessibleDescriptionRole,
                      first ? button->shortcut().toString(QKeySequence::NativeText) : QString());
      given = given || first;
    }
}

}  // namespace qel::trestan::alertTables
