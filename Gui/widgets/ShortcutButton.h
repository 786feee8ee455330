#pragma once
// A push button that takes no keyboard focus and is pressed by a key of its own (Alt+U for
// the firmware update, say). QAbstractButton::setText replaces a button's shortcut with the
// mnemonic of its new text, which our texts do not carry, so a key set before a text (the
// form's retranslation, a page's change of the button's text) was lost: this button keeps
// its key through every text in every language. Its key is what a screen reader announces
// as the button's key binding, and what its tooltip shows a sighted user, after the
// button's own tooltip when it has one (texts without a mnemonic letter cannot underline it).
// While Alt alone is held, each such button of the active window shows its key beside itself
// (a label "keyHint"), so that a keyboard user finds it without the pointer.
#include <QKeySequence>
#include <QPushButton>
#include <QString>

namespace qel::trestan {

class ShortcutButton : public QPushButton {
  Q_OBJECT
 public:
  explicit ShortcutButton(QWidget* parent = nullptr);
  ShortcutButton(const QString& text, QWidget* parent = nullptr);

  // These hide QAbstractButton's own: called through this class, a text keeps the key.
  void setShortcut(const QKeySequence& key);
  void setText(const QString& text);

  QKeySequence key() const { return m_key; }
  // The tooltip as shown: the button's own, then its key in the desktop's words.
  QString shownToolTip() const;

 protected:
  bool event(QEvent* event) override;

 private:
  QKeySequence m_key;
};

}  // namespace qel::trestan
