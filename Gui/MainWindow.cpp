#include "MainWindow.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <cstdio>
#include <cstdlib>

#include "MyPowerEventFilter.h"
#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/LoggingSetup.h"
#include "device/DeviceImpl.h"
#include "device/DiskKey.h"
#include "devices/WebsiteAddress.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveKind.h"
#include "drive/DriveOverviewPane.h"
#include "help/PopUpHelpWindow.h"
#include "os/OSUtils.h"
#include "os/WindowsRescan.h"
#include "report/HostProperties.h"
#include "tray/SSDSystemTrayIcon.h"
#include "ui_MainWindow.h"
#include "update/ShutdownRestartCommon.h"
#include "widgets/DialogFocusReturn.h"
#include "widgets/FocusFrame.h"
#include "widgets/ListLabel.h"
#include "widgets/SeparatorRows.h"
#include "security/NVMePasswordProtectionPane.h"
#include "widgets/QELMessageBox.h"
#include "widgets/NotesText.h"

// An empty trace record that names only the place it was written.
#define GUI_TRACE()                                                                                    \
  do {                                                                                                 \
    if (m_guiLog) m_guiLog->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::trace, ""); \
  } while (false)

namespace qel::trestan {

namespace {

constexpr int kCardWidth = 1010;
constexpr int kCardHeight = 200;
constexpr int kCardPitch = 220;
// Selector positions made at start, one per disk number 0 to 31.
constexpr int kSelectorSlots = 32;
constexpr const char* kBackground = ":/ssdpell_images/FadeBackground.png";
constexpr const char* kMark = ":/ssdpell_images/icon_48x48.png";
// The band above the pages (the top margin of the form's page column).
constexpr int kHeaderBand = 90;
constexpr const char* kPadlockIcon = ":/ssdpell_images/padlockIcon.png";

bool realAdministratorCheck() { return zazorucore::OSUtils::IsAdministrator(); }
[[noreturn]] void realExit(int code) {
  std::fflush(nullptr);
  std::exit(code);
}
MainWindow::StartupHooks g_hooks{&realAdministratorCheck, &realExit};

int keyOf(const Device& device) { return device->diskKey(); }

// The key under which a drive is filed: its card's, once it has one. A drive's disk numbers
// change as its namespaces come and go (its last disk may be gone before the drive itself
// is), so a drive already shown is found by what it is, not by its key of the moment.
int filedKeyOf(const std::map<int, DriveOverviewPane*>& cards, const Device& device) {
  for (const auto& [key, card] : cards)
    if (card->device() == device) return key;
  return keyOf(device);
}

}  // namespace

void MainWindow::setStartupHooks(StartupHooks hooks) {
  g_hooks.isAdministrator = hooks.isAdministrator ? hooks.isAdministrator : &realAdministratorCheck;
  g_hooks.exitProcess = hooks.exitProcess ? hooks.exitProcess : &realExit;
}

MainWindow::MainWindow(QWidget* parent) : MainWindow(FormOnly{}, parent) { finishConstruction(); }

MainWindow::MainWindow(FormOnly, QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags()),
      ui(new Ui_MainWindow),
      m_releaseNotes(new QTextBrowser(this)),
      m_helpWindow(new PopUpHelpWindow(this)),
      m_core(new TrestanCore(this)) {
  m_administratorText = tr("This program must be run as administrator.");

  // Only this window's filter hears a resume: it goes with the window.
  m_powerFilter = std::make_unique<MyPowerEventFilter>(this);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->installNativeEventFilter(m_powerFilter.get());

  m_guiLog = setUpLogging(m_loggers);
  GUI_TRACE();

  m_helpWindow->hide();
  ui->setupUi(this);
}

void MainWindow::finishConstruction() {
  setWindowTitle(appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  // Applies the form's style sheet too, once the window's structure stands.
  fitToScreen();
  applyFormStyleSheet();
  new FocusFrame(this);
  new DialogFocusReturn(this);
  // The pages' scroll areas are no stops of their own: Tab goes to the controls in them,
  // and the area scrolls to show the control that has the focus.
  for (QScrollArea* area : findChildren<QScrollArea*>()) area->setFocusPolicy(Qt::NoFocus);
  // Tab leaves the tables and text views for the next control instead of walking their cells.
  for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) view->setTabKeyNavigation(false);
  for (QTextEdit* text : findChildren<QTextEdit*>()) text->setTabChangesFocus(true);
  if (auto* hostTree = ui->scrollAreaSystemDetailsWidget->findChild<QWidget*>(QStringLiteral("treeWidget")))
    hostTree->setAccessibleName(ui->pushButtonSysDetails->text());
  labelList(ui->comboBoxDriveSelect, tr("Drive"));
  readSeparatorsAsSeparators(ui->comboBoxDriveSelect);
  NotesText::openOnlyHttpsLinks(m_releaseNotes);
  // A window cut to its screen has its background on the scrolling content already.
  if (!m_scrolledContent) applyBackground();

  ui->progressBar->hide();
  ui->stackedWidget->setCurrentIndex(NoDrivesPage);
  setCursor(Qt::WaitCursor);

  m_releaseNotes->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  m_releaseNotes->setAcceptRichText(true);
  m_releaseNotes->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  m_releaseNotes->setReadOnly(true);
  m_releaseNotes->hide();
  m_releaseNotes->setWindowTitle(tr("Release Notes"));
  m_releaseNotes->setStyleSheet(
      QStringLiteral("QTextEdit{ color: rgb(93, 102, 109); padding: 9px; background-color: rgb(255, 255, 255); }"));

  // Position i of the selector stands for disk i: every position starts as a separator and a
  // drive's entry takes the place of the one at its disk number.
  for (int position = 0; position < kSelectorSlots; ++position) ui->comboBoxDriveSelect->insertSeparator(position);
  showSelectorSeparators();
  // A screen reader chooses an entry of the closed drive list by the entry's own action,
  // which only selects it in the list's hidden popup: that choice becomes the list's, as
  // the arrow keys' does. While the popup shows, its selection follows the keys and is
  // chosen by Enter, as before.
  connect(ui->comboBoxDriveSelect->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            QComboBox* selector = ui->comboBoxDriveSelect;
            if (selector->view()->isVisible() || selected.indexes().isEmpty()) return;
            const QModelIndex entry = selected.indexes().constFirst();
            if (entry.row() == selector->currentIndex() || !(entry.flags() & Qt::ItemIsEnabled) ||
                !entry.data(Qt::UserRole).isValid())
              return;
            selector->setCurrentIndex(entry.row());
            emit selector->activated(entry.row());
          });
  // The hidden popup's selection follows the list's entry however it was chosen, so that an
  // entry's action always selects it, never takes back a selection left from before.
  connect(ui->comboBoxDriveSelect, &QComboBox::currentIndexChanged, this, [this](int index) {
    QComboBox* selector = ui->comboBoxDriveSelect;
    if (selector->view()->isVisible() || index < 0) return;
    selector->view()->selectionModel()->select(selector->model()->index(index, selector->modelColumn()),
                                               QItemSelectionModel::ClearAndSelect);
  });

