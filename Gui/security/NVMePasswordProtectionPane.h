#pragma once
// The password page of the portable drives whose protection is Opal locking set up through
// sedutil-cli with a user and a generated master password: it sets a password (showing the
// master password once and keeping it in a user-only recovery file until the setup's
// outcome is known), unlocks, and removes the password with the master password.
#include <QStringList>
#include <QWidget>

#include "device/Device.h"
#include "security/FailureCount.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/NVMeSecurityInfo.h"
#include "security/PasswordPageForm.h"
#include "widgets/PasswordPopUp.h"
#include "security/PasswordStringFeedPopUp.h"
#include "security/RemovePasswordPopUp.h"

class QKeyEvent;

namespace qel::trestan {

class QELMessageBox;

class NVMePasswordProtectionPane : public QWidget {
  Q_OBJECT

 public:
  enum View {
    NoPassword = 0,
    Locked = 1,
    PasswordSet = 2,
    RetriesExceeded = 3,
    UnknownOrNoLocking = 4,
    UnlockRetriesExceeded = 6,
    SedutilMissing = 8
  };

  explicit NVMePasswordProtectionPane(QWidget* parent = nullptr);
  ~NVMePasswordProtectionPane() override;

  void refresh();
  int pageState() const { return state; }
  Device device() const { return m_device; }
  // A setup of this page waits for its outcome (and keeps its recovery file meanwhile).
  bool isSetupRunning() const { return !recoveryFilePath.isEmpty(); }
  int unlockFailureCount() const { return failures::count(unlockFailures, serial()); }

  // 20 letters drawn from A-Z and a-z with the system's secure random source.
  static QString randomLetters(int count = 20);
  // serial number + "-recovery.txt" in the per-user application-data folder; a serial with
  // anything but letters, digits, "-" and "_" has those replaced and a digest added.
  static QString recoveryFileFor(const QString& serial);
  // The recovery file of the drive that an earlier run left behind (it ended during a
  // password setup): its master password is shown once, in a master password pop-up of
  // its own, and the file is removed. False when the drive has none, or when the file
  // holds no master password of this drive (it is then left alone).
  static bool offerLeftoverRecoveryFile(const QString& serial, QWidget* parent);

  PasswordPageForm form;
  PasswordPopUp passwordPopUp;
  MasterPasswordPopUp masterPasswordPopUp;
  MasterRemovePasswordPopUp masterRemovePopUp;
  PasswordStringFeedPopUp progressPopUp;

 signals:
  void setNVMeNewPassword(qel::trestan::Device device, QString userPassword, QString masterPassword);
  void removeNVMeUserPassword(qel::trestan::Device device, QString masterPassword);
  // The user agreed that the removal may revert (and so erase) the drive.
  void removeNVMeUserPasswordErasing(qel::trestan::Device device, QString masterPassword);
  void unlockNVMePassword(qel::trestan::Device device, QString userPassword);
  void driveUnlocked();
  void isPasswordSet(qel::trestan::Device device, bool& isCheck);
  void requestNVMeSecurityData(qel::trestan::Device lockedDevice);
  void switchToFormat();
  void rescanDrives(int retries);
  void displayHelp(QString text);
  void hideSecureEraseButton(bool hide);

 public slots:
  void on_pushButtonCreatePassword_clicked();
  void on_RemovePwdButtonClicked();
  void on_lineEditEnterPassword_cursorPositionChanged(int, int);
  void deviceSelected(qel::trestan::Device device, QString description);
  void receiveNVMeSecurityData(ushort data);
  void closePopUps();
  void keyPressed(QKeyEvent* event);
  void ProcessRemoveMasterPassword(QString password);
  void goToFormatNVMe();
  void textUpdateFromPassword(QString text);
  void textUpdateErrorFromPassword(QString text);
  void setPasswordComplete();
  void setPasswordError();
  void setPasswordRecover();
  void removePasswordError();
  void removePasswordComplete();
  // Only a revert that erases the drive can remove the password: the user decides.
  void removePasswordNeedsErase(QString warning);
  void unlockPasswordComplete();
  void unlockPasswordError();
  void storageDeviceRemoved(qel::trestan::Device device);
  void storageDeviceAdded(qel::trestan::Device device);
  void displayWarning(QString title, QString text);
  void cancelSet();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void hideAll();
  void showNoPasswordView();
  void showLockedView();
  void showPasswordSetView();
  void showRetriesExceededView();
  void showUnknownStateView();
  void showNoLockingView();
  void showUnlockRetriesExceededView();
  void showSedutilMissingView();
  bool unlockRetriesExceeded() const { return unlockFailureCount() > 4; }
  bool isSedutilPresent();
  bool writeRecoveryFile();
  void deleteRecoveryFile();
  void showMasterPassword();
  void showPopUp(const QString& title, int mode);
  QELMessageBox* warning(const QString& title, const QString& text);
  QString serial() const;

  Device m_device;
  QString description;
  int state = NoPassword;
  QString userPassword;
  QString passwordHint;
  NVMeSecurityInfo securityInfo;
  QString masterPassword;
  QString recoveryFilePath;
  QString pendingRemoval;  // the master password of a removal waiting for the erase answer
  QStringList retriesExceededSerials;
  bool autoSubmitted = false;
  bool removeLocked = false;
  QELMessageBox* warningBox = nullptr;
  QList<FailureCount> unlockFailures;
};

}  // namespace qel::trestan
