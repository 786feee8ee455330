/*
 * Lets the user pick a USB drive and have a bootable image written to it, with the work itself
 * done by whoever receives createBootableSSDPell. refreshUSBList fills the list, Create asks for
 * confirmation and sends the request, and progressListener brings back progress and the result.
 * usbComplete then shows the outcome and restoreControls frees the page. busy covers the time from
 * the Create click to that point, requestSent keeps a second request from going out before the
 * first has its result, and awaitingResult marks a cancelled creation that has not yet reported.
 */
#include "boot/BootableSSDPellPane.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "boot/BootTools.h"
#include "widgets/QELComboBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

BootableSSDPellPane::BootableSSDPellPane(QWidget* parent) : QWidget(parent), progressListener(new ProgressListener(this)) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__BootableSSDPell"));
  resize(400, 250);
  setWindowTitle(QCoreApplication::translate("qel::trestan::BootableSSDPell", "Form"));
  setStyleSheet(QStringLiteral(
      "QWidget { font-family: \"NotoSansCJKsc-Regular\"; }\n"
      "QLabel, QCheckBox { font-size: 8pt; color: black; }\n"
      "QPushButton, QComboBox { background: rgb(26, 188, 239); color: black; font-size: 12px; border-width: 2px; "
      "border-radius: 2px; padding: 4px; }\n"
      "QPushButton:disabled, QComboBox:disabled { background: rgb(140, 140, 140); color: white; }\n"
      "QScrollBar:vertical { background: white; width: 6px; }\n"
      "QScrollBar::handle:vertical { background: rgb(192, 225, 244); }"));

  labelInstructions = new QLabel(this);
  labelInstructions->setObjectName(QStringLiteral("labelInstructions"));
  labelInstructions->setTextFormat(Qt::RichText);
  labelInstructions->setWordWrap(true);
  labelInstructions->setOpenExternalLinks(true);
  QString instructions =
      QCoreApplication::translate("qel::trestan::BootableSSDPell", "<html><head/><body><p>Select the USB drive you wish to use and then click the Create button.</p><p>This "
           "will download the Bootable Drive Steward image and write it to the selected USB drive.</p></body></html>");
  const QString replace = appPropertyString(AppProperty::PRODUCT_NAME_REPLACE);
  // Swaps the product name after translation, so it works on the text in the user's language. The
  // empty check matters: QString::replace with an empty search text would insert the name around
  // every character.
  if (!replace.isEmpty()) instructions.replace(replace, appPropertyString(AppProperty::PRODUCT_NAME), Qt::CaseSensitive);
  labelInstructions->setText(instructions);
  comboUSBDrives = new QELComboBox(this);
  comboUSBDrives->setObjectName(QStringLiteral("comboUSBDrives"));
  comboUSBDrives->setIconSize(QSize(16, 16));
  pushButtonRefreshUSB = new QPushButton(this);
  pushButtonRefreshUSB->setObjectName(QStringLiteral("pushButtonRefreshUSB"));
  pushButtonRefreshUSB->setFixedSize(24, 24);
  pushButtonRefreshUSB->setIcon(QIcon(QStringLiteral(":/ssdpell_images/refreshWhiteArrows.png")));
  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setValue(0);
  progressBar->setTextVisible(false);
  progressBar->setFixedHeight(3);
  pushButtonBrowse = new QPushButton(QCoreApplication::translate("qel::trestan::BootableSSDPell", "Browse"), this);
  pushButtonBrowse->setObjectName(QStringLiteral("pushButtonBrowse"));
  pushButtonCreate = new QPushButton(QCoreApplication::translate("qel::trestan::BootableSSDPell", "Create"), this);
  pushButtonCreate->setObjectName(QStringLiteral("pushButtonCreate"));
  labelStatus = new QLabel(this);
  labelStatus->setObjectName(QStringLiteral("labelStatus"));
  labelStatus->setWordWrap(true);
  checkBoxSaveImageFileToDisk = new QCheckBox(this);
  checkBoxSaveImageFileToDisk->setObjectName(QStringLiteral("checkBoxSaveImageFileToDisk"));
  checkBoxSaveImageFileToDisk->setChecked(true);
  labelSaveImageFileToDisk = new QLabel(this);
  labelSaveImageFileToDisk->setObjectName(QStringLiteral("labelSaveImageFileToDisk"));
  labelSaveImageFileToDisk->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelInstructions);
  layout->addSpacing(5);
  auto* grid = new QGridLayout;
  grid->setObjectName(QStringLiteral("gridLayout"));
  grid->addWidget(comboUSBDrives, 0, 0);
  grid->addWidget(pushButtonRefreshUSB, 0, 1);
  // The grid was created without a parent; addLayout hands it to the outer layout, which then owns
  // it. The two rows below work the same way.
  layout->addLayout(grid);
  layout->addWidget(progressBar);
  auto* buttons = new QHBoxLayout;
  buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
  buttons->addStretch();
  buttons->addWidget(pushButtonBrowse);
  buttons->addWidget(pushButtonCreate);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(labelStatus);
  auto* cache = new QHBoxLayout;
  cache->setObjectName(QStringLiteral("horizontalLayout"));
  cache->addWidget(checkBoxSaveImageFileToDisk);
  cache->addWidget(labelSaveImageFileToDisk, 1);
  layout->addLayout(cache);
  layout->addStretch();

  connect(progressListener, &ProgressListener::startProgress, this, &BootableSSDPellPane::startBackgroundTask);
  connect(progressListener, &ProgressListener::stopProgress, this, &BootableSSDPellPane::stopBackgroundTask);
  connect(progressListener, &ProgressListener::updateProgress, progressBar, &QProgressBar::setValue);
  connect(progressListener, &ProgressListener::taskComplete, this, [this](QString message, ErrorCondition status, QString) {
    // The creation's own result: the page may send the next request.
    requestSent = false;
    // Cleared before usbComplete, so the next creation can write its steps to the status line
    // again.
    awaitingResult = false;
    usbComplete(message, status);
  });
  // The caption reads as plain text but toggles the box like a click on it.
  labelSaveImageFileToDisk->setText(
      QStringLiteral("<a href=\"#\" style=\"cursor:default; text-decoration: none; color: black;\">") +
      tr("Cache bootable image for faster creation in future").toHtmlEscaped() + QStringLiteral("</a>"));
  // With external links on, QLabel would open the link itself and not emit linkActivated, and the
  // click would never reach the check box.
  labelSaveImageFileToDisk->setOpenExternalLinks(false);
  labelSaveImageFileToDisk->setContextMenuPolicy(Qt::NoContextMenu);
  connect(labelSaveImageFileToDisk, &QLabel::linkActivated, this, &BootableSSDPellPane::clickedlabelSaveImageFileToDisk);
  connect(labelSaveImageFileToDisk, &QLabel::linkHovered, this, &BootableSSDPellPane::hoverlabelSaveImageFileToDisk);
  // This page is built by hand and has no generated setupUi to connect slots by name, so the on_
  // slots run only because of these connects.
  connect(pushButtonRefreshUSB, &QPushButton::clicked, this, &BootableSSDPellPane::on_pushButtonRefreshUSB_clicked);
  connect(pushButtonCreate, &QPushButton::clicked, this, &BootableSSDPellPane::on_pushButtonCreate_clicked);
  connect(pushButtonBrowse, &QPushButton::clicked, this, &BootableSSDPellPane::on_pushButtonBrowse_clicked);
  // textActivated fires when the user picks an entry, not when code clears or fills the list, so
  // refreshUSBList updates the buttons itself.
  connect(comboUSBDrives, &QComboBox::textActivated, this, &BootableSSDPellPane::on_comboUSBDrives_activated);
}

