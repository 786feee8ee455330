/*
 * Builds and runs the firmware page of one drive: it shows the revision, takes an update from the
 * web, a file or a location, and sends it off to be applied. The sources meet in updater_, from
 * which setUiFromUpdater and updateButtonState derive the dot, the words and the button. Web
 * answers come through processUpdateGUI, files through proceedUpdate and fileVerified, locations
 * through updateRetrieved. applyUpdate asks for consent and emits updateFirmware; updateComplete
 * then notes any reset still due in pendingUpdates_, keyed by serial number, and that state
 * overrides the normal view. The drive must be set by deviceSelected before the page is shown.
 */
#include "update/UpdatePane.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/LoggerNames.h"
#include "app/ProgressListener.h"
#include "boot/BootTools.h"
#include "device/DeviceImpl.h"
#include "drive/DriveKind.h"
#include "update/FirmwareSpecReceiver.h"
#include "update/ReleaseNotes.h"
#include "update/WorkItemFirmwareFiles.h"
#include "widgets/GuiConstants.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/QELComboBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

// The code, in the Trestan category, for a file refused by its path or by the verdict handed to
// proceedUpdate.
constexpr int kInvalidFile = 36;

// QT_TRANSLATE_NOOP marks the text for the translators but leaves it in English here, so the
// header can translate it again when the language changes.
const char* const kUpdateHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Firmware Update</h2><p>Shows the firmware version installed on the drive and whether the update server "
    "offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an "
    "amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power "
    "cycle.</p><p>Choose where the update comes from: <b>Update from Web</b> (the update server) or <b>Update from "
    "File</b> (a firmware file or package supplied by VEDRIX Customer Support). Click <b>Update</b> and confirm; do "
    "not power off the computer or remove the drive until the update is complete.</p>");
// Translated at the moment the importance link is followed, under the same HelpContent context;
// the two contexts must agree or the lookup finds nothing.
const char* const kClassificationHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Update Classification</h2><p><b>Optional</b>: the update brings improvements that most users do not need."
    "</p><p><b>Recommended</b>: the update is advised for every user of the drive.</p><p><b>Important</b>: the "
    "update mends a fault that may affect the drive's data or operation; install it as soon as possible.</p>");

// spdlog::get gives null when no logger of this name is registered, so the helpers below test it
// before they write.
std::shared_ptr<spdlog::logger> guiLog() { return spdlog::get(LoggerNames::kGui); }

// The format arrives as a run-time string, which fmt accepts through fmt::runtime without its
// compile-time check; whoever edits a call must match placeholders and arguments by hand.
template <typename... Args>
void pageInfo(const char* format, const Args&... args) {
  if (const auto log = guiLog()) log->info(fmt::runtime(format), args...);
}
template <typename... Args>
void pageDebug(const char* format, const Args&... args) {
  if (const auto log = guiLog()) log->debug(fmt::runtime(format), args...);
}
template <typename... Args>
void pageWarning(const char* format, const Args&... args) {
  if (const auto log = guiLog()) log->warn(fmt::runtime(format), args...);
}

// The log helpers format std::string, not QString; the conversion yields UTF-8.
std::string text(const QString& s) { return s.toStdString(); }

// The rules find their widgets by the object names given in setupUi, so renaming a widget there
// without changing it here loses its colours and sizes. Where two rules match equally closely, the
// later one wins.
const char* const kStyleSheet =
    "QLabel, QCheckBox, QRadioButton, QTableView { color: black; font-size: 8pt; }\n"
    "QComboBox#comboBoxSelectUpdateSource, QComboBox#comboUSBDrives { border: none; color: black; "
    "background-color: rgb(26, 188, 239); font-size: 12px; }\n"
    "QComboBox#comboBoxSelectUpdateSource:!editable, QComboBox#comboBoxSelectUpdateSource::drop-down:!editable, "
    "QComboBox#comboUSBDrives:!editable, QComboBox#comboUSBDrives::drop-down:!editable { "
    "background-color: rgb(26, 188, 239); border-width: 2px; border-radius: 2px; }\n"
    "QComboBox#comboBoxSelectUpdateSource::down-arrow, QComboBox#comboUSBDrives::down-arrow { border: none; "
    "border-left: 1px solid white; image: url(:/ssdpell_images/comboboxDownArrow.png); }\n"
    // The drop-down part is sized for the whole 16-pixel arrow beside its divider; the
    // style's own part is narrower and cuts the arrow off.
    "QComboBox#comboBoxSelectUpdateSource::drop-down, QComboBox#comboUSBDrives::drop-down { "
    "subcontrol-origin: padding; subcontrol-position: center right; width: 22px; }\n"
    "QComboBox#comboBoxSelectUpdateSource::down-arrow, QComboBox#comboUSBDrives::down-arrow { "
    "width: 16px; height: 16px; padding-left: 3px; }\n"
    "QComboBox#comboBoxSelectUpdateSource QAbstractItemView, QComboBox#comboUSBDrives QAbstractItemView { "
    "color: black; background-color: white; }\n"
    "QComboBox#comboBoxSelectUpdateSource:disabled, QComboBox#comboUSBDrives:disabled { "
    "background-color: rgb(140, 140, 140); border-width: 2px; border-radius: 2px; color: white; }\n"
    "QComboBox#comboBoxSelectUpdateSource::down-arrow:disabled, QComboBox#comboUSBDrives::down-arrow:disabled { "
    "border: none; border-left: 1px solid white; image: url(:/ssdpell_images/comboboxDownArrowGrey.png); }\n"
    "QLabel, QRadioButton, QGroupBox { color: black; }\n"
    "QLabel#labelCreateBootableMedia, QLabel#labelCurrentVersionLegend { font-weight: normal; }\n"
    "QPushButton#pushButtonRefreshUSB, QPushButton#pushButtonUpdate { background-color: rgb(26, 188, 239); "
    "border-width: 2px; border-radius: 2px; color: black; font-size: 12px; padding: 6px; }\n"
    "QPushButton#pushButtonRefreshUSB:disabled, QPushButton#pushButtonUpdate:disabled { "
    "background-color: rgb(140, 140, 140); color: white; }\n"
    "QPushButton#pushButtonRefreshUSB:pressed, QPushButton#pushButtonUpdate:pressed { "
    "background-color: rgb(18, 188, 239); }\n"
    "QPushButton#pushButtonUpdate { min-width: 72px; }\n";

// Makes a label owned by its parent. The object name matters: the style sheet and
// connectSlotsByName both look widgets up by it.
QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace

// ---- the form