  connectPages();

  // The notification area: Qt's where the desktop has one, else the recording stand-in.
  createActions();
  createTrayIcon();
  m_trayIcon->show();
  // Closing the window keeps the program in the notification area only where the user can
  // bring it back from there.
  if (m_trayIcon->canRestoreWindow()) QGuiApplication::setQuitOnLastWindowClosed(false);
  // Qt's quit first asks every window to close: the close it sends must end the program.
  qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit) m_quitRequested = true;
  return QMainWindow::eventFilter(watched, event);
}

MainWindow::~MainWindow() {
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Main window closed.");
  // Hidden while it is whole: the pages tell the window of their hiding (the SMART page its
  // description), which the base class's end would do after this window's part is gone.
  hide();
  m_powerFilter.reset();
  delete m_core;
  m_core = nullptr;
  delete m_helpWindow;
  m_helpWindow = nullptr;
  delete m_releaseNotes;
  m_releaseNotes = nullptr;
  // The cards are widgets of the form; they go with it.
  m_drivePanes.clear();
  delete ui;
  m_guiLog.reset();
}

void MainWindow::init(bool startHidden) {
  GUI_TRACE();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!g_hooks.isAdministrator()) {
    const QString title = tr("%1 cannot run").arg(appPropertyString(AppProperty::FULL_PRODUCT_NAME));
    if (m_unattended)
      std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), m_administratorText.toLocal8Bit().constData());
    else
      QELMessageBox::warning(this, title, m_administratorText, QMessageBox::Ok, QMessageBox::NoButton);
    QGuiApplication::restoreOverrideCursor();
    g_hooks.exitProcess(1);
    return;
  }
  m_core->startup();
  QGuiApplication::restoreOverrideCursor();

  if (!startHidden) {
    show();
    return;
  }
  if (m_core->settings().runInBackground()) {
    hide();
    showMonitoringBalloon();
    m_core->onMainWindowHide();
  } else {
    showMinimized();
  }
}

void MainWindow::showMonitoringBalloon() {
  if (m_trayIcon && m_core->isSSDPellMonitoringEnabled())
    m_trayIcon->message(tr("%1 is monitoring your SSDs").arg(appPropertyString(AppProperty::PRODUCT_NAME)));
}

QStringList MainWindow::brokenWiring() const {
  QStringList broken;
  for (const Wire& w : m_wiring)
    if (!w.made) broken.append(w.sender + QLatin1Char('.') + w.signal + QStringLiteral(" -> ") + w.receiver +
                               QLatin1Char('.') + w.slot);
  return broken;
}

bool MainWindow::record(const QObject* sender, const char* signalName, const QObject* receiver, const char* slotName,
                        bool made, const QByteArray& signature) {
  auto nameOf = [](const QObject* o) {
    if (!o) return QStringLiteral("(none)");
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
  };
  m_wiring.push_back(
      {nameOf(sender), QString::fromLatin1(signalName), nameOf(receiver), QString::fromLatin1(slotName), made, sender, signature});
  if (!made)
    TRESTAN_LOG(m_guiLog, spdlog::level::err, "Startup: connection {}.{} -> {}.{} failed", nameOf(sender).toStdString(),
          signalName, nameOf(receiver).toStdString(), slotName);
  return made;
}

// ---- drives

QString MainWindow::caption(const Device& device) {
  const QString system = device->isSystemDisk() ? tr(" *") : QString();
  return tr("Disk ") + device->diskNumbers() + tr(": ") + device->model() + system;
}

int MainWindow::selectorIndexOf(int key) const {
  return ui->comboBoxDriveSelect->findData(key);
}

int MainWindow::numberedSlots() const {
  // The disk-number positions come first; entries of drives without a disk number follow them.
  const QComboBox* selector = ui->comboBoxDriveSelect;
  for (int position = 0; position < selector->count(); ++position) {
    const QVariant data = selector->itemData(position);
    if (data.isValid() && data.toInt() >= DiskKey::kFirstUnnumbered) return position;
  }
  return selector->count();
}

void MainWindow::putSelectorEntry(int key, const QString& text) {
  QComboBox* selector = ui->comboBoxDriveSelect;
  if (key >= DiskKey::kFirstUnnumbered) {
    if (const int existing = selectorIndexOf(key); existing >= 0) selector->removeItem(existing);
    int position = numberedSlots();
    while (position < selector->count() && selector->itemData(position).toInt() < key) ++position;
    selector->insertItem(position, QIcon(), text, key);
    showSelectorSeparators();
    return;
  }
  // A disk number beyond the positions there are gets separators up to its own, so that
  // every position still equals its disk number.
  for (int numbered = numberedSlots(); numbered <= key; ++numbered) selector->insertSeparator(numbered);
  selector->removeItem(key);
  selector->insertItem(key, QIcon(), text, key);
  showSelectorSeparators();
}

void MainWindow::clearSelectorEntry(int key) {
  QComboBox* selector = ui->comboBoxDriveSelect;
  const int index = selectorIndexOf(key);
  if (index < 0) return;
  selector->removeItem(index);
  if (key < DiskKey::kFirstUnnumbered) selector->insertSeparator(index);
  showSelectorSeparators();
}