BootableSSDPellPane::~BootableSSDPellPane() = default;

// Builds a path in the application's data folder from the product name and version: with the name
// Foo and version 2.0 the file is Bootable_Foo_v2.0.dmg. The version in the name keeps the image
// of one release from being taken for that of another.
QString BootableSSDPellPane::defaultImagePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Bootable_") +
         appPropertyString(AppProperty::PRODUCT_CONCAT_NAME) + QStringLiteral("_v") + QCoreApplication::applicationVersion() +
         QStringLiteral(".dmg");
}

// A browsed file takes precedence over the default path. This only chooses a path and does not
// look whether a file is there.
QString BootableSSDPellPane::imageFile() const { return browsedImage.isEmpty() ? defaultImagePath() : browsedImage; }

void BootableSSDPellPane::clickedlabelSaveImageFileToDisk(QString) {
  // The caption stays clickable while the box is disabled during a creation, so the box's state
  // has to be checked here.
  if (checkBoxSaveImageFileToDisk->isEnabled()) checkBoxSaveImageFileToDisk->toggle();
}

// QLabel shows a pointing hand over a link; putting the arrow back keeps the caption looking like
// plain text.
void BootableSSDPellPane::hoverlabelSaveImageFileToDisk(QString) { labelSaveImageFileToDisk->setCursor(Qt::ArrowCursor); }