void Ui_UpdatePane::setupUi(QWidget* page) {
  // A name that the page was given earlier is kept.
  if (page->objectName().isEmpty()) page->setObjectName(QStringLiteral("qel__trestan__UpdatePane"));
  page->resize(478, 307);
  page->setStyleSheet(QLatin1String(kStyleSheet));
  auto* verticalLayout = new QVBoxLayout(page);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(0);
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  auto* frameGridUpdate = new QFrame(page);
  frameGridUpdate->setObjectName(QStringLiteral("frameGridUpdate"));
  frameGridUpdate->setFrameShape(QFrame::NoFrame);
  frameGridUpdate->setFrameShadow(QFrame::Raised);
  frameGridUpdate->setLineWidth(0);
  frameGridUpdate->setMinimumSize(318, 0);
  frameGridUpdate->setMaximumWidth(1000);
  verticalLayout->addWidget(frameGridUpdate);
  auto* verticalLayout_5 = new QVBoxLayout(frameGridUpdate);
  verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
  verticalLayout_5->setSpacing(5);
  verticalLayout_5->setContentsMargins(0, 0, 0, 0);

  widgetHeaderUpdate = new HeaderWithHelp(frameGridUpdate);
  widgetHeaderUpdate->setObjectName(QStringLiteral("widgetHeaderUpdate"));
  widgetHeaderUpdate->setFixedHeight(34);
  // A header is at least 600 wide elsewhere; here it would push the page's right-hand
  // controls (source selector, importance link, help) beyond its own 478-pixel form.
  widgetHeaderUpdate->setMinimumWidth(0);
  verticalLayout_5->addWidget(widgetHeaderUpdate);
  auto* line = new QFrame(frameGridUpdate);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  verticalLayout_5->addWidget(line);

  auto* verticalLayout_3 = new QVBoxLayout;
  verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
  verticalLayout_3->setSpacing(5);
  // The 9-pixel side margins belong to this inner column alone; the header and the line above it
  // run the full width.
  verticalLayout_3->setContentsMargins(9, 0, 9, 0);
  auto* horizontalLayoutCurrentVersion = new QHBoxLayout;
  horizontalLayoutCurrentVersion->setObjectName(QStringLiteral("horizontalLayoutCurrentVersion"));
  horizontalLayoutCurrentVersion->setSpacing(5);
  labelCurrentVersionLegend = label(frameGridUpdate, "labelCurrentVersionLegend");
  labelCurrentVersionNumber = label(frameGridUpdate, "labelCurrentVersionNumber");
  // The name set on the next line ties this box to its style rules and to the slot
  // on_comboBoxSelectUpdateSource_activated.
  comboBoxSelectUpdateSource = new QELComboBox(frameGridUpdate);
  comboBoxSelectUpdateSource->setObjectName(QStringLiteral("comboBoxSelectUpdateSource"));
  comboBoxSelectUpdateSource->setFixedSize(200, 24);
  horizontalLayoutCurrentVersion->addWidget(labelCurrentVersionLegend);
  horizontalLayoutCurrentVersion->addWidget(labelCurrentVersionNumber);
  horizontalLayoutCurrentVersion->addStretch(1);
  horizontalLayoutCurrentVersion->addWidget(comboBoxSelectUpdateSource);
  verticalLayout_3->addLayout(horizontalLayoutCurrentVersion);

  auto* horizontalLayoutStatus = new QHBoxLayout;
  horizontalLayoutStatus->setObjectName(QStringLiteral("horizontalLayoutStatus"));
  horizontalLayoutStatus->setSpacing(5);
  labelStatusDot = label(frameGridUpdate, "labelStatusDot");
  labelStatusText = label(frameGridUpdate, "labelStatusText");
  labelImportance = label(frameGridUpdate, "labelImportance");
  labelImportance->setTextFormat(Qt::RichText);
  // Its link is reached by Tab and followed with Enter, as with the mouse.
  labelImportance->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The tick and its words keep together at the row's start.
  labelStatusDot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  labelStatusText->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  horizontalLayoutStatus->addWidget(labelStatusDot);
  horizontalLayoutStatus->addWidget(labelStatusText);
  // The link takes the row's free width and keeps to its right end: sized to its own text,
  // a link in a wide script (Cyrillic, Japanese) lost its last letters at the page's edge.
  labelImportance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  horizontalLayoutStatus->addWidget(labelImportance, 1);
  // Without a link (hidden) the row's free width stays at its end, not between tick and words.
  horizontalLayoutStatus->addStretch();
  verticalLayout_3->addLayout(horizontalLayoutStatus);

  auto* horizontalLayout_4 = new QHBoxLayout;
  horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
  labelReleaseNotes = label(frameGridUpdate, "labelReleaseNotes");
  pushButtonUpdateReleaseNotes = new ShortcutButton(frameGridUpdate);
  pushButtonUpdateReleaseNotes->setObjectName(QStringLiteral("pushButtonUpdateReleaseNotes"));
  pushButtonUpdateReleaseNotes->setMaximumSize(16, 16);
  pushButtonUpdateReleaseNotes->setFlat(true);
  // It takes no focus: the keyboard reaches it by its shortcut.
  pushButtonUpdateReleaseNotes->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
  pushButtonUpdateReleaseNotes->setIcon(QIcon(QStringLiteral(":/ssdpell_images/releasenotes.png")));
  horizontalLayout_4->addWidget(labelReleaseNotes);
  horizontalLayout_4->addWidget(pushButtonUpdateReleaseNotes);
  horizontalLayout_4->addStretch(1);
  verticalLayout_3->addLayout(horizontalLayout_4);
  verticalLayout_5->addLayout(verticalLayout_3);

  // The bootable-USB section (kept hidden by the page).
  frameBootMedia = new QFrame(frameGridUpdate);
  frameBootMedia->setObjectName(QStringLiteral("frameBootMedia"));
  auto* verticalLayout_4 = new QVBoxLayout(frameBootMedia);
  verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
  verticalLayout_4->setSpacing(5);
  verticalLayout_4->setContentsMargins(0, 5, 0, 0);
  // Holds the whole content of the USB section, so that hiding this one widget hides its labels,
  // list and button together.
  widget = new QWidget(frameBootMedia);
  widget->setObjectName(QStringLiteral("widget"));
  auto* verticalLayout_7 = new QVBoxLayout(widget);
  verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
  verticalLayout_7->setSpacing(5);
  verticalLayout_7->setContentsMargins(0, 0, 30, 0);
  labelUpdatePrimaryDrive = label(widget, "labelUpdatePrimaryDrive");
  labelUpdatePrimaryDrive->setWordWrap(true);
  labelUpdatePrimaryDrive->setStyleSheet(QStringLiteral("font-weight: bold;"));
  labelCreateBootableMedia = label(widget, "labelCreateBootableMedia");
  labelCreateBootableMedia->setWordWrap(true);
  verticalLayout_7->addWidget(labelUpdatePrimaryDrive);
  verticalLayout_7->addWidget(labelCreateBootableMedia);
  auto* horizontalLayout_3 = new QHBoxLayout;
  horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
  labelBootUSBDrive = label(widget, "labelBootUSBDrive");
  comboUSBDrives = new QELComboBox(widget);
  comboUSBDrives->setObjectName(QStringLiteral("comboUSBDrives"));
  comboUSBDrives->setMinimumSize(200, 24);
  pushButtonRefreshUSB = new QPushButton(widget);
  pushButtonRefreshUSB->setObjectName(QStringLiteral("pushButtonRefreshUSB"));
  pushButtonRefreshUSB->setFixedSize(25, 25);
  pushButtonRefreshUSB->setIcon(QIcon(QStringLiteral(":/ssdpell_images/refreshWhiteArrows.png")));
  horizontalLayout_3->addWidget(labelBootUSBDrive);
  horizontalLayout_3->addWidget(comboUSBDrives);
  horizontalLayout_3->addWidget(pushButtonRefreshUSB);
  horizontalLayout_3->addStretch(1);
  verticalLayout_7->addLayout(horizontalLayout_3);
  verticalLayout_4->addWidget(widget);
  verticalLayout_5->addWidget(frameBootMedia);

  progressBar = new QProgressBar(frameGridUpdate);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setFixedHeight(3);
  // A bar 3 pixels high has no room for a percentage.
  progressBar->setTextVisible(false);
  progressBar->setValue(0);
  verticalLayout_5->addWidget(progressBar);
  auto* horizontalLayout_2 = new QHBoxLayout;
  horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
  horizontalLayout_2->setContentsMargins(30, 0, 30, 0);
  currentTask = label(frameGridUpdate, "currentTask");
  horizontalLayout_2->addWidget(currentTask);
  verticalLayout_5->addLayout(horizontalLayout_2);
  auto* horizontalLayout = new QHBoxLayout;
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setSpacing(5);
  pushButtonUpdate = new ShortcutButton(frameGridUpdate);
  pushButtonUpdate->setObjectName(QStringLiteral("pushButtonUpdate"));
  pushButtonUpdate->setMaximumWidth(200);
  // It takes no focus: the keyboard reaches it by its shortcut, which its texts keep.
  pushButtonUpdate->setShortcut(QKeySequence(Qt::ALT | Qt::Key_U));
  horizontalLayout->addStretch(1);
  // The button and the two stretches share the row in equal parts until the button meets its
  // maximum: in a row of about 900 pixels each part would be some 300, but the button stops at
  // 200.
  horizontalLayout->addWidget(pushButtonUpdate, 1);
  horizontalLayout->addStretch(1);
  verticalLayout_5->addLayout(horizontalLayout);
  status = label(frameGridUpdate, "status");
  status->setWordWrap(true);
  status->setAlignment(Qt::AlignCenter);
  verticalLayout_5->addWidget(status);
  verticalLayout_5->addStretch(1);

  // Both calls need the finished form. retranslateUi uses the widgets without testing the
  // pointers, and connectSlotsByName finds children by object name to connect the page's slots
  // named after the pattern on_objectName_signalName; a widget made or named after this point
  // would stay unconnected.
  retranslateUi(page);
  QMetaObject::connectSlotsByName(page);
}

