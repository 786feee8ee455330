#pragma once
// The firmware update page of one drive: the installed version, the newest firmware the
// update server offers for it (or a local file, or a server folder support names), the
// confirmations before an update and the reset the drive waits for afterwards. It talks
// to no drive itself: it asks the core by signals and hears back through its listeners.
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "device/Device.h"
#include "update/AbstractUpdate.h"
#include "update/FirmwareSpecifier.h"
#include "widgets/ShortcutButton.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qel::trestan {

class FirmwareSpecReceiver;
class HeaderWithHelp;
class LocationUpdateReceiver;
class ProgressListener;
class QELComboBox;
class TrestanCore;

// The page's form, built in code under the object names the page reaches it by.
struct Ui_UpdatePane {
  void setupUi(QWidget* page);
  void retranslateUi(QWidget* page);

  HeaderWithHelp* widgetHeaderUpdate = nullptr;
  QLabel* labelCurrentVersionLegend = nullptr;
  QLabel* labelCurrentVersionNumber = nullptr;
  QELComboBox* comboBoxSelectUpdateSource = nullptr;
  QLabel* labelStatusDot = nullptr;
  QLabel* labelStatusText = nullptr;
  QLabel* labelImportance = nullptr;
  QLabel* labelReleaseNotes = nullptr;
  ShortcutButton* pushButtonUpdateReleaseNotes = nullptr;
  QWidget* frameBootMedia = nullptr;
  QWidget* widget = nullptr;
  QLabel* labelUpdatePrimaryDrive = nullptr;
  QLabel* labelCreateBootableMedia = nullptr;
  QLabel* labelBootUSBDrive = nullptr;
  QELComboBox* comboUSBDrives = nullptr;
  QPushButton* pushButtonRefreshUSB = nullptr;
  QProgressBar* progressBar = nullptr;
  QLabel* currentTask = nullptr;
  ShortcutButton* pushButtonUpdate = nullptr;
  QLabel* status = nullptr;
};

class UpdatePane : public QWidget {
  Q_OBJECT

 public:
  // The update sources of the source selector, as item data.
  enum Source { FromWeb = 0, FromFile = 1, FromLocation = 2 };

  explicit UpdatePane(QWidget* parent = nullptr);
  ~UpdatePane() override;

  Device device() const { return device_; }
  QSharedPointer<BinaryUpdate> update() const { return updater_; }
  // The reset the drive's last update still waits for (0: none).
  int pendingResetOf(const QString& serial) const { return pendingUpdates_.value(serial, 0); }
  // The core that decides which USB sticks the hidden boot-media list holds (none without it).
  void setCore(TrestanCore* core) { core_ = core; }

 signals:
  void requestUpdateFromLocation(qel::trestan::Device device, QString location,
                                 qel::trestan::LocationUpdateReceiver* receiver);
  void requestLatestUpdate(qel::trestan::Device device, qel::trestan::FirmwareSpecReceiver& receiver);
  void updateFirmware(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                      qel::trestan::ProgressListener* progressListener);
  void modalPopup(QString title, QString message);
  // Not raised: boot media are made on the bootable USB page; the main window connects it.
  void requestCreateMedia(QList<QSharedPointer<qel::trestan::BinaryUpdate>> updateList, QString destination,
                          qel::trestan::ProgressListener* progressListener);
  void displayHelp(QString text);
  void displayReleaseNotes(QString path);
  void checkUpdateFile(qel::trestan::Device device, QString filePath);
  void devicePendingUpdate(QString serial, int resetAction);
  // An update needs a restart (false) or a shut down (true) of the computer: the receiver
  // offers to do it now.
  void completeUpdateNow(bool isShutdown);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description = QString());
  void enableLocationOption(bool isLocationOption);
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void libnetConnectionRestored(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void deviceUpdated(qel::trestan::Device device);
  // A drive took an update in an earlier run and still waits for its reset: it is pending
  // here as after an update of this run.
  void pendingResetFound(qel::trestan::Device device, int resetAction);
  void clearProgressBarAndTexts();
  void toggleEnableUpdateButtonWhenVersionsEqual(bool isEnableUpdateButtonWhenVersionsEqual);
  void proceedUpdate(qel::trestan::Device device, QString filePath, bool isFileGood);
  void storageDeviceRemoved(qel::trestan::Device device);
  void queryResult(qel::trestan::FirmwareSpecifier specifier);
  void queryFail(qel::trestan::ErrorCondition error, QString message);
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void updateComplete(QString message, qel::trestan::ErrorCondition status, QString userAction);
  void bootMediaComplete(QString message, qel::trestan::ErrorCondition status);
  void getUpdateFromLocationComplete(QString message, qel::trestan::ErrorCondition status);
  void updateRetrieved(QSharedPointer<qel::trestan::BinaryUpdate> update);

  void on_comboBoxSelectUpdateSource_activated(int index);
  void on_comboUSBDrives_activated(int index);
  void on_pushButtonRefreshUSB_clicked();
  void on_pushButtonUpdateReleaseNotes_clicked();
  void on_labelImportance_linkActivated(const QString& link);
  void HideImportanceAndReleaseNotes();
  void applyUpdate();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool isShownDrive(const Device& other) const;
  bool isPortable() const;
  void refreshPage();
  void processUpdateGUI(const FirmwareSpecifier& specifier);
  void setUiFromUpdater();
  void updateButtonState();
  void showPendingUpdate(int action);
  bool isUpdatePending() const;
  void fillUpdateSources();
  void selectUpdateSource(int index);
  void refreshUsbDrives();
  QString askUpdateLocation();
  void updateFromLocation();
  void updateFromFile();
  bool updateDialog();
  bool destructiveUpdateDialog();
  bool checkDowngradeDialog();
  void reportFileError(const char* logPrefix, const ErrorCondition& error);
  void fileVerified(QSharedPointer<BinaryUpdate> update, const ErrorCondition& verified);
  void setStatusDot(const QPixmap* dot);
  void setImportanceText(const QString& text);
  void fitUpdateButton();
  int selectedSource() const;

  Ui_UpdatePane* ui;
  QSharedPointer<BinaryUpdate> updater_;
  Device device_;
  FirmwareSpecReceiver* specReceiver_;
  ProgressListener* bootMediaListener_;
  LocationUpdateReceiver* locationListener_;
  TrestanCore* core_ = nullptr;
  QPixmap redDot_, greenDot_, amberDot_;
  bool isLocationOption_ = false;
  bool enableUpdateWhenVersionsEqual_ = false;
  bool keepStatusText_ = false;
  FirmwareSpecifier spec_;
  QMap<QString, int> pendingUpdates_;
  // The version installed when the shown update was offered, for the completion's log.
  QString startVersion_;
  // Counts the files chosen: only the check of the latest one is shown.
  quint64 fileChecks_ = 0;
};

}  // namespace qel::trestan