// Only raises the flag. The page stays busy until the running work reports through
// progressListener.
void BootableSSDPellPane::setControlAbortTrue() { control.requestAbort(); }

void BootableSSDPellPane::bootableToolsBrowseButtonVisibleToggle() {
  // The choice is kept in browseVisible because showEvent applies it again each time the page
  // appears.
  browseVisible = !browseVisible;
  pushButtonBrowse->setVisible(browseVisible);
}

void BootableSSDPellPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (busy) return;  // a creation runs: the page stays as it is
  labelStatus->clear();
  progressBar->setValue(0);
  pushButtonBrowse->setVisible(browseVisible);
  // A browsed image lasts only until the page is next shown; after that the default path applies
  // again.
  browsedImage.clear();
  refreshUSBList();
}

void BootableSSDPellPane::on_pushButtonRefreshUSB_clicked() { refreshUSBList(); }

void BootableSSDPellPane::refreshUSBList() {
  comboUSBDrives->clear();
  // Keyed by drive, so the entries come out sorted by drive, and a drive reported twice keeps the
  // last label.
  QMap<QString, QString> sticks;
  for (const auto& [drive, label] : BootTools::usbStickList()) sticks.insert(drive, label);
  // The core, when there is one, gets the found drives and its answer replaces them; without it
  // the list is shown as found.
  if (trestanCore) sticks = trestanCore->bootMediaDevices(sticks);
  // The visible text joins drive and label, while the item data holds the drive alone. A drive
  // disk2 labelled Stick shows as "disk2 Stick", and Create sends disk2 as the destination.
  for (auto it = sticks.cbegin(); it != sticks.cend(); ++it)
    comboUSBDrives->addItem(it.key() + QLatin1Char(' ') + it.value(), it.key());
  updateButtonState();
}

void BootableSSDPellPane::updateButtonState() {
  // An empty list and an entry without drive data both count as no stick, so neither Create nor
  // Browse can be pressed.
  const bool stick = comboUSBDrives->count() > 0 && !comboUSBDrives->currentData().toString().isEmpty();
  pushButtonCreate->setEnabled(stick);
  pushButtonBrowse->setEnabled(stick);
}

void BootableSSDPellPane::on_comboUSBDrives_activated(QString) {
  if (!busy) updateButtonState();
}

void BootableSSDPellPane::on_pushButtonBrowse_clicked() {
  labelStatus->clear();
  // Cancelling the dialog returns an empty path, which also drops an earlier choice and goes back
  // to the default image.
  browsedImage = askImageFile();
  if (!browsedImage.isEmpty()) {
    labelStatus->setText(QFileInfo(browsedImage).fileName());
    pushButtonCreate->setText(QCoreApplication::translate("qel::trestan::BootableSSDPell", "Create"));
  } else {
    labelStatus->clear();
  }
}

QString BootableSSDPellPane::askImageFile() {
  return QFileDialog::getOpenFileName(this, tr("Bootable Drive Steward"), QDir::currentPath(), tr("Image Files (*.dmg)"));
}

