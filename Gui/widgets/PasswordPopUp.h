#pragma once
// The modal dialog in which the user chooses a new drive password (with its confirmation
// and, for ATA security, a password hint), and which also shows the outcome of password
// operations beside a padlock. The password pages choose the variant (TCG Opal, NVMe or
// neither, for ATA security), the mode, and where the result goes, then run it with exec(),
// which makes it modal. An accepted dialog in modes 1 and 4 has written the new password
// and hint into the outputs. Return on a focused button presses it. Each mode shrinks it to
// the widgets it shows: a row of the form whose fields are hidden takes no room.
#include <QDialog>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <vector>

class QKeyEvent;
class QLayout;
class QSpacerItem;

namespace qel::trestan {

class Ui_PasswordPopUp;

class PasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  // Modes of setMode.
  enum Mode {
    kNewPassword = 1,
    kPasswordIncorrect = 2,
    kDeviceUnlocked = 3,
    kNewPasswordWithHint = 4,
    kPasswordProtected = 7,
    kSetFailed = 8,
    kFileSystemInaccessible = 9,
  };

  explicit PasswordPopUp(QWidget* parent = nullptr);
  ~PasswordPopUp() override;

  // TCG Opal: no hint, passwords of at least 8 characters.
  void setTCGMode();
  // NVMe security: no hint (a fixed one is handed on), passwords of at least 8 characters.
  void setNVMeMode();
  void setPasswordOutput(QString* password) { passwordOutput = password; }
  void setHintOutput(QString* hint) { hintOutput = hint; }
  void hideAll();
  void setMode(int mode);

  int mode() const { return m_mode; }
  int minLength() const { return m_minLength; }
  bool nvmeMode() const { return m_nvmeMode; }
  bool tcgMode() const { return m_tcgMode; }

  // The characters a password may hold, and those of a hint.
  static const char* passwordPattern();
  static const char* hintPattern();

 signals:
  void passwordSet(QString password);
  void cancelSet();

 public slots:
  void keyPressed(QKeyEvent* event);
  void on_pushButtonOK_clicked();
  void on_pushButtonCancel_clicked();

 private:
  // Enables OK and shows the reason it is not, from the three fields' texts.
  void checkEntries();
  void resizeInPlace();
  // A row's spacer keeps its height when the row's widgets are hidden: a row with nothing
  // shown is given none, so that the dialog shrinks to the widgets shown.
  void fitRowsToShownWidgets();
  QString newPasswordPrompt() const;
  void showMessageOnly(const QString& text, QWidget* icon);

  Ui_PasswordPopUp* ui;
  // Each row of the form with its spacer, at the size and policy the form gives it.
  struct SpacedRow {
    QLayout* row;
    QSpacerItem* spacer;
    QSize size;
    QSizePolicy policy;
  };
  std::vector<SpacedRow> spacedRows;
  QString* passwordOutput = nullptr;
  QString* hintOutput = nullptr;
  int m_mode = 0;
  int m_minLength = 4;
  bool m_nvmeMode = false;
  bool m_tcgMode = false;
};

}  // namespace qel::trestan
