#pragma once
// A section title with a help button; the button hands the section's help text to whoever
// shows help.
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace qel::trestan {

class Ui_HeaderWithHelp;

class HeaderWithHelp : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString title READ title WRITE setTitle)
  Q_PROPERTY(QString helpText READ helpText WRITE setHelpText)
 public:
  explicit HeaderWithHelp(QWidget* parent = nullptr);
  ~HeaderWithHelp() override;

  QString title() const;
  void setTitle(const QString& title);
  QString helpText() const;
  // The product-name placeholder in the text is replaced by the product name.
  void setHelpText(const QString& text);
  // Both texts translated in the help texts' context; a null extra adds nothing.
  void setTranslatedHelpText(const char* text, const char* extra = nullptr);

  QSize sizeHint() const override;

  // The button that shows and hides the header's section, which shows only an arrow, is
  // named after the section's title for screen readers, now and whenever the title changes.
  void nameSectionToggle(QAbstractButton* toggle);

 signals:
  void clicked(QString helpText);

 private slots:
  void on_helpButton_clicked();
  void on_helpButton_released();

 private:
  // What a screen reader says of the help button, which shows only an icon.
  void nameHelpButton();

  Ui_HeaderWithHelp* ui;
  QString help;
  QPointer<QAbstractButton> sectionToggle;
};

}  // namespace qel::trestan
