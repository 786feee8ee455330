#include "widgets/NotesText.h"

#include <QTextDocument>
#include <QTextEdit>

namespace qel::trestan::NotesText {

void show(QTextEdit* view, const QString& text) {
  if (Qt::mightBeRichText(text)) view->setHtml(text);
  else view->setPlainText(text);
}

}  // namespace qel::trestan::NotesText
