// The three password pages acting as a user, on emulated drives: an ATA portable drive,
// an Opal drive of the NVMe kind and a second-generation portable Opal drive, through the
// real work items (sedutil-cli is the stand-in beside the test program), wired by a small
// stand-in for the core and the main window. Every run's logs and the files it leaves are
// searched for the passwords afterwards.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "DrivePower.h"
#include "HangGuard.h"
#include "Machine.h"
#include "OpalState.h"
#include "TestMachine.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "security/ChangePasswordPopUp.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/NVMePasswordProtectionPane.h"
#include "widgets/PasswordPopUp.h"
#include "security/PasswordProtectionPane.h"
#include "security/PasswordStringFeedPopUp.h"
#include "security/RemovePasswordPopUp.h"
#include "security/SecurityStyle.h"
#include "security/TCGPasswordProtectionPane.h"
#include "security/WorkItemChangeTCGPassword.h"
#include "security/WorkItemPassword.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemQueryTCGPassword.h"
#include "security/WorkItemRemoveNVMePassword.h"
#include "security/WorkItemRemoveTCGPassword.h"
#include "security/WorkItemSetNVMePassword.h"
#include "security/WorkItemSetTCGPassword.h"
#include "security/WorkItemUnlockNVMePassword.h"
#include "security/WorkItemUnlockTCGPassword.h"
#include "support/DriveOnMachine.h"
#include "support/FitsItsContent.h"
#include "widgets/ClickableLabel.h"
#include "widgets/PasswordBox.h"

using namespace qel::trestan;

namespace {

const char* const kAtaId = "sata-qj355";
const char* const kAtaSerial = "SIMF0107";
const char* const kNvmeId = "nvme-usb";
const char* const kNvmeSerial = "FB8000000004";  // 12 characters, as the drives of this kind
const char* const kTcgId = "sata-scbdrj";
const char* const kTcgSerial = "SIMF0108";

// Every password a test types; none may appear in a log or a file.
const QString kAtaPassword = QStringLiteral("Qj355Secret");
const QString kAtaNewPassword = QStringLiteral("Qj355Other");
const QString kAtaHint = QStringLiteral("blue notebook");
const QString kUser = QStringLiteral("OpalUser2024");
const QString kNewUser = QStringLiteral("OpalFresh2025");
const QString kWrong = QStringLiteral("WrongGuess99");

// The default machine with only the three drives the tests use (and the devices above
// them), so that finding a drive walks a short tree.
std::string machineDescription() {
  sim::Json m = sim::Json::parse(sim::Machine::DefaultDescription());
  const std::set<std::string> kept{kAtaId, kNvmeId, kTcgId};
  std::set<int64_t> keptDisks;
  sim::Json devices = sim::Json::array();
  for (const sim::Json& d : m["devices"]) {
    if (d.contains("drive") && !kept.count(d["drive"].get<std::string>())) continue;
    if (d.contains("diskNumber")) keptDisks.insert(d["diskNumber"].get<int64_t>());
    devices.push_back(d);
  }
  m["devices"] = devices;
  for (auto it = m["drives"].begin(); it != m["drives"].end();) {
    if (kept.count(it.key()))
      ++it;
    else
      it = m["drives"].erase(it);
  }
  sim::Json volumes = sim::Json::array();
  for (const sim::Json& v : m["volumes"]) {
    bool onKept = true;
    for (const sim::Json& e : v["extents"]) onKept = onKept && keptDisks.count(e["disk"].get<int64_t>());
    if (onKept) volumes.push_back(v);
  }
  m["volumes"] = volumes;
  m["drives"][kNvmeId]["model"] = "VEDRIX-VANDERA ZIDU Portable";
  m["drives"][kNvmeId]["opal"] = sim::Json::object();
  m["drives"][kNvmeId]["serial"] = kNvmeSerial;
  m["drives"][kTcgId]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
  m["drives"][kAtaId]["model"] = "BRENMOR-QJ355";
  // The default machine's QJ355 comes with a user password of its own; these tests set
  // theirs on a drive that has none.
  for (const char* key : {"user", "enabled", "locked", "level"}) m["drives"][kAtaId]["security"].erase(key);
  m["drives"][kTcgId]["opal"] = sim::Json::object();
  return m.dump();
}

// Both loggers, at every level, into one text.
class LogText {
 public:
  LogText() {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
    for (const char* name : {LoggerNames::kCore, LoggerNames::kGui}) {
      saved.push_back(spdlog::get(name));
      spdlog::drop(name);
      auto logger = std::make_shared<spdlog::logger>(name, sink);
      logger->set_level(spdlog::level::trace);
      spdlog::register_logger(logger);
    }
  }
  ~LogText() {
    const char* names[] = {LoggerNames::kCore, LoggerNames::kGui};
    for (int i = 0; i < 2; ++i) {
      spdlog::drop(names[i]);
      if (saved[i]) spdlog::register_logger(saved[i]);
    }
  }
  bool has(const QString& part) const { return text.str().find(part.toStdString()) != std::string::npos; }
  std::ostringstream text;
  std::vector<std::shared_ptr<spdlog::logger>> saved;
};

// Answers the modal windows as each is shown (a window shown again is a new one): records
// its title and message and runs the next handler on it.
class Modals : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;
  Modals() { qApp->installEventFilter(this); }
  ~Modals() override {
    qApp->removeEventFilter(this);
    if (optional) return;
    EXPECT_TRUE(handlers.empty()) << handlers.size() << " windows expected but not shown; seen: "
                                  << titles.join(" | ").toStdString();
  }
  Modals& then(Handler handler) {
    handlers.push_back(std::move(handler));
    return *this;
  }
  Modals& press(const QString& button) { return then([button](QWidget* w) { click(w, button); }); }
  // Cancels a password pop-up by its own Cancel button, whatever the language.
  static void cancel(QWidget* w) {
    auto* button = w->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
    ASSERT_NE(button, nullptr) << w->windowTitle().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static void click(QWidget* w, const QString& text) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->text() == text && b->isVisible() && b->isEnabled()) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no usable button " << text.toStdString() << " in " << w->windowTitle().toStdString();
  }
  // Waits until every handler has run and the last window is gone.
  bool settle(int ms = testing_support::hangGuardMs()) {
    QElapsedTimer timer;
    timer.start();
    while ((!handlers.empty() || running > 0 || QApplication::activeModalWidget()) && timer.elapsed() < ms)
      QTest::qWait(10);
    QTest::qWait(30);
    return handlers.empty() && !QApplication::activeModalWidget();
  }

  QStringList titles;
  QStringList texts;
  // The handlers are offers: a window that does not come is no failure.
  bool optional = false;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(object);
    if (!dialog || !dialog->isModal()) return false;
    titles.append(dialog->windowTitle());
    texts.append(messageOf(dialog));
    if (handlers.empty()) return false;
    Handler handler = std::move(handlers.front());
    handlers.pop_front();
    ++running;
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(40, this, [this, handler, guard] {
      if (guard) handler(guard);
      --running;
    });
    return false;
  }

 private:
  static QString messageOf(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) return box->text();
    if (auto* popUp = qobject_cast<PasswordPopUp*>(dialog))
      return popUp->findChild<QLabel*>(QStringLiteral("labelMessage"))->text();
    return QString();
  }
  std::deque<Handler> handlers;
  int running = 0;
};

void type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }

