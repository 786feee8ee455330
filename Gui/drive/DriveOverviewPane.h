#pragma once
// The main page's card of one drive: model and disk numbers, picture, temperature, life
// left, capacity, firmware state and interface, and the button to its details page.
#include <QString>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "device/Device.h"
#include "update/FirmwareSpecifier.h"

class QLabel;
class QPushButton;

namespace qel::trestan {

class FirmwareSpecReceiver;
class InterfaceDetails;

class Ui_DriveOverviewPane {
 public:
  QWidget* DriveWidget = nullptr;
  QLabel* DriveName = nullptr;
  QLabel* labelDrive = nullptr;
  QLabel* DriveNumber = nullptr;
  QWidget* DriveDetails = nullptr;
  QLabel* labelDriveImage = nullptr;
  QLabel* label_T = nullptr;
  QLabel* label_H = nullptr;
  QLabel* label_C = nullptr;
  QLabel* label_F = nullptr;
  QLabel* label_I = nullptr;
  QLabel* label_Td = nullptr;
  QLabel* label_Hd = nullptr;
  QLabel* label_Cd = nullptr;
  QLabel* label_Fd = nullptr;
  QLabel* label_Id = nullptr;
  QWidget* widgetButtonDetails = nullptr;
  QPushButton* pushButtonDetails = nullptr;

  void setupUi(QWidget* card);
  void retranslateUi(QWidget* card);
};

class DriveOverviewPane : public QWidget {
  Q_OBJECT

 public:
  explicit DriveOverviewPane(QWidget* parent = nullptr);
  ~DriveOverviewPane() override;

  // Shares the drive object and fills the card.
  void setDevice(Device device);
  // Fills every row from the drive and sends one firmware query and, for the portable
  // drives, one security query.
  void populateDetails();
  Device device() const { return m_device; }

 signals:
  void requestLatestUpdate(qel::trestan::Device device, qel::trestan::FirmwareSpecReceiver& receiver);
  void showDriveDetails(qel::trestan::Device device);
  void requestTCGSecurityData(qel::trestan::Device device);
  void requestSecurityData(qel::trestan::Device device);
  void requestNVMeSecurityData(qel::trestan::Device device);

 public slots:
  void firmwareQueryResult(qel::trestan::FirmwareSpecifier specifier);
  void firmwareQueryFail(qel::trestan::ErrorCondition error, QString message);
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void libnetConnectionRestored(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void lockedDeviceAdded(qel::trestan::Device lockedDevice, bool isLocked);
  void on_pushButtonDetails_clicked();

 private:
  bool isThisDrive(const Device& other) const;
  // The installed revision, for a drive the server cannot be asked about or did not answer.
  void showInstalledRevision();

  Ui_DriveOverviewPane* ui;
  Device m_device;
  InterfaceDetails* m_interface;
  FirmwareSpecReceiver* m_receiver;
};

}  // namespace qel::trestan