void MainWindow::showSelectorSeparators() {
  // The positions of disks without a drive shown are separators; drawn one under another they
  // made grey bands in the open list. One line is drawn between two drives, none before the
  // first or after the last.
  QComboBox* selector = ui->comboBoxDriveSelect;
  auto* list = qobject_cast<QListView*>(selector->view());
  if (!list) return;
  int lastEntry = -1;
  for (int position = selector->count() - 1; position >= 0 && lastEntry < 0; --position)
    if (selector->itemData(position).isValid()) lastEntry = position;
  bool afterEntry = false;
  for (int position = 0; position < selector->count(); ++position) {
    const bool entry = selector->itemData(position).isValid();
    list->setRowHidden(position, !entry && (!afterEntry || position > lastEntry));
    afterEntry = entry;
  }
}

void MainWindow::selectKey(int key) {
  const int index = selectorIndexOf(key);
  if (index >= 0) ui->comboBoxDriveSelect->setCurrentIndex(index);
}

void MainWindow::placeCard(int key) {
  // The list holds the cards in key order and one filler below them; a new card goes in at
  // its place, so an arrival costs the same however many cards are shown.
  QVBoxLayout* layout = ui->verticalLayout_11;
  if (layout->count() == 0) {
    auto* filler = new QWidget(ui->scrollAreaWidgetContents);
    filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout->addWidget(filler);
  }
  const auto found = m_drivePanes.find(key);
  DriveOverviewPane* card = found->second;
  if (card->parentWidget() != ui->scrollAreaWidgetContents) card->setParent(ui->scrollAreaWidgetContents);
  layout->insertWidget(static_cast<int>(std::distance(m_drivePanes.begin(), found)), card);
  card->show();
  ui->scrollAreaWidgetContents->setMinimumHeight(kCardPitch * (layout->count() - 1));
}

void MainWindow::issueSecurityQuery(const Device& device, bool onArrival) {
  const int key = filedKeyOf(m_drivePanes, device);
  const std::string serial = device->serialNumber().toStdString();
  switch (driveKindOf(device)) {
    case DriveKind::PortableGen2:
      if (onArrival) {
        TRESTAN_LOG(m_guiLog, spdlog::level::debug, "TCG: Checking security for device {0}", serial);
        emit hideAlertsPaneUntilSecurityPoll();
        m_securityCheckPending[key] = true;
      }
      emit requestTCGSecurityData(device);
      break;
    case DriveKind::PortableAta:
      if (onArrival) {
        TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Checking security for QJ355 device {0}", serial);
        m_securityCheckPending[key] = true;
        if (isSuspendResumeToolPresent()) {
          if (device->model().contains(QLatin1String("QJ355"))) onQJ355onBootTools();
          break;
        }
      }
      emit requestSecurityData(device);
      break;
    case DriveKind::PortableNvme:
      if (onArrival) {
        TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Checking security for Calytra device {0}", serial);
        emit hideAlertsPaneUntilSecurityPoll();
        m_securityCheckPending[key] = true;
      }
      emit requestNVMeSecurityData(device);
      break;
    case DriveKind::Internal:
      break;
  }
}

void MainWindow::storageDeviceAdded(Device device) {
  if (!device->isValid()) return;
  const std::string serial = device->serialNumber().toStdString();
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Main added device {0}", serial);
  if (m_initialScanDone) setCursor(Qt::WaitCursor);

  const int key = keyOf(device);
  // Made in the list it goes to: a card styled without the window's style sheet would be
  // styled again, every widget of it, when it moves there.
  auto* card = new DriveOverviewPane(ui->scrollAreaWidgetContents);
  card->setMinimumSize(kCardWidth, kCardHeight);
  connect(m_core, &TrestanCore::storageDeviceUpdated, card, [this, card](Device updated) {
    if (!(updated == card->device())) return;
    card->populateDetails();
    // A drive keeps its card while a namespace comes or goes; its entry names its disks now.
    const int entry = selectorIndexOf(filedKeyOf(m_drivePanes, updated));
    if (entry >= 0) ui->comboBoxDriveSelect->setItemText(entry, caption(updated));
  });
  // The card asks for the drive's newest firmware and its security state as it fills itself,
  // so those queries are wired before it is given its drive; the background update check's
  // answers reach it too.
  connect(card, &DriveOverviewPane::requestLatestUpdate, m_core, &TrestanCore::requestLatestUpdate);
  connect(m_core, &TrestanCore::firmwareUpdateAvailable, card, &DriveOverviewPane::firmwareUpdateAvailable);
  connect(m_core, &TrestanCore::libnetConnectionRestored, card, &DriveOverviewPane::libnetConnectionRestored);
  connect(card, &DriveOverviewPane::showDriveDetails, this, &MainWindow::showDriveDetails);
  connect(this, &MainWindow::lockedDeviceAdded, card,
          [card](Device locked, bool isLocked, bool) { card->lockedDeviceAdded(locked, isLocked); });
  connect(card, &DriveOverviewPane::requestSecurityData, this, &MainWindow::requestSecurityData);
  connect(card, &DriveOverviewPane::requestNVMeSecurityData, this, &MainWindow::requestNVMeSecurityData);
  connect(card, &DriveOverviewPane::requestTCGSecurityData, this, &MainWindow::requestTCGSecurityData);
  card->setDevice(device);

  // A card filed earlier under the key, or the same drive's card under the key it had before
  // its disks changed, gives way; so does its selector entry.
  for (auto old = m_drivePanes.begin(); old != m_drivePanes.end();) {
    if (old->first != key && !(old->second->device() == device)) {
      ++old;
      continue;
    }
    if (old->first != key) {
      const QSignalBlocker quiet(ui->comboBoxDriveSelect);
      clearSelectorEntry(old->first);
      if (m_currentDiskNumber == old->first) m_currentDiskNumber = key;
    }
    ui->verticalLayout_11->removeWidget(old->second);
    old->second->hide();
    old->second->deleteLater();
    old = m_drivePanes.erase(old);
  }
  m_drivePanes[key] = card;
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Setting layout for device {0}", serial);
  placeCard(key);

  // The drive's entry takes the selector position of its disk number; each entry carries its
  // key, so that drives without a disk number are found after the numbered positions.
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Adding device {0} to drop-down", serial);
  QComboBox* selector = ui->comboBoxDriveSelect;
  {
    const QSignalBlocker quiet(selector);
    putSelectorEntry(key, caption(device));
  }

  issueSecurityQuery(device, true);

  if (m_initialScanDone) {
    selectKey(key);
    if (ui->stackedWidget->currentIndex() == NoDrivesPage) {
      showDetailsPage();
    } else if (m_drivePanes.size() == 1) {
      ui->DriveName->show();
      selector->hide();
      m_drivePanes.begin()->second->on_pushButtonDetails_clicked();
    } else {
      ui->DriveName->hide();
      selector->show();
    }
    setCursor(Qt::ArrowCursor);
    // Asked once the drive stands in the window: the question waits for its answer, and a
    // drive that leaves meanwhile takes its card and entry with it.
    offerLeftoverRecoveryFile(device);
  }
}