QString BootableSSDPellPane::confirmationText(const QString& stick) {
  return tr("CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data "
            "and we recommend you back up important and necessary data before update. \nAre you sure you "
            "want to continue?  Press OK to start.")
      .arg(stick);
}

bool BootableSSDPellPane::confirmOverwrite() {
  const QString text = confirmationText(comboUSBDrives->currentText());
  // Cancel is the default button, so pressing Enter does not start the overwrite. Any answer other
  // than OK counts as a refusal.
  return QELMessageBox::warning(this, tr("Confirm overwriting the USB drive"), text,
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void BootableSSDPellPane::on_pushButtonCreate_clicked() {
  if (busy) {
    // Cancel: the running item stops at its next block and reports; until then the page
    // stays disabled, so no second write can start over the first.
    control.requestAbort();
    // Keeps the text below in place: startBackgroundTask leaves the status alone while this is
    // set, even if the work announces another step before it stops.
    awaitingResult = true;
    labelStatus->setText(tr("Aborted"));
    pushButtonCreate->setEnabled(false);
    return;
  }
  const QString destination = comboUSBDrives->currentData().toString();
  if (destination.isEmpty()) return;
  // busy is set and the controls are disabled before the question appears, so the drive and image
  // read here stay the ones the user confirms, and showEvent does not reset the page meanwhile.
  busy = true;
  const QString image = imageFile();
  pushButtonCreate->setText(tr("Cancel"));
  pushButtonBrowse->setEnabled(false);
  comboUSBDrives->setEnabled(false);
  pushButtonRefreshUSB->setEnabled(false);
  checkBoxSaveImageFileToDisk->setEnabled(false);
  // A previous Cancel leaves the flag set, and the new creation would stop as soon as it looked at
  // it.
  control.abortRequested = false;
  if (!confirmOverwrite()) {
    // A refusal ends through the same path as a finished creation, which brings back every
    // control. No request has been sent at this point.
    usbComplete(QString(), noError());
    return;
  }
  if (!requestSent) {
    requestSent = true;
    // control is passed by reference, so a later click on Cancel reaches the running work through
    // the same object. The page must therefore live until the result arrives.
    emit createBootableSSDPell(image, destination, checkBoxSaveImageFileToDisk->isChecked(), progressListener, control);
  }
  progressBar->show();
  labelStatus->setText(tr("Creating %1").arg(appPropertyString(AppProperty::BOOTABLE_PRODUCT_NAME)));
  emit enableDisableAllMenuWidgets(false);
}

void BootableSSDPellPane::startBackgroundTask(QString operation) {
  // After a cancel the bar may still show, but the step's name must not replace the Aborted text.
  if (!awaitingResult) labelStatus->setText(operation);
  progressBar->show();
}

void BootableSSDPellPane::stopBackgroundTask() { progressBar->hide(); }

void BootableSSDPellPane::usbComplete(QString message, ErrorCondition status) {
  emit enableDisableAllMenuWidgets(true);
  // Success shows the message alone, and an empty one clears the line. A failure joins both texts:
  // the message "Write failed" with the status "disk full" reads "Error: Write failed - disk
  // full".
  const QString text = status.succeeded() ? message : tr("Error: ") + message + QStringLiteral(" - ") + status.message();
  labelStatus->setText(text);
  restoreControls();
}

void BootableSSDPellPane::restoreControls() {
  pushButtonCreate->setText(QCoreApplication::translate("qel::trestan::BootableSSDPell", "Create"));
  pushButtonCreate->setEnabled(true);
  pushButtonBrowse->setEnabled(true);
  comboUSBDrives->setEnabled(true);
  pushButtonRefreshUSB->setEnabled(true);
  checkBoxSaveImageFileToDisk->setEnabled(true);
  busy = false;
  // Must follow the enabling above: it disables Create and Browse again when no stick is selected,
  // for example when the list is empty.
  updateButtonState();
}

}  // namespace qel::trestan