// What the core and the main window do for the pages: each request builds its work item on
// a thread of its own; each security answer is stored in the drive before the page hears it.
class CoreStandIn : public QObject {
 public:
  explicit CoreStandIn(PasswordProtectionPane& ata, TCGPasswordProtectionPane& tcg, NVMePasswordProtectionPane& nvme)
      : ata(ata), tcg(tcg), nvme(nvme) {
    connect(&ata, &PasswordProtectionPane::setNewPassword, this,
            [this](Device d, QString password, QString hint, bool isCheck) {
              requests << (isCheck ? "ata unlock" : "ata set");
              runAta(new WorkItemPassword(MutableDevice(d), !isCheck, password, hint, false));
            });
    connect(&ata, &PasswordProtectionPane::removeUserPassword, this, [this](Device d, QString password, bool) {
      requests << "ata remove";
      runAta(new WorkItemPassword(MutableDevice(d), true, password, QString(), true));
    });
    connect(&ata, &PasswordProtectionPane::rescanDrives, this, [this](int) { requests << "rescan"; });
    connect(&ata, &PasswordProtectionPane::unlockDrive, this, [this](Device) { requests << "ata unlocked"; });

    connect(&tcg, &TCGPasswordProtectionPane::setTCGNewPassword, this, [this](Device d, QString password) {
      requests << "tcg set";
      auto* item = new WorkItemSetTCGPassword(TcgDrive::of(d), password);
      connect(item, &WorkItemSetTCGPassword::setComplete, &this->tcg, &TCGPasswordProtectionPane::setPasswordComplete);
      connect(item, &WorkItemSetTCGPassword::setFail, &this->tcg, &TCGPasswordProtectionPane::setPasswordError);
      connect(item, &WorkItemSetTCGPassword::setRecover, &this->tcg, &TCGPasswordProtectionPane::setPasswordRecover);
      runTcg(item, d);
    });
    connect(&tcg, &TCGPasswordProtectionPane::unlockTCGPassword, this, [this](Device d, QString password) {
      requests << "tcg unlock";
      auto* item = new WorkItemUnlockTCGPassword(TcgDrive::of(d), password);
      connect(item, &WorkItemUnlockTCGPassword::unlockComplete, &this->tcg,
              &TCGPasswordProtectionPane::unlockPasswordComplete);
      connect(item, &WorkItemUnlockTCGPassword::unlockFail, &this->tcg, &TCGPasswordProtectionPane::unlockPasswordError);
      runTcg(item, d);
    });
    connect(&tcg, &TCGPasswordProtectionPane::changePassword, this, [this](Device d, QString old, QString fresh) {
      requests << "tcg change";
      auto* item = new WorkItemChangeTCGPassword(TcgDrive::of(d), old, fresh);
      connect(item, &WorkItemChangeTCGPassword::changeComplete, &this->tcg,
              &TCGPasswordProtectionPane::changePasswordComplete);
      connect(item, &WorkItemChangeTCGPassword::changeFail_1, &this->tcg,
              &TCGPasswordProtectionPane::changePassword1Error);
      connect(item, &WorkItemChangeTCGPassword::changeFail_2, &this->tcg,
              &TCGPasswordProtectionPane::changePassword2Error);
      runTcg(item, d);
    });
    connect(&tcg, &TCGPasswordProtectionPane::removeTCGUserPassword, this, [this](Device d, QString password) {
      requests << "tcg remove";
      auto* item = new WorkItemRemoveTCGPassword(TcgDrive::of(d), password);
      connect(item, &WorkItemRemoveTCGPassword::removeComplete, &this->tcg,
              &TCGPasswordProtectionPane::removePasswordComplete);
      connect(item, &WorkItemRemoveTCGPassword::removeFail_1, &this->tcg,
              &TCGPasswordProtectionPane::removePassword1Error);
      connect(item, &WorkItemRemoveTCGPassword::removeFail_2, &this->tcg,
              &TCGPasswordProtectionPane::removePassword2Error);
      runTcg(item, d);
    });
    connect(&tcg, &TCGPasswordProtectionPane::requestTCGSecurityData, this, [this](Device d) { queryTcg(d); });
    connect(&tcg, &TCGPasswordProtectionPane::rescanDrives, this, [this](int) { requests << "rescan"; });

    connect(&nvme, &NVMePasswordProtectionPane::setNVMeNewPassword, this,
            [this](Device d, QString user, QString master) {
              requests << "nvme set";
              lastMaster = master;
              auto* item = new WorkItemSetNVMePassword(MutableDevice(d), user, master);
              connect(item, &WorkItemSetNVMePassword::setComplete, &this->nvme,
                      &NVMePasswordProtectionPane::setPasswordComplete);
              connect(item, &WorkItemSetNVMePassword::setFail, &this->nvme,
                      &NVMePasswordProtectionPane::setPasswordError);
              connect(item, &WorkItemSetNVMePassword::setRecover, &this->nvme,
                      &NVMePasswordProtectionPane::setPasswordRecover);
              runNvme(item);
            });
    connect(&nvme, &NVMePasswordProtectionPane::unlockNVMePassword, this, [this](Device d, QString user) {
      requests << "nvme unlock";
      auto* item = new WorkItemUnlockNVMePassword(MutableDevice(d), user);
      connect(item, &WorkItemUnlockNVMePassword::unlockComplete, &this->nvme,
              &NVMePasswordProtectionPane::unlockPasswordComplete);
      connect(item, &WorkItemUnlockNVMePassword::unlockFail, &this->nvme,
              &NVMePasswordProtectionPane::unlockPasswordError);
      runNvme(item);
    });
    auto remove = [this](Device d, QString master, bool erasing) {
      requests << (erasing ? "nvme remove erasing" : "nvme remove");
      auto* item = new WorkItemRemoveNVMePassword(MutableDevice(d), master, QString(), erasing);
      connect(item, &WorkItemRemoveNVMePassword::removeComplete, &this->nvme,
              &NVMePasswordProtectionPane::removePasswordComplete);
      connect(item, &WorkItemRemoveNVMePassword::removeFail, &this->nvme,
              &NVMePasswordProtectionPane::removePasswordError);
      connect(item, &WorkItemRemoveNVMePassword::removeNeedsEraseConfirmation, &this->nvme,
              &NVMePasswordProtectionPane::removePasswordNeedsErase);
      runNvme(item);
    };
    connect(&nvme, &NVMePasswordProtectionPane::removeNVMeUserPassword, this,
            [remove](Device d, QString master) { remove(d, master, false); });
    connect(&nvme, &NVMePasswordProtectionPane::removeNVMeUserPasswordErasing, this,
            [remove](Device d, QString master) { remove(d, master, true); });
    connect(&nvme, &NVMePasswordProtectionPane::requestNVMeSecurityData, this, [this](Device d) { queryNvme(d); });
    connect(&nvme, &NVMePasswordProtectionPane::rescanDrives, this, [this](int) { requests << "rescan"; });
  }

  void runAta(WorkItemPassword* item) {
    connect(item, &WorkItemPassword::SecurityData, &ata, [this](ushort word, QString hint, Device d) {
      MutableDevice(d)->setAtaSecurityStatus(word);
      ata.receiveSecurityData(word, hint);
    });
    start(item);
  }
  void runTcg(WorkItemTCGPasswordHelper* item, Device d) {
    connect(item, &WorkItemTCGPasswordHelper::textUpdate, &tcg, &TCGPasswordProtectionPane::textUpdateFromPassword);
    connect(item, &WorkItemTCGPasswordHelper::textUpdateError, &tcg,
            &TCGPasswordProtectionPane::textUpdateErrorFromPassword);
    connect(item, &WorkItemTCGPasswordHelper::requestTCGSecurityData, this, [this, d](TcgDrive) { queryTcg(d); });
    start(item);
  }
  void runNvme(WorkItemNVMePasswordHelper* item) {
    connect(item, &WorkItemNVMePasswordHelper::textUpdate, &nvme, &NVMePasswordProtectionPane::textUpdateFromPassword);
    connect(item, &WorkItemNVMePasswordHelper::textUpdateError, &nvme,
            &NVMePasswordProtectionPane::textUpdateErrorFromPassword);
    connect(item, &WorkItemNVMePasswordHelper::requestNVMeSecurityData, this, [this](Device d) { queryNvme(d); });
    start(item);
  }
  void queryAta(Device d) { runAta(new WorkItemPassword(MutableDevice(d), false, QString(), QString(), false)); }
  void queryTcg(Device d) {
    auto* item = new WorkItemQueryTCGPassword(TcgDrive::of(d));
    connect(item, &WorkItemQueryTCGPassword::queryComplete, &tcg, [this, d](ushort state, TcgDrive) {
      MutableDevice(d)->setTcgSecurityState(state);
      tcg.receiveTCGSecurityData(state);
    });
    start(item);
  }
  void queryNvme(Device d) {
    auto* item = new WorkItemQueryNVMePassword(MutableDevice(d));
    connect(item, &WorkItemQueryNVMePassword::queryComplete, &nvme, [this](ushort state, Device on) {
      MutableDevice(on)->setNvmeSecurityState(state);
      nvme.receiveNVMeSecurityData(state);
    });
    start(item);
  }
  void start(WorkItem* item) {
    connect(item, &WorkItem::finished, this, [this] { ++finished; });
    ++started;
    item->start();
  }
  // Runs the event loop until every item started has finished and its results are in.
  bool idle(int ms = testing_support::hangGuardMs()) {
    QElapsedTimer timer;
    timer.start();
    while (finished < started && timer.elapsed() < ms) QTest::qWait(10);
    QTest::qWait(40);
    return finished >= started;
  }

  PasswordProtectionPane& ata;
  TCGPasswordProtectionPane& tcg;
  NVMePasswordProtectionPane& nvme;
  QStringList requests;
  QString lastMaster;
  int started = 0;
  int finished = 0;
};

