#pragma once
// How a drive is attached: the interface text, a bullet with the link verdict, and for SATA
// drives the AHCI state. Drive overview cards use an unshown instance for the text alone.
#include <QString>
#include <QWidget>

#include "device/Device.h"

namespace qel::trestan {

class Ui_InterfaceDetails;

class InterfaceDetails : public QWidget {
  Q_OBJECT
 public:
  explicit InterfaceDetails(QWidget* parent = nullptr);
  ~InterfaceDetails() override;

  QString interfaceText() const;
  Device device() const { return m_device; }

  // The name of a USB generation code ("USB 3.2 Gen1"); "USB" outside 1 to 9.
  static QString usbGenerationName(int code);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);

 private:
  enum class Bullet { None, Green, Amber, Red };
  void setBullet(Bullet bullet);
  void showSata(const Device& device);
  void showPcie(const Device& device);
  void showUsb(const Device& device);
  void showOtherBus(const Device& device);
  void setDetail(const QString& text);

  Ui_InterfaceDetails* ui;
  Device m_device;
};

}  // namespace qel::trestan
