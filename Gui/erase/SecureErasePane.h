#pragma once
// The secure erase page: erases the selected (non-NVMe) drive with its own secure-erase
// command, across a suspend and resume of the computer, or by overwriting it, hands the
// erase to bootable media where it cannot run here, and carries the PSID revert of the
// second-generation portable drive. It sends no command itself: every operation leaves
// as a signal that the host page relays to the core.
//
// Every erase acts on the drive that was selected when its button was clicked and that
// its confirmation names; a selection that changes while a box is open changes nothing.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "device/Device.h"
#include "security/NVMeSecurityInfo.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace qel::trestan {

class MasterRemovePasswordPopUp;

class SecureErasePane : public QWidget {
  Q_OBJECT

 public:
  explicit SecureErasePane(QWidget* parent = nullptr);
  ~SecureErasePane() override;

  // The PSID pop-up (the master password pop-up in revert mode), for the tests and the
  // screenshots.
  MasterRemovePasswordPopUp* psidPopUpWidget() const { return psidPopUp; }

 signals:
  void requestSecureErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  // Declared for the host page's relay; the revert travels as PSIDRevert.
  void requestPSIDRevert(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void requestOverwriteMedia(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& control);
  void suspendResumeErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void displayHelp(QString text);
  void requestSecurityData(qel::trestan::Device device);
  void changeToBootmediaSecureErase();
  void requestNVMeSecurityData(qel::trestan::Device device);
  void requestTCGSecurityData(qel::trestan::Device device);
  void PSIDRevert(qel::trestan::Device device, QString password);
  void rescanDrives(int retries);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void setControlAbortTrue();
  void receiveNVMeSecurityData(ushort data);
  void cancelRevert();
  void revertTCGPasswordComplete();
  void revertTCGPasswordError(QString error);
  void storageDeviceRemoved(qel::trestan::Device device);
  void on_radioButtonOverwrite_toggled(bool checked);
  void on_pushButtonSecureErase_clicked();
  void on_pushButtonRevertPSID_clicked();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void secureEraseComplete(QString message, qel::trestan::ErrorCondition status);
  void checkTCGLock();
  bool checkRevert(QString title, QString text);
  void ProcessRevertMasterPassword(QString masterPassword);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The routing of a confirmed-safe erase of `target`.
  void confirmSecureErase(const Device& target);
  // The confirmation naming the drive; true for OK.
  bool showConfirmDialog(const Device& target, bool suspendResume);
  void refreshView();
  void hideRevertSection();
  // After an erase that did not start: the buttons the click disabled come back.
  void restoreButtons();
  static bool isControllerBlocked(uint16_t id) { return id == 0xad0b; }
  static bool isControllerSupported(uint16_t id) { return id == 0xa77f || id == 0x467f || id == 0x9a0b; }

  QStringList revertLockedSerials;
  Device device;
  QString description;
  ProgressListener* progressListener;
  MyWorkItemControl* workItemControl;
  bool overwriteRunning = false;
  Device overwriteDevice;
  // The drive of the last erase request, whose completion the page waits for.
  Device erasingDevice;
  NVMeSecurityInfo nvmeSecurityInfo;
  bool revertActive = false;
  // The drive the open PSID pop-up was opened for.
  Device revertDevice;
  MasterRemovePasswordPopUp* psidPopUp;

 public:
  // The form's widgets.
  QScrollArea* scrollEraseSummary;
  QWidget* scrollEraseSummaryContents;
  QLabel* labelSecureEraseLegend;
  QLabel* labelEraseDoesnt_2;
  QLabel* labelEraseDoesnt_3;
  QLabel* mobileDeviceLabel1;
  QLabel* mobileDeviceLabel2;
  QLabel* mobileDeviceLabel3;
  QLabel* calytraDeviceLabel4;
  QRadioButton* radioButtonSerase;
  QRadioButton* radioButtonOverwrite;
  QLabel* labelEraseDoesnt;
  QProgressBar* progressBar;
  QLabel* currentTask;
  QPushButton* pushButtonSecureErase;
  QLabel* status;
  QWidget* widgetCaution;
  QLabel* PSIDrevert;
  QLabel* revertDevice1;
  QLabel* revertDevice2;
  QPushButton* pushButtonRevertPSID;
};

}  // namespace qel::trestan