void MainWindow::storageDeviceRemoved(Device device) {
  if (!device->isValid()) return;
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Removed {0} ({1})", device->model().toStdString(),
        device->diskNumbers().toStdString());
  const DriveKind kind = driveKindOf(device);
  if (kind == DriveKind::PortableAta || kind == DriveKind::PortableNvme || kind == DriveKind::PortableGen2)
    emit closePopUps();

  const int key = filedKeyOf(m_drivePanes, device);
  const auto found = m_drivePanes.find(key);
  // A drive that was never shown has nothing here to take away.
  if (found == m_drivePanes.end() || !(found->second->device() == device)) return;
  DriveOverviewPane* card = found->second;
  ui->verticalLayout_11->removeWidget(card);
  m_drivePanes.erase(found);
  card->deleteLater();
  ui->scrollAreaWidgetContents->setMinimumHeight(kCardPitch * (ui->verticalLayout_11->count() - 1));
  m_securityCheckPending.erase(key);

  {
    const QSignalBlocker quiet(ui->comboBoxDriveSelect);
    clearSelectorEntry(key);
  }

  if (ui->stackedWidget->currentIndex() != DriveDetailsPage) return;
  if (m_drivePanes.empty()) {
    showDetailsPage();
    return;
  }
  if (m_drivePanes.size() == 1) {
    ui->DriveName->show();
    ui->comboBoxDriveSelect->hide();
    if (m_initialScanDone) m_drivePanes.begin()->second->on_pushButtonDetails_clicked();
  } else {
    ui->DriveName->hide();
    ui->comboBoxDriveSelect->show();
  }
  if (key == m_currentDiskNumber) {
    const int lowest = m_drivePanes.begin()->first;
    if (selectorIndexOf(lowest) == ui->comboBoxDriveSelect->currentIndex())
      on_comboBoxDriveSelect_currentIndexChanged(ui->comboBoxDriveSelect->currentIndex());
    else
      selectKey(lowest);
  }
}

void MainWindow::initialScanFinished() {
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Startup: Initial scan finished");
  m_initialScanDone = true;
  setCursor(Qt::ArrowCursor);
  if (!m_drivePanes.empty()) {
    const auto& [key, card] = *m_drivePanes.begin();
    card->on_pushButtonDetails_clicked();
    selectKey(key);
  }
  showDetailsPage();
  // A copy: the pop-up's own event loop may see drives come and go.
  QList<Device> drives;
  for (const auto& [key, card] : m_drivePanes) drives.append(card->device());
  for (const Device& drive : drives) offerLeftoverRecoveryFile(drive);
}

// A password setup that an earlier run did not see to its end left the drive's master
// password in a recovery file: the user sees it once, then the file goes.
void MainWindow::offerLeftoverRecoveryFile(Device device) {
  if (m_unattended || !device->isValid()) return;  // kept until someone can read it
  auto* nvme = ui->scrollAreaDriveDetailsWidget->findChild<NVMePasswordProtectionPane*>();
  // The page's own setup keeps its file until the setup's outcome.
  if (nvme && nvme->device() == device && nvme->isSetupRunning()) return;
  NVMePasswordProtectionPane::offerLeftoverRecoveryFile(device->serialNumber(), this);
}

void MainWindow::interruptedEraseFound(Device device, bool locked) {
  GUI_TRACE();
  if (m_eraseNoticeOpen) {
    m_afterEraseNotice.append([this, device, locked] { interruptedEraseFound(device, locked); });
    return;
  }
  if (!device->isValid()) return;  // gone while the notice was open
  const QString title = tr("Secure erase interrupted");
  QString text = tr("The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive "
                    "still holds the password the erase had set.")
                     .arg(device->model(), device->serialNumber());
  text += QLatin1Char(' ') + (locked ? tr("The drive is locked: its data cannot be read until it is unlocked.")
                                     : tr("The drive will lock at its next start."));
  text += QStringLiteral("\n\n") +
          tr("Finish the erase now, or unlock the drive and remove the password (part of its data may already be "
             "erased)? Later asks again at the next start.");
  TRESTAN_LOG(m_guiLog, spdlog::level::warn, "Interrupted erase found on s/n {0}", device->serialNumber().toStdString());
  if (m_unattended) {
    modalPopup(title, text);
    return;
  }
  QELMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    tr("Finish erase"), tr("Unlock"), tr("Later"), tr("OK"), this);
  box.setObjectName(QStringLiteral("interruptedEraseBox"));
  box.setDefaultButton(QMessageBox::Cancel);
  const int answer = box.exec();
  if (answer == QMessageBox::Yes) emit resolveInterruptedErase(device, true);
  else if (answer == QMessageBox::No) emit resolveInterruptedErase(device, false);
  else TRESTAN_LOG(m_guiLog, spdlog::level::info, "Interrupted erase of s/n {0} left for later",
                   device->serialNumber().toStdString());
}

void MainWindow::interruptedEraseRecordUnreadable(QString path, QString reason) {
  GUI_TRACE();
  TRESTAN_LOG(m_guiLog, spdlog::level::warn, "The erase record {0} is unreadable: {1}", path.toStdString(),
              reason.toStdString());
  m_eraseNoticeOpen = true;
  modalPopup(tr("Secure erase record unreadable"),
             tr("The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are "
                "asked whether to try the password a secure erase sets.")
                 .arg(QFileInfo(path).fileName(), reason));
  m_eraseNoticeOpen = false;
  const QList<std::function<void()>> questions = std::exchange(m_afterEraseNotice, {});
  for (const std::function<void()>& ask : questions) ask();
}