// Sets the fixed texts, at construction and again after a language change. Two accessible names
// are copied from labels, so those labels must be translated first.
void Ui_UpdatePane::retranslateUi(QWidget* page) {
  page->setWindowTitle(QCoreApplication::translate("qel::trestan::UpdatePane", "Form"));
  labelCurrentVersionLegend->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "Current Version:"));
  labelReleaseNotes->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "View release notes"));
  pushButtonUpdateReleaseNotes->setToolTip(QCoreApplication::translate("qel::trestan::UpdatePane", "Click to view the relevant release notes."));
  labelUpdatePrimaryDrive->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "This is a system drive that cannot be updated from within the operating system"));
  labelCreateBootableMedia->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "You can create a bootable USB drive which will perform the update on boot"));
  labelBootUSBDrive->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "USB Drive"));
  pushButtonUpdate->setText(QCoreApplication::translate("qel::trestan::UpdatePane", "Update"));
  // The button shows a picture and no words, so a screen reader needs this name.
  pushButtonUpdateReleaseNotes->setAccessibleName(labelReleaseNotes->text());
  pushButtonRefreshUSB->setAccessibleName(
      QCoreApplication::translate("qel::trestan::UpdatePane", "Refresh the list of USB drives"));
  comboBoxSelectUpdateSource->setAccessibleName(QCoreApplication::translate("qel::trestan::UpdatePane", "Update source"));
  comboUSBDrives->setAccessibleName(labelBootUSBDrive->text());
}

// ---- the page

UpdatePane::UpdatePane(QWidget* parent)
    : QWidget(parent),
      ui(new Ui_UpdatePane),
      specReceiver_(new FirmwareSpecReceiver(this)),
      bootMediaListener_(new ProgressListener(this)),
      locationListener_(new LocationUpdateReceiver(this)),
      redDot_(QStringLiteral(":/ssdpell_images/Red.png")),
      greenDot_(QStringLiteral(":/ssdpell_images/Green.png")),
      amberDot_(QStringLiteral(":/ssdpell_images/help/AmberBullet.gif")) {
  // Must come first, since the rest of the constructor works on the widgets it makes.
  ui->setupUi(this);
  ui->status->clear();
  ui->currentTask->clear();
  // The button's text is translated by now, so its width can be measured.
  fitUpdateButton();
  ui->labelReleaseNotes->hide();
  ui->pushButtonUpdateReleaseNotes->hide();
  setImportanceText(QString());
  ui->labelImportance->setContextMenuPolicy(Qt::NoContextMenu);
  // The page is still hidden here, so the web branch that this reaches starts no refresh. That
  // matters: refreshPage reads device_, which has not been set yet.
  fillUpdateSources();
  // The three listeners report start, stop and progress alike and share these slots; their
  // completions differ and are connected one by one below. The casts give the list a single
  // element type.
  for (ProgressListener* listener : {static_cast<ProgressListener*>(specReceiver_), bootMediaListener_,
                                     static_cast<ProgressListener*>(locationListener_)}) {
    connect(listener, &ProgressListener::startProgress, this, &UpdatePane::startBackgroundTask);
    connect(listener, &ProgressListener::stopProgress, this, &UpdatePane::stopBackgroundTask);
    connect(listener, &ProgressListener::updateProgress, ui->progressBar, &QProgressBar::setValue);
  }
  connect(specReceiver_, &ProgressListener::taskComplete, this, &UpdatePane::updateComplete);
  connect(specReceiver_, &FirmwareSpecReceiver::vantorQueryResult, this, &UpdatePane::queryResult);
  connect(specReceiver_, &FirmwareSpecReceiver::fail, this, &UpdatePane::queryFail);
  // The signal carries three arguments and bootMediaComplete takes two, so the lambda drops the
  // last.
  connect(bootMediaListener_, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { bootMediaComplete(message, status); });
  connect(locationListener_, &LocationUpdateReceiver::updateRetrieved, this, &UpdatePane::updateRetrieved);
  connect(locationListener_, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { getUpdateFromLocationComplete(message, status); });
  connect(ui->pushButtonUpdate, &QPushButton::clicked, this, &UpdatePane::applyUpdate);
  // Connects signal to signal: the header's click goes straight out as the page's own displayHelp.
  connect(ui->widgetHeaderUpdate, &HeaderWithHelp::clicked, this, &UpdatePane::displayHelp);
  ui->widgetHeaderUpdate->setTitle(tr("Firmware Update"));
  ui->widgetHeaderUpdate->setTranslatedHelpText(kUpdateHelp);
  // Hides the content of the USB section. refreshUsbDrives still fills its list, unseen.
  ui->widget->hide();
}

