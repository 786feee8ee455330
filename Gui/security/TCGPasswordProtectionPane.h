/*
 * Declares a widget that holds one current drive, a numeric page state and failure records looked
 * up by that drive's serial number. Signals carry the drive handle together with any password the
 * operation needs, and the matching complete or error slots take no drive argument. An outcome is
 * therefore not labelled with its drive, and m_device is the context the page itself holds. The
 * private show functions each stand for one view, while the public accessors expose the state and
 * counts for reading.
 */
#pragma once
// The password page of the second-generation portable drives, whose protection is TCG
// Opal driven through sedutil-cli: one of eight views chosen from the drive's TCG state and
// the page's own record of locked-out drives and failed attempts; set, unlock, change and
// remove. Every operation is a signal for the core; every result comes back as a slot.
#include <QStringList>
#include <QWidget>

#include "device/Device.h"
#include "security/ChangePasswordPopUp.h"
#include "security/FailureCount.h"
#include "security/PasswordPageForm.h"
#include "widgets/PasswordPopUp.h"
#include "security/PasswordStringFeedPopUp.h"
#include "security/RemovePasswordPopUp.h"
#include "security/TCGSecurityInfo.h"

class QKeyEvent;

namespace qel::trestan {

class TCGPasswordProtectionPane : public QWidget {
  Q_OBJECT

 public:
  // The numbers are explicit and 5 is unused, so inserting or reordering names must not shift
  // them: pageState() hands them out as plain int.
  enum View {
    Locked = 1,
    PasswordSet = 2,
    RetriesExceeded = 3,
    UnknownOrNoLocking = 4,
    UnlockRetriesExceeded = 6,
    NoPassword = 7,
    SedutilMissing = 8
  };

  explicit TCGPasswordProtectionPane(QWidget* parent = nullptr);
  ~TCGPasswordProtectionPane() override;

  void refresh();
  int pageState() const { return state; }
  Device device() const { return m_device; }
  // The count follows the current drive: when serial() changes, the same list gives another
  // drive's figure without being reset.
  int unlockFailureCount() const { return failures::count(unlockFailures, serial()); }
  int changeFailureCount() const { return failures::count(changeFailures, serial()); }
  int removeFailureCount() const { return failures::count(removeFailures, serial()); }

  PasswordPageForm form;
  PasswordPopUp passwordPopUp;
  ChangePasswordPopUp changePasswordPopUp;
  RemovePasswordPopUp removePasswordPopUp;
  PasswordStringFeedPopUp progressPopUp;

 signals:
  // Argument types are fully qualified because moc records them as text, and string-based
  // connections or queued metatype lookups depend on that spelling.
  void setTCGNewPassword(qel::trestan::Device device, QString passText);
  void removeTCGUserPassword(qel::trestan::Device device, QString masterPassword);
  void unlockTCGPassword(qel::trestan::Device device, QString userPassword);
  void changePassword(qel::trestan::Device device, QString oldPwd, QString newPwd);
  void requestTCGSecurityData(qel::trestan::Device lockedDevice);
  void rescanDrives(int retries);
  void driveUnlocked();
  void displayHelp(QString text);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void receiveTCGSecurityData(ushort data);
  void storageDeviceAdded(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device device);

  void textUpdateFromPassword(QString text);
  void textUpdateErrorFromPassword(QString text);
  void setPasswordComplete();
  void setPasswordError();
  void setPasswordRecover();
  void unlockPasswordComplete();
  void unlockPasswordError();
  void changePasswordComplete();
  void changePassword1Error();
  void changePassword2Error();
  void removePasswordComplete();
  void removePassword1Error();
  void removePassword2Error();

  void on_pushButtonCreatePassword_clicked();
  void on_lineEditEnterPassword_cursorPositionChanged(int, int);
  void keyPressed(QKeyEvent* event);
  void on_ChangePwdButton_clicked();
  void on_RemovePwdButtonClicked();
  void ProcessRemovePassword(QString password);
  void PasswordLockedOut();
  void cancelChange();
  void ProcessChangePassword(QString oldPassword, QString newPassword);
  void cancelSet();
  void closePopUps();
  void displayWarning(QString title, QString text);
  // The answer reaches a direct caller; a queued connection would discard the return value.
  bool checkRemoval(QString title, QString text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void hideAll();
  void showLockedView();
  void showPasswordSetView();
  void showRetriesExceededView();
  void showUnknownStateView();
  void showUnfinishedSetupView();
  void showNoLockingView(bool afterFailedSet);
  void showUnlockRetriesExceededView();
  void showNoPasswordView();
  void showSedutilMissingView();
  void updatePasswordButtons();
  bool isSedutilPresent();
  // Four recorded unlock failures still give false and the fifth gives true. Change and remove
  // failures have no part in this test.
  bool unlockRetriesExceeded() const { return unlockFailureCount() > 4; }
  void showPopUp(const QString& title, int mode);
  bool isPageDrive(const Device& other) const;
  QString serial() const;

  Device m_device;
  QString description;
  // Zero matches no View value, so it marks a page for which no view has been recorded yet.
  int state = 0;
  QString userPassword;
  QString passwordHint;
  TCGSecurityInfo securityInfo;
  QStringList retriesExceededSerials;
  bool autoSubmitted = false;
  bool operationBusy = false;
  // Three separate lists keep a mistyped password in one operation from raising the count of
  // another.
  QList<FailureCount> unlockFailures;
  QList<FailureCount> changeFailures;
  QList<FailureCount> removeFailures;
};

}  // namespace qel::trestan