class PasswordPages : public testing::Test {
 protected:
  void SetUp() override {
    for (QWidget* page : std::initializer_list<QWidget*>{&ata, &tcg, &nvme}) {
      page->resize(663, 560);
    }
  }
  void TearDown() override {
    EXPECT_TRUE(core.idle()) << "work items still running";
    // Nothing the pages or the items wrote holds a password.
    for (const QString& secret : secrets()) {
      EXPECT_FALSE(logs.has(secret)) << "log holds " << secret.toStdString();
      QDirIterator files(QString::fromStdString(machine.folder().string()), QDir::Files, QDirIterator::Subdirectories);
      while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(QLatin1String(".img"))) continue;  // the drives' media
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
          EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << path.toStdString() << " holds a password";
        }
      }
    }
  }
  QStringList secrets() const {
    QStringList all{kAtaPassword, kAtaNewPassword, kUser, kNewUser, kWrong};
    if (!core.lastMaster.isEmpty()) all << core.lastMaster;
    return all;
  }
  Device open(const char* serial) {
    Device d = testing_support::openDriveWithVolumes(serial);
    EXPECT_FALSE(!d.data() || d->serialNumber().isEmpty()) << "no drive " << serial;
    return d;
  }
  // The ATA drive on its page, as the page shows it once the core has read its security state.
  void showAtaDrive(Device& drive) {
    drive = open(kAtaSerial);
    core.queryAta(drive);
    ASSERT_TRUE(core.idle());
    ata.deviceSelected(drive, QString());
    ata.show();
  }
  void powerCycle(const char* id) { ASSERT_TRUE(sim::PowerCycleDrive(sim::Machine::Current(), id)); }
  // The setup's locking-range step fails `failures` times, and the undo that follows fails
  // once: the drive is left owned with its Locking SP active.
  void failSetupAndItsUndo(const char* id, int failures) {
    sim::Machine::Current().Modify([&](sim::Json& m) {
      m["drives"][id]["faults"] = sim::Json::array(
          {{{"on", "sedutil:--enableLockingRange"}, {"action", "fail"}, {"status", 63}, {"count", failures}},
           {{"on", "sedutil:--revertNoErase"}, {"action", "fail"}, {"status", 63}, {"count", 1}}});
    });
  }
  // Once the master-remove pop-up shows its result (its master field hidden), keeps the
  // result's text in `text` and closes the pop-up.
  void readMasterRemoveResultThenCancel(QString& text) {
    auto* timer = new QTimer(&nvme);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, &text] {
      MasterRemovePasswordPopUp& popUp = nvme.masterRemovePopUp;
      if (!popUp.isVisible() || popUp.LineEditMaster->isVisible()) return;
      timer->stop();
      text = popUp.labelImportExportPassword->text();
      QTest::mouseClick(popUp.pushButtonCancel, Qt::LeftButton);
    });
    timer->start(20);
  }

  // Runs `act` and answers the windows it opens with `boxes`, in order; the titles shown
  // (and into `texts` the messages).
  QStringList answer(std::initializer_list<std::function<void(QWidget*)>> boxes, const std::function<void()>& act,
                     QStringList* texts = nullptr);

  testing_support::TestMachine machine{machineDescription()};
  LogText logs;
  PasswordProtectionPane ata;
  TCGPasswordProtectionPane tcg;
  NVMePasswordProtectionPane nvme;
  CoreStandIn core{ata, tcg, nvme};
};

TEST_F(PasswordPages, EveryPasswordFieldHidesWhatIsTyped) {
  QList<QLineEdit*> fields;
  for (QWidget* w : std::initializer_list<QWidget*>{&ata, &tcg, &nvme, &ata.passwordPopUp, &tcg.changePasswordPopUp,
                                                    &tcg.removePasswordPopUp, &nvme.masterRemovePopUp})
    fields += w->findChildren<QLineEdit*>();
  ASSERT_GE(fields.size(), 10);
  for (QLineEdit* field : fields) {
    if (field->objectName() == QLatin1String("hintText")) continue;  // the hint is meant to be read
    EXPECT_EQ(field->echoMode(), QLineEdit::Password) << field->objectName().toStdString();
  }
  // None of them gives its text away through the clipboard; the change pop-up's and the
  // master and PSID entry take a paste.
  tcg.changePasswordPopUp.reset();
  tcg.changePasswordPopUp.show();
  nvme.masterRemovePopUp.setPsidTexts();
  nvme.masterRemovePopUp.show();
  for (QLineEdit* field : std::initializer_list<QLineEdit*>{tcg.changePasswordPopUp.oldPassword,
                                                            tcg.changePasswordPopUp.newPassword,
                                                            tcg.changePasswordPopUp.confirmPassword,
                                                            nvme.masterRemovePopUp.LineEditMaster}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Pasted12345"));
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("Pasted12345"));
    QApplication::clipboard()->clear();
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keySequence(field, QKeySequence::Copy);
    QTest::keySequence(field, QKeySequence::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
  }
  EXPECT_EQ(nvme.masterRemovePopUp.LineEditMaster->contextMenuPolicy(), Qt::DefaultContextMenu);
  tcg.changePasswordPopUp.hide();
  nvme.masterRemovePopUp.hide();
}

// Every field of every password pop-up has a name a screen reader reads out.
TEST_F(PasswordPages, EveryPopUpFieldHasAName) {
  QList<QWidget*> popUps;
  ata.passwordPopUp.setMode(PasswordPopUp::kNewPassword);
  tcg.changePasswordPopUp.reset();
  tcg.removePasswordPopUp.prepare();
  nvme.masterRemovePopUp.setPsidTexts();
  MasterRemovePasswordPopUp psid;
  psid.setRevertMode();
  psid.setPsidTexts();
  for (QWidget* popUp : std::initializer_list<QWidget*>{&ata.passwordPopUp, &tcg.changePasswordPopUp,
                                                        &tcg.removePasswordPopUp, &nvme.masterRemovePopUp,
                                                        &nvme.masterPasswordPopUp, &psid}) {
    popUp->show();
    for (QWidget* field : popUp->findChildren<QWidget*>()) {
      if (!field->isVisible() || !(qobject_cast<QLineEdit*>(field) || qobject_cast<QTextBrowser*>(field))) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
      ASSERT_NE(face, nullptr);
      EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
          << popUp->objectName().toStdString() << " " << field->objectName().toStdString();
    }
    popUp->hide();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(psid.LineEditMaster)->text(QAccessible::Name), "PSID");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tcg.changePasswordPopUp.confirmPassword)->text(QAccessible::Name),
            "Confirm Password");
}


// The title bars of the pages' pop-ups: none offers context help; the ATA page's two keep
// their close button, the TCG and NVMe pages' have none.
TEST_F(PasswordPages, OnlyTheAtaPagesPopUpsKeepTheirCloseButton) {
  for (QWidget* popUp : std::initializer_list<QWidget*>{&ata.passwordPopUp, &ata.removePasswordPopUp}) {
    EXPECT_TRUE(popUp->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << popUp->objectName().toStdString();
    EXPECT_FALSE(popUp->windowFlags().testFlag(Qt::WindowContextHelpButtonHint)) << popUp->objectName().toStdString();
  }
  for (QWidget* popUp : std::initializer_list<QWidget*>{
           &tcg.passwordPopUp, &tcg.changePasswordPopUp, &tcg.removePasswordPopUp, &tcg.progressPopUp,
           &nvme.passwordPopUp, &nvme.masterPasswordPopUp, &nvme.masterRemovePopUp, &nvme.progressPopUp}) {
    EXPECT_FALSE(popUp->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << popUp->objectName().toStdString();
    EXPECT_FALSE(popUp->windowFlags().testFlag(Qt::WindowContextHelpButtonHint)) << popUp->objectName().toStdString();
  }
}

// Fills the password pop-up's fields as the user types them and presses OK.
Modals::Handler newPassword(const QString& password, const QString& hint = QString()) {
  return [password, hint](QWidget* w) {
    auto* popUp = qobject_cast<PasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr) << w->windowTitle().toStdString();
    auto field = [popUp](const char* name) { return popUp->findChild<PasswordBox*>(QLatin1String(name)); };
    type(field("passwordOne"), password);
    type(field("password2"), password);
    if (!hint.isEmpty()) type(field("hintText"), hint);
    auto* ok = popUp->findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
  };
}

// The result boxes close on Return, the key of their focused OK, and show the padlock of
// what they tell: closed for a protected drive, open for an unlocked one.
TEST_F(PasswordPages, TheResultBoxesTakeReturnAndShowTheirPadlock) {
  Device drive;
  ASSERT_NO_FATAL_FAILURE(showAtaDrive(drive));
  QStringList padlocks;
  const Modals::Handler pressReturn = [&](QWidget* w) {
    auto* popUp = qobject_cast<PasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr) << w->windowTitle().toStdString();
    for (const char* name : {"widgetLock", "widgetUnlock"})
      if (popUp->findChild<QWidget*>(QLatin1String(name))->isVisible()) padlocks << QLatin1String(name);
    QWidget* focused = popUp->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->objectName(), "pushButtonOK");
    QTest::keyClick(focused, Qt::Key_Return);
  };
  {
    Modals modals;
    modals.then(newPassword(kAtaPassword, kAtaHint)).then(pressReturn);
    QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, (QStringList{"Create Password", "New Password Set"}));
  }
  powerCycle(kAtaId);
  core.queryAta(drive);
  ASSERT_TRUE(core.idle());
  ASSERT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
  {
    Modals modals;
    modals.then(pressReturn);
    type(ata.lineEditEnterPassword, kAtaPassword);
    QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_Return);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Accepted"});
  }
  EXPECT_EQ(padlocks, (QStringList{"widgetLock", "widgetUnlock"}));
}

