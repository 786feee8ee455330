/*
 * Keeps a button's key through changes of its text and shows that key in the tooltip and, while
 * Alt is held, in a label by the button. The first button built installs a single event filter on
 * the application, which makes and removes the labels for the active window. Both displays take
 * the key's wording from KeyHints::keyText.
 */
#include "widgets/ShortcutButton.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace qel::trestan {
namespace {

// While Alt alone is held, every button of the active window that takes no focus shows its
// key beside itself, as the desktop shows its mnemonics then: a keyboard user finds the keys
// without the pointer's tooltips.
class KeyHints : public QObject {
 public:
  // The application object must exist by now; as the filter's parent it also deletes it.
  static void install() {
    static KeyHints* hints = [] {
      auto* made = new KeyHints(qApp);
      qApp->installEventFilter(made);
      return made;
    }();
    (void)hints;
  }

  static QString keyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Alt press may carry AltModifier itself, so that bit is masked out. With Ctrl held
        // ControlModifier remains, and the hints are cleared instead of shown; any other key, such
        // as the U of Alt+U, clears them too.
        if (key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier)
          show(QApplication::activeWindow());
        else
          clear();
        break;
      }
      case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) clear();
        break;
      case QEvent::WindowDeactivate:
      case QEvent::MouseButtonPress:
        clear();
        break;
      default:
        break;
    }
    // The filter only watches: every event goes on to its receiver.
    return false;
  }

 private:
  using QObject::QObject;

  void show(QWidget* window) {
    // A held Alt repeats, and one press can pass the filter for several receivers; hints already
    // up for this window are left alone.
    if (!window || (m_window == window && !m_shown.empty())) return;
    clear();
    m_window = window;
    for (ShortcutButton* button : window->findChildren<ShortcutButton*>()) {
      // findChildren also reaches into dialogs parented to this window, whose buttons belong to
      // another window.
      if (button->key().isEmpty() || !button->isVisible() || !button->isEnabled() || button->window() != window)
        continue;
      auto* hint = new QLabel(keyText(button->key()), window);
      hint->setObjectName(QStringLiteral("keyHint"));
      hint->setAttribute(Qt::WA_TransparentForMouseEvents);
      hint->setStyleSheet(QStringLiteral("QLabel#keyHint { color: black; background-color: rgb(255, 255, 225); "
                                         "border: 1px solid rgb(93, 102, 109); padding: 1px 3px; font-size: 8pt; }"));
      hint->adjustSize();
      // Under the button's left edge, kept inside the window.
      QPoint at = button->mapTo(window, QPoint(0, button->height()));
      // With a window 400 wide and a hint 50 wide, x = 380 becomes 350. The inner max keeps the
      // upper bound from going below 0, which std::clamp does not allow, when the hint is wider
      // than the window.
      at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - hint->width())));
      at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - hint->height())));
      hint->move(at);
      hint->raise();
      hint->show();
      m_shown.emplace_back(hint);
    }
  }

  void clear() {
    // A window that was closed has deleted its labels already; their pointers are then null, and
    // deleting null does nothing.
    for (const QPointer<QLabel>& hint : m_shown) delete hint.data();
    m_shown.clear();
    m_window = nullptr;
  }

  QPointer<QWidget> m_window;
  std::vector<QPointer<QLabel>> m_shown;
};

}  // namespace

ShortcutButton::ShortcutButton(QWidget* parent) : QPushButton(parent) {
  QPushButton::setFocusPolicy(Qt::NoFocus);
  KeyHints::install();
}

ShortcutButton::ShortcutButton(const QString& text, QWidget* parent) : ShortcutButton(parent) { setText(text); }

void ShortcutButton::setShortcut(const QKeySequence& key) {
  m_key = key;
  QAbstractButton::setShortcut(key);
}

void ShortcutButton::setText(const QString& text) {
  QAbstractButton::setText(text);
  // setText has just put the new text's mnemonic in place of the shortcut. With no key set m_key
  // is empty, so a mnemonic is taken off as well: "&Save" does not leave Alt+S.
  if (QAbstractButton::shortcut() != m_key) QAbstractButton::setShortcut(m_key);
}

QString ShortcutButton::shownToolTip() const {
  const QString own = toolTip();
  if (m_key.isEmpty()) return own;
  const QString key = KeyHints::keyText(m_key);
  // A tooltip "Update" with the key Alt+U reads "Update (Alt+U)".
  return own.isEmpty() ? key : own + QStringLiteral(" (") + key + QLatin1Char(')');
}

bool ShortcutButton::event(QEvent* event) {
  // Without a key the base shows the plain tooltip; with one the event is handled here, even if
  // the button has no tooltip of its own.
  if (event->type() != QEvent::ToolTip || m_key.isEmpty()) return QPushButton::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), shownToolTip(), this, rect(), toolTipDuration());
  return true;
}

}  // namespace qel::trestan
