#pragma once
// A one-button strip that collects the drives reported locked and leads to the oldest of
// them: "View locked device" while one is known, blank and disabled otherwise.
#include <QList>
#include <QWidget>

#include "device/Device.h"

namespace qel::trestan {

class Ui_ViewLockedDrivePane;

class ViewLockedDrivePane : public QWidget {
  Q_OBJECT
 public:
  explicit ViewLockedDrivePane(QWidget* parent = nullptr);
  ~ViewLockedDrivePane() override;

  // The locked drives in the order they were reported; the front is the oldest.
  QList<Device> lockedDevices() const { return m_lockedDevices; }
  QString buttonText() const;
  bool buttonEnabled() const;

 signals:
  void changeFocusOfMainWindow(qel::trestan::Device oldestLockedDevice);

 public slots:
  void lockedDeviceAdded(qel::trestan::Device lockedDevice, bool isLocked);
  void on_pushButtonViewLockedDrive_clicked();

 private:
  void showNoLockedDrive();

  Ui_ViewLockedDrivePane* ui;
  QList<Device> m_lockedDevices;
};

}  // namespace qel::trestan