QStringList PasswordPages::answer(std::initializer_list<std::function<void(QWidget*)>> boxes,
                                  const std::function<void()>& act, QStringList* texts) {
  Modals modals;
  for (const auto& box : boxes) modals.then(box);
  act();
  EXPECT_TRUE(core.idle());
  EXPECT_TRUE(modals.settle());
  if (texts) *texts = modals.texts;
  return modals.titles;
}

// Checks that the password pop-up shown is the height of the widgets it shows, then answers
// it as `next` does.
Modals::Handler fitting(Modals::Handler next) {
  return [next](QWidget* w) {
    auto* popUp = qobject_cast<PasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr) << w->windowTitle().toStdString();
    EXPECT_TRUE(testing_support::fitsTheWidgetsItShows(popUp)) << popUp->windowTitle().toStdString();
    next(w);
  };
}
const Modals::Handler pressOk = [](QWidget* w) { Modals::click(w, QStringLiteral("OK")); };
const Modals::Handler leaveOpen = [](QWidget*) {};

// Every box of the ATA page's password pop-up, the entries and their results, is the height
// of what it shows: no room stays where another mode's fields would stand.
TEST_F(PasswordPages, AtaPopUpBoxesAreTheHeightOfWhatTheyShow) {
  Device drive;
  ASSERT_NO_FATAL_FAILURE(showAtaDrive(drive));
  const auto pressCreate = [this] { QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton); };
  const auto enter = [this](const QString& password) {
    return [this, password] {
      ata.lineEditEnterPassword->clear();
      type(ata.lineEditEnterPassword, password);
      QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_Return);
    };
  };
  EXPECT_EQ(answer({fitting(newPassword(kAtaPassword, kAtaHint)), fitting(pressOk)}, pressCreate),
            (QStringList{"Create Password", "New Password Set"}));
  powerCycle(kAtaId);
  core.queryAta(drive);
  ASSERT_TRUE(core.idle());
  ASSERT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
  EXPECT_EQ(answer({fitting(pressOk)}, enter(kWrong)), QStringList{"Password Rejected"});
  EXPECT_EQ(answer({fitting(pressOk)}, enter(kAtaPassword)), QStringList{"Password Accepted"});
  EXPECT_EQ(answer({fitting(newPassword(kAtaNewPassword, kAtaHint)), fitting(pressOk)}, pressCreate),
            (QStringList{"Change Password", "New Password Set"}));
}

TEST_F(PasswordPages, AtaSetLockUnlockChangeAndRemove) {
  Device drive;
  ASSERT_NO_FATAL_FAILURE(showAtaDrive(drive));
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::NoPassword);
  EXPECT_EQ(ata.pushButtonCreatePassword->text(), "Set Password");

  {  // Set, with its hint.
    Modals modals;
    modals.then(newPassword(kAtaPassword, kAtaHint)).press("OK");
    QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, (QStringList{"Create Password", "New Password Set"}));
    EXPECT_EQ(modals.texts.value(1), "Device Password Protected");
  }
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::PasswordSet);
  EXPECT_TRUE(ata.pushButtonRemovePwd->isVisible());

  // Power cycled, the drive is locked; the hint is the one stored on it.
  powerCycle(kAtaId);
  core.queryAta(drive);
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
  EXPECT_EQ(ata.labelPasswordSplash->text(), "Please enter your password");
  QTest::mouseClick(ata.labelHint, Qt::LeftButton);
  EXPECT_EQ(ata.labelHint->text(), kAtaHint);
  EXPECT_EQ(ata.labelHint->cursor().shape(), Qt::ArrowCursor);
  // A fresh answer draws the link again; showing the page gives it back its pointing hand.
  core.queryAta(drive);
  ASSERT_TRUE(core.idle());
  EXPECT_NE(ata.labelHint->text(), kAtaHint);
  EXPECT_EQ(ata.labelHint->cursor().shape(), Qt::ArrowCursor);
  ata.hide();
  ata.show();
  EXPECT_EQ(ata.labelHint->cursor().shape(), Qt::PointingHandCursor);

  // Three characters: neither the button nor Enter spends one of the drive's tries.
  type(ata.lineEditEnterPassword, "abc");
  EXPECT_FALSE(ata.pushButtonCreatePassword->isEnabled());
  QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_Return);
  EXPECT_TRUE(core.idle());
  EXPECT_EQ(core.requests.count("ata unlock"), 0);

  {  // An empty field: Enter asks the drive for its state, told as a rejected password.
    Modals modals;
    modals.press("OK");
    ata.lineEditEnterPassword->clear();
    QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_Return);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Rejected"});
    EXPECT_EQ(core.requests.count("ata unlock"), 1);
    EXPECT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
  }

  {  // A wrong password, then the right one.
    Modals modals;
    modals.press("OK");
    ata.lineEditEnterPassword->clear();
    type(ata.lineEditEnterPassword, kWrong);
    QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_Return);
    // Sent: the button is off after Enter and back with the next key, answer or not.
    EXPECT_FALSE(ata.pushButtonCreatePassword->isEnabled());
    QTest::keyClick(ata.lineEditEnterPassword, Qt::Key_End);
    EXPECT_TRUE(ata.pushButtonCreatePassword->isEnabled());
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Rejected"});
    EXPECT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
    EXPECT_EQ(ata.lineEditEnterPassword->text(), QString());
  }
  {
    Modals modals;
    modals.press("OK");
    type(ata.lineEditEnterPassword, kAtaPassword);
    QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Accepted"});
    EXPECT_EQ(ata.pageState(), PasswordProtectionPane::PasswordSet);
    EXPECT_TRUE(core.requests.contains("ata unlocked"));
  }
  {  // Change: the same request with the new password.
    Modals modals;
    modals.then(newPassword(kAtaNewPassword, kAtaHint)).press("OK");
    QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, (QStringList{"Change Password", "New Password Set"}));
  }
  {  // Remove: the old password is refused, the new one removes it.
    Modals modals;
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<RemovePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      type(popUp->lineEditPassword, kAtaPassword);
      QTest::mouseClick(popUp->pushButtonRemovePassword, Qt::LeftButton);
      ASSERT_TRUE(core.idle());
      EXPECT_TRUE(popUp->labelWrongPassword->isVisible());
      EXPECT_EQ(ata.pageState(), PasswordProtectionPane::PasswordSet);
      type(popUp->lineEditPassword, kAtaNewPassword);
      QTest::mouseClick(popUp->pushButtonRemovePassword, Qt::LeftButton);
    });
    QTest::mouseClick(ata.pushButtonRemovePwd, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::NoPassword);
  EXPECT_FALSE(ata.removePasswordPopUp.isVisible());
  EXPECT_EQ(core.requests.count("ata remove"), 2);
}

// Five wrong passwords: the drive takes no more, the page says so and hides the erase button.
TEST_F(PasswordPages, AtaFiveWrongPasswordsExhaustTheDrive) {
  const Device drive = open(kAtaSerial);
  ASSERT_EQ(MutableDevice(drive)->setAtaPassword(kAtaPassword, kAtaHint), 0);
  powerCycle(kAtaId);
  core.queryAta(drive);
  ASSERT_TRUE(core.idle());
  ata.deviceSelected(drive, QString());
  ata.show();
  ASSERT_EQ(ata.pageState(), PasswordProtectionPane::Locked);
  bool eraseHidden = false;
  QObject::connect(&ata, &PasswordProtectionPane::hideSecureErase, &ata, [&](bool hide) { eraseHidden = hide; });
  QStringList titles;
  for (int i = 0; i < 5 && ata.pageState() == PasswordProtectionPane::Locked; ++i) {
    Modals modals;
    modals.optional = true;  // the last try ends in the exhausted view, not in a message
    modals.press("OK");
    type(ata.lineEditEnterPassword, kWrong);
    QTest::mouseClick(ata.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    modals.settle(1000);
    titles += modals.titles;
  }
  EXPECT_EQ(titles, QStringList(4, QStringLiteral("Password Rejected")));
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::RetriesExceeded);
  EXPECT_TRUE(ata.labelStatus->text().startsWith("Incorrect password entered 5 times."));
  EXPECT_FALSE(ata.pushButtonCreatePassword->isVisible());
  EXPECT_TRUE(eraseHidden);
}

// A frozen drive takes no security command: the page says so instead of offering them.
TEST_F(PasswordPages, AtaFrozenDriveOffersNothing) {
  sim::Machine::Current().Modify([](sim::Json& m) { m["drives"][kAtaId]["security"]["frozen"] = true; });
  Device drive;
  ASSERT_NO_FATAL_FAILURE(showAtaDrive(drive));
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::NoPassword);
  EXPECT_TRUE(ata.labelStatus->isVisible());
  EXPECT_TRUE(ata.labelStatus->text().contains("frozen"));
  EXPECT_FALSE(ata.pushButtonCreatePassword->isEnabled());
}

