/*
 * Builds and fills a card that sums up one drive: picture, name, disk number, temperature, life
 * left, capacity, firmware and interface. setDevice stores the drive and populateDetails writes
 * what the device object already knows, while signals ask others for the newest firmware and, for
 * portable drives, the security state. Later answers arrive in slots that touch just the firmware
 * text or the picture. Those slots work against the stored drive, so setDevice has to come before
 * them.
 */
#include "drive/DriveOverviewPane.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LoggerNames.h"
#include "app/UnitFormats.h"
#include "device/DeviceImpl.h"
#include "drive/DriveKind.h"
#include "drive/FirmwareOffer.h"
#include "drive/InterfaceDetails.h"
#include "update/FirmwareSpecReceiver.h"
#include "widgets/DrivePicture.h"

namespace qel::trestan {

namespace {

// The rules find their widgets by object name, so a name changed in setupUi without a change here
// loses its styling with no error.
const char* const kCardStyle =
    "#DriveWidget { background-image: url(:/ssdpell_images/driveBar.png); }\n"
    "#DriveWidget QLabel { font-family: \"NotoSansCJKSCRegular\"; font-size: 12pt; font-weight: bold; color: white; }\n"
    "#DriveDetails { background-image: url(:/ssdpell_images/greyFadeShort.png); }\n"
    "#label_T, #label_H, #label_C, #label_F, #label_I { font-size: 9pt; font-weight: normal; color: black; }\n"
    "#label_Td, #label_Hd, #label_Cd, #label_Fd, #label_Id { font-size: 9pt; font-weight: bold; color: black; }\n"
    "#pushButtonDetails { background: transparent; color: black; font-size: 9pt; font-weight: bold; border: none; }\n"
    "#pushButtonDetails:hover { background: white; text-decoration: underline; }\n"
    "#widgetButtonDetails:hover { background: white; }\n"
    "#labelDriveImage { background: transparent; }\n";

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  // The logger is looked up at each call; while none is registered under that name, the message is
  // dropped.
  if (auto log = spdlog::get(LoggerNames::kGui)) log->debug(format, std::forward<Args>(args)...);
}

QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

QFrame* rowLine(QWidget* parent, const char* name) {
  auto* line = new QFrame(parent);
  line->setObjectName(QLatin1String(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  // A plain frame line is drawn in the foreground colour, so "color" is what makes it grey.
  line->setStyleSheet(QStringLiteral("color: rgb(200, 200, 200);"));
  return line;
}

}  // namespace

// Creates the widgets, then sets their texts, then connects the slots; both later steps need the
// widgets to exist. Each widget has a parent below the card, so Qt's ownership frees them with it.
void Ui_DriveOverviewPane::setupUi(QWidget* card) {
  if (card->objectName().isEmpty()) card->setObjectName(QStringLiteral("qel__trestan__DriveOverviewPane"));
  card->resize(1010, 200);
  card->setStyleSheet(QLatin1String(kCardStyle));
  auto* outer = new QVBoxLayout(card);
  outer->setSpacing(0);
  outer->setContentsMargins(0, 0, 0, 0);

  DriveWidget = new QWidget(card);
  DriveWidget->setObjectName(QStringLiteral("DriveWidget"));
  // The bar's 40 and the body's 160 pixels add up to the card's height of 200, as the outer layout
  // has no spacing or margins. Change these together.
  DriveWidget->setFixedHeight(40);
  DriveWidget->setAttribute(Qt::WA_StyledBackground);
  auto* bar = new QHBoxLayout(DriveWidget);
  bar->setContentsMargins(20, 0, 50, 0);
  DriveName = label(DriveWidget, "DriveName");
  labelDrive = label(DriveWidget, "labelDrive");
  DriveNumber = label(DriveWidget, "DriveNumber");
  bar->addWidget(DriveName);
  bar->addStretch();
  bar->addWidget(labelDrive);
  bar->addWidget(DriveNumber);
  outer->addWidget(DriveWidget);

  DriveDetails = new QWidget(card);
  DriveDetails->setObjectName(QStringLiteral("DriveDetails"));
  DriveDetails->setFixedHeight(160);
  DriveDetails->setAttribute(Qt::WA_StyledBackground);
  auto* body = new QHBoxLayout(DriveDetails);
  body->setContentsMargins(0, 0, 10, 0);
  body->setSpacing(10);
  labelDriveImage = label(DriveDetails, "labelDriveImage");
  labelDriveImage->setFixedSize(200, 160);
  // The picture is stretched to the full 200 by 160 label, whatever its own proportions.
  labelDriveImage->setScaledContents(true);
  labelDriveImage->setPixmap(QPixmap(QStringLiteral(":/ssdpell_images/drives/qel.png")));
  body->addWidget(labelDriveImage);

  auto* rows = new QGridLayout;
  rows->setContentsMargins(0, 8, 0, 8);
  rows->setHorizontalSpacing(20);
  rows->setVerticalSpacing(2);
  // Addresses of the member pointers, so that the loop below can both create the labels and store
  // them in the fields. The arrays run in parallel: an entry at index i belongs to the same row in
  // each of them.
  QLabel** captions[] = {&label_T, &label_H, &label_C, &label_F, &label_I};
  QLabel** values[] = {&label_Td, &label_Hd, &label_Cd, &label_Fd, &label_Id};
  const char* captionNames[] = {"label_T", "label_H", "label_C", "label_F", "label_I"};
  const char* valueNames[] = {"label_Td", "label_Hd", "label_Cd", "label_Fd", "label_Id"};
  const char* captionLines[] = {"line", "line_3", "line_4", "line_22"};
  const char* valueLines[] = {"line_2", "line_6", "line_5", "line_23"};
  for (int i = 0; i < 5; ++i) {
    *captions[i] = label(DriveDetails, captionNames[i]);
    *values[i] = label(DriveDetails, valueNames[i]);
    // Texts take the even grid rows and separators the odd ones: i = 3 puts its texts in row 6 and
    // its lines in row 7. The last texts, in row 8, get no line below, which is why the line name
    // arrays hold four entries.
    rows->addWidget(*captions[i], i * 2, 0);
    rows->addWidget(*values[i], i * 2, 1);
    if (i < 4) {
      rows->addWidget(rowLine(DriveDetails, captionLines[i]), i * 2 + 1, 0);
      rows->addWidget(rowLine(DriveDetails, valueLines[i]), i * 2 + 1, 1);
    }
  }
  // Spare width is shared 2 to 3 between captions and values.
  rows->setColumnStretch(0, 2);
  rows->setColumnStretch(1, 3);
  body->addLayout(rows, 4);

  widgetButtonDetails = new QWidget(DriveDetails);
  widgetButtonDetails->setObjectName(QStringLiteral("widgetButtonDetails"));
  widgetButtonDetails->setMinimumWidth(150);
  widgetButtonDetails->setAttribute(Qt::WA_StyledBackground);
  auto* holder = new QHBoxLayout(widgetButtonDetails);
  holder->setContentsMargins(0, 0, 0, 0);
  pushButtonDetails = new QPushButton(widgetButtonDetails);
  pushButtonDetails->setObjectName(QStringLiteral("pushButtonDetails"));
  pushButtonDetails->setMinimumSize(60, 30);
  pushButtonDetails->setMaximumHeight(30);
  // Right-to-left layout puts the arrow icon to the right of the text.
  pushButtonDetails->setLayoutDirection(Qt::RightToLeft);
  pushButtonDetails->setIcon(QIcon(QStringLiteral(":/ssdpell_images/transparentRightArrow.png")));
  pushButtonDetails->setCursor(Qt::PointingHandCursor);
  holder->addWidget(pushButtonDetails);
  body->addWidget(widgetButtonDetails, 2, Qt::AlignBottom);
  outer->addWidget(DriveDetails);

  retranslateUi(card);
  // Connects the button to on_pushButtonDetails_clicked by matching object name and slot name, so
  // it must run after the button has its name, and renaming just one of the two breaks the link.
  QMetaObject::connectSlotsByName(card);
}

void Ui_DriveOverviewPane::retranslateUi(QWidget* card) {
  card->setWindowTitle(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Form"));
  DriveName->setText(QStringLiteral("VEDRIX-VANDERA SATA"));
  labelDrive->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Disk "));
  DriveNumber->setText(QStringLiteral("1"));
  label_T->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Temperature"));
  label_H->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Life Left"));
  label_C->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Capacity"));
  label_F->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Firmware"));
  label_I->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "Interface"));
  // The drive's own values are written over these texts in populateDetails; the firmware text is
  // already replaced in the constructor.
  label_Td->setText(QStringLiteral("50C | 122F"));
  label_Hd->setText(QStringLiteral("95%"));
  label_Cd->setText(QStringLiteral("40GB free"));
  label_Fd->setText(QStringLiteral("Latest"));
  label_Id->setText(QStringLiteral("SATA 6 Gbit/s"));
  pushButtonDetails->setText(QCoreApplication::translate("qel::trestan::DriveOverviewPane", "View Details"));
  // The picture's name for screen readers; the page gives it the drive's model as description.
  labelDriveImage->setAccessibleName(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Drive picture"));
}

DriveOverviewPane::DriveOverviewPane(QWidget* parent)
    : QWidget(parent), ui(new Ui_DriveOverviewPane), m_interface(new InterfaceDetails), m_receiver(nullptr) {
  // One receiver serves all firmware queries of this card. It is handed out by reference with
  // requestLatestUpdate, and its two signals bring back either a specifier or a failure.
  m_receiver = new FirmwareSpecReceiver(this);
  ui->setupUi(this);
  ui->label_Fd->setText(tr("Querying..."));
  connect(m_receiver, &FirmwareSpecReceiver::vantorQueryResult, this, &DriveOverviewPane::firmwareQueryResult);
  connect(m_receiver, &FirmwareSpecReceiver::fail, this, &DriveOverviewPane::firmwareQueryFail);
}

DriveOverviewPane::~DriveOverviewPane() {
  // The receiver is also a child of this widget; deleting it here removes it from the parent's
  // list, so the base destructor does not delete it again.
  delete m_receiver;
  delete m_interface;
  delete ui;
}

bool DriveOverviewPane::isThisDrive(const Device& other) const {
  // The cheap tests come first: the very same handle, then the same device object. The unique id
  // is read only when the objects differ, and lets two objects for one drive match.
  return &other == &m_device || other.data() == m_device.data() || other->uniqueId() == m_device->uniqueId();
}

// The drive must not be null: its serial number is read at once for the log.
void DriveOverviewPane::setDevice(Device device) {
  logDebug("DriveOverview set device {0}", device->serialNumber().toStdString());
  m_device = device;
  populateDetails();
}

// The fallback for when no newest version can be named: an empty model or a failed query.
void DriveOverviewPane::showInstalledRevision() {
  const QString revision = m_device->firmwareRevision();
  ui->label_Fd->setText(revision.isEmpty() ? tr("Unknown") : revision);
}

void DriveOverviewPane::populateDetails() {
  const QString model = m_device->model();
  logDebug("DriveOverview populate device {0}", m_device->serialNumber().toStdString());
  if (model.isEmpty()) {
    // The server is asked by model: without one no answer would ever come.
    showInstalledRevision();
  } else {
    // The firmware text is left alone here, so it keeps "Querying..." or its former value until an
    // answer comes.
    emit requestLatestUpdate(m_device, *m_receiver);
  }
  logDebug("get latest FW for  drive {0}", model.toStdString());

  // Each portable kind has a security request of its own, and an internal drive sends none.
  switch (driveKindOf(m_device)) {
    case DriveKind::PortableGen2:
      logDebug("get TCG security for portable drive {0}", model.toStdString());
      emit requestTCGSecurityData(m_device);
      break;
    case DriveKind::PortableAta:
      logDebug("get SATA security for removable drive {0}", model.toStdString());
      emit requestSecurityData(m_device);
      break;
    case DriveKind::PortableNvme:
      logDebug("get NVMe security for portable drive {0}", model.toStdString());
      emit requestNVMeSecurityData(m_device);
      break;
    case DriveKind::Internal: logDebug("no security request for {0}", model.toStdString()); break;
  }

  ui->labelDriveImage->setPixmap(QPixmap(getClosestDriveFilename(model)));
  ui->labelDriveImage->setAccessibleDescription(m_device->model());
  ui->DriveName->setText(model);
  ui->DriveNumber->setText(m_device->diskNumbers());

  const int life = m_device->lifeLeft();
  // A drive behind a USB SATA bridge shows "Unknown" whatever it reports. For others 0 and 100 are
  // valid, while -1 or 101 counts as no reading. The flag is read directly, not through
  // driveKindOf, so a second-generation portable that carries it is covered too.
  if (m_device->identity().isUsbSataBridge || life < 0 || life > 100) {
    ui->label_Hd->setText(tr("Unknown"));
  } else {
    ui->label_Hd->setText(QString::number(life) + QStringLiteral("%"));
  }

  // The drive has to be handed over before the text is read on the next line.
  m_interface->deviceSelected(m_device, QString());
  ui->label_Id->setText(m_interface->interfaceText());

  if (!m_device->hasTemperature()) {
    ui->label_Td->setText(tr("Unknown"));
  } else {
    const int celsius = m_device->temperature();
    // Multiplying before dividing keeps the integer result close: 37 gives 333 / 5 = 66, plus 32 =
    // 98. With 9 / 5 taken first, the factor would be 1 and the result 69.
    const int fahrenheit = celsius * 9 / 5 + 32;
    ui->label_Td->setText(QString::number(celsius) + tr("°C") + QStringLiteral(" | ") + QString::number(fahrenheit) +
                          tr("°F"));
  }

  const uint64_t capacity = m_device->totalCapacity();
  // The formatter takes a signed number, so the unsigned capacity is capped at the signed maximum
  // first; a larger value would otherwise turn negative in the cast.
  ui->label_Cd->setText(
      formatBinaryUnits(static_cast<qint64>(std::min<uint64_t>(capacity, INT64_MAX)), tr("B"), 0, true));
}

void DriveOverviewPane::firmwareQueryResult(FirmwareSpecifier specifier) {
  // Any other version of this drive's firmware is offered, an older one too, as the
  // firmware page and the notification area offer it.
  if (specifier.isUpdateFor(m_device)) {
    ui->label_Fd->setText(tr("%1 available").arg(FirmwareOffer::version(specifier)));
  } else {
    ui->label_Fd->setText(tr("Latest"));
  }
}

// The error and its text are not shown; since nothing is known about newer firmware, the label
// names the installed revision rather than "Latest".
void DriveOverviewPane::firmwareQueryFail(ErrorCondition, QString) { showInstalledRevision(); }

// The announcement names its drive, so one meant for another card's drive is ignored here.
void DriveOverviewPane::firmwareUpdateAvailable(Device device, FirmwareSpecifier specifier) {
  if (isThisDrive(device)) firmwareQueryResult(specifier);
}

// Overwrites whatever the label shows, such as the revision left by a failed query.
void DriveOverviewPane::libnetConnectionRestored(Device device, FirmwareSpecifier specifier) {
  if (isThisDrive(device)) firmwareQueryResult(specifier);
}

void DriveOverviewPane::lockedDeviceAdded(Device lockedDevice, bool isLocked) {
  if (!isThisDrive(lockedDevice)) return;
  if (!isLocked) {
    // The same lookup as in populateDetails, so unlocking brings back the picture the card started
    // with.
    ui->labelDriveImage->setPixmap(QPixmap(getClosestDriveFilename(m_device->model())));
    return;
  }
  // A model that no rule names keeps the picture it shows.
  const QString locked = lockedPictureOfModel(lockedDevice->model());
  if (!locked.isEmpty()) ui->labelDriveImage->setPixmap(QPixmap(locked));
}

void DriveOverviewPane::on_pushButtonDetails_clicked() { emit showDriveDetails(m_device); }

}  // namespace qel::trestan