void MainWindow::erasePasswordCheckOffered(Device device) {
  GUI_TRACE();
  if (m_eraseNoticeOpen) {
    m_afterEraseNotice.append([this, device] { erasePasswordCheckOffered(device); });
    return;
  }
  if (!device->isValid()) return;  // gone while the notice was open
  const QString title = tr("Secure erase interrupted?");
  const QString text =
      tr("%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the "
         "one the erase set.")
          .arg(device->model(), device->serialNumber()) +
      QStringLiteral("\n\n") +
      tr("Try that password now? If the drive has another password, the try uses one of its unlock attempts.");
  if (m_unattended) {
    modalPopup(title, text);  // no one to agree: nothing is tried
    return;
  }
  QELMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, tr("Try password"),
                    tr("Do not try"), QString(), tr("OK"), this);
  box.setObjectName(QStringLiteral("erasePasswordCheckBox"));
  box.setDefaultButton(QMessageBox::No);
  if (box.exec() == QMessageBox::Yes) emit checkErasePassword(device);
}

void MainWindow::showDriveDetails(Device device) {
  if (!device->isValid()) return;
  ui->stackedWidget->setCurrentIndex(DriveDetailsPage);
  ui->pushButtonDetails->setChecked(true);
  ui->scrollAreaDriveDetailsWidget->setDevice(device);
  m_currentDiskNumber = filedKeyOf(m_drivePanes, device);
  ui->DriveWidget->update();
  ui->DriveName->setText(caption(device));
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Device selected {0} s/n {1}", ui->DriveName->text().toStdString(),
        device->serialNumber().toStdString());
  emit deviceSelected(device, device->model());
  issueSecurityQuery(device, false);
}

void MainWindow::on_comboBoxDriveSelect_activated(int index) {
  if (m_initialScanDone)
    TRESTAN_LOG(m_guiLog, spdlog::level::info, "Device selected - device {0:d} selected by user", index);
}

void MainWindow::on_comboBoxDriveSelect_currentIndexChanged(int index) {
  if (!m_initialScanDone || index < 0) return;
  // A separator stands for no drive.
  const QVariant data = ui->comboBoxDriveSelect->itemData(index);
  if (!data.isValid()) return;
  const int key = data.toInt();
  const auto found = m_drivePanes.find(key);
  if (found == m_drivePanes.end()) return;
  if (key != m_currentDiskNumber)
    TRESTAN_LOG(m_guiLog, spdlog::level::info, "Device selected - changed from device {0:d} to device {1:d}",
          m_currentDiskNumber, key);
  found->second->on_pushButtonDetails_clicked();
}

// ---- locked drives

namespace {
// The ATA security word counts only when security is supported and no reserved bit is set.
bool ataWordValid(ushort word) { return (word & 0xFE01) == 0x0001; }
constexpr ushort kSecuritySetLocked = 1;
}  // namespace

void MainWindow::applySecurityAnswer(const Device& device, bool locked, bool countExpired, bool nvmeKind) {
  const int key = filedKeyOf(m_drivePanes, device);
  const std::string serial = device->serialNumber().toStdString();
  if (locked) {
    TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Device {0} is locked", serial);
    emit lockedDeviceAdded(device, true, countExpired);
    // The balloon speaks of drives just attached: one for every drive whose arrival asked so
    // far, shown for the first locked answer among them.
    if (m_securityCheckPending.count(key) > 0) {
      m_securityCheckPending.clear();
      if (m_trayIcon) m_trayIcon->message(tr("Recently attached SSD storage device is password locked"));
    }
  } else {
    TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Device {0} is unlocked", serial);
    emit lockedDeviceAdded(device, false, false);
    m_securityCheckPending.erase(key);
  }
  // The erase page's format button follows the drive it shows, locked or not.
  if (nvmeKind && key == m_currentDiskNumber) emit disableFormatButtonOnPortable(locked);
  const int index = selectorIndexOf(key);
  if (index >= 0)
    ui->comboBoxDriveSelect->setItemIcon(index, locked ? QIcon(QString::fromLatin1(kPadlockIcon)) : QIcon());
}

void MainWindow::updateSecurityData(ushort data, QString hint, Device lockedDevice) {
  GUI_TRACE();
  const std::string serial = lockedDevice->serialNumber().toStdString();
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Update security for device {0} to {1:x}", serial, data);
  m_core->updateSecurityStatus(lockedDevice, data);
  const bool valid = ataWordValid(data);
  applySecurityAnswer(lockedDevice, valid && (data & 0x0004), valid && (data & 0x0010), false);
  if (filedKeyOf(m_drivePanes, lockedDevice) == m_currentDiskNumber) {
    TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Send security data for device {0} to Pane", serial);
    emit sendSecurityDataToPane(data, hint);
  } else {
    TRESTAN_LOG(m_guiLog, spdlog::level::debug,
                "Out of date security information. {0} (info received) != (current device)", serial);
  }
}

void MainWindow::updateTCGSecurityData(ushort data, Device lockedDevice) {
  GUI_TRACE();
  const std::string serial = lockedDevice->serialNumber().toStdString();
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Update security for device {0} to {1:x}", serial, data);
  m_core->updateTCGSecurityStatus(lockedDevice, data);
  applySecurityAnswer(lockedDevice, data == kSecuritySetLocked, false, false);
  if (filedKeyOf(m_drivePanes, lockedDevice) == m_currentDiskNumber)
    emit sendTCGSecurityDataToPane(data);
  else
    TRESTAN_LOG(m_guiLog, spdlog::level::debug,
                "Out of date TCG security information. {0} (info received) != (current device)", serial);
}

void MainWindow::updateNVMeSecurityData(ushort data, Device lockedDevice) {
  GUI_TRACE();
  const std::string serial = lockedDevice->serialNumber().toStdString();
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Update security for device {0} to {1:x}", serial, data);
  m_core->updateNVMeSecurityStatus(lockedDevice, data);
  applySecurityAnswer(lockedDevice, data == kSecuritySetLocked, false, true);
  if (filedKeyOf(m_drivePanes, lockedDevice) == m_currentDiskNumber)
    emit sendNVMeSecurityDataToPane(data);
  else
    TRESTAN_LOG(m_guiLog, spdlog::level::debug,
                "Out of date nvme security information. {0} (info received) != (current device)", serial);
}

