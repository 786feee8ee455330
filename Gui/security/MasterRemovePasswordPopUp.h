#pragma once
// The dialog in which the user types the code that removes a drive's password protection:
// the master password of an NVMe-kind drive (its serial number and 20 letters: 32 characters
// on the maker's drives, whose serials have 12), or (revert mode) the 32-character PSID
// printed on the drive. The code is masked while typed, like every password of the program.
// A failed revert leaves the dialog open for another PSID.
#include <QDialog>
#include <QLineEdit>

class QLabel;
class QKeyEvent;
class QPushButton;

namespace qel::trestan {

// A line edit that reports each key after handling it. It blocks no key and keeps its
// context menu, so a PSID or master password can be pasted; the masked entry gives none away.
class MasterPasswordBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit MasterPasswordBox(QWidget* parent = nullptr) : QLineEdit(parent) {}
 signals:
  void keyPressed(QKeyEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class MasterRemovePasswordPopUp : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCodeLength = 32;        // a PSID, and the master password of a 12-character serial
  static constexpr int kMasterLetters = 20;     // the letters after the serial in a master password

  explicit MasterRemovePasswordPopUp(QWidget* parent = nullptr);

  void setRevertMode();
  void setPsidTexts();
  // The drive's serial number, which begins its master password. A serial of another length
  // than the maker's 12 still gives the length the master password has (and its other
  // characters), so that the one the setup showed always removes the password.
  void setSerialNumber(const QString& serial);
  int codeLength() const;
  void showRemoved();
  void showFailure();
  void showRetriesExceeded();
  void resetAfterError();
  bool isRequestPending() const { return requestPending; }

  QLabel* labelImportExportPassword = nullptr;
  MasterPasswordBox* LineEditMaster = nullptr;
  QLabel* labelFailedPassword = nullptr;
  QPushButton* pushButtonRemove = nullptr;
  QPushButton* pushButtonCancel = nullptr;

 signals:
  void RemoveMasterPassword(QString password);
  void RevertMasterPassword(QString password);
  void cancelRemovePassword();
  void goToFormatNVMe();

 public slots:
  void onPushButtonRemoveClicked();
  void onPushButtonCancelClicked();
  void keyPressed(QKeyEvent* event);
  void on_LineEditMaster_cursorPositionChanged(int, int);

 protected:
  void reject() override;

 private:
  bool acceptable(const QString& text) const;
  bool allowedCharacters(const QString& text) const;
  void illegalCharacter();

  bool revertMode = false;
  bool requestPending = false;
  QString serialNumber;
};

}  // namespace qel::trestan
