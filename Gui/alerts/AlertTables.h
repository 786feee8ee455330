#pragma once
// What the alert pages share: the time format of their tables, the support link and the
// table height that shows a given number of rows.
#include <QDateTime>
#include <QString>

class QLabel;
class QTableWidget;

namespace qel::trestan::alertTables {

// A time in the short date-and-time format of the system's regional settings.
QString shortTime(const QDateTime& when);

// The rich text of the customer-support link: one anchor to the SUPPORT_URL property in
// the given inline style. Empty when the address is not an https address (a link of any
// other scheme would be opened by the browser as it stands).
QString supportLink(const QString& style, const QString& text);

// Shows the link in the label (followed with the mouse, or with Enter after Tab, and opened
// in the browser); hides the label when there is no link to show.
void showSupportLink(QLabel* label, const QString& style, const QString& text);

// Fixes the table's height at its header, two pixels and rows rows of the first row's height.
void fixHeightForRows(QTableWidget* table, int rows);

// The Dismiss buttons take no focus: Alt+D dismisses the table's first alert that can be
// dismissed, and after the table is rebuilt, the next.
void giveDismissShortcut(QTableWidget* table);

}  // namespace qel::trestan::alertTables