void MainWindow::unlockDrive(Device device) {
  GUI_TRACE();
  if (!device->isValid()) return;
  const int index = selectorIndexOf(filedKeyOf(m_drivePanes, device));
  if (index >= 0) ui->comboBoxDriveSelect->setItemIcon(index, QIcon());
}

void MainWindow::driveUnlocked() { GUI_TRACE(); }

// ---- disk rescan

void MainWindow::rescanDrives(int retries) {
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "rescanning devices");
  LogStream(2) << "rescanning devices \n";
  for (int attempt = 1; attempt <= retries; ++attempt) {
    // Each run writes its own script and is ended, should it pass its time limit, before
    // the script goes: a later run never meets an earlier one.
    WindowsRescan rescan;
    QString output;
    rescan.execute(output);
    // Only a crash counts as failed; diskpart's own exit code is not read.
    const bool failed = rescan.crashed();
    const char* word = failed ? "failed" : "completed";
    LogStream(2) << "rescan attempt(" << attempt << ") " << word << " status: " << (failed ? 1 : 0) << "\n";
    TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Rescan attempt {} {} {}", attempt, word, failed ? 1 : 0);
    if (const QString left = rescan.scriptLeftBehind(); !left.isEmpty())
      TRESTAN_LOG(m_guiLog, spdlog::level::warn, "Failed to delete {}", left.toStdString());
  }
}

// ---- progress, results, properties

void MainWindow::startProgress(QString) {
  ++m_progressCount;
  TRESTAN_LOG(m_guiLog, spdlog::level::trace, "{}", m_progressCount);
  ui->progressBar->setVisible(true);
  ui->progressBar->setValue(0);
}

void MainWindow::updateProgress(int progress) {
  TRESTAN_LOG(m_guiLog, spdlog::level::trace, "{}", progress);
  ui->progressBar->setValue(progress);
}

void MainWindow::stopProgress() {
  // A stop without a display open (a result that arrives after its own stop) changes
  // nothing: the count never goes below 0.
  if (m_progressCount == 0) {
    TRESTAN_LOG(m_guiLog, spdlog::level::trace, "{} (no display open)", m_progressCount);
    return;
  }
  --m_progressCount;
  TRESTAN_LOG(m_guiLog, spdlog::level::trace, "{}", m_progressCount);
  if (m_progressCount == 0) {
    QGuiApplication::restoreOverrideCursor();
    ui->progressBar->setValue(0);
    ui->progressBar->hide();
  }
}

void MainWindow::taskComplete(QString msg, ErrorCondition error, QString userAction) {
  GUI_TRACE();
  // Every operation closes its own display with its own stop; its result does not close
  // another's.
  if (!error.succeeded()) modalPopup(tr("Error"), msg + QStringLiteral(": [") + error.message() + QStringLiteral("]"));
  if (!userAction.isEmpty()) modalPopup(tr("Information"), userAction);
}

void MainWindow::modalPopup(QString title, QString message) {
  GUI_TRACE();
  if (m_unattended) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), message.toLocal8Bit().constData());
    return;
  }
  QELMessageBox::information(this, title, message, QMessageBox::Ok, QMessageBox::NoButton);
}

void MainWindow::backgroundTaskStarted() {
  GUI_TRACE();
  ++m_backgroundTasks;
  setEnabled(false);
}

void MainWindow::backgroundTaskFinished() {
  GUI_TRACE();
  // The window stays disabled until the last background operation has ended.
  if (m_backgroundTasks > 0) --m_backgroundTasks;
  if (m_backgroundTasks == 0) setEnabled(true);
}

void MainWindow::setQappProperty(QByteArray name, QVariant value) {
  GUI_TRACE();
  if (QCoreApplication* application = QCoreApplication::instance()) application->setProperty(name.constData(), value);
}

void MainWindow::exitReboot(int exitCode) {
  GUI_TRACE();
  m_helpWindow->hide();
  m_releaseNotes->hide();
  if (exitCode == kChangeLanguageExitCode && m_languageChange) {
    m_languageChange();
    return;
  }
  QCoreApplication::exit(exitCode);
}

void MainWindow::completeUpdateNow(bool isShutdown) {
  ShutdownRestartCommon prompt(isShutdown);
  prompt.promptCompleteUpdate();
}

void MainWindow::onResumeFromSleep() {
  LogStream(2) << "Resumed from sleep, rescan devices and check security data\n";
  rescanDrives(1);
  ui->scrollAreaDriveDetailsWidget->refresh();
  for (const auto& [key, card] : m_drivePanes) card->populateDetails();
}

void MainWindow::notify(Alert, Device) { GUI_TRACE(); }

void MainWindow::baloonMessageClicked() {
  if (m_trayIcon) emit m_trayIcon->activateMe();
}

void MainWindow::restoreAndBringToFront() {
  GUI_TRACE();
  showNormal();
  raise();
}

// ---- help and release notes

QString MainWindow::helpFooter(const QString& videosUrl, const QString& helpMessage) {
  const QString text = helpMessage.toHtmlEscaped();
  // The address comes from the update server: only a plain https address becomes a link,
  // and it goes in escaped, so nothing of it can close the attribute or add markup.
  if (!isAcceptableWebsiteAddress(videosUrl)) return QStringLiteral("<p ALIGN=CENTER>") + text + QStringLiteral("</p>");
  return QStringLiteral("<p ALIGN=CENTER><a href=\"") + videosUrl.toHtmlEscaped() +
         QStringLiteral("\"  style=\"color: rgb(55, 181, 232);\">") + text + QStringLiteral("</a></p>");
}

void MainWindow::displayHelp(QString text) {
  GUI_TRACE();
  displayHelpWorker(text, false);
}

void MainWindow::displayHelpIsReleaseNotes(QString text) {
  GUI_TRACE();
  displayHelpWorker(text, true);
}