// The form object was made with plain new and has no other owner here; the widgets it points to
// are children of the page, and Qt deletes them with it.
UpdatePane::~UpdatePane() { delete ui; }

void UpdatePane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ui->retranslateUi(this);
    // The header's title and help are set by the page, not by retranslateUi, so they have to be
    // renewed here as well.
    ui->widgetHeaderUpdate->setTitle(tr("Firmware Update"));
    ui->widgetHeaderUpdate->setTranslatedHelpText(kUpdateHelp);
  }
  QWidget::changeEvent(event);
}

// True for the same object, or for another object with the same unique id, as when the drive was
// listed afresh. An empty id proves nothing: two drives that both lack one match just if they are
// the same object. Unless both pointers are equal, neither may be null.
bool UpdatePane::isShownDrive(const Device& other) const {
  if (other.data() == device_.data()) return true;
  return !device_->uniqueId().isEmpty() && other->uniqueId() == device_->uniqueId();
}

// Whatever kind is not Internal counts as portable.
bool UpdatePane::isPortable() const { return driveKindOf(device_) != DriveKind::Internal; }

// Gives the source stored with the chosen row, not the row's number, so the optional location row
// cannot shift the meaning of the others. With nothing chosen it is -1, which the slot's default
// case ignores.
int UpdatePane::selectedSource() const {
  const QVariant data = ui->comboBoxSelectUpdateSource->currentData();
  return data.isValid() ? data.toInt() : -1;
}

// Null removes the dot. A pixmap is copied into the label, so the pointer need not outlive the
// call.
void UpdatePane::setStatusDot(const QPixmap* dot) {
  if (dot) ui->labelStatusDot->setPixmap(*dot);
  else ui->labelStatusDot->clear();
}