// A word with a password set at security level high (bit 8 clear) is a password all the same.
TEST_F(PasswordPages, AtaPasswordAtLevelHighIsShownAsSet) {
  const Device drive = open(kAtaSerial);
  ata.deviceSelected(drive, QString());
  MutableDevice(drive)->setAtaSecurityStatus(0x0003);
  ata.receiveSecurityData(0x0003, QString());
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::PasswordSet);
  MutableDevice(drive)->setAtaSecurityStatus(0x0001);
  ata.receiveSecurityData(0x0001, QString());
  EXPECT_EQ(ata.pageState(), PasswordProtectionPane::NoPassword);
  // A drive of another kind leaves the page as it is.
  ata.deviceSelected(open(kTcgSerial), QString());
  EXPECT_EQ(ata.device()->serialNumber(), kAtaSerial);
}

class TcgPage : public PasswordPages {
 protected:
  void SetUp() override {
    PasswordPages::SetUp();
    drive = open(kTcgSerial);
    tcg.storageDeviceAdded(drive);  // the page saw it arrive: its attempts are counted
    tcg.deviceSelected(drive, QString());
    tcg.show();  // asks for the drive's state
    ASSERT_TRUE(core.idle());
  }
  void setPassword(const QString& password) {
    Modals modals;
    modals.then(newPassword(password));
    modals.then([](QWidget*) {});  // the progress window, closed by the result
    modals.press("OK");            // New Password Set
    QTest::mouseClick(tcg.form.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, (QStringList{"Create Password", "Configuring Password Protection", "New Password Set"}));
  }
  void lockByPowerCycle() {
    powerCycle(kTcgId);
    tcg.storageDeviceAdded(drive);
    core.queryTcg(drive);
    ASSERT_TRUE(core.idle());
    ASSERT_EQ(tcg.pageState(), TCGPasswordProtectionPane::Locked);
  }
  QStringList unlock(const QString& password, int extraWindows = 0) {
    Modals modals;
    modals.press("OK");
    for (int i = 0; i < extraWindows; ++i) modals.press("OK");
    type(tcg.form.lineEditEnterPassword, password);
    const qsizetype sent = core.requests.count("tcg unlock");
    QTest::keyClick(tcg.form.lineEditEnterPassword, Qt::Key_Return);
    // On its way: the button follows the field again, and a second Enter sends nothing.
    EXPECT_EQ(tcg.form.pushButtonCreatePassword->isEnabled(), password.size() > 7);
    QTest::keyClick(tcg.form.lineEditEnterPassword, Qt::Key_Return);
    EXPECT_TRUE(core.idle());
    EXPECT_TRUE(modals.settle());
    EXPECT_EQ(core.requests.count("tcg unlock"), sent + 1);
    return modals.titles;
  }
  // Remove: confirm, the password, the caution, progress, result. The result's text.
  QString removePassword(const QString& password) {
    Modals modals;
    modals.press("Yes");
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<RemovePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      EXPECT_EQ(popUp->labelRemovePassword->text(), "Enter password");
      type(popUp->lineEditPassword, password);
      QTest::mouseClick(popUp->pushButtonRemovePassword, Qt::LeftButton);
    });
    modals.press("OK");            // caution
    modals.then([](QWidget*) {});  // progress, closed by the result
    modals.press("OK");            // the result
    QTest::mouseClick(tcg.form.pushButtonRemovePwd, Qt::LeftButton);
    EXPECT_TRUE(core.idle());
    EXPECT_TRUE(modals.settle());
    return modals.texts.value(4);
  }
  Device drive;
};

TEST_F(TcgPage, SetLockUnlockChangeAndRemove) {
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::NoPassword);
  setPassword(kUser);
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::PasswordSet);
  EXPECT_EQ(tcg.form.labelChange->text(), " If you would like to change your password, please click the button below.");
  EXPECT_TRUE(tcg.progressPopUp.textBrowserStream->toPlainText().contains("Password Protection setup complete."));

  lockByPowerCycle();
  // Seven characters do not unlock: Enter sends nothing.
  type(tcg.form.lineEditEnterPassword, "Opal202");
  QTest::keyClick(tcg.form.lineEditEnterPassword, Qt::Key_Return);
  EXPECT_TRUE(core.idle());
  EXPECT_EQ(core.requests.count("tcg unlock"), 0);
  tcg.form.lineEditEnterPassword->clear();

  EXPECT_EQ(unlock(kWrong), QStringList{"Password Rejected"});
  EXPECT_EQ(tcg.unlockFailureCount(), 1);
  // The tool's "rc = 1" comes with what the drive meant by it.
  const QString stream = tcg.progressPopUp.textBrowserStream->toPlainText();
  EXPECT_TRUE(stream.contains("Session start failed rc = 1\n")) << stream.toStdString();
  EXPECT_TRUE(stream.contains("Drive's answer (NOT_AUTHORIZED, status 1): The drive did not accept the password."))
      << stream.toStdString();
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::Locked);
  // Unlocked: the drive has no volume here, so its file system is reported unavailable.
  EXPECT_EQ(unlock(kUser, 1), (QStringList{"Password Accepted", "File system unavailable"}));
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::PasswordSet);

  {  // Change: current, new, confirm; the caution; the result.
    Modals modals;
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<ChangePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      type(popUp->oldPassword, kUser);
      // Only Tab and Return finish a field: Shift+Tab leaves the current password open.
      QTest::keyClick(popUp->oldPassword, Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(popUp->labelMessage->text(), "Enter your current password (8-32 characters)");
      EXPECT_EQ(popUp->oldPassword->text(), kUser);
      QTest::keyClick(popUp->oldPassword, Qt::Key_Tab);
      EXPECT_EQ(popUp->labelMessage->text(), "Enter your new password (8-32 characters)");
      type(popUp->newPassword, kNewUser);
      QTest::keyClick(popUp->newPassword, Qt::Key_Tab);
      type(popUp->confirmPassword, kNewUser);
      EXPECT_TRUE(popUp->pushButtonOK->isEnabled());
      QTest::mouseClick(popUp->pushButtonOK, Qt::LeftButton);
      // Sent, after the caution: only a set or an unlock shows the wait cursor.
      EXPECT_NE(tcg.cursor().shape(), Qt::WaitCursor);
    });
    modals.press("OK").press("OK");
    QTest::mouseClick(tcg.form.pushButtonChangePwd, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, (QStringList{"Change Password", "Change Password", "Change Password"}));
    EXPECT_EQ(modals.texts.value(2), "Password changed.");
  }
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::PasswordSet);
  EXPECT_EQ(removePassword(kNewUser), "Password removed.");
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::NoPassword);
  EXPECT_FALSE(tcg.removePasswordPopUp.isVisible());
}

// The page's main button takes no focus, so that the focus stays in the password field: Alt+C
// presses it, whatever text the page gave it (Set Password, Unlock device) in whatever
// language.
TEST_F(TcgPage, AltCSetsAndUnlocksInEnglishAndInGerman) {
  // The page's window is the active one again once the pop-up before has gone.
  const auto activate = [this] {
    tcg.activateWindow();
    return QTest::qWaitForWindowActive(&tcg);
  };
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("ssdpell_de_DE"), QStringLiteral(":/")));
  const auto cancel = &Modals::cancel;
  for (const bool inGerman : {false, true}) {
    SCOPED_TRACE(inGerman ? "German" : "English");
    if (inGerman) {
      QCoreApplication::installTranslator(&german);
      tcg.refresh();
    }
    ASSERT_EQ(tcg.pageState(), TCGPasswordProtectionPane::NoPassword);
    ASSERT_TRUE(activate());
    Modals modals;
    modals.then(cancel);
    QTest::keyClick(&tcg, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(modals.settle());
    ASSERT_EQ(modals.titles.size(), 1);  // the new password's pop-up, cancelled
    if (!inGerman) { EXPECT_EQ(modals.titles.first(), "Create Password"); }
    EXPECT_EQ(core.requests.filter("tcg set"), QStringList());
  }
  QCoreApplication::removeTranslator(&german);
  setPassword(kUser);
  lockByPowerCycle();
  QCoreApplication::installTranslator(&german);
  tcg.refresh();
  {
    Modals modals;
    modals.press(QStringLiteral("OK")).press(QStringLiteral("OK"));  // accepted; its file system unavailable
    ASSERT_TRUE(activate());
    type(tcg.form.lineEditEnterPassword, kUser);
    QTest::keyClick(&tcg, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(core.idle());
    EXPECT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles.size(), 2) << modals.titles.join(" | ").toStdString();
  }
  QCoreApplication::removeTranslator(&german);
  // The unlock was sent, and answered with the password's acceptance and the file system's
  // state.
  EXPECT_EQ(core.requests.count("tcg unlock"), 1);
}

