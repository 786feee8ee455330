#pragma once
// The NVMe Format page: for the selected NVMe drive it lists the attached namespaces, the
// LBA formats of the chosen one, the secure erase settings and the protection types,
// decides from the drive's driver whether the format may run here, asks the user to
// confirm and asks for the format (or hands it to bootable media).
//
// Simple mode (button "Erase", every drive that is not an enterprise one) keeps the
// namespace's current LBA format: the entry is looked up by its format number, and a
// namespace whose current format is unknown is not erased from here.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "device/Device.h"
#include "device/Namespace.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qel::trestan {

class QELComboBox;

class FormatNVMPane : public QWidget {
  Q_OBJECT

 public:
  explicit FormatNVMPane(QWidget* parent = nullptr);
  ~FormatNVMPane() override;

  void setPortableLocked(bool locked);
  // The same flow as a click on the Format button.
  void triggerFormatClicked();
  // What the page says while a format runs: why it cannot be stopped.
  static QString cannotStopText();

 signals:
  void requestFormatNVM(qel::trestan::Device device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                        bool simpleUser, qel::trestan::ProgressListener* progressListener);
  void changeToBootmediaFormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser);
  void requestNVMeSecurityData(qel::trestan::Device device);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void storageDeviceUpdated(qel::trestan::Device device);
  void on_comboBoxNsid_currentIndexChanged(int index);
  void on_comboBoxLBAF_currentIndexChanged(int index);
  void on_radioButtonAdvanced_toggled(bool checked);
  void on_pushButtonFormat_clicked();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void formatNVMComplete(QString message, qel::trestan::ErrorCondition status);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void populate();
  // True to go on with the format of `target`'s namespace `nsid`.
  bool eraseConfirmDialog(const Device& target, uint32_t nsid);
  bool confirmation(const Device& target);
  void applyModelRule();
  // Selects the entry of the namespace's current format; false when there is none.
  bool selectCurrentFormat(const Namespace& ns);
  Namespace currentNamespace() const;
  int allocatedNamespaceCount() const;

  ProgressListener* progressListener;
  Device device;
  bool bootMediaChosen = false;
  bool portableLocked = false;

 public:
  // The form's widgets.
  QLabel* labelWhatIsErased;  // the drive and what an erase or format deletes, before any click
  QLabel* namespaceCountLabel;
  QRadioButton* radioButtonAdvanced;
  QRadioButton* radioButtonSecureErase;
  QLabel* labelSelectNsid;
  QELComboBox* comboBoxNsid;
  QLabel* labelSelectLBAF;
  QELComboBox* comboBoxLBAF;
  QLabel* labelSelectSES;
  QELComboBox* comboBoxSES;
  QLabel* labelPI;
  QELComboBox* comboBoxPI;
  QProgressBar* progressBar;
  QLabel* currentTask;
  QPushButton* pushButtonFormat;
  QLabel* status;
};

}  // namespace qel::trestan