// Text and focus policy change together here, so set the link through this method rather than on
// the label itself.
void UpdatePane::setImportanceText(const QString& text) {
  ui->labelImportance->setText(text);
  // Its link is a Tab stop; without one (no release notes) it would be a silent one.
  ui->labelImportance->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

// Fits the minimum width to the present text and font, plus 16 pixels: a text 60 pixels wide gives
// 76. Call it after changing the text, since nothing else adjusts the width to a longer
// translation.
void UpdatePane::fitUpdateButton() {
  const QFontMetrics metrics(ui->pushButtonUpdate->font());
  ui->pushButtonUpdate->setMinimumWidth(metrics.boundingRect(ui->pushButtonUpdate->text()).width() + 16);
}

// ---- refresh and answers

void UpdatePane::refreshPage() {
  // updateComplete sets this flag so that its result survives the refresh that may follow an
  // update; startBackgroundTask takes the flag back.
  if (!keepStatusText_) ui->status->clear();
  if (parentWidget()) parentWidget()->setVisible(true);
  // Setting the index in code does not emit activated, so this does not call the slot that may
  // have led here.
  ui->comboBoxSelectUpdateSource->setCurrentIndex(0);
  ui->currentTask->clear();
  ui->progressBar->setValue(0);
  ui->labelCurrentVersionNumber->setText(device_->firmwareRevision());
  setStatusDot(&amberDot_);
  ui->comboBoxSelectUpdateSource->setEnabled(true);
  updateButtonState();
  ui->comboUSBDrives->setEnabled(true);
  updateButtonState();
  refreshUsbDrives();
  // A drive waiting for its reset shows that state instead, and the server is not asked.
  if (isUpdatePending()) {
    showPendingUpdate(pendingUpdates_.value(device_->serialNumber()));
    return;
  }
  // showPendingUpdate may have left Restart, Shut down or Downloaded on the button, perhaps for
  // another drive.
  ui->pushButtonUpdate->setText(tr("Update"));
  fitUpdateButton();
  if (device_->model().isEmpty()) {
    // The server is not asked about a drive that names no model: say so rather than wait.
    ui->labelStatusText->setText(tr("No update information is available for this drive"));
    setStatusDot(nullptr);
    return;
  }
  // These words stand until an answer replaces them by way of queryResult or queryFail.
  ui->labelStatusText->setText(tr("Querying..."));
  ui->progressBar->show();
  setStatusDot(nullptr);
  // The receiver travels with the request, and its signals, connected in the constructor, bring
  // the answer back to this page.
  emit requestLatestUpdate(device_, *specReceiver_);
}

// Takes over an offer already found to concern the shown drive: it makes the updater, draws the
// page from it and sets up the release notes. The callers do that check.
void UpdatePane::processUpdateGUI(const FirmwareSpecifier& specifier) {
  pageDebug("UpdatePane::processUpdateGUI: spec.getFilename() = {0}, spec.getVersion(){1}", text(specifier.fileName()),
            text(specifier.version()));
  // An answer can arrive after an update was applied; it must not paint an offer over the reset
  // that is still due.
  if (isUpdatePending()) {
    pageDebug("Update pending on device");
    showPendingUpdate(pendingUpdates_.value(device_->serialNumber()));
    return;
  }
  // Replaces the update held before, from whatever source. It has to precede setUiFromUpdater and
  // updateButtonState, which read the new one.
  updater_.reset(new FirmwareUpdate(device_, specifier));
  ui->progressBar->setValue(0);
  setUiFromUpdater();
  updateButtonState();
  // Kept for the release-notes button, which takes the path from it when clicked.
  spec_ = specifier;
  const bool notes = !specifier.releaseNotesPath().isEmpty();
  ui->labelReleaseNotes->setVisible(notes);
  ui->pushButtonUpdateReleaseNotes->setVisible(notes);
  // The call also sets the button's picture and visibility. Whether the link itself shows was
  // settled by updateButtonState above, which hides it when the versions are equal.
  setImportanceText(ReleaseNotes::firmwareImportance(ui->pushButtonUpdateReleaseNotes, specifier));
  ui->labelImportance->setContextMenuPolicy(Qt::NoContextMenu);
}

void UpdatePane::setUiFromUpdater() {
  // Without an updater the dot and words stay as they are, and the button ends up disabled.
  if (!updater_) {
    pageDebug("UpdatePane::setUiFromUpdater: updater_ is null");
    updateButtonState();
    return;
  }
  const VersionState state = updater_->getVersionState();
  pageDebug("UpdatePane::setUiFromUpdater: updater_->getVersionState() = {0}", static_cast<int>(state));
  const QPixmap* dot = nullptr;
  if (state == NoChange) {
    ui->labelStatusText->setText(tr("Up to date"));
    dot = &greenDot_;
  } else {
    // Remembered now because updateComplete logs the starting version once the update has run,
    // when the drive may report another.
    startVersion_ = updater_->currentVersion();
    pageDebug("UpdatePane::setUiFromUpdater: getVersion() = {0}", text(updater_->newVersion()));
    ui->labelStatusText->setText(tr("%1 available").arg(updater_->newVersion()));
    dot = &redDot_;
  }
  setStatusDot(dot);
  updateButtonState();
}

// The button is enabled when there is an update whose version differs from the drive's, or an
// equal one while enableUpdateWhenVersionsEqual_ is set. The importance link is hidden first and
// comes back for a differing version alone.
void UpdatePane::updateButtonState() {
  ui->labelImportance->hide();
  bool enabled = false;
  if (updater_) {
    if (updater_->getVersionState() == NoChange) {
      // With the flag set, the version already on the drive can be installed once more; the
      // importance link stays hidden even then.
      enabled = enableUpdateWhenVersionsEqual_;
    } else {
      startVersion_ = updater_->currentVersion();
      ui->labelImportance->show();
      enabled = true;
    }
  }
  ui->pushButtonUpdate->setEnabled(enabled);
}

// Shows what a finished update still needs: 2 is a shut down, 3 a power cycle, and other values
// read as a restart. It also records the action for the drive's serial number and announces it, so
// callers need not have stored it.
void UpdatePane::showPendingUpdate(int action) {
  // The blank follows also an empty version (an image that names none).
  const QString prefix = device_->lastDownloadedFirmwareVersion() + QLatin1Char(' ');
  ui->labelCurrentVersionNumber->setText(device_->firmwareRevision());
  setStatusDot(&amberDot_);
  // With version 2.4 and action 1 the row reads "2.4 Restart required".
  ui->labelStatusText->setText(prefix + (action == 2 ? tr("Shut down required") : tr("Restart required")));
  ui->pushButtonUpdate->setText(action == 2 ? tr("Shut down") : tr("Restart"));
  ui->pushButtonUpdate->show();
  ui->pushButtonUpdate->setEnabled(true);
  ui->labelImportance->hide();
  ui->labelReleaseNotes->hide();
  ui->pushButtonUpdateReleaseNotes->hide();
  // No other update can be picked while this one waits; refreshPage enables the selector again
  // once nothing is pending.
  ui->comboBoxSelectUpdateSource->setEnabled(false);
  const QString serial = device_->serialNumber();
  // Storing the same action again changes nothing, but the signal goes out at each call, also when
  // the page is merely shown again. Its receivers must bear repeats.
  pendingUpdates_.insert(serial, action);
  emit devicePendingUpdate(serial, action);
  // Overwrites the restart wording set above, so it has to come after it. The button is no use for
  // a power cycle, which the user does by hand, and is disabled.
  if (action == 3) {
    setStatusDot(&amberDot_);
    ui->labelStatusText->setText(prefix + (isPortable() ? tr("Power cycle device") : tr("Power cycle disk")));
    ui->pushButtonUpdate->setEnabled(false);
    ui->pushButtonUpdate->setText(tr("Downloaded"));
  }
  fitUpdateButton();
}

// A serial number that is absent and one stored with 0 both mean nothing is pending;
// updateComplete stores 0 when no reset is needed.
bool UpdatePane::isUpdatePending() const { return pendingUpdates_.value(device_->serialNumber(), 0) != 0; }

// ---- sources

void UpdatePane::fillUpdateSources() {
  QComboBox* box = ui->comboBoxSelectUpdateSource;
  box->clear();
  box->addItem(tr("Update from Web"), FromWeb);
  box->addItem(tr("Update from File"), FromFile);
  // Kept last, so that the web stays at row 0, on which selectUpdateSource(0) relies.
  if (isLocationOption_) box->addItem(tr("Update from Location"), FromLocation);
  box->setCurrentIndex(0);
  // Setting the index emits no activated signal, so the slot is called by hand; on a visible page
  // it asks the server again.
  on_comboBoxSelectUpdateSource_activated(0);
}

// Acts on the stored source of the chosen row and ignores the row number passed in. Qt emits
// activated also when the same row is picked again, so picking "Update from File" twice opens the
// file dialog twice.
void UpdatePane::on_comboBoxSelectUpdateSource_activated(int) {
  switch (selectedSource()) {
    case FromFile:
      HideImportanceAndReleaseNotes();
      // Paints the emptied labels at once, before the file dialog opens over the page.
      repaint();
      updateFromFile();
      break;
    case FromLocation:
      HideImportanceAndReleaseNotes();
      updateFromLocation();
      break;
    case FromWeb:
      // A hidden page needs no refresh here, as showEvent does it when the page appears.
      if (isVisible()) refreshPage();
      break;
    default:
      break;
  }
}

// Chooses a row from code and runs its action, which setCurrentIndex alone would not do. Failed or
// cancelled choices use row 0 to return to the web and ask afresh.
void UpdatePane::selectUpdateSource(int index) {
  ui->comboBoxSelectUpdateSource->setCurrentIndex(index);
  on_comboBoxSelectUpdateSource_activated(index);
}

// Clears what described the web offer before another source takes over. updater_ is left alone:
// askUpdateLocation tests it straight afterwards.
void UpdatePane::HideImportanceAndReleaseNotes() {
  ui->labelReleaseNotes->hide();
  ui->pushButtonUpdateReleaseNotes->hide();
  setImportanceText(QString());
  setStatusDot(nullptr);
  ui->labelStatusText->clear();
}

void UpdatePane::refreshUsbDrives() {
  ui->comboUSBDrives->clear();
  // Without the core nothing tells the maker's drives from sticks: nothing is offered.
  if (core_) {
    // A QMap keeps its keys sorted, so the sticks are listed in the order of their drive names,
    // however they were found.
    QMap<QString, QString> sticks;
    for (const auto& [drive, label] : BootTools::usbStickList()) sticks.insert(drive, label);
    // The core gets the sticks found and gives back those to be offered.
    sticks = core_->bootMediaDevices(sticks);
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it)
      ui->comboUSBDrives->addItem(it.key() + QLatin1Char(' ') + it.value(), it.key());
  }
  updateButtonState();
}