// Every box of the TCG page's password pop-up is the height of what it shows: the entry, a
// setup the drive refused and undid, the set, a wrong and a right unlock and the file
// system's state after it.
TEST_F(TcgPage, PopUpBoxesAreTheHeightOfWhatTheyShow) {
  const auto pressCreate = [this] { QTest::mouseClick(tcg.form.pushButtonCreatePassword, Qt::LeftButton); };
  const auto enter = [this](const QString& password) {
    return [this, password] {
      type(tcg.form.lineEditEnterPassword, password);
      QTest::keyClick(tcg.form.lineEditEnterPassword, Qt::Key_Return);
    };
  };
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["drives"][kTcgId]["faults"] = sim::Json::array(
        {{{"on", "sedutil:--enableLockingRange"}, {"action", "fail"}, {"status", 63}, {"count", 1}}});
  });
  QStringList texts;
  EXPECT_EQ(answer({fitting(newPassword(kUser)), leaveOpen, fitting(pressOk)}, pressCreate, &texts),
            (QStringList{"Create Password", "Configuring Password Protection", "Create Password"}));
  EXPECT_EQ(texts.value(2), "<b>Failed to Set Password.</b>");
  ASSERT_EQ(tcg.pageState(), TCGPasswordProtectionPane::NoPassword);
  EXPECT_EQ(answer({fitting(newPassword(kUser)), leaveOpen, fitting(pressOk)}, pressCreate),
            (QStringList{"Create Password", "Configuring Password Protection", "New Password Set"}));
  lockByPowerCycle();
  EXPECT_EQ(answer({fitting(pressOk)}, enter(kWrong)), QStringList{"Password Rejected"});
  EXPECT_EQ(answer({fitting(pressOk), fitting(pressOk)}, enter(kUser)),
            (QStringList{"Password Accepted", "File system unavailable"}));
}

// Five failed unlocks counted by the page: the retries view until the drive comes back.
TEST_F(TcgPage, FiveFailedUnlocksNeedAPowerCycle) {
  setPassword(kUser);
  lockByPowerCycle();
  for (int i = 0; i < 5; ++i) ASSERT_EQ(unlock(kWrong), QStringList{"Password Rejected"}) << i;
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::UnlockRetriesExceeded);
  EXPECT_FALSE(tcg.form.pushButtonCreatePassword->isVisible());
  lockByPowerCycle();
  EXPECT_EQ(tcg.unlockFailureCount(), 0);
}

// A drive whose arrival the page did not see is not counted: the drive's own lock-out
// ("Session start failed rc = 18") marks it instead.
TEST_F(TcgPage, TheDrivesLockOutShowsTheRetriesView) {
  setPassword(kUser);
  powerCycle(kTcgId);
  tcg.storageDeviceRemoved(drive);
  core.queryTcg(drive);
  ASSERT_TRUE(core.idle());
  ASSERT_EQ(tcg.pageState(), TCGPasswordProtectionPane::Locked);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(unlock(kWrong), QStringList{"Password Rejected"}) << i;
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::Locked);
  // The sixth: the drive refuses to open a session; the warning, then the rejection.
  const QStringList titles = unlock(kWrong, 1);
  ASSERT_TRUE(core.idle());
  EXPECT_TRUE(titles.contains("Remove Password")) << titles.join("|").toStdString();
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::RetriesExceeded);
  tcg.storageDeviceAdded(drive);
  tcg.refresh();
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::Locked);
}

// Owner password set without locking: the page tells that state, not a failed set of its own.
TEST_F(TcgPage, StatesOfTheDriveChooseTheView) {
  struct Row {
    int state;
    int view;
    const char* splash;
  };
  const Row rows[] = {{4, TCGPasswordProtectionPane::UnknownOrNoLocking, "<b>An owner password is set"},
                      {5, TCGPasswordProtectionPane::UnknownOrNoLocking, "Password settings of your Portable SSD"},
                      {8, TCGPasswordProtectionPane::UnknownOrNoLocking, "Password settings of your Portable SSD"},
                      {0, TCGPasswordProtectionPane::NoPassword, "A Password has not been set"},
                      {1, TCGPasswordProtectionPane::Locked, "Please enter your password."}};
  for (const Row& row : rows) {
    MutableDevice(drive)->setTcgSecurityState(row.state);
    tcg.receiveTCGSecurityData(0);
    EXPECT_EQ(tcg.pageState(), row.view) << row.state;
    EXPECT_TRUE(tcg.form.labelPasswordSplash->text().startsWith(row.splash)) << row.state;
  }
}

// A setup whose undo failed too leaves the drive owned with its Locking SP active, which the
// drive reports as locking enabled, while its range never locks: the page does not tell the
// drive protected, neither then nor after a power cycle, and offers the removal, which the
// password given to the setup does.
TEST_F(TcgPage, ASetupLeftPartMadeIsNotToldAsProtectionAndCanBeRemoved) {
  failSetupAndItsUndo(kTcgId, 1);
  {
    Modals modals;
    modals.then(newPassword(kUser));
    modals.then([](QWidget*) {});  // progress, closed below
    modals.then([this](QWidget* w) {  // the setup failed; then the progress window is closed
      Modals::click(w, "OK");
      QTimer::singleShot(50, &tcg, [this] { QTest::mouseClick(tcg.progressPopUp.pushButtonClose, Qt::LeftButton); });
    });
    QTest::mouseClick(tcg.form.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  const auto expectNotProtected = [this](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::UnknownOrNoLocking);
    EXPECT_FALSE(tcg.form.labelPasswordSplash->text().contains("password protected"));
    EXPECT_TRUE(tcg.form.pushButtonRemovePwd->isVisible());
    EXPECT_TRUE(tcg.form.pushButtonRemovePwd->isEnabled());
  };
  core.queryTcg(drive);
  ASSERT_TRUE(core.idle());
  expectNotProtected("the drive asked again");
  powerCycle(kTcgId);
  tcg.storageDeviceAdded(drive);
  core.queryTcg(drive);
  ASSERT_TRUE(core.idle());
  EXPECT_FALSE(sim::OpalState::RefusesRead(
      sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"][kTcgId]; })));
  expectNotProtected("after a power cycle");

  EXPECT_EQ(removePassword(kUser), "Password removed.");
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(tcg.pageState(), TCGPasswordProtectionPane::NoPassword);
  EXPECT_EQ(sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"][kTcgId]["opal"]; })
                .value("lockingSP", std::string("inactive")),
            "inactive");
}

// A setup an earlier run left unfinished, on a drive it left owned with its Locking SP
// active: the record in the settings outlives the page's first view, which the drive's
// state word chooses before the drive has answered (its initial value reads as no
// password), and the drive's answer then is shown as unknown, not as protection.
TEST_F(PasswordPages, AnUnfinishedSetupOfAnEarlierRunOutlivesTheViewBeforeTheDrivesAnswer) {
  struct Row {
    const char* page;
    const char* driveId;
    const char* serial;
    const char* key;  // as the settings store it
    std::function<void(Device)> select;
    std::function<int()> view;
    int unknown;  // the page's unknown-state view
  };
  const Row rows[] = {
      {"TCG", kTcgId, kTcgSerial, "VEDRIX-VANDERA ZIDU G2 Portable SSD/SIMF0108",
       [this](Device d) {
         tcg.storageDeviceAdded(d);
         tcg.deviceSelected(d, QString());
         core.queryTcg(d);
       },
       [this] { return tcg.pageState(); }, TCGPasswordProtectionPane::UnknownOrNoLocking},
      {"NVMe", kNvmeId, kNvmeSerial, "VEDRIX-VANDERA ZIDU Portable/FB8000000004",
       [this](Device d) {
         nvme.storageDeviceAdded(d);
         nvme.deviceSelected(d, QString());
         core.queryNvme(d);
       },
       [this] { return nvme.pageState(); }, NVMePasswordProtectionPane::UnknownOrNoLocking},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    sim::Machine::Current().Modify([&row](sim::Json& m) {
      m["drives"][row.driveId]["opal"] = {{"lockingSP", "active"}, {"sid", "0wner"}, {"admin1", "0wner"}};
    });
    QSettings().setValue("UnfinishedPasswordSetups", QStringList{QString::fromLatin1(row.key)});
    row.select(open(row.serial));
    ASSERT_TRUE(core.idle());
    EXPECT_EQ(row.view(), row.unknown);
    EXPECT_EQ(QSettings().value("UnfinishedPasswordSetups").toStringList(), QStringList{row.key});
    QSettings().remove("UnfinishedPasswordSetups");
  }
}

// Creates the user password kUser on the NVMe page and closes the master-password pop-up
// the setup ends with (the first Close only warns), keeping the master password it showed.
void createPasswordKeepingMaster(NVMePasswordProtectionPane& nvme, CoreStandIn& core, QString& master) {
  Modals modals;
  modals.then(newPassword(kUser));
  modals.then([](QWidget*) {});  // progress
  modals.then([&](QWidget* w) {
    auto* popUp = qobject_cast<MasterPasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr);
    master = popUp->textBrowser->toPlainText();
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
  });
  modals.press("OK");
  QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton);
  ASSERT_TRUE(core.idle());
  ASSERT_TRUE(modals.settle());
}

class NvmePage : public PasswordPages {
 protected:
  void SetUp() override {
    PasswordPages::SetUp();
    drive = open(kNvmeSerial);
    nvme.storageDeviceAdded(drive);
    nvme.deviceSelected(drive, QString());
    nvme.show();
    ASSERT_TRUE(core.idle());
  }
  Device drive;
  QString removedText;
};

TEST_F(NvmePage, SetShowsTheMasterPasswordOnceThenUnlockAndRemoveWithIt) {
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::NoPassword);
  const QString recovery = NVMePasswordProtectionPane::recoveryFileFor(kNvmeSerial);
  QString shownMaster;
  bool fileWasPrivate = false;
  QString note;
  {
    Modals modals;
    modals.then(newPassword(kUser));
    modals.then([&](QWidget* w) {  // progress: the recovery file exists, for the user only
      note = nvme.progressPopUp.labelNote->text();
      fileWasPrivate = QFile::exists(recovery) &&
                       QFile::permissions(recovery) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadUser | QFileDevice::WriteUser);
      Q_UNUSED(w);
    });
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<MasterPasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      shownMaster = popUp->textBrowser->toPlainText();
      QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
      EXPECT_TRUE(popUp->isVisible()) << "the first Close only warns";
      EXPECT_TRUE(popUp->labelFinalWarning->isVisible());
      QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
    });
    modals.press("OK");
    QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles,
              (QStringList{"Create Password", "Configuring Password Protection", "Master Password", "New Password Set"}));
  }
  EXPECT_TRUE(fileWasPrivate);
  EXPECT_TRUE(note.contains(QDir::toNativeSeparators(recovery))) << note.toStdString();
  EXPECT_FALSE(QFile::exists(recovery)) << "the recovery file outlived the setup";
  ASSERT_EQ(shownMaster, core.lastMaster);
  ASSERT_EQ(shownMaster.size(), 32);
  EXPECT_TRUE(shownMaster.startsWith(kNvmeSerial));
  EXPECT_TRUE(isLettersAndDigits(shownMaster));
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);

  powerCycle(kNvmeId);
  core.queryNvme(drive);
  ASSERT_TRUE(core.idle());
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::Locked);
  {
    Modals modals;
    modals.press("OK");
    type(nvme.form.lineEditEnterPassword, kWrong);
    QTest::keyClick(nvme.form.lineEditEnterPassword, Qt::Key_Return);
    EXPECT_TRUE(nvme.form.pushButtonCreatePassword->isEnabled()) << "the button follows the field after Enter";
    QTest::keyClick(nvme.form.lineEditEnterPassword, Qt::Key_Return);  // a second Enter sends nothing
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Rejected"});
    EXPECT_EQ(core.requests.count("nvme unlock"), 1);
    EXPECT_EQ(nvme.unlockFailureCount(), 1);
  }
  {  // The right password opens the drive; its volume takes the probe file.
    Modals modals;
    modals.press("OK");
    type(nvme.form.lineEditEnterPassword, kUser);
    QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
    EXPECT_EQ(modals.titles, QStringList{"Password Accepted"});
    EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);
  }
  {  // Removal with the master password: it reverts the drive, so the user is asked first.
    Modals modals;
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<MasterRemovePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      type(popUp->LineEditMaster, shownMaster.left(31));
      EXPECT_FALSE(popUp->pushButtonRemove->isEnabled()) << "31 characters";
      type(popUp->LineEditMaster, shownMaster.right(1));
      ASSERT_TRUE(popUp->pushButtonRemove->isEnabled());
      QTest::mouseClick(popUp->pushButtonRemove, Qt::LeftButton);
    });
    modals.press("OK");            // caution
    modals.then([](QWidget*) {});  // progress
    modals.then([&](QWidget* box) {  // the revert erases the drive: the user agrees
      EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->text().contains("erases all data"));
      Modals::click(box, "Yes");
      readMasterRemoveResultThenCancel(removedText);
    });
    QTest::mouseClick(nvme.form.pushButtonRemovePwd, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  EXPECT_EQ(removedText, "Both user and master passwords removed.");
  EXPECT_EQ(core.requests.filter("nvme remove"), (QStringList{"nvme remove", "nvme remove erasing"}));
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::NoPassword);
}

