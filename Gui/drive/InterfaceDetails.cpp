/*
 * Shows how a drive is attached. deviceSelected() writes the link text, wipes the verdict of the
 * drive before, and hands over to one show function per bus, which sets the bullet and the
 * sentence beside it. SATA adds the AHCI rows, PCIe compares generation and lane width, USB
 * unpacks two generations from one word, and the other buses get no bullet. interfaceText() reads
 * the label back, so it follows the last deviceSelected() call.
 */
#include "drive/InterfaceDetails.h"

#include <QPixmap>

#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "ui_InterfaceDetails.h"

namespace qel::trestan {

namespace {

enum BusKind { kSata = 1, kSas = 2, kPcie = 3, kUsb = 4, kScsi = 5 };

// The connected and could-perform-better messages of the USB generations 4 to 9.
QString usbConnectedMessage(int code) {
  // Below code 4 the text is empty, and showUsb() then keeps its general sentence.
  switch (code) {
    case 4: return InterfaceDetails::tr("Your SSD is connected to a USB 3.2 Gen1 port");
    case 5:
    case 6: return InterfaceDetails::tr("Your SSD is connected to a USB 3.2 Gen2 port");
    case 7: return InterfaceDetails::tr("Your SSD is connected to a USB 3.2 Gen2x2 port");
    case 8: return InterfaceDetails::tr("Your SSD is connected to a USB4 Gen3x2 port");
    case 9: return InterfaceDetails::tr("Your SSD is connected to a USB4 Gen4x2 port");
    default: return {};
  }
}

// Takes the generation the drive supports, not the one it is connected at, since the text names
// the port to move to.
QString usbBetterMessage(int code) {
  switch (code) {
    case 4: return InterfaceDetails::tr("Your SSD could perform better if connected to a USB 3.2 Gen1 port");
    case 5:
    case 6: return InterfaceDetails::tr("Your SSD could perform better if connected to a USB 3.2 Gen2 port");
    case 7: return InterfaceDetails::tr("Your SSD could perform better if connected to a USB 3.2 Gen2x2 port");
    case 8: return InterfaceDetails::tr("Your SSD could perform better if connected to a USB4 Gen3x2 port");
    case 9: return InterfaceDetails::tr("Your SSD could perform better if connected to a USB4 Gen4x2 port");
    default: return {};
  }
}

// The numbers are the positions of the Bullet enumerators: Green is 1, Amber 2, Red 3, and None,
// 0, gets the empty path. Reordering the enum would swap the pictures.
QString bulletPath(int bullet) {
  switch (bullet) {
    case 1: return QStringLiteral(":/ssdpell_images/Green.png");
    case 2: return QStringLiteral(":/ssdpell_images/help/AmberBullet.gif");
    case 3: return QStringLiteral(":/ssdpell_images/Red.png");
    default: return {};
  }
}

}  // namespace

InterfaceDetails::InterfaceDetails(QWidget* parent) : QWidget(parent), ui(new Ui_InterfaceDetails) {
  ui->setupUi(this);
}

InterfaceDetails::~InterfaceDetails() { delete ui; }

QString InterfaceDetails::interfaceText() const { return ui->ifType->text(); }

QString InterfaceDetails::usbGenerationName(int code) {
  static const char* const kNames[] = {"USB 1.0",      "USB 1.1",      "USB 2.0",        "USB 3.2 Gen1", "USB 3.2 Gen2",
                                       "USB 3.2 Gen2", "USB 3.2 Gen2x2", "USB4 Gen3x2", "USB4 Gen4x2"};
  // Codes start at 1 and the table at 0, so code 7 reads entry 6, "USB 3.2 Gen2x2". The check
  // keeps other codes from reading outside the table.
  if (code < 1 || code > 9) return QStringLiteral("USB");
  return QString::fromLatin1(kNames[code - 1]);
}

void InterfaceDetails::setBullet(Bullet bullet) {
  const QString path = bulletPath(static_cast<int>(bullet));
  if (path.isEmpty()) {
    ui->dot->clear();
  } else {
    ui->dot->setPixmap(QPixmap(path));
  }
}

void InterfaceDetails::setDetail(const QString& text) {
  ui->detail->setText(text);
  ui->detail->setVisible(!text.isEmpty());
}

void InterfaceDetails::deviceSelected(Device device, QString) {
  // A first value only: showUsb() replaces it with the name of the generation.
  ui->ifType->setText(device->linkSpeedText());
  // Every drive gets a verdict of its own: nothing of the drive shown before stays.
  setBullet(Bullet::None);
  setDetail(QString());
  const int kind = device->interfaceType();
  const bool sata = kind == kSata;
  ui->ahciDot->setVisible(sata);
  ui->ahciStatus->setVisible(sata);
  ui->ahciDetail->setVisible(sata);
  switch (kind) {
    case kSata: showSata(device); break;
    case kPcie: showPcie(device); break;
    case kUsb: showUsb(device); break;
    default: showOtherBus(device); break;
  }
  m_device = device;
}

void InterfaceDetails::showSata(const Device& device) {
  setBullet(Bullet::Green);
  setDetail(tr("Your SSD is connected to a %1 port").arg(device->linkSpeedText()));
  if (device->hasSupportedDriver()) {
    ui->ahciDot->setPixmap(QPixmap(bulletPath(1)));
    ui->ahciStatus->setText(tr("AHCI mode: On"));
    ui->ahciDetail->setText(tr("AHCI mode is set correctly"));
  } else {
    ui->ahciDot->setPixmap(QPixmap(bulletPath(3)));
    ui->ahciStatus->setText(tr("AHCI mode: Off"));
    ui->ahciDetail->setText(tr("Enable AHCI mode in your computer's BIOS to allow optimal operation and management"));
  }
}

void InterfaceDetails::showPcie(const Device& device) {
  const int maximum = device->identity().maxInterfaceGeneration;
  const int current = device->linkGeneration();
  const zazorucore::PciInfo pci = device->pciInfo();
  const int maxWidth = static_cast<int>(pci.maxLinkWidth);
  const int width = static_cast<int>(pci.currentLinkWidth);
  // Zero or less means the generation is not known, so it must not reach the comparison below,
  // where a maximum of 0 would pass as a full-speed link.
  if (maximum <= 0 || current <= 0) {
    setBullet(Bullet::Amber);
    setDetail(tr("Failed to query %1 interface speed").arg(device->linkSpeedText()));
  } else if (maximum > current || maxWidth > width) {
    // One shortfall is enough. A generation 4 drive with four lanes, linked at generation 4 over
    // two lanes, fails 4 > 4 but meets 4 > 2 and turns amber.
    setBullet(Bullet::Amber);
    setDetail(tr("Your SSD could perform better if connected to a %1 port").arg(device->maxLinkSpeedText()));
    LogStream(3) << "MaxSpeed:" << maximum << ", negotiated:" << current << ", maxWidth:" << maxWidth
                 << ", negotiated:" << width << "\n";
  } else {
    setBullet(Bullet::Green);
    setDetail(tr("Your SSD is connected to a %1 port").arg(device->linkSpeedText()));
  }
}

void InterfaceDetails::showUsb(const Device& device) {
  // Bits 0-7: the generation of the connection; above them, sign kept, the drive's own.
  const int word = device->linkGeneration();
  // Example: 0x0704 gives connection 4 and supported 7, so a Gen1 connection is told to move to a
  // Gen2x2 port. A word of -1 gives connection 255, which is out of range and ends in the red
  // bullet.
  const int connection = word & 0xFF;
  const int supported = word >> 8;
  const QString name = usbGenerationName(connection);
  ui->ifType->setText(name);
  // The drive object is shared; it keeps the name behind its own lock for other readers.
  MutableDevice(device)->setLinkSpeedText(name);
  if (connection < 1 || connection > 9) {
    setBullet(Bullet::Red);
    setDetail(tr("Failed to detect USB interface speed."));
    return;
  }
  // Before any verdict: where the comparison says nothing, the connection is named.
  setDetail(tr("Your SSD is connected to a %1 port").arg(name));
  if (supported == connection) {
    setBullet(Bullet::Green);
    const QString connected = usbConnectedMessage(connection);
    if (!connected.isEmpty()) setDetail(connected);
    return;
  }
  // Also the way out when the upper bits are zero or negative. The bullet stays as
  // deviceSelected() left it, at None.
  if (supported < connection) return;
  // The drive supports a faster generation than it is connected at.
  if (connection == 9) {
    // Code 9 is the last one with a name, so no faster port can be recommended and the sentence
    // naming the connection stays.
    setBullet(Bullet::Amber);
    return;
  }
  // Drives of USB 2.0 or older are never told to move.
  if (supported < 4) return;
  setBullet(Bullet::Amber);
  // A supported code above 9 has no text here; the bullet is amber all the same, beside the
  // general sentence.
  const QString better = usbBetterMessage(supported);
  if (!better.isEmpty()) setDetail(better);
}

void InterfaceDetails::showOtherBus(const Device& device) {
  // No speed to compare: name the bus, without a verdict.
  const int kind = device->interfaceType();
  // For other kinds the detail stays empty and therefore hidden.
  if (kind == kSas || kind == kScsi) setDetail(tr("Your SSD is connected to a %1 port").arg(device->linkSpeedText()));
}

}  // namespace qel::trestan
