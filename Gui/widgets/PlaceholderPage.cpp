/*
 * Shows a centred notice, below the page's title if it has one. The constructor, setTitle and a
 * language change all go through retranslate, which rebuilds the whole text.
 */
#include "widgets/PlaceholderPage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qel::trestan {

PlaceholderPage::PlaceholderPage(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
  m_label->setObjectName(QStringLiteral("labelPlaceholder"));
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setWordWrap(true);
  m_label->setStyleSheet(QStringLiteral("QLabel { color: rgb(93, 102, 109); font-size: 12pt; }"));
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(m_label);
  layout->addStretch();
  retranslate();
}

void PlaceholderPage::setTitle(const QString& title) {
  m_title = title;
  retranslate();
}

QString PlaceholderPage::text() const { return m_label->text(); }

void PlaceholderPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

// The title is stored apart from the label so that the notice can be translated anew; the title
// itself stays as last set. "Settings" gives that word, a blank line and the notice.
void PlaceholderPage::retranslate() {
  const QString notYet = tr("This page is not part of this version yet.");
  m_label->setText(m_title.isEmpty() ? notYet : m_title + QStringLiteral("\n\n") + notYet);
}

}  // namespace qel::trestan
