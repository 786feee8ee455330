#pragma once
// The bootable USB page: puts the bootable image of the program onto a USB stick. The user
// picks a stick (the core leaves out the maker's drives), may pick a kept image file with
// Browse, chooses whether the downloaded image is kept, confirms that the stick will be
// overwritten, and follows the progress; Create turns into Cancel while it runs. The page
// sends one request, createBootableSSDPell, and hears the result through its own listener.
#include <QString>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;

namespace qel::trestan {

class QELComboBox;
class TrestanCore;
class WorkItemControl;

class BootableSSDPellPane : public QWidget {
  Q_OBJECT

 public:
  explicit BootableSSDPellPane(QWidget* parent = nullptr);
  ~BootableSSDPellPane() override;

  // The core that filters the stick list; the page works without one (every stick listed).
  void setCore(TrestanCore* core) { trestanCore = core; }
  bool isBusy() const { return busy; }
  // The image file that Create would use now.
  QString imageFile() const;
  // The kept image's default place: the application-data folder.
  static QString defaultImagePath();
  // The confirmation's text for the stick as listed.
  static QString confirmationText(const QString& stick);

  QLabel* labelInstructions;
  QELComboBox* comboUSBDrives;
  QPushButton* pushButtonRefreshUSB;
  QProgressBar* progressBar;
  QPushButton* pushButtonBrowse;
  QPushButton* pushButtonCreate;
  QLabel* labelStatus;
  QCheckBox* checkBoxSaveImageFileToDisk;
  QLabel* labelSaveImageFileToDisk;

 signals:
  void createBootableSSDPell(QString imagePath, QString usbPath, bool saveFile,
                             qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& workItemControl);
  void enableDisableAllMenuWidgets(bool enable);
  void cancelUSBCreation();

 public slots:
  void setControlAbortTrue();
  void bootableToolsBrowseButtonVisibleToggle();
  void on_pushButtonRefreshUSB_clicked();
  void on_pushButtonCreate_clicked();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void usbComplete(QString message, qel::trestan::ErrorCondition status);
  void on_comboUSBDrives_activated(QString usbDrive);
  void clickedlabelSaveImageFileToDisk(QString link);
  void hoverlabelSaveImageFileToDisk(QString link);
  void on_pushButtonBrowse_clicked();

 protected:
  void showEvent(QShowEvent* event) override;
  // The confirmation; OK only. Tests replace it.
  virtual bool confirmOverwrite();
  // The file dialog's answer (empty when cancelled). Tests replace it.
  virtual QString askImageFile();

 private:
  void refreshUSBList();
  void updateButtonState();
  void restoreControls();

  ProgressListener* progressListener;
  bool busy = false;
  bool requestSent = false;
  QString browsedImage;
  MyWorkItemControl control;
  bool browseVisible = true;
  TrestanCore* trestanCore = nullptr;
  // The abort that ended the running creation was shown already: its own result follows.
  bool awaitingResult = false;
};

}  // namespace qel::trestan
