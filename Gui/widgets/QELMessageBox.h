#pragma once
// The program's message box: white, with equally wide blue buttons carrying the program's
// own (translated) button words.
#include <QMessageBox>

namespace qel::trestan {

class QELMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  QELMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
                QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // With the caller's words for the Yes, No, Cancel and OK buttons.
  QELMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                const QString& yesText, const QString& noText, const QString& cancelText, const QString& okText,
                QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

  // Run a box modally; the result is the standard button that was clicked.
  static int information(QWidget* parent, const QString& title, const QString& text,
                         StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
  static int warning(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons = Ok,
                     StandardButton defaultButton = NoButton);
  static int critical(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons = Ok,
                      StandardButton defaultButton = NoButton);
  static int question(QWidget* parent, const QString& title, const QString& text,
                      StandardButtons buttons = StandardButtons(Yes | No), StandardButton defaultButton = NoButton);

  // Every button as wide as the widest label plus 8 pixels, at least 72.
  static constexpr int kMinimumButtonWidth = 72;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyStyle(const QString& yesText, const QString& noText, const QString& cancelText, const QString& okText);
  static int run(Icon icon, QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                 StandardButton defaultButton);
};

}  // namespace qel::trestan