void MainWindow::displayHelpWorker(QString text, bool isReleaseNotes) {
  GUI_TRACE();
  const QPoint at = pos();
  const int w = width();
  const int h = height();
  if (isReleaseNotes) {
    m_releaseNotes->setWindowTitle(tr("Release Notes"));
    m_releaseNotes->move(at.x() + w - 765, at.y() + h - 525);
    m_releaseNotes->resize(510, 350);
    // Notes from a plain text file keep their lines; read as HTML they would run together.
    NotesText::show(m_releaseNotes, text);
    m_releaseNotes->show();
    m_releaseNotes->setFocus(Qt::OtherFocusReason);
    m_releaseNotes->activateWindow();
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : 0;
  const int px = screenWidth - (at.x() + w) >= 300 ? at.x() + w : at.x() + w - 250;
  const int py = at.y() + h - 500;
  const QString footer = helpFooter(appPropertyString(AppProperty::VIDEOS_URL), appPropertyString(AppProperty::HELP_MESSAGE));

  m_helpWindow->move(px, py);
  m_helpWindow->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  m_helpWindow->setAcceptRichText(true);
  m_helpWindow->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                        Qt::LinksAccessibleByKeyboard);
  m_helpWindow->setReadOnly(true);
  m_helpWindow->setOpenExternalLinks(true);
  m_helpWindow->hide();
  m_helpWindow->setWindowTitle(tr("Help"));
  m_helpWindow->setHelpText(text);
  m_helpWindow->setText(footer);
  m_helpWindow->resize(250, 400);
  m_helpWindow->show();
  m_helpWindow->setFocus(Qt::OtherFocusReason);
  m_helpWindow->activateWindow();
}

void MainWindow::displaySMARTDescription(QString text, QString title) {
  GUI_TRACE();
  m_releaseNotes->setWindowTitle(title);
  m_releaseNotes->move(QCursor::pos() + QPoint(15, 15));
  m_releaseNotes->resize(550, 80);
  m_releaseNotes->setHtml(text);
  m_releaseNotes->show();
  m_releaseNotes->setFocus(Qt::OtherFocusReason);
  m_releaseNotes->activateWindow();
}

void MainWindow::hideSMARTDescription() {
  GUI_TRACE();
  m_releaseNotes->hide();
}

// ---- pages

void MainWindow::on_pushButtonDetails_clicked() { showDetailsPage(); }

void MainWindow::on_pushButtonSysDetails_clicked() {
  if (ui->pushButtonSysDetails->isChecked()) ui->stackedWidget->setCurrentIndex(SystemDetailsPage);
}

void MainWindow::on_pushButtonSettings_2_clicked() {
  ui->SettingScroll->verticalScrollBar()->setValue(0);
  if (ui->pushButtonSettings_2->isChecked()) ui->stackedWidget->setCurrentIndex(SettingsPage);
}

void MainWindow::on_pushButtonHelp_2_clicked() {
  if (ui->pushButtonHelp_2->isChecked()) ui->stackedWidget->setCurrentIndex(HelpPage);
}

void MainWindow::showDetailsPage() {
  ui->pushButtonDetails->setChecked(true);
  if (m_drivePanes.empty()) {
    ui->stackedWidget->setCurrentIndex(NoDrivesPage);
    ui->labelNoDrivesAvailable->setText(tr("No supported drives found"));
    return;
  }
  ui->stackedWidget->setCurrentIndex(DriveDetailsPage);
  if (m_drivePanes.size() > 1) {
    ui->DriveName->hide();
    ui->comboBoxDriveSelect->show();
    return;
  }
  ui->DriveName->show();
  ui->comboBoxDriveSelect->hide();
  if (m_initialScanDone) m_drivePanes.begin()->second->on_pushButtonDetails_clicked();
}

void MainWindow::onNoDrives() {
  GUI_TRACE();
  ui->stackedWidget->setCurrentIndex(NoDrivesPage);
}

void MainWindow::onQJ355onBootTools() {
  GUI_TRACE();
  ui->labelNoDrivesAvailable->setText(tr("Management of QJ355 is not supported on Bootable Drive Steward"));
}

// ---- notification area

void MainWindow::createActions() {
  GUI_TRACE();
  m_showAction = new QAction(tr("&Show %1").arg(appPropertyString(AppProperty::FULL_PRODUCT_NAME)), this);
  connect(m_showAction, &QAction::triggered, this, &MainWindow::restoreAndBringToFront);
  m_exitAction = new QAction(tr("Exit"), this);
  connect(m_exitAction, SIGNAL(triggered()), qApp, SLOT(quit()));
}

void MainWindow::createTrayIcon() {
  GUI_TRACE();
  m_trayMenu = new QMenu(this);
  m_trayMenu->addAction(m_showAction);
  m_trayMenu->addSeparator();
  m_trayMenu->addAction(m_exitAction);

  m_trayIcon = new SSDSystemTrayIcon(this);
  m_trayIcon->setContextMenu(m_trayMenu);
  m_trayIcon->setIcon(QIcon(QStringLiteral(":/ssdpell_images/icon_48x48.png")));
  m_trayIcon->setToolTip(appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  connect(m_trayIcon, &SSDSystemTrayIcon::activateMe, this, &QWidget::showNormal);
  connect(m_trayIcon, &SSDSystemTrayIcon::messageClicked, this, &MainWindow::baloonMessageClicked);
  connectBalloons();
}

// ---- window events

void MainWindow::applyBackground() {
  const QPixmap picture(QString::fromLatin1(kBackground));
  // A scrolling content carries the background itself, so the header band scrolls with it.
  QWidget* const target = m_scrolledContent ? m_scrolledContent : static_cast<QWidget*>(this);
  QPalette shade = target->palette();
  shade.setBrush(QPalette::Window, QBrush(withHeader(picture, target->size())));
  target->setPalette(shade);
}

void MainWindow::fitToScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) fitInto(screen->availableGeometry().size());
}

// The form keeps the window's style sheet in its property "formStyleSheet", and the window
// applies it once its structure stands: the page column that fitInto moves into a scroll area
// would otherwise be styled twice, every widget of it, at the form's set-up and on the move.
void MainWindow::applyFormStyleSheet() {
  if (styleSheet().isEmpty()) setStyleSheet(property("formStyleSheet").toString());
}