// Every box of the NVMe page's password pop-up is the height of what it shows: the entry,
// the set, a wrong and a right unlock.
TEST_F(NvmePage, PopUpBoxesAreTheHeightOfWhatTheyShow) {
  const Modals::Handler closeMaster = [](QWidget* w) {
    auto* popUp = qobject_cast<MasterPasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr);
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);  // the first Close only warns
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
  };
  const auto enter = [this](const QString& password) {
    return [this, password] {
      type(nvme.form.lineEditEnterPassword, password);
      QTest::keyClick(nvme.form.lineEditEnterPassword, Qt::Key_Return);
    };
  };
  EXPECT_EQ(answer({fitting(newPassword(kUser)), leaveOpen, closeMaster, fitting(pressOk)},
                   [this] { QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton); }),
            (QStringList{"Create Password", "Configuring Password Protection", "Master Password", "New Password Set"}));
  powerCycle(kNvmeId);
  core.queryNvme(drive);
  ASSERT_TRUE(core.idle());
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::Locked);
  EXPECT_EQ(answer({fitting(pressOk)}, enter(kWrong)), QStringList{"Password Rejected"});
  EXPECT_EQ(answer({fitting(pressOk)}, enter(kUser)), QStringList{"Password Accepted"});
}

// A wrong master password is told by the master-remove pop-up alone: the drive's refusal
// ("rc = 1") does not go into the progress window, which ends with its failure line.
TEST_F(NvmePage, AWrongMasterPasswordIsToldByTheRemovePopUp) {
  QString master;
  ASSERT_NO_FATAL_FAILURE(createPasswordKeepingMaster(nvme, core, master));
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);
  ASSERT_EQ(master.size(), 32);
  const QString wrong = master.left(12) + QString(20, master.endsWith(QLatin1Char('B')) ? u'C' : u'B');
  QString failure;
  QString stream;
  QString status;
  // Once the pop-up tells the failure: what it and the progress window show, then both closed.
  auto* watcher = new QTimer(&nvme);
  QObject::connect(watcher, &QTimer::timeout, watcher, [&] {
    if (!nvme.masterRemovePopUp.labelFailedPassword->isVisible() || !nvme.progressPopUp.pushButtonClose->isEnabled())
      return;
    watcher->stop();
    failure = nvme.masterRemovePopUp.labelFailedPassword->text();
    stream = nvme.progressPopUp.textBrowserStream->toPlainText();
    status = nvme.progressPopUp.labelStatus->text();
    QTest::mouseClick(nvme.progressPopUp.pushButtonClose, Qt::LeftButton);
    QTimer::singleShot(40, &nvme, [this] { Modals::cancel(&nvme.masterRemovePopUp); });
  });
  {
    Modals modals;
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<MasterRemovePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      type(popUp->LineEditMaster, wrong);
      ASSERT_TRUE(popUp->pushButtonRemove->isEnabled());
      QTest::mouseClick(popUp->pushButtonRemove, Qt::LeftButton);
    });
    modals.press("OK");            // caution
    modals.then([](QWidget*) {});  // progress
    modals.then([&](QWidget* box) {  // without the user password only a revert removes it
      Modals::click(box, "Yes");
      watcher->start(20);
    });
    QTest::mouseClick(nvme.form.pushButtonRemovePwd, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  EXPECT_TRUE(logs.has("Session start failed rc = 1")) << "the drive did not refuse the code";
  EXPECT_EQ(failure, "Master password is incorrect");
  EXPECT_FALSE(stream.contains("rc = ")) << stream.toStdString();
  EXPECT_TRUE(status.startsWith("Failed to remove password.")) << status.toStdString();
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);
}

// A recovery file that cannot be written does not stop the setup: the master password is
// still shown at its end, and the progress window names no file.
TEST_F(NvmePage, AnUnwritableRecoveryFileDoesNotStopTheSetup) {
  const QString recovery = NVMePasswordProtectionPane::recoveryFileFor(kNvmeSerial);
  QDir().mkpath(recovery);  // a folder where the file should go: it cannot be written
  QString note = QStringLiteral("unread");
  QString shownMaster;
  Modals modals;
  modals.then(newPassword(kUser));
  modals.then([&](QWidget*) { note = nvme.progressPopUp.labelNote->text(); });
  modals.then([&](QWidget* w) {
    auto* popUp = qobject_cast<MasterPasswordPopUp*>(w);
    ASSERT_NE(popUp, nullptr);
    shownMaster = popUp->textBrowser->toPlainText();
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
    QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
  });
  modals.press("OK");
  QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton);
  ASSERT_TRUE(core.idle());
  ASSERT_TRUE(modals.settle());
  EXPECT_EQ(modals.titles,
            (QStringList{"Create Password", "Configuring Password Protection", "Master Password", "New Password Set"}));
  EXPECT_EQ(core.requests.filter("nvme set").size(), 1);
  EXPECT_EQ(shownMaster, core.lastMaster);
  EXPECT_FALSE(note.contains(QDir::toNativeSeparators(recovery))) << note.toStdString();
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);
  QDir().rmdir(recovery);
}

