/*
 * Builds the widgets of a password page in code, and setupUi is the entry point. It stacks a
 * header, the password entry, an optional change section, a remove section and a status label from
 * top to bottom in one layout. Each widget is created as a child of the page, which deletes it, so
 * the form's pointers are valid only as long as the page lives. Nothing is connected or hidden
 * here, and most labels and buttons get no text, so the page has to do that after setupUi returns.
 */
#include "security/PasswordPageForm.h"

#include <QKeySequence>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/SecurityStyle.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PasswordBox.h"
#include "widgets/ShortcutButton.h"

namespace qel::trestan {

namespace {
// The line is only created here; the caller places it, and it shows up wherever it is added to a
// layout.
QFrame* hLine(QWidget* page, const char* name) {
  auto* l = new QFrame(page);
  l->setObjectName(QLatin1String(name));
  l->setFrameShape(QFrame::HLine);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}
// Equal stretches on both sides keep the button centred in a row of its own at any page width. The
// type defaults to QPushButton; a caller names another one when it needs different behaviour.
template <typename Button = QPushButton>
Button* button(QWidget* page, const char* name, QVBoxLayout* layout) {
  auto* b = new Button(page);
  b->setObjectName(QLatin1String(name));
  b->setMinimumWidth(248);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(b);
  row->addStretch(1);
  layout->addLayout(row);
  return b;
}
}  // namespace

// Call it once per page, before any of the form's pointers is used: a QWidget takes only one
// top-level layout. The order of the add calls is the order on screen.
void PasswordPageForm::setupUi(QWidget* page, const char* headerName, bool withChange) {
  // The selectors match by object name, so renaming one of these buttons below silently drops its
  // width rule.
  page->setStyleSheet(securityPageStyle() +
                      QStringLiteral("QPushButton#pushButtonCreatePassword, QPushButton#pushButtonChangePwd,"
                                     " QPushButton#pushButtonRemovePwd { min-width: 236px; }"));
  auto* layout = new QVBoxLayout(page);
  layout->setSpacing(5);
  layout->setContentsMargins(0, 0, 0, 0);
  header = new HeaderWithHelp(page);
  header->setObjectName(QLatin1String(headerName));
  header->setFixedHeight(34);
  layout->addWidget(header);
  line = hLine(page, "line");
  layout->addWidget(line);
  // The page's text and controls keep off its edges, as the firmware page's do; the header
  // and its line run the full width.
  auto* body = new QVBoxLayout;
  body->setSpacing(5);
  body->setContentsMargins(9, 0, 9, 0);
  layout->addLayout(body);
  auto* top = new QHBoxLayout;
  labelPasswordSplash = new QLabel(page);
  labelPasswordSplash->setObjectName(QStringLiteral("labelPasswordSplash"));
  labelPasswordSplash->setTextFormat(Qt::RichText);
  labelPasswordSplash->setWordWrap(true);
  labelPasswordSplash->setMinimumWidth(200);
  labelPasswordSplash->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  top->addWidget(labelPasswordSplash, 1);
  auto picture = [&](const char* name, int w, int h) {
    auto* p = new QWidget(page);
    p->setObjectName(QLatin1String(name));
    p->setMinimumSize(w, h);
    // Lets the style sheet paint a background on this otherwise empty widget, which draws nothing
    // itself.
    p->setAttribute(Qt::WA_StyledBackground);
    return p;
  };
  widgetLock = picture("widgetLock", 100, 100);
  widgetUnlock = picture("widgetUnlock", 100, 100);
  // A hidden widget takes no room in a layout, so a page showing just one of the two pictures has
  // no gap for the other.
  top->addWidget(widgetLock);
  top->addWidget(widgetUnlock);
  body->addLayout(top);
  widgetCaution = picture("widgetCaution", 100, 80);
  body->addWidget(widgetCaution, 0, Qt::AlignHCenter);
  labelWarning = new QLabel(page);
  labelWarning->setObjectName(QStringLiteral("labelWarning"));
  labelWarning->setAlignment(Qt::AlignCenter);
  labelWarning->setWordWrap(true);
  body->addWidget(labelWarning);
  auto* entry = new QHBoxLayout;
  entry->setSpacing(5);
  lablePassword = new QLabel(page);
  lablePassword->setObjectName(QStringLiteral("lablePassword"));
  lablePassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lablePassword->setMinimumWidth(50);
  // The markup stays outside the translated text, so translators see just the word.
  lablePassword->setText(
      QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">") +
      QCoreApplication::translate("qel::trestan::PasswordPages", "Password") + QStringLiteral("</span></p></body></html>"));
  lineEditEnterPassword = new PasswordBox(page);
  lineEditEnterPassword->setObjectName(QStringLiteral("lineEditEnterPassword"));
  lineEditEnterPassword->setMinimumWidth(250);
  lineEditEnterPassword->setMaxLength(32);
  // The visible label is not set as the field's buddy, so screen readers get the field's name from
  // here.
  lineEditEnterPassword->setAccessibleName(QCoreApplication::translate("qel::trestan::PasswordPages", "Password"));
  if (withChange) {
    // The TCG page keeps the label and the field together in the middle.
    entry->addStretch(1);
    entry->addWidget(lablePassword);
    entry->addWidget(lineEditEnterPassword);
    entry->addStretch(1);
  } else {
    // The NVMe page's row: the label, the field and a spacer, in equal shares.
    entry->addWidget(lablePassword, 1);
    entry->addWidget(lineEditEnterPassword, 1);
    entry->addSpacerItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 2 is the spacer, after the label (0) and the field (1). addSpacerItem takes no stretch
    // argument, so it is set once the item is in the row.
    entry->setStretch(2, 1);
  }
  body->addLayout(entry);
  // It takes no focus, so the focus stays in the password field: a shortcut for the keyboard,
  // which the page's texts of the button (Set Password, Unlock device) keep.
  pushButtonCreatePassword = button<ShortcutButton>(page, "pushButtonCreatePassword", body);
  // The setText of a plain QPushButton replaces the shortcut with the one from the text's "&", or
  // with none, so that type would lose Alt+C at the first text change.
  pushButtonCreatePassword->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  // Without the change section these three pointers are not assigned here, so code serving both
  // pages must not use them unchecked.
  if (withChange) {
    lineChange = hLine(page, "lineChange");
    body->addWidget(lineChange);
    labelChange = new QLabel(page);
    labelChange->setObjectName(QStringLiteral("labelChange"));
    labelChange->setFixedHeight(40);
    labelChange->setWordWrap(true);
    body->addWidget(labelChange);
    pushButtonChangePwd = button(page, "pushButtonChangePwd", body);
  }
  lineRemove = hLine(page, "lineRemove");
  body->addWidget(lineRemove);
  labelRemove = new QLabel(page);
  labelRemove->setObjectName(QStringLiteral("labelRemove"));
  // The fixed height keeps the button below in place when the text changes, so a translation has
  // to fit into it.
  labelRemove->setFixedHeight(40);
  // Wrapped on both pages: on one line some languages' text is wider than the page.
  labelRemove->setWordWrap(true);
  labelRemove->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  body->addWidget(labelRemove);
  pushButtonRemovePwd = button(page, "pushButtonRemovePwd", body);
  labelStatus = new QLabel(page);
  labelStatus->setObjectName(QStringLiteral("labelStatus"));
  labelStatus->setWordWrap(true);
  body->addWidget(labelStatus);
  // Surplus height goes to the end of the outer layout, which keeps the content together at the
  // top.
  layout->addStretch(1);
}

}  // namespace qel::trestan
