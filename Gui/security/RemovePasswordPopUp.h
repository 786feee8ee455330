#pragma once
// The dialog that asks for the current password before it is removed. It hands each
// password to its page, counts the attempts for the drive (closing and opening the dialog
// again does not reset them: only a power cycle of the drive does), shows each attempt's
// outcome, and after five offers a secure erase (ATA) or refuses further attempts (TCG).
#include <QDialog>
#include <QHash>

class QLabel;
class QKeyEvent;
class QPushButton;
class QTextBrowser;

namespace qel::trestan {

class PasswordBox;

class RemovePasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaximumAttempts = 5;

  explicit RemovePasswordPopUp(QWidget* parent = nullptr);

  void setMinimumLength(int length) { minimumLength = length; }
  void setTCGMode(bool on) { tcgMode = on; }
  // The drive whose attempts are counted (its serial number).
  void setDrive(const QString& serial) { drive = serial; }
  // The drive was power cycled, plugged in again or lost its password: its count is 0.
  void forgetAttempts(const QString& serial) { attemptsByDrive.remove(serial); }
  int attempts() const { return attemptsByDrive.value(drive); }

  // Ready for another removal of the drive set by setDrive.
  void prepare();
  // The outcome of the last press, when the drive still has its password.
  void showAttemptResult();
  void showRetriesExceeded();

  QLabel* labelRemovePassword = nullptr;
  QLabel* labelPassword = nullptr;
  PasswordBox* lineEditPassword = nullptr;
  QLabel* labelWrongPassword = nullptr;
  QPushButton* pushButtonRemovePassword = nullptr;
  QPushButton* pushButtonCancel = nullptr;

 signals:
  void RemoveUserPassword(QString password);
  void RemovePasswordCancel();
  void goToSecureErase();

 public slots:
  void keyPressed(QKeyEvent* event);
  void onPushButtonRemovePasswordClicked();
  void onPushButtonCancelClicked();
  void on_lineEditPassword_cursorPositionChanged(int, int);

 protected:
  void reject() override;

 private:
  void showExhausted();
  void updateButton();

  bool tcgMode = false;
  int minimumLength = 4;
  QString drive;
  QHash<QString, int> attemptsByDrive;
};

// Shows a generated master password once; its Close button must be pressed twice.
class MasterPasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit MasterPasswordPopUp(QWidget* parent = nullptr);

  void setMasterPassword(const QString& text);
  // Where the program keeps the master password until the setup has ended (empty: none).
  void setRecoveryNote(const QString& text);

  QLabel* labelImportExportPassword = nullptr;
  QTextBrowser* textBrowser = nullptr;
  QLabel* labelRecovery = nullptr;
  QLabel* labelFinalWarning = nullptr;
  QPushButton* pushButtonClose = nullptr;

 public slots:
  void onPushButtonCloseClicked();

 protected:
  void reject() override;

 private:
  bool warningShown = false;
};

}  // namespace qel::trestan
