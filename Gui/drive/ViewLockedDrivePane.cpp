/*
 * Collects locked drives behind one button: a locked report appends the drive, an unlocked report
 * removes it, and a click sends out the front of the list. The button is enabled exactly while the
 * list holds a drive.
 */
#include "drive/ViewLockedDrivePane.h"

#include "ui_ViewLockedDrivePane.h"

namespace qel::trestan {

ViewLockedDrivePane::ViewLockedDrivePane(QWidget* parent) : QWidget(parent), ui(new Ui_ViewLockedDrivePane) {
  ui->setupUi(this);
  showNoLockedDrive();
}

ViewLockedDrivePane::~ViewLockedDrivePane() { delete ui; }

QString ViewLockedDrivePane::buttonText() const { return ui->pushButtonViewLockedDrive->text(); }
bool ViewLockedDrivePane::buttonEnabled() const { return ui->pushButtonViewLockedDrive->isEnabled(); }

void ViewLockedDrivePane::showNoLockedDrive() {
  ui->pushButtonViewLockedDrive->setEnabled(false);
  ui->pushButtonViewLockedDrive->setText(QString());
}

void ViewLockedDrivePane::lockedDeviceAdded(Device lockedDevice, bool isLocked) {
  if (isLocked) {
    // Duplicates are not looked for: a drive reported twice stands here twice, and one unlocked
    // report removes both entries.
    m_lockedDevices.append(lockedDevice);
    ui->pushButtonViewLockedDrive->setEnabled(true);
    ui->pushButtonViewLockedDrive->setText(tr("View locked device"));
    return;
  }
  // Device equality: the same handle, the same drive object or the same unique id.
  m_lockedDevices.removeAll(lockedDevice);
  if (m_lockedDevices.isEmpty()) showNoLockedDrive();
}

void ViewLockedDrivePane::on_pushButtonViewLockedDrive_clicked() {
  if (!m_lockedDevices.isEmpty()) emit changeFocusOfMainWindow(m_lockedDevices.front());
}

}  // namespace qel::trestan