// A setup whose undo failed too leaves the drive owned with its Locking SP active, which the
// drive reports as locking enabled, while its range never locks: the page does not tell
// the drive protected, neither then nor after a power cycle.
TEST_F(NvmePage, ASetupLeftPartMadeIsNotToldAsProtection) {
  failSetupAndItsUndo(kNvmeId, 3);
  {
    Modals modals;
    modals.then(newPassword(kUser));
    modals.then([](QWidget*) {});  // progress, closed below
    modals.then([](QWidget* w) {
      auto* popUp = qobject_cast<MasterPasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr) << w->windowTitle().toStdString();
      QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
      QTest::mouseClick(popUp->pushButtonClose, Qt::LeftButton);
    });
    modals.then([this](QWidget* w) {  // the setup failed; then the progress window is closed
      Modals::click(w, "OK");
      QTimer::singleShot(50, &nvme, [this] { QTest::mouseClick(nvme.progressPopUp.pushButtonClose, Qt::LeftButton); });
    });
    QTest::mouseClick(nvme.form.pushButtonCreatePassword, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::UnknownOrNoLocking);
  EXPECT_FALSE(nvme.form.labelPasswordSplash->text().contains("SSD is password protected"));
  EXPECT_TRUE(nvme.form.pushButtonRemovePwd->isVisible());

  powerCycle(kNvmeId);
  core.queryNvme(drive);
  ASSERT_TRUE(core.idle());
  EXPECT_FALSE(sim::OpalState::RefusesRead(
      sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"][kNvmeId]; })));
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::UnknownOrNoLocking);
  EXPECT_FALSE(nvme.form.labelPasswordSplash->text().contains("SSD is password protected"));
}

// Enter in the password field acts as the main button in every view: with no password set
// it starts the setup, whose first pop-up asks for the new password.
TEST_F(NvmePage, EnterStartsTheSetupWhenNoPasswordIsSet) {
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::NoPassword);
  Modals modals;
  modals.then(&Modals::cancel);
  type(nvme.form.lineEditEnterPassword, kUser);
  QTest::keyClick(nvme.form.lineEditEnterPassword, Qt::Key_Return);
  ASSERT_TRUE(modals.settle());
  EXPECT_EQ(modals.titles, QStringList{"Create Password"});
  EXPECT_EQ(core.requests.filter("nvme set"), QStringList());
}

// As on the TCG page: the focus stays in the field and Alt+C presses the page's button.
TEST_F(NvmePage, AltCStartsTheSetupInGerman) {
  nvme.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&nvme));
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("ssdpell_de_DE"), QStringLiteral(":/")));
  QCoreApplication::installTranslator(&german);
  nvme.refresh();
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::NoPassword);
  Modals modals;
  modals.then(&Modals::cancel);
  QTest::keyClick(&nvme, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(modals.settle());
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(modals.titles.size(), 1);
  EXPECT_EQ(core.requests.filter("nvme set"), QStringList());
}

TEST_F(NvmePage, MasterPasswordsAreTheSerialAndTwentyOfFiftyOneLetters) {
  QSet<QChar> seen;
  for (int i = 0; i < 400; ++i) {
    const QString letters = NVMePasswordProtectionPane::randomLetters();
    ASSERT_EQ(letters.size(), 20);
    for (QChar c : letters) {
      ASSERT_TRUE(c.isLetter() && c.unicode() < 128) << letters.toStdString();
      seen.insert(c);
    }
  }
  EXPECT_FALSE(seen.contains(QChar(u'z')));
  EXPECT_TRUE(seen.contains(QChar(u'Z')));
  EXPECT_EQ(seen.size(), 51) << "every letter but lower-case z";
}


// The master password is the drive's serial number and 20 letters, whatever the serial's
// length and characters: the pop-up takes exactly that many characters (no fewer), allows
// the serial's own characters, tells the length, and sends the text as typed.
TEST(MasterRemovePopUp, TakesTheSerialAndTwentyLettersWhateverTheSerial) {
  for (const char* serial : {"FB8000000004", "FB80000000000000004", "SN-7_x.Q", "S3"}) {
    SCOPED_TRACE(serial);
    MasterRemovePasswordPopUp popUp;
    popUp.setSerialNumber(serial);
    popUp.setPsidTexts();
    popUp.show();
    QSignalSpy sent(&popUp, &MasterRemovePasswordPopUp::RemoveMasterPassword);
    const QString master = QString(serial) + "AbcdefghijKLMNOPqrsT";
    EXPECT_TRUE(popUp.labelImportExportPassword->text().contains(QString::number(master.size()) + " characters"))
        << popUp.labelImportExportPassword->text().toStdString();
    type(popUp.LineEditMaster, master.left(master.size() - 1));
    EXPECT_FALSE(popUp.pushButtonRemove->isEnabled());
    QTest::keyClick(popUp.LineEditMaster, Qt::Key_Return);
    EXPECT_EQ(sent.count(), 0) << "a short master password is not sent";
    type(popUp.LineEditMaster, master.right(1));
    EXPECT_TRUE(popUp.pushButtonRemove->isEnabled());
    QTest::keyClick(popUp.LineEditMaster, Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), master);
  }
}

// The maker's drives of this kind have 12-character serials; one with a longer serial still
// gets its password removed by the master password the setup showed.
class NvmeLongSerialPage : public PasswordPages {
 protected:
  static constexpr const char* kLongSerial = "FB80000000000000004";
  void SetUp() override {
    PasswordPages::SetUp();
    sim::Machine::Current().Modify([](sim::Json& m) { m["drives"][kNvmeId]["serial"] = kLongSerial; });
    drive = open(kLongSerial);
    nvme.storageDeviceAdded(drive);
    nvme.deviceSelected(drive, QString());
    nvme.show();
    ASSERT_TRUE(core.idle());
  }
  Device drive;
};

TEST_F(NvmeLongSerialPage, TheMasterPasswordOfALongSerialRemovesThePassword) {
  QString shownMaster;
  ASSERT_NO_FATAL_FAILURE(createPasswordKeepingMaster(nvme, core, shownMaster));
  ASSERT_EQ(shownMaster.size(), 39);
  ASSERT_EQ(nvme.pageState(), NVMePasswordProtectionPane::PasswordSet);
  QString removedText;
  {
    Modals modals;
    modals.then([&](QWidget* w) {
      auto* popUp = qobject_cast<MasterRemovePasswordPopUp*>(w);
      ASSERT_NE(popUp, nullptr);
      type(popUp->LineEditMaster, shownMaster);
      ASSERT_TRUE(popUp->pushButtonRemove->isEnabled()) << "the whole master password was refused";
      QTest::mouseClick(popUp->pushButtonRemove, Qt::LeftButton);
    });
    modals.press("OK");            // caution
    modals.then([](QWidget*) {});  // progress
    modals.then([&](QWidget* box) {  // the revert erases the drive: the user agrees
      Modals::click(box, "Yes");
      readMasterRemoveResultThenCancel(removedText);
    });
    QTest::mouseClick(nvme.form.pushButtonRemovePwd, Qt::LeftButton);
    ASSERT_TRUE(core.idle());
    ASSERT_TRUE(modals.settle());
  }
  EXPECT_EQ(removedText, "Both user and master passwords removed.");
  ASSERT_TRUE(core.idle());
  EXPECT_EQ(nvme.pageState(), NVMePasswordProtectionPane::NoPassword);
}

// The recovery file's name comes from the drive's serial: whatever the drive reports, the
// file stays in the application-data folder, and two serials never share a file.
TEST(NvmeRecoveryFile, StaysInItsFolderWhateverTheSerial) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/";
  EXPECT_EQ(NVMePasswordProtectionPane::recoveryFileFor("S3EVNX0K123456"), folder + "S3EVNX0K123456-recovery.txt");
  QSet<QString> names;
  for (const char* serial : {"../../../etc/passwd", "a/b", "a\\b", "C:x", "..", "", " ", "a_b", "a b", "a/b ",
                             "SER\x01IAL", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
    SCOPED_TRACE(serial);
    const QString path = NVMePasswordProtectionPane::recoveryFileFor(QString::fromUtf8(serial));
    ASSERT_TRUE(path.startsWith(folder));
    const QString name = path.mid(folder.size());
    EXPECT_TRUE(name.endsWith("-recovery.txt"));
    EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.contains(':') || name.contains(".."));
    EXPECT_EQ(QFileInfo(path).absolutePath() + "/", folder);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 12) << "every serial its own file";
}

}  // namespace
