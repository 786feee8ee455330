#pragma once
// The password page of the maker's portable drives whose password is ATA security: from
// the drive's security status word it shows no password, password set, locked, or tries
// exhausted, and lets the user set (with a hint), change, unlock and remove the password.
// It never talks to the drive: every request is a signal for the core, and every outcome
// is the fresh status word the main window stores in the drive before it calls
// receiveSecurityData.
#include <QWidget>

#include "device/Device.h"
#include "widgets/PasswordPopUp.h"
#include "security/RemovePasswordPopUp.h"
#include "security/SecurityInfo.h"

class QLabel;
class QKeyEvent;
class QPushButton;

namespace qel::trestan {

class ClickableLabel;
class HeaderWithHelp;
class PasswordBox;

class PasswordProtectionPane : public QWidget {
  Q_OBJECT

 public:
  enum View { NoView = 0, NoPassword = 1, RetriesExceeded = 2, Locked = 3, PasswordSet = 4 };

  explicit PasswordProtectionPane(QWidget* parent = nullptr);
  ~PasswordProtectionPane() override;

  void refresh();
  int pageState() const { return state; }
  Device device() const { return m_device; }

  HeaderWithHelp* widgetPasswordHeader = nullptr;
  QLabel* labelPasswordSplash = nullptr;
  QWidget* widgetLock = nullptr;
  QWidget* widgetUnlock = nullptr;
  QWidget* widgetCaution = nullptr;
  QLabel* labelWarning = nullptr;
  QLabel* lablePassword = nullptr;
  PasswordBox* lineEditEnterPassword = nullptr;
  QPushButton* pushButtonCreatePassword = nullptr;
  ClickableLabel* labelHint = nullptr;
  QPushButton* pushButtonRemovePwd = nullptr;
  QLabel* labelStatus = nullptr;

  PasswordPopUp passwordPopUp;
  RemovePasswordPopUp removePasswordPopUp;

 signals:
  void setNewPassword(qel::trestan::Device device, QString password, QString hint, bool isCheck);
  void removeUserPassword(qel::trestan::Device device, QString password, bool isCheck);
  void unlockDrive(qel::trestan::Device device);
  void driveUnlocked();
  void rescanDrives(int retries);
  void switchToSecureErase();
  void hideSecureErase(bool hide);
  void displayHelp(QString text);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void receiveSecurityData(ushort data, QString hint);
  void storageDeviceAdded(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device device);
  void closePopUps();
  void on_pushButtonCreatePassword_clicked();
  void on_RemovePwdButtonClicked();
  void on_lineEditEnterPassword_cursorPositionChanged(int, int);
  void keyPressed(QKeyEvent* event);
  void clicked();
  void ProcessRemoveUserPassword(QString password);
  void goToSecureErase();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void hideAll();
  void showNoPasswordView();
  void showRetriesExceededView();
  void showLockedView();
  void showPasswordSetView();
  void showPopUp(const QString& title, int mode);
  void showFrozenNote();
  QString serial() const;

  Device m_device;
  int state = NoView;
  QString userPassword;
  QString passwordHint;
  SecurityInfo securityInfo;
  bool hintRevealed = false;
  bool removeInProgress = false;
  bool newPasswordPending = false;
  bool unlockPending = false;
  // A result window (rejected, accepted, set) is open.
  bool resultShown = false;
};

}  // namespace qel::trestan
