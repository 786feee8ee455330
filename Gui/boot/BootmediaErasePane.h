#pragma once
// The boot-media erase page: for a drive that cannot be erased or formatted while the
// system runs, it writes a bootable USB stick that does it at the next start from the
// stick. The user picks the stick and confirms that it will be overwritten; the request goes
// out as a signal (the erase page relays it to the core) and its progress comes back to
// the page's own listener. While it runs, Cancel asks the creation to stop at its next safe
// point; the result then says what the stick holds.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "device/Device.h"
#include "widgets/ShortcutButton.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;

namespace qel::trestan {

class QELComboBox;

class BootmediaErasePane : public QWidget {
  Q_OBJECT

 public:
  explicit BootmediaErasePane(QWidget* parent = nullptr);
  ~BootmediaErasePane() override;

  void setFormatNVMeParams(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser);
  void setSecureEraseMode();
  bool isFormatMode() const { return formatNVMe; }
  // A creation was sent and has not ended yet.
  bool isRunning() const { return running; }
  // What the page says while a stop it asked for takes effect.
  static QString stoppingText();
  // The confirmation's text: the stick as listed, the drive that is erased at the start.
  static QString confirmationText(const QString& stick, const QString& drive);
  // The drive as the confirmation names it: model and serial number.
  static QString driveText(const Device& device);

  QFrame* frameGridErase;
  QFrame* frameBootMedia;
  QFrame* frame;
  QLabel* labelUpdatePrimaryDrive;
  QLabel* labelCreateBootableMedia;
  QLabel* labelBootUSBDrive;
  QELComboBox* comboUSBDrives;
  QPushButton* pushButtonRefreshUSB;
  QProgressBar* progressBar;
  QLabel* currentTask;
  ShortcutButton* pushButtonCreate;
  QPushButton* pushButtonCancel;
  QLabel* status;

 signals:
  void modalPopup(QString title, QString message);
  void createMediaSecureErase(QString serial, QString destination, qel::trestan::ProgressListener* progressListener,
                              qel::trestan::WorkItemControl& workItemControl);
  void createMediaFormatNVMe(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                             bool simpleUser, QString destination, qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& workItemControl);
  void displayHelp(QString text);
  void cancelBootmedia();

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void clearProgressBarAndTexts();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void bootMediaComplete(QString message, qel::trestan::ErrorCondition status);
  void on_comboUSBDrives_activated(QString selectedUSB);
  void on_pushButtonRefreshUSB_clicked();
  void on_pushButtonCancel_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void resetPage();
  void refreshStickList();
  void create();
  // The controls that start a creation, off while one runs; Cancel stays usable.
  void setStartControlsEnabled(bool enabled);

  Device device;
  QString description;
  ProgressListener* progressListener;
  bool formatNVMe = false;
  uint32_t nsid = 0;
  int lbaf = 0;
  bool ms = false;
  int pi = 0;
  bool pil = false;
  int ses = 0;
  bool simpleUser = false;
  bool running = false;
  MyWorkItemControl control;
};

}  // namespace qel::trestan
