/*
 * Shows release notes and filters the links clicked in them. openOnlyHttpsLinks turns off the
 * view's own link handling, so a click arrives only as anchorClicked; opensLink then decides
 * whether it goes to the system's browser or just into the log.
 */
#include "widgets/NotesText.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include "app/LogStream.h"

namespace qel::trestan::NotesText {

void show(QTextEdit* view, const QString& text) {
  if (Qt::mightBeRichText(text)) view->setHtml(text);
  else view->setPlainText(text);
}

bool opensLink(const QUrl& link) {
  // "https:notes.html" is valid and has the scheme, yet it is refused because it names no host.
  return link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty() &&
         link.userInfo().isEmpty();
}

void openOnlyHttpsLinks(QTextBrowser* view) {
  view->setOpenExternalLinks(false);
  // The view would otherwise load a relative or file: link into itself.
  view->setOpenLinks(false);
  QObject::connect(view, &QTextBrowser::anchorClicked, view, [](const QUrl& link) {
    if (!opensLink(link)) {
      LogStream(1) << "A link of the release notes is not opened: " << link.toString() << "\n";
      return;
    }
    QDesktopServices::openUrl(link);
  });
}

}  // namespace qel::trestan::NotesText