void UpdatePane::on_pushButtonRefreshUSB_clicked() {
  refreshUsbDrives();
  updateButtonState();
}

void UpdatePane::on_comboUSBDrives_activated(int) { updateButtonState(); }

QString UpdatePane::askUpdateLocation() {
  // A missing updater_ is taken as a failed connection, since an answer from the server would have
  // set it. This case, a cancelled dialog and an empty entry all return an empty string, and the
  // caller treats them alike.
  if (!updater_) {
    QELMessageBox::warning(this, tr("Network not available"),
                           tr("Unable to update from a location as the network connection has failed"),
                           QMessageBox::Ok);
    return QString();
  }
  QInputDialog dialog(this);
  dialog.setInputMode(QInputDialog::TextInput);
  // Removes the question-mark button that Windows puts in a dialog's title bar; the other flags
  // stay.
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  dialog.setWindowTitle(tr("Update from server location"));
  dialog.setLabelText(tr("Enter location specified by VEDRIX Customer Support"));
  dialog.setStyleSheet(messageBoxStyle);
  dialog.resize(400, dialog.height());
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.textValue();
}

void UpdatePane::updateFromLocation() {
  const QString location = askUpdateLocation();
  if (location.isEmpty()) {
    // Nothing was entered, so the selector goes back to the web rather than stay on a source
    // without an update.
    selectUpdateSource(0);
    return;
  }
  // The answer comes through locationListener_ in two steps: updateRetrieved stores the update,
  // and taskComplete draws the page from it. The first must arrive before the second.
  emit requestUpdateFromLocation(device_, location, locationListener_);
}

// An empty result, or one for a drive no longer shown, leaves updater_ as it was.
void UpdatePane::updateRetrieved(QSharedPointer<BinaryUpdate> update) {
  if (update && isShownDrive(update->device())) updater_ = update;
}

// ---- events

void UpdatePane::deviceSelected(Device device, QString) {
  // Stores the drive but asks nothing; the query starts when the page is shown. Call this before
  // the first showing, because showEvent reads device_ without testing it.
  device_ = device;
  ui->pushButtonUpdate->setText(tr("Update"));
  fitUpdateButton();
}

void UpdatePane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Every showing asks again, also the window's restoring by the system: an answer may
  // have changed while the page was out of sight.
  if (isUpdatePending()) showPendingUpdate(pendingUpdates_.value(device_->serialNumber()));
  else refreshPage();
}

// A hidden page asks when it is next shown, and a pending drive keeps its notice, so neither is
// refreshed here.
void UpdatePane::deviceUpdated(Device device) {
  if (isVisible() && isShownDrive(device) && !isUpdatePending()) refreshPage();
}

// Takes an offer for the shown drive whichever source is selected, unlike libnetConnectionRestored
// below.
void UpdatePane::firmwareUpdateAvailable(Device device, FirmwareSpecifier specifier) {
  if (!isShownDrive(device)) return;
  ui->status->clear();
  processUpdateGUI(specifier);
}

void UpdatePane::libnetConnectionRestored(Device device, FirmwareSpecifier specifier) {
  // With a file or a location selected, a returning connection must not replace the user's choice
  // by the web's offer.
  if (!isShownDrive(device) || selectedSource() != FromWeb) return;
  ui->status->clear();
  processUpdateGUI(specifier);
}

// Records the reset for any valid drive, shown or not, so that its notice is ready when the drive
// is selected later. Action 0 means no reset and is ignored.
void UpdatePane::pendingResetFound(Device device, int resetAction) {
  if (!device->isValid() || resetAction == 0) return;
  const QString serial = device->serialNumber();
  pendingUpdates_.insert(serial, resetAction);
  emit devicePendingUpdate(serial, resetAction);
  if (isVisible() && isShownDrive(device)) showPendingUpdate(resetAction);
}

// Unplugging ends the wait. For a portable drive with action 3 this is the very power cycle it was
// waiting for, so it starts without a notice when it returns.
void UpdatePane::storageDeviceRemoved(Device device) { pendingUpdates_.remove(device->serialNumber()); }

void UpdatePane::queryResult(FirmwareSpecifier specifier) {
  pageDebug("Queried update server for latest version of firmware");
  // An answer is about the drive it was asked for; one about another drive is not shown.
  // The server's "no file" answer names no drive, only the revision it was asked about.
  if (specifier.model().isEmpty()) {
    // With the drive at 1.2, a "no file" answer about 1.2 goes on to the page, while one about 1.1
    // belongs to an earlier question and is dropped.
    if (specifier.version() != device_->firmwareRevision()) return;
  } else if (specifier.model() != device_->model() || specifier.serial() != device_->serialNumber()) {
    return;
  }
  processUpdateGUI(specifier);
}

// The message takes the place of "Querying..." and the error's own text goes to the line at the
// bottom. updater_ is not touched.
void UpdatePane::queryFail(ErrorCondition error, QString message) {
  ui->progressBar->setValue(0);
  ui->labelStatusText->setText(message);
  ui->status->setText(error.message());
}

// Rebuilding the list puts the selector back on the web, whatever was chosen before, and makes a
// visible page ask the server again.
void UpdatePane::enableLocationOption(bool isLocationOption) {
  isLocationOption_ = isLocationOption;
  fillUpdateSources();
}

// Takes effect at the next updateButtonState; the button does not change at once.
void UpdatePane::toggleEnableUpdateButtonWhenVersionsEqual(bool value) { enableUpdateWhenVersionsEqual_ = value; }

// The button is shown when processUpdateGUI finds a path in this same specifier, so the path is
// not empty here.
void UpdatePane::on_pushButtonUpdateReleaseNotes_clicked() { emit displayReleaseNotes(spec_.releaseNotesPath()); }

// The link's address is ignored: following it shows the explanation of the three classes within
// the program. QLabel emits this signal because it was not told to open links itself.
void UpdatePane::on_labelImportance_linkActivated(const QString&) {
  emit displayHelp(QCoreApplication::translate("qel::trestan::HelpContent", kClassificationHelp));
}

void UpdatePane::startBackgroundTask(QString operation) {
  ui->currentTask->setText(operation);
  // After an update the flag spares the message for one task: the first start leaves the text and
  // clears the flag below, the next one wipes it.
  if (!keepStatusText_) ui->status->clear();
  // Disables the whole page, so no second update or change of source can begin from it while the
  // task runs. stopBackgroundTask must follow, or the page stays locked.
  setEnabled(false);
  keepStatusText_ = false;
}

