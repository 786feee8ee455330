#pragma once
// The page that shows one drive in full: its picture, serial number and firmware notice,
// the page buttons of its kind, and the summary of capacity, health, temperature,
// interface and host memory buffer, with the pages of the other functions stacked beside.
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "device/Device.h"
#include "drive/DriveKind.h"
#include "device/Volume.h"
#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

class FirmwareSpecReceiver;
class Ui_DriveDetailsPane;

class DriveDetailsPane : public QWidget {
  Q_OBJECT

 public:
  explicit DriveDetailsPane(QWidget* parent = nullptr);
  ~DriveDetailsPane() override;

  // Binds the page to the drive (sharing its drive object), opens the summary or, for a
  // locked drive, its password page, and asks once for its newest firmware.
  void setDevice(Device device);
  // Fills the page again from the bound drive; asks nothing of the update server.
  void refresh();
  void arrangeButtons(bool hideSecureErase);
  Device device() const { return m_device; }

  void updateHealth();
  void updateTemperature();
  void rebuildCapacity();
  bool isUpdatePending() const;

  // One line of the capacity section.
  struct CapacityLine {
    QString title;
    uint64_t total = 0;
    uint64_t free = 0;
  };
  struct CapacityFigures {
    QList<CapacityLine> volumes;
    uint64_t namedTotal = 0;
    uint64_t namedFree = 0;
    uint64_t unnamedTotal = 0;
    // The drive's capacity that no volume takes; 0 when the volumes add up to more.
    uint64_t unallocated = 0;
  };
  static CapacityFigures capacityFigures(uint64_t driveCapacity, const QList<Volume>& volumes);
  // "Data (C:)", "Data (C:\Mount\Data)"; the path alone without a label.
  static QString volumeTitle(const QString& path, const QString& displayName);

 signals:
  void requestLatestUpdate(qel::trestan::Device device, qel::trestan::FirmwareSpecReceiver& receiver);

 public slots:
  void firmwareQueryResult(qel::trestan::FirmwareSpecifier specifier);
  void receiveVersionNumber(QString version);
  void devicePendingUpdate(QString serial, int resetAction);

  void on_pushButtonSummary_clicked();
  void on_pushButtonFirmware_clicked();
  void on_pushButtonSATAPassword_clicked();
  void on_pushButtonNVMePassword_clicked();
  void on_pushButtonTCGPassword_clicked();
  void on_pushButtonSmart_clicked();
  void on_pushButtonSecureEraseSata_clicked();
  void on_pushButtonFormatNVMe_clicked();
  void on_pushButtonRevert_clicked();
  void on_pushButtonAlerts_clicked();
  void on_pushButtonSSDDetails_clicked();

  void on_pushButtonCapacity_clicked();
  void on_pushButtonHealth_clicked();
  void on_pushButtonTemperature_clicked();
  void on_pushButtonInterface_clicked();
  void on_pushButtonHMB_clicked();

  void clickedFWUpdate();
  void clickedUnlockDrive();
  void switchToErase();

  void storageDeviceUpdated(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device device);
  void temperatureChanged(qel::trestan::Device device, int temperature);
  void lifeLeftChanged(qel::trestan::Device device, int lifeLeftPercent);
  void volumesCapacitiesUpdated(qel::trestan::Device device, bool isClicked);
  void lockedDeviceAdded(qel::trestan::Device lockedDevice, bool isLocked, bool maxPasswordExceeded);
  void lockedDeviceAdded(qel::trestan::Device lockedDevice, bool isLocked);
  void hideSecureErase(bool hide);
  void hideSecureEraseButton(bool hide);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool isShownDrive(const Device& other) const;
  // Sends one newest-firmware query for the bound drive through a receiver of its own, so
  // that answers and failures of an earlier query (perhaps for another drive) are dropped.
  void queryLatestFirmware();
  void clearFirmwareNotice();
  void withdrawUnlockLink();
  void showUnlockLinkIfLocked();
  void clearUnlockLink();
  void writeSerialAndSystemDisk();
  void fillHostMemoryBuffer();
  void showPage(int index);
  void toggleSection(bool checked, QWidget* body);

  Ui_DriveDetailsPane* ui;
  Device m_device;
  QPointer<FirmwareSpecReceiver> firmwareReceiver;
  QMap<QString, int> pendingUpdates;
};

}  // namespace qel::trestan