void MainWindow::fitInto(const QSize& room) {
  if (m_scrolledContent) return;
  const QSize full = size();
  if (room.width() >= full.width() && room.height() >= full.height()) {
    applyFormStyleSheet();
    return;
  }
  // The page column moves into a scroll area in its place, straight from one parent to the
  // other: a column left without a parent for a moment would lose its place in the Tab order.
  // The bottom row of page buttons goes below the area, so it stays in view however far the
  // pages scroll; it follows the area's horizontal scrolling.
  QWidget* content = ui->widgetNewGui;
  QWidget* bottomRow = ui->buttonsBottom;
  const int rowHeight = bottomRow->minimumHeight();
  auto* column = new QWidget(ui->centralWidget);
  column->setObjectName(QStringLiteral("windowColumn"));
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  columnLayout->setSpacing(0);
  auto* area = new QScrollArea(column);
  area->setObjectName(QStringLiteral("windowScrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  // No stop of its own: Tab goes to the controls, and the area scrolls to the focused one.
  area->setFocusPolicy(Qt::NoFocus);
  // The row keeps the width of the pages' view beside their vertical bar, so both scroll alike.
  auto* rowHolder = new QWidget(column);
  auto* rowLayout = new QHBoxLayout(rowHolder);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  auto* rowArea = new QScrollArea(rowHolder);
  rowLayout->addWidget(rowArea);
  rowArea->setObjectName(QStringLiteral("windowBottomRow"));
  rowArea->setFrameShape(QFrame::NoFrame);
  rowArea->setFocusPolicy(Qt::NoFocus);
  rowArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rowArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rowArea->setFixedHeight(rowHeight);
  rowHolder->setFixedHeight(rowHeight);
  ui->horizontalLayout_7->removeWidget(content);
  ui->verticalLayout_55->removeWidget(bottomRow);
  content->setFixedSize(full.width(), full.height() - rowHeight);
  content->setAutoFillBackground(true);
  area->setWidget(content);
  bottomRow->resize(full.width(), rowHeight);
  rowArea->setWidget(bottomRow);
  columnLayout->addWidget(area, 1);
  columnLayout->addWidget(rowHolder);
  ui->horizontalLayout_7->addWidget(column);
  ui->centralWidget->setMinimumSize(0, 0);
  ui->centralWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  m_scrolledContent = content;
  // The bars' width is the style sheet's.
  applyFormStyleSheet();
  // Room for the scroll bars the cut needs, where the screen has it.
  area->verticalScrollBar()->ensurePolished();
  const int bar = area->verticalScrollBar()->sizeHint().width();
  bool tall = room.height() < full.height();
  bool wide = room.width() < full.width();
  if (tall && !wide) wide = full.width() + bar > room.width();
  if (wide && !tall) tall = full.height() + bar > room.height();
  if (tall) rowLayout->setContentsMargins(0, 0, bar, 0);
  connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, rowArea->horizontalScrollBar(), &QScrollBar::setValue);
  // Tab onto a button of the row that is partly out of view scrolls it into view.
  connect(qApp, &QApplication::focusChanged, column, [area, bottomRow](QWidget*, QWidget* now) {
    if (!now || !bottomRow->isAncestorOf(now)) return;
    QScrollBar* across = area->horizontalScrollBar();
    const int left = now->mapTo(bottomRow, QPoint(0, 0)).x();
    const int right = left + now->width();
    const int shown = area->viewport()->width();
    if (left < across->value()) across->setValue(left);
    else if (right > across->value() + shown) across->setValue(right - shown);
  });
  setFixedSize(std::min(room.width(), full.width() + (tall ? bar : 0)),
               std::min(room.height(), full.height() + (wide ? bar : 0)));
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "The screen has room for {0}x{1}: the window's content scrolls",
              room.width(), room.height());
  applyBackground();
}

// The window's background: the fade picture with the product's mark and name in the band
// above the pages, which the form leaves to the background.
QPixmap MainWindow::withHeader(const QPixmap& fade, const QSize& size) const {
  const qreal ratio = devicePixelRatioF();
  QPixmap canvas(size * ratio);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  const QRect whole(QPoint(0, 0), size);
  if (!fade.isNull()) painter.drawTiledPixmap(whole, fade);
  const int band = kHeaderBand;
  const int markSize = 48;
  const QRect mark(20, (band - markSize) / 2, markSize, markSize);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(mark, QPixmap(QString::fromLatin1(kMark)));
  QFont font = this->font();
  font.setPixelSize(26);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(1, 84, 138));
  const QRect name(mark.right() + 16, 0, size.width() - mark.right() - 36, band);
  painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  painter.setPen(QColor(26, 188, 239));
  painter.drawLine(QPoint(0, band - 1), QPoint(size.width(), band - 1));
  return canvas;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  GUI_TRACE();
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Close Drive Steward called with event type {0:d}", static_cast<int>(event->type()));
  // The user's close keeps the program monitoring where the notification area can bring the
  // window back; the application's quit (the area's Exit, a terminate request) closes it
  // for good, and so does any close where nothing could bring it back.
  const bool quitting = std::exchange(m_quitRequested, false);
  if (!quitting && m_core->settings().runInBackground() && m_trayIcon && m_trayIcon->isVisible() &&
      m_trayIcon->canRestoreWindow() && isVisible()) {
    TRESTAN_LOG(m_guiLog, spdlog::level::info, "Close window, but continue to monitor.");
    hide();
    m_releaseNotes->hide();
    m_helpWindow->hide();
    event->ignore();
    showMonitoringBalloon();
    return;
  }
  TRESTAN_LOG(m_guiLog, spdlog::level::info, "Quit Drive Steward.");
  QCoreApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event) {
  GUI_TRACE();
  QMainWindow::showEvent(event);
  m_core->onMainWindowShow();
}

void MainWindow::hideEvent(QHideEvent* event) {
  GUI_TRACE();
  QMainWindow::hideEvent(event);
  m_core->onMainWindowHide();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  GUI_TRACE();
  applyBackground();
  QMainWindow::resizeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  GUI_TRACE();
  // Typing (in a password field, say) is no reason to clear the firmware page's result.
  QMainWindow::keyPressEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  GUI_TRACE();
  emit clearProgressBarAndTexts();
  QMainWindow::mousePressEvent(event);
}

}  // namespace qel::trestan