void UpdatePane::stopBackgroundTask() {
  ui->currentTask->clear();
  ui->progressBar->setValue(0);
  // Brings back just the controls that were not disabled on their own: an Update button switched
  // off by updateButtonState stays off.
  setEnabled(true);
}

// Unlike a starting task or a refresh, this empties the status line without regard to
// keepStatusText_.
void UpdatePane::clearProgressBarAndTexts() {
  ui->currentTask->clear();
  ui->progressBar->setValue(0);
  ui->status->clear();
}

// ---- apply

bool UpdatePane::updateDialog() {
  // Cancel is passed as the default button, so that going ahead takes a deliberate choice. Closing
  // the box gives no Ok and counts as a refusal.
  const int answer = QELMessageBox::warning(
      this, tr("Confirm"),
      tr("CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and "
         "necessary data before updating the Firmware. Do not power off your system until the operation is "
         "complete. Are you sure you want to continue?  Press OK to start update."),
      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  const bool ok = answer == QMessageBox::Ok;
  pageInfo(ok ? "Firmware update for device {0} confirmed" : "Firmware update for device {0} cancelled",
          text(device_->serialNumber()));
  return ok;
}

// Asked in place of updateDialog when the update itself erases the drive. It leaves logging to
// others: no line records the answer here.
bool UpdatePane::destructiveUpdateDialog() {
  return QELMessageBox::warning(this, tr("Destructive Update"),
                                tr("CAUTION: Upgrade results in loss of ALL data and we recommend you back up "
                                   "important and necessary data before the upgrade. Are you sure you want to "
                                   "continue?"),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

// True means go on: at once when the update is no downgrade, otherwise by the user's answer.
// updater_ must be set, which applyUpdate has checked.
bool UpdatePane::checkDowngradeDialog() {
  if (updater_->getVersionState() != Downgrade) return true;
  const std::string serial = text(device_->serialNumber());
  pageInfo("Firmware update requested for device {0} is a downgrade from version {1} to version {2}", serial,
          text(updater_->currentVersion()), text(updater_->newVersion()));
  // Both versions go into one arg call, which fills the two places in a single pass; chained calls
  // could replace a percent sign and digit inside the first version.
  const int answer = QELMessageBox::warning(
      this, tr("Confirm downgrade"),
      tr("CAUTION: The Firmware will be downgraded from current version %1 to version %2.")
              .arg(updater_->currentVersion(), updater_->newVersion()) +
          tr(" Do you still want to downgrade?"),
      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  const bool ok = answer == QMessageBox::Ok;
  pageInfo(ok ? "Firmware downgrade for device {0} accepted" : "Firmware downgrade for device {0} cancelled", serial);
  return ok;
}

// Puts its questions in a fixed order: the power cycle warning for two kinds of portable drive,
// the driver check, the downgrade, and last the general or destructive consent. The first refusal
// ends it, and updateFirmware is emitted after all have passed.
void UpdatePane::applyUpdate() {
  if (!updater_) return;
  const std::string serial = text(device_->serialNumber());
  pageInfo("Firmware update requested for device {0} from {1} to {2}", serial, text(updater_->currentVersion()),
          text(updater_->newVersion()));
  const DriveKind kind = driveKindOf(device_);
  if (kind == DriveKind::PortableAta || kind == DriveKind::PortableGen2) {
    const int answer = QELMessageBox::warning(
        this, tr("Confirm Firmware Update"),
        tr("Caution: A successful firmware update may cause the device to power cycle. <br><br>If your device is "
           "password protected, this may potentially lock the drive, so that a password will be required to unlock "
           "the updated drive."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
      pageInfo("Firmware update cancelled for device {0}", serial);
      return;  // refused: nothing further is asked
    }
    pageInfo("Firmware update power cycle warning for device {0} accepted", serial);
  }
  if (device_->usesIntelRstDriver()) {
    // The button stays off until updateButtonState next runs, for instance at a refresh.
    ui->pushButtonUpdate->setEnabled(false);
    pageInfo("Firmware update unsupported due to RST {0}", serial);
    QELMessageBox::critical(
        this, tr("Firmware Update"),
        tr("Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20."),
        QMessageBox::Ok, QMessageBox::Ok);
    return;
  }
  if (!checkDowngradeDialog()) return;
  // Exactly one of the two questions is asked, the stronger one for an update that erases the
  // drive.
  if (!(updater_->isDestructive() ? destructiveUpdateDialog() : updateDialog())) return;
  ui->progressBar->show();
  setStatusDot(nullptr);
  ui->labelStatusText->clear();
  // The work is handed over with the update and the receiver. Progress returns through the
  // receiver's signals, and its taskComplete ends in updateComplete.
  emit updateFirmware(device_, updater_, specReceiver_);
}

// The common end for a file that cannot be used: log it, tell the user and go back to the web. The
// log gets the prefix and the error text, the user just the error text.
void UpdatePane::reportFileError(const char* logPrefix, const ErrorCondition& error) {
  pageWarning("{0}{1}", logPrefix, text(error.message()));
  emit modalPopup(tr("Unable to process file"), tr("Error: ") + error.message() + QString(16, QLatin1Char(' ')));
  // On a visible page this runs refreshPage, which also recomputes the button that proceedUpdate
  // switched off during the check.
  selectUpdateSource(0);
}

void UpdatePane::updateFromFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Please select a package supplied by VEDRIX Customer Support"), QString(),
      tr("binary files(*.bin);;All files (*);;Package files (*.pkg)"), nullptr, QFileDialog::DontUseNativeDialog);
  pageInfo("UpdatePane::updateFromFile:");
  // A cancelled dialog gives an empty path; the update held before stays in updater_.
  if (path.isEmpty()) return;
  const QString model = device_->model();
  // For this model the path is screened here and the file is then sent out to be checked;
  // proceedUpdate takes the drive, the path and the verdict. Other models go to proceedUpdate
  // directly.
  if (model == QLatin1String("BRENMOR-GP855")) {
    if (path.contains(QLatin1String("AE85"))) {
      reportFileError("UpdatePane::updateFromFile: error = ", ErrorCondition(kInvalidFile, TrestanCategory()));
      return;
    }
    emit checkUpdateFile(device_, path);
    return;
  }
  // Here the marker must be present, where the model above refuses one. The test is case sensitive
  // and covers the whole path: D:/fw/ENHE1.bin passes, D:/fw/enhe1.bin does not.
  if (model == QLatin1String("BRENMOR-HS855") && !path.contains(QLatin1String("ENHE"))) {
    reportFileError("UpdatePane::updateFromFile: error = ", ErrorCondition(kInvalidFile, TrestanCategory()));
    return;
  }
  // No outside check is needed, so the file counts as good for now; verify() still has to accept
  // it.
  proceedUpdate(device_, path, true);
}

void UpdatePane::proceedUpdate(Device device, QString filePath, bool isFileGood) {
  // Another drive may have been selected while the file was being checked, and the verdict then no
  // longer concerns this page.
  if (!isShownDrive(device)) return;
  if (!isFileGood) {
    reportFileError("UpdatePane::proceedUpdate: file no good error = ", ErrorCondition(kInvalidFile, TrestanCategory()));
    return;
  }
  pageDebug("UpdatePane::proceedUpdate");
  if (filePath.isEmpty()) {
    selectUpdateSource(0);
    return;
  }
  // Shared, because the worker and the finished handler both hold it; the update lives until the
  // last of them is done.
  QSharedPointer<BinaryUpdate> update;
  // The ending alone picks the reader, in any case of letters: FW.PKG is a package, while fw.bin
  // or a name without an ending is read as a raw image.
  if (filePath.endsWith(QLatin1String(".pkg"), Qt::CaseInsensitive)) {
    pageDebug("Package file chosen {0}", text(filePath));
    update.reset(new PkgFirmwareUpdate(device_, filePath));
  } else {
    pageDebug("Raw file chosen {0}", text(filePath));
    update.reset(new RawFirmwareUpdate(device_, filePath));
  }
  // The drive's own parser decides whether the image is firmware of this drive. The file is
  // read and checked on a thread of its own: the page answers meanwhile, and only Update,
  // which would write the update shown before, waits for the answer.
  ui->pushButtonUpdate->setEnabled(false);
  // Numbers the checks so that the latest wins. Choose file A (1) and then B (2): when A finishes,
  // 1 no longer equals 2 and its answer is dropped.
  const quint64 check = ++fileChecks_;
  // Shared between the two threads without a lock: the worker writes it before it finishes, and
  // the page reads it after finished has arrived.
  auto verified = std::make_shared<ErrorCondition>(noError());
  QThread* thread = QThread::create([update, verified] { *verified = update->verify(); });
  // The thread has no parent, so it arranges its own deletion once it has ended.
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  // Naming the page as context makes the handler run on the page's thread, where widgets may be
  // touched, and cancels it if the page is destroyed first.
  connect(thread, &QThread::finished, this, [this, update, verified, check] {
    // A later file, or another drive shown since, makes this answer one nobody waits for.
    if (check == fileChecks_ && isShownDrive(update->device())) fileVerified(update, *verified);
  });
  // Started after both connections, so that even a very quick check cannot finish unheard.
  thread->start();
}

// Runs on the page's thread with the outcome of the check.
void UpdatePane::fileVerified(QSharedPointer<BinaryUpdate> update, const ErrorCondition& verified) {
  if (!verified.succeeded()) {
    reportFileError("UpdatePane::proceedUpdate: error = ", verified);
    return;
  }
  // The file replaces the earlier update at this point and no sooner, so a refused file never
  // reaches updater_. Drawing the page then settles the button again.
  updater_ = update;
  pageDebug("package/raw Version = {0}", text(updater_->newVersion()));
  setUiFromUpdater();
}

// ---- completions

void UpdatePane::updateComplete(QString message, ErrorCondition status, QString) {
  // Set first, so that a refresh caused by the finished update leaves the result text in place.
  keepStatusText_ = true;
  const std::string serial = text(device_->serialNumber());
  // Copied up front, because the signals and boxes below can let other slots run that replace
  // updater_; the last check still needs the version just installed.
  const QString newVersion = updater_ ? updater_->newVersion() : QString();
  pageInfo("Firmware update for device {0} complete. status: {1}", serial, text(status.message()));
  pageInfo("Firmware for device {0} updating from version {1} to version {2}", serial, text(startVersion_),
          text(newVersion));
  ui->progressBar->setValue(0);
  // After a failure the error text stays, nothing is marked as pending and no restart is offered.
  if (!status.succeeded()) {
    ui->status->setText(tr("Error: ") + status.message());
    return;
  }
  ui->status->setText(message);
  pageInfo("Firmware for device {0} updated from version {1} to version {2}", serial, text(startVersion_),
          text(newVersion));
  // The reset still needed is read from the application's properties, as the signal does not carry
  // it. A value that is no number becomes 0, which means none.
  const int action = appProperty(AppProperty::UPDATE_RESET_ACTION).toInt();
  // Stored before any question is put, so that a refresh during the boxes already finds the drive
  // pending and does not offer an update again.
  pendingUpdates_.insert(device_->serialNumber(), action);
  emit devicePendingUpdate(device_->serialNumber(), action);
  // The offer (or the notice) comes first; the pending state follows its answer.
  if (action == 1 || action == 2) {
    // True asks for a shut down, false for a restart.
    emit completeUpdateNow(action == 2);
    showPendingUpdate(action);
  } else if (action == 3) {
    QELMessageBox::information(this, tr("Firmware Download Complete"),
                               isPortable() ? tr("Power cycle device, by removing from USB port and reinserting.")
                                            : tr("A restart is required for the update to complete."),
                               QMessageBox::Ok);
    showPendingUpdate(3);
  }
  // Concerns a system disk that still reports another revision than the one installed, say 1.0
  // after taking 1.1. It is tested apart from the action, so this notice can follow one of those
  // above.
  if (device_->isSystemDisk() && device_->firmwareRevision() != newVersion)
    QELMessageBox::information(this, tr("Firmware Download complete"),
                               tr("A restart is required for the update to complete."), QMessageBox::Ok);
}

void UpdatePane::getUpdateFromLocationComplete(QString message, ErrorCondition status) {
  pageDebug("getUpdateFromLocationCoplete message: {0} error message {1}", text(message), text(status.message()));
  // On failure the dot, the words and updater_ stay as they were; just the bottom line tells of
  // it.
  if (!status.succeeded()) {
    ui->status->setText(tr("The attempt to get update from location failed"));
    return;
  }
  setUiFromUpdater();
}

void UpdatePane::bootMediaComplete(QString message, ErrorCondition status) {
  if (!status.succeeded()) {
    if (ui->comboUSBDrives->currentIndex() >= 0)
      pageDebug("bootMediaCoplete message: {0} error message {1}", text(message), text(status.message()));
    // A message "Copy failed" with the status "Disk full" reads "Error: Copy failed - Disk full".
    ui->status->setText(tr("Error: ") + message + QStringLiteral(" - ") + status.message());
    return;
  }
  ui->status->setText(message);
}

}  // namespace qel::trestan
