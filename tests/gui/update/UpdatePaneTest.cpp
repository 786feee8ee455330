// The firmware update page acting as a user, wired to the real core (as the main window
// wires it) on the default machine with a local update server: updates from the server, a
// file and a package go through the page's confirmations into the emulated drives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest/QTest>
#include <sys/stat.h>
#include <deque>
#include <functional>
#include <utility>
#include <memory>

#include "ChildProcess.h"
#include "HangGuard.h"
#include "Journal.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "UpdateServer.h"
#include "UpdateServerThread.h"
#include "app/ApplicationProperties.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"
#include "support/FirmwareAnswers.h"
#include "support/GuiDrives.h"
#include "update/FirmwareSpecReceiver.h"
#include "update/PendingResets.h"
#include "update/UpdatePane.h"
#include "update/WorkItemFirmwareFiles.h"
#include "widgets/QELComboBox.h"

using namespace qel::trestan;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '{' << list.join(" | ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace {

constexpr const char* kInbox = "HS770000000000000003";   // HS855 on the in-box driver
constexpr const char* kMaker = "QN7A0000000000000001";   // QN7 on the maker's driver
constexpr const char* kRst = "KB20000000000000003";      // behind Intel RST
constexpr const char* kPortableSata = "SIMF0108";  // the second-generation portable (SATA)

std::string machineText() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  machine["drives"]["nvme3"]["model"] = "VEDRIX-VANDERA HS855";
  machine["drives"]["nvme-qel"]["model"] = "VEDRIX-VANDERA QN7";
  machine["drives"]["nvme-qel"]["firmwareImageRevisionAt"] = 57748;
  machine["drives"]["sata-scbdrj"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD";
  return machine.dump();
}

std::vector<uint8_t> qn7Image(const char* revision) {
  std::vector<uint8_t> image(60001, 0x5A);
  std::copy(revision, revision + 8, image.begin() + 57748);
  return image;
}
// The layout the in-box family's parser reads ("TSFA8800" from bytes 21-22, 5-6, 20, 28);
// the drive takes the same bytes with its family's own letters in the middle ("TSAE8800").
// Such an image has no footer.
std::vector<uint8_t> nvmeImage(const std::string& parsed) {
  std::vector<uint8_t> image(65536, 0x5A);
  const auto put = [&](size_t at, const std::string& text) { std::copy(text.begin(), text.end(), image.begin() + at); };
  put(21, parsed.substr(0, 2));
  put(5, parsed.substr(4, 2));
  put(20, parsed.substr(6, 1));
  put(28, parsed.substr(7, 1));
  return image;
}
QByteArray Q(const std::vector<uint8_t>& v) { return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size())); }

// Answers the modal windows one after the other as they open, writing down their titles.
class BoxScript : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;
  BoxScript() {
    connect(&timer, &QTimer::timeout, this, [this] { poll(); });
    timer.start(10);
  }
  void then(Handler handler) { handlers.push_back(std::move(handler)); }
  static Handler press(const QString& button) {
    return [button](QWidget* w) {
      for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == button && b->isVisible()) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no button " << button.toStdString();
    };
  }
  static Handler chooseFile(const QString& path) {
    return [path](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(path);
      if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(path);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      // A dialog that did not take the file must not hang the test.
      QTimer::singleShot(3000, dialog, [dialog] { dialog->reject(); });
    };
  }
  bool done() const { return handlers.empty(); }
  QStringList titles;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen.contains(modal)) return;
    seen.append(modal);
    if (handlers.empty()) {
      // A window nobody expected: written down, and closed so that the test goes on.
      titles.append("unexpected " + modal->windowTitle());
      QTimer::singleShot(20, modal, [modal] {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
      });
      return;
    }
    titles.append(modal->windowTitle());
    Handler handler = std::move(handlers.front());
    handlers.pop_front();
    QTimer::singleShot(20, modal, [handler, modal] { handler(modal); });
  }
  QTimer timer;
  std::deque<Handler> handlers;
  QList<QPointer<QWidget>> seen;
};

class UpdatePaneTest : public testing::Test {
 protected:
  void SetUp() override {
    qputenv("TRESTAN_TRUSTED_ROOTS",
            QFile::encodeName(sim::server::UpdateServer::BuiltCertificateFolder() + QStringLiteral("/ca.pem")));
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    ASSERT_TRUE(content.isValid() && files.isValid());
    serve(R"({"firmware": {"lhs755": [{"ver": "TSAE8800", "dir": "hs855_8800", "release_notes": "notes.html",
                                        "category": "2"}]}})");
    // The wiring of the main window, as far as this page goes.
    QObject::connect(&page, &UpdatePane::requestLatestUpdate, &core, &TrestanCore::requestLatestUpdate);
    QObject::connect(&page, &UpdatePane::updateFirmware, &core, [this](Device d, QSharedPointer<BinaryUpdate> u, ProgressListener* l) {
      ++updateRequests;
      core.updateFirmware(d, u, l);
    });
    QObject::connect(&page, &UpdatePane::checkUpdateFile, &core, &TrestanCore::checkUpdateFile);
    QObject::connect(&core, &TrestanCore::checkFileResponse, &page, &UpdatePane::proceedUpdate);
    QObject::connect(&page, &UpdatePane::requestUpdateFromLocation, &core, &TrestanCore::requestUpdateFromLocation);
    QObject::connect(&core, &TrestanCore::storageDeviceUpdated, &page, &UpdatePane::deviceUpdated);
    QObject::connect(&core, &TrestanCore::setQappProperty, qApp,
            [](QByteArray name, QVariant value) { qApp->setProperty(name.constData(), value); });
    QObject::connect(&page, &UpdatePane::devicePendingUpdate, &page,
            [this](QString serial, int action) { pending << QStringLiteral("%1 %2").arg(serial).arg(action); });
    QObject::connect(&page, &UpdatePane::completeUpdateNow, &page, [this](bool shutDown) {
      prompts << shutDown;
      statusAtPrompt << text("labelStatusText");
    });
    QObject::connect(&page, &UpdatePane::modalPopup, &page, [this](QString title, QString message) {
      popups << title;
      popupMessages << message;
    });
    page.resize(480, 320);
  }
  void TearDown() override {
    core.onShutDown();
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    // The drives' records of their pending resets live in the process's data folder.
    QFile::remove(PendingResets::filePath());
    NetQt::instance().setDefaultServer();
  }
  void serve(const char* catalogue) {
    server.reset();
    QFile file(content.filePath("catalogue.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(catalogue);
    file.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    config.generateBootMedia = true;  // the Linux image of the boot media
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server->started());
    ASSERT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  void write(const QString& path, const QByteArray& bytes) {
    QDir(content.path()).mkpath(QFileInfo(content.filePath(path)).path());
    QFile file(content.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  QString localFile(const QString& name, const QByteArray& bytes) {
    QFile f(files.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return files.filePath(name);
  }
  void select(const char* serial) {
    const MutableDevice drive = testing_support::OpenDrive(serial);
    ASSERT_TRUE(drive) << serial;
    device = Device(drive);
    page.deviceSelected(device, QString());
  }
  template <class T = QLabel>
  T* child(const char* name) {
    T* found = page.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) { return child(name)->text(); }
  bool waitFor(const std::function<bool()>& condition, int ms = testing_support::hangGuardMs()) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QTest::qWait(10);
    return condition();
  }
  bool waitForStatus(const QString& wanted) {
    const bool ok = waitFor([&] { return text("labelStatusText") == wanted; });
    EXPECT_TRUE(ok) << "status is \"" << text("labelStatusText").toStdString() << "\", not \"" << wanted.toStdString()
                    << "\"; line: " << text("status").toStdString();
    return ok;
  }
  // The page stays disabled until the query that set its status has ended.
  bool updateEnabled() {
    return waitFor([&] { return child<QPushButton>("pushButtonUpdate")->isEnabled(); });
  }
  void clickUpdate() {
    ASSERT_TRUE(updateEnabled());
    QTest::mouseClick(child<QPushButton>("pushButtonUpdate"), Qt::LeftButton);
  }
  void chooseSource(int index) {
    auto* box = child<QELComboBox>("comboBoxSelectUpdateSource");
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  bool finished() { return waitFor([&] { return page.isEnabled() && !text("status").isEmpty(); }); }
  // The revision the drive runs, or runs after the reset it asked for.
  std::string driveFirmware(const char* id) {
    return sim::Machine::Current().Read([&](const sim::Json& m) {
      const sim::Json& d = m["drives"][id];
      const int next = d.value("nextSlot", 0);
      if (next > 0 && d.contains("firmwareSlots")) return d["firmwareSlots"][next - 1].get<std::string>();
      return d.value("firmware", std::string());
    });
  }
  size_t downloadCommands(const char* id) {
    size_t n = 0;
    for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), id)) {
      if (e.contains("opcode") && (e["opcode"] == 0x10 || e["opcode"] == 0x11) && e.value("queue", "") == "admin") ++n;
      if (e.value("kind", "") == "ata") {
        const unsigned command = std::stoul(e.value("in", std::string("00")).substr(0, 2), nullptr, 16);
        n += command == 0x92 || command == 0x93;
      }
    }
    return n;
  }
  FirmwareSpecifier offer(const char* version) {
    return FirmwareSpecifier(device->firmwareFileName().toUtf8().constData(), version,
                             device->model().toUtf8().constData(), device->serialNumber().toUtf8().constData(),
                             "offered");
  }

  testing_support::TestMachine machine_{machineText()};
  QTemporaryDir content, files;
  std::unique_ptr<sim::server::UpdateServerThread> server;
  TrestanCore core;
  UpdatePane page;
  Device device;
  int updateRequests = 0;
  QStringList pending, popups, popupMessages;
  QList<bool> prompts;
  QStringList statusAtPrompt;  // what the page showed when the restart was offered
};

TEST_F(UpdatePaneTest, AnUpdateFromTheServerIsConfirmedWrittenAndWaitsForTheRestartTheDriveAsked) {
  select(kInbox);
  write("firmware/hs855_8800/" + device->firmwareFileName(), Q(nvmeImage("TSFA8800")));
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  EXPECT_EQ(text("labelCurrentVersionNumber"), "TSAE8700");
  EXPECT_TRUE(text("labelImportance").contains("Recommended"));
  EXPECT_TRUE(child<QPushButton>("pushButtonUpdateReleaseNotes")->isVisible());

  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(finished());
  EXPECT_EQ(boxes.titles, QStringList{"Confirm"});
  EXPECT_EQ(text("status"), "Update programmed successfully");
  EXPECT_EQ(driveFirmware("nvme3"), "TSAE8800");
  // The in-box driver's commit asks for a restart: the page shows it and offers it once.
  EXPECT_EQ(qApp->property(AppProperty::UPDATE_RESET_ACTION).toInt(), 1);
  // The version the drive runs after the restart, as the offer named it.
  EXPECT_EQ(text("labelStatusText"), "TSAE8800 Restart required");
  PendingResets::Entry record;
  ASSERT_TRUE(PendingResets::find(QLatin1String(kInbox), &record));
  EXPECT_EQ(record.to, "TSAE8800");
  EXPECT_EQ(child<QPushButton>("pushButtonUpdate")->text(), "Restart");
  EXPECT_EQ(prompts, QList<bool>{false});
  // The restart is offered before the page turns to the waiting state.
  EXPECT_EQ(statusAtPrompt, QStringList{QString()});
  // Told by the completion and again by the pending state it shows.
  EXPECT_EQ(pending, QStringList({QString(kInbox) + " 1", QString(kInbox) + " 1"}));
  EXPECT_EQ(page.pendingResetOf(kInbox), 1);
  // Each time the page shows the pending state it tells the drive details page again.
  page.hide();
  page.show();
  EXPECT_EQ(pending.size(), 3);
  EXPECT_EQ(pending.last(), QString(kInbox) + " 1");
}

// The update the local server offers, end to end: while it waits the page names the version
// the drive will run; after the reset the drive asked for it runs that version, and the next
// start shows the drive up to date on it, the reset no longer owed.
TEST_F(UpdatePaneTest, TheServedUpdateRunsAfterItsResetAsTheVersionThePageNamed) {
  const auto served = [](const char* path) {
    QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/server/content/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
  };
  serve(served("catalogue.json").constData());
  for (const char* path : {"firmware/hs855_tsae8800/VB6_TSAE", "firmware/hs855_tsae8800/release_notes.txt"})
    write(QLatin1String(path), served(path));
  select(kInbox);
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  const QString before = text("labelCurrentVersionNumber");
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(finished());
  ASSERT_EQ(text("status"), "Update programmed successfully");
  const QString named = text("labelStatusText").section(QLatin1Char(' '), 0, 0);
  ASSERT_EQ(text("labelStatusText"), named + " Restart required");
  page.hide();
  core.onShutDown();
  qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);

  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                       {"--machine", machine_.folder().string(), "power-cycle", "nvme3"});
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  const std::string running = driveFirmware("nvme3");
  EXPECT_EQ(named.toStdString(), running);
  EXPECT_NE(named, before);

  TrestanCore next;
  UpdatePane again;
  QObject::connect(&again, &UpdatePane::requestLatestUpdate, &next, &TrestanCore::requestLatestUpdate);
  QObject::connect(&next, &TrestanCore::pendingResetFound, &again, &UpdatePane::pendingResetFound);
  QSignalSpy scanned(&next, &TrestanCore::initialScanFinished);
  next.startup();
  ASSERT_TRUE(waitFor([&] { return scanned.count() == 1; }));
  Device listed;
  for (const MutableDevice& d : next.snapshot())
    if (d->serialNumber() == QLatin1String(kInbox)) listed = Device(d);
  ASSERT_TRUE(listed->isValid());
  again.deviceSelected(listed, QString());
  again.resize(480, 320);
  again.show();
  const auto shown = [&](const char* name) { return again.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_TRUE(waitFor([&] { return shown("labelStatusText") == "Up to date"; })) << shown("labelStatusText").toStdString();
  EXPECT_EQ(shown("labelCurrentVersionNumber").toStdString(), running);
  EXPECT_FALSE(PendingResets::find(QLatin1String(kInbox), nullptr));
  next.onShutDown();
}

// The program ends after the drive took the update and before the restart it asked for:
// the next start on the same machine shows the update waiting for that restart, with the
// version the drive took, and does not offer it again.
TEST_F(UpdatePaneTest, AnUpdateThatWaitsForItsRestartStillWaitsAtTheNextStart) {
  select(kInbox);
  write("firmware/hs855_8800/" + device->firmwareFileName(), Q(nvmeImage("TSFA8800")));
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(finished());
  ASSERT_EQ(text("labelStatusText"), "TSAE8800 Restart required");
  page.hide();
  // Another drive took an image that named no version; it waits for its restart too.
  const MutableDevice other = testing_support::OpenDrive(kMaker);
  ASSERT_TRUE(other);
  PendingResets::Entry unnamed;
  unnamed.serial = other->serialNumber();
  unnamed.model = other->model();
  unnamed.from = other->firmwareRevision();
  unnamed.reset = 1;
  unnamed.committed = QDateTime::currentDateTimeUtc();
  ASSERT_TRUE(PendingResets::add(unnamed));
  core.onShutDown();
  qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);  // as a new process starts

  TrestanCore next;
  UpdatePane again;
  int queries = 0;
  QObject::connect(&again, &UpdatePane::requestLatestUpdate, &next, [&](Device d, FirmwareSpecReceiver& r) {
    ++queries;
    next.requestLatestUpdate(d, r);
  });
  QObject::connect(&next, &TrestanCore::pendingResetFound, &again, &UpdatePane::pendingResetFound);
  QObject::connect(&next, &TrestanCore::setQappProperty, qApp,
                   [](QByteArray name, QVariant value) { qApp->setProperty(name.constData(), value); });
  QSignalSpy scanned(&next, &TrestanCore::initialScanFinished);
  next.startup();
  ASSERT_TRUE(waitFor([&] { return scanned.count() == 1; }));
  Device listed;
  for (const MutableDevice& d : next.snapshot())
    if (d->serialNumber() == QLatin1String(kInbox)) listed = Device(d);
  ASSERT_TRUE(listed->isValid());
  again.deviceSelected(listed, QString());
  again.resize(480, 320);
  again.show();
  const auto shown = [&](const char* name) { return again.findChild<QWidget*>(QString::fromLatin1(name)); };
  const auto status = [&] { return qobject_cast<QLabel*>(shown("labelStatusText"))->text(); };
  EXPECT_TRUE(waitFor([&] { return status() == "TSAE8800 Restart required"; })) << status().toStdString();
  EXPECT_EQ(qobject_cast<QPushButton*>(shown("pushButtonUpdate"))->text(), "Restart");
  EXPECT_EQ(qobject_cast<QLabel*>(shown("labelCurrentVersionNumber"))->text(), "TSAE8700");
  EXPECT_EQ(queries, 0) << "the server is not asked for an update the drive already holds";
  EXPECT_EQ(qApp->property(AppProperty::UPDATE_RESET_ACTION).toInt(), 1);
  // The blank after the version stays when the image named none.
  Device unnamedListed;
  for (const MutableDevice& d : next.snapshot())
    if (d->serialNumber() == QLatin1String(kMaker)) unnamedListed = Device(d);
  ASSERT_TRUE(unnamedListed->isValid());
  again.hide();
  again.deviceSelected(unnamedListed, QString());
  again.show();
  EXPECT_EQ(status(), " Restart required");
  EXPECT_EQ(queries, 0);
  next.onShutDown();
}

TEST_F(UpdatePaneTest, RefusingAnyConfirmationWritesNothing) {
  const struct {
    const char* name;
    const char* serial;
    const char* id;
    const char* offered;
    bool destructive;
    QStringList boxes;  // answered Cancel at the last one
  } cases[] = {
      {"Ordinary", kInbox, "nvme3", "TSAE8800", false, {"Confirm"}},
      {"Downgrade", kInbox, "nvme3", "TSAE8600", false, {"Confirm downgrade"}},
      {"Destructive", kInbox, "nvme3", "TSAE8800", true, {"Destructive Update"}},
      {"PortableCaution", kPortableSata, "sata-scbdrj", "JYAE2099", false, {"Confirm Firmware Update"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    select(c.serial);
    sim::Journal::Clear(sim::Machine::Current(), c.id);
    FirmwareSpecifier specifier = offer(c.offered);
    if (c.destructive) {
      LibNetFirmwareInfoX r = specifier.snapshot();
      r.flags = LIBNET_FLAG_DESTRUCTIVE;
      specifier.assign(r);
    }
    page.firmwareUpdateAvailable(device, specifier);
    BoxScript boxes;
    for (int i = 0; i + 1 < c.boxes.size(); ++i) boxes.then(BoxScript::press("OK"));
    boxes.then(BoxScript::press("Cancel"));
    clickUpdate();
    ASSERT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
    QTest::qWait(50);
    EXPECT_EQ(boxes.titles, c.boxes);
    EXPECT_EQ(updateRequests, 0);
    EXPECT_EQ(downloadCommands(c.id), 0u);
  }
}

// The Update button takes no focus: Alt+U starts the update, after the page gave the button
// its text for the drive, and after a change of language retranslated it.
TEST_F(UpdatePaneTest, AltUStartsTheUpdateInEnglishAndInGerman) {
  select(kInbox);
  page.show();
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("ssdpell_de_DE"), QStringLiteral(":/")));
  for (const bool inGerman : {false, true}) {
    SCOPED_TRACE(inGerman ? "German" : "English");
    if (inGerman) QCoreApplication::installTranslator(&german);
    // The page's window is the active one again once the box before has gone.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.firmwareUpdateAvailable(device, offer("TSAE8800"));
    ASSERT_TRUE(updateEnabled());
    BoxScript boxes;
    boxes.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::keyClick(&page, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
    QTest::qWait(50);
    EXPECT_EQ(boxes.titles.size(), 1) << boxes.titles.join(" | ").toStdString();  // the confirmation
    EXPECT_EQ(updateRequests, 0);
  }
  QCoreApplication::removeTranslator(&german);
}

TEST_F(UpdatePaneTest, ADriveBehindIntelRstIsRefused) {
  select(kRst);
  ASSERT_TRUE(device->usesIntelRstDriver()) << device->driverName().toStdString() << " "
                                            << device->driverVersion().toStdString();
  page.firmwareUpdateAvailable(device, offer("TOAE8600"));
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(boxes.titles, QStringList{"Firmware Update"});
  EXPECT_FALSE(child<QPushButton>("pushButtonUpdate")->isEnabled());
  EXPECT_EQ(updateRequests, 0);
  EXPECT_EQ(downloadCommands("nvme-rst"), 0u);
}

TEST_F(UpdatePaneTest, ADowngradeIsAskedFirstThenConfirmed) {
  select(kInbox);
  write("firmware/offered/" + device->firmwareFileName(), Q(nvmeImage("TSFA8600")));
  page.firmwareUpdateAvailable(device, offer("TSAE8600"));
  EXPECT_EQ(text("labelStatusText"), "TSAE8600 available");
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(finished());
  EXPECT_EQ(boxes.titles, (QStringList{"Confirm downgrade", "Confirm"}));
  EXPECT_EQ(text("status"), "Update programmed successfully");
  EXPECT_EQ(driveFirmware("nvme3"), "TSAE8600");
}

TEST_F(UpdatePaneTest, FromAFileAndFromAPackageWithTheirOwnVersions) {
  const struct {
    const char* name;
    const char* file;
    bool package;
    const char* parsed;
    const char* revision;
  } cases[] = {{"RawImage", "new.bin", false, "TSFA8801", "TSAE8801"},
               {"PackageInCapitals", "FW.PKG", true, "TSFA8802", "TSAE8802"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 0);
    select(kInbox);
    const QByteArray image = Q(nvmeImage(c.parsed));
    QString path = files.filePath(c.file);
    if (c.package) ASSERT_EQ(NetQt::instance().writePackageFile(device, image, path), 0);
    else path = localFile(c.file, image);
    BoxScript boxes;
    boxes.then(BoxScript::chooseFile(path));
    chooseSource(UpdatePane::FromFile);
    ASSERT_TRUE(waitForStatus(QString::fromLatin1(c.parsed) + " available"));
    child("status")->clear();
    boxes.then(BoxScript::press("OK"));
    clickUpdate();
    ASSERT_TRUE(finished()) << boxes.titles.join(",").toStdString() << " / " << text("labelStatusText").toStdString()
                            << " / " << updateRequests << " / " << page.isEnabled();
    EXPECT_EQ(text("status"), "Update programmed successfully");
    EXPECT_EQ(driveFirmware("nvme3"), c.revision);
    EXPECT_EQ(page.pendingResetOf(kInbox), 1);
    EXPECT_EQ(text("labelStatusText"), QString::fromLatin1(c.revision) + " Restart required");
    page.storageDeviceRemoved(device);  // forgets the pending reset, as a replug does
    EXPECT_EQ(page.pendingResetOf(kInbox), 0);
    // Newer than the drive's TSAE8700, though the parser writes it in another form: no
    // downgrade to confirm.
    EXPECT_EQ(boxes.titles, (QStringList{"Please select a package supplied by VEDRIX Customer Support", "Confirm"}));
  }
}

// The page compares a file's version, as the drive's parser reads it, with the drive's own
// revision on every road a drive is reached by: a newer image is an update, an older one a
// downgrade the user is asked about first, the installed one leaves the drive up to date.
TEST_F(UpdatePaneTest, AFilesVersionIsComparedWithTheDrivesRevisionOnEveryRoad) {
  // Header-built versions ("TSFA8700" for TSAE8700) where the family's parser reads them so.
  const auto header = [](const std::string& parsed) { return Q(nvmeImage(parsed)); };
  const auto exact = [](const std::string& parsed) { return Q(qn7Image(parsed.c_str())); };
  const auto gh655 = [](const std::string& parsed) {  // "JYF870.5": bytes 21-22, 4-6 and 28
    std::vector<uint8_t> image(65536, 0x5A);
    const auto put = [&](size_t at, const std::string& text) { std::copy(text.begin(), text.end(), image.begin() + at); };
    put(21, parsed.substr(0, 2));
    put(4, parsed.substr(3, 3));
    put(28, parsed.substr(7, 1));
    return Q(image);
  };
  const struct {
    const char* name;
    const char* serial;
    const char* id;
    std::function<QByteArray(const std::string&)> image;
    const char* older;
    const char* installed;
    const char* newer;
    bool portable;  // asks its own caution first
    bool rst;       // refuses the write: only the comparison is shown
  } roads[] = {
      {"InboxDriver", kInbox, "nvme3", header, "TSFA8600", "TSFA8700", "TSFA8800", false, false},
      {"MakersDriver", kMaker, "nvme-qel", exact, "8SME1200", "8SME1234", "8SME1300", false, false},
      {"MakersDriverHeaderFamily", "HS755000000000000000", "m-hs755", header, "TSFA8600", "TSFA8612", "TSFA8700",
       false, false},
      {"UsbBridge", "FB8000000004", "nvme-usb", header, "TSFA8300", "TSFA8400", "TSFA8500", false, false},
      {"BehindRst", kRst, "nvme-rst", header, "TOFA8500", "TOFA8512", "TOFA8600", false, true},
      {"Sata", "SIMF0106", "sata-gh655", gh655, "JYF870.4", "JYF870.5", "JYF870.6", false, false},
      {"PortableSata", kPortableSata, "sata-scbdrj", header, "JYFA2000", "JYFA2001", "JYFA2002", true, false},
  };
  for (const auto& road : roads) {
    for (const auto& [version, state] : {std::pair{road.older, Downgrade}, std::pair{road.installed, NoChange},
                                         std::pair{road.newer, Upgrade}}) {
      SCOPED_TRACE(std::string(road.name) + " " + version);
      select(road.serial);
      sim::Journal::Clear(sim::Machine::Current(), road.id);
      BoxScript boxes;
      boxes.then(BoxScript::chooseFile(localFile(QStringLiteral("%1-%2.bin").arg(road.name, version),
                                                 road.image(version))));
      chooseSource(UpdatePane::FromFile);
      const QString shown = state == NoChange ? QStringLiteral("Up to date") : QString::fromLatin1(version) + " available";
      ASSERT_TRUE(waitForStatus(shown));
      ASSERT_TRUE(page.update());
      EXPECT_EQ(page.update()->newVersion(), version);
      EXPECT_EQ(page.update()->getVersionState(), state);
      EXPECT_EQ(child<QPushButton>("pushButtonUpdate")->isEnabled(), state != NoChange);
      if (state == NoChange || road.rst) continue;
      // What Update asks first; cancelled there, nothing reaches the drive.
      QStringList asked;
      if (road.portable) {
        boxes.then(BoxScript::press("OK"));
        asked << "Confirm Firmware Update";
      }
      boxes.then(BoxScript::press("Cancel"));
      asked << (state == Downgrade ? "Confirm downgrade" : "Confirm");
      clickUpdate();
      ASSERT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
      EXPECT_EQ(boxes.titles.mid(1), asked);
      EXPECT_EQ(updateRequests, 0);
      EXPECT_EQ(downloadCommands(road.id), 0u);
    }
  }
}

TEST_F(UpdatePaneTest, AnotherModelsFileIsRefusedBeforeAnythingIsWritten) {
  select(kMaker);
  sim::Journal::Clear(sim::Machine::Current(), "nvme-qel");
  BoxScript boxes;
  // An image of another model: the drive's own parser refuses it.
  boxes.then(BoxScript::chooseFile(localFile("other.bin", Q(qn7Image("TSAE8612")))));
  chooseSource(UpdatePane::FromFile);
  ASSERT_TRUE(waitFor([&] { return !popups.isEmpty(); }));
  EXPECT_EQ(popups, QStringList{"Unable to process file"});
  EXPECT_EQ(child<QELComboBox>("comboBoxSelectUpdateSource")->currentData().toInt(), int(UpdatePane::FromWeb));
  EXPECT_EQ(downloadCommands("nvme-qel"), 0u);
}

// What is not an image of the drive's family is refused as the file is chosen, with the
// drive's own refusal, and nothing reaches the drive: a part of the served image, the SATA
// family's image, and an image of the family's other line (other letters in its header).
TEST_F(UpdatePaneTest, AFileThatIsNoImageOfTheDrivesFamilyIsRefusedBeforeAnythingIsWritten) {
  const auto served = [](const char* path) {
    QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/server/content/firmware/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
  };
  const QByteArray image = served("hs855_tsae8800/VB6_TSAE");
  ASSERT_EQ(image.size(), 65536);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* refusal;
  } files[] = {
      {"first-100-bytes.bin", image.left(100), "Firmware Invalid"},
      {"first-32k.bin", image.left(32 * 1024), "Firmware Invalid"},
      {"sata-gp855.bin", served("gp855_jyam3199/ZB7_JYAM"), "Invalid file"},  // larger than any of the family
      {"other-line.bin", Q(nvmeImage("TOFA8800")), "Firmware Invalid"},
  };
  select(kInbox);
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    popups.clear();
    popupMessages.clear();
    sim::Journal::Clear(sim::Machine::Current(), "nvme3");
    BoxScript boxes;
    boxes.then(BoxScript::chooseFile(localFile(f.name, f.bytes)));
    chooseSource(UpdatePane::FromFile);
    ASSERT_TRUE(waitFor([&] { return !popups.isEmpty(); }));
    EXPECT_EQ(popups, QStringList{"Unable to process file"});
    EXPECT_EQ(popupMessages, QStringList{"Error: " + QString::fromLatin1(f.refusal) + QString(16, QLatin1Char(' '))});
    EXPECT_EQ(child<QELComboBox>("comboBoxSelectUpdateSource")->currentData().toInt(), int(UpdatePane::FromWeb));
    EXPECT_EQ(downloadCommands("nvme3"), 0u);
  }
  EXPECT_EQ(driveFirmware("nvme3"), "TSAE8700");
}

// Only a regular file no larger than the family's images is read: a pipe would block the
// read for ever, and a huge file would be read into memory whole; each is refused as the
// file is chosen, and the page goes on.
TEST_F(UpdatePaneTest, OnlyARegularFileNoLargerThanTheFamilysImagesIsRead) {
  const QString fifo = files.filePath("pipe.bin");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = localFile("huge.bin", Q(nvmeImage("TSFA8800")));
  QFile hugeFile(huge);
  ASSERT_TRUE(hugeFile.resize(qint64(2) << 40)) << "a sparse file of 2 TiB";  // 2 TiB, sparse
  const QString justOver = localFile("one-byte-more.bin", Q(nvmeImage("TSFA8800")) + QByteArray(1, '\0'));
  select(kInbox);
  for (const QString& path : {fifo, huge, justOver}) {
    SCOPED_TRACE(path.toStdString());
    popups.clear();
    popupMessages.clear();
    BoxScript boxes;
    boxes.then(BoxScript::chooseFile(path));
    chooseSource(UpdatePane::FromFile);
    ASSERT_TRUE(waitFor([&] { return !popups.isEmpty(); }));
    EXPECT_EQ(popups, QStringList{"Unable to process file"});
    EXPECT_EQ(popupMessages, QStringList{"Error: Invalid file" + QString(16, QLatin1Char(' '))});
    EXPECT_EQ(child<QELComboBox>("comboBoxSelectUpdateSource")->currentData().toInt(), int(UpdatePane::FromWeb));
  }
  EXPECT_EQ(downloadCommands("nvme3"), 0u);
}

// The server's "no file" answer for the drive shown before, arriving after the shown
// drive's own answer, names no drive: it is shown only for the drive whose revision it
// names, so the page keeps the shown drive's offer.
TEST_F(UpdatePaneTest, ALateNoFileAnswerForTheDriveShownBeforeChangesNothing) {
  // The core's answer when the server has no file for a drive: the question's record with
  // the drive's revision in it, and no model or serial.
  const auto noFile = [](const Device& drive) {
    FirmwareSpecifier answer;
    answer.setThirdText(drive->firmwareRevision().toUtf8().constData());
    return answer;
  };
  const Device before(testing_support::OpenDrive(kMaker));
  select(kInbox);
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  ASSERT_TRUE(updateEnabled());
  emit page.findChild<FirmwareSpecReceiver*>()->vantorQueryResult(noFile(before));
  QCoreApplication::processEvents();
  EXPECT_EQ(text("labelStatusText"), "TSAE8800 available");
  ASSERT_TRUE(page.update());
  EXPECT_EQ(page.update()->newVersion(), "TSAE8800");
  // The shown drive's own "no file" answer is still shown: it is up to date.
  emit page.findChild<FirmwareSpecReceiver*>()->vantorQueryResult(noFile(device));
  EXPECT_EQ(text("labelStatusText"), "Up to date");
}

TEST_F(UpdatePaneTest, AnswersForAnotherDriveOrAnotherSourceChangeNothing) {
  select(kInbox);
  const Device other = Device(testing_support::OpenDrive(kMaker));
  page.firmwareUpdateAvailable(other, FirmwareSpecifier("f", "8SME9999", "m", "s"));
  EXPECT_FALSE(page.update());
  // Two handles on one drive are the same drive.
  page.firmwareUpdateAvailable(Device(testing_support::OpenDrive(kInbox)), offer("TSAE8800"));
  ASSERT_TRUE(page.update());
  EXPECT_EQ(page.update()->newVersion(), "TSAE8800");
  BoxScript boxes;
  boxes.then(BoxScript::press("Cancel"));  // the file dialog
  chooseSource(UpdatePane::FromFile);
  ASSERT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
  page.libnetConnectionRestored(device, offer("TSAE8900"));
  EXPECT_EQ(page.update()->newVersion(), "TSAE8800");
}

// The window minimised and brought back by the system: the page asks for the drive's newest
// firmware again, as at any other showing.
// The location support gives is sent as it was typed; an empty one returns to the server.
TEST_F(UpdatePaneTest, AnUpdateFromALocationSendsTheTextAsTyped) {
  QStringList asked;
  QObject::connect(&page, &UpdatePane::requestUpdateFromLocation, &page,
                   [&](Device, QString location, LocationUpdateReceiver*) { asked << location; });
  select(kInbox);
  page.enableLocationOption(true);
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  const auto type = [](const QString& text) {
    return [text](QWidget* w) {
      auto* dialog = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->setTextValue(text);
      dialog->accept();
    };
  };
  for (const QString& typed : {QStringLiteral(" hs855_8800 "), QString()}) {
    BoxScript boxes;
    boxes.then(type(typed));
    chooseSource(2);
    ASSERT_TRUE(waitFor([&] { return boxes.done(); }));
    EXPECT_EQ(boxes.titles, QStringList{"Update from server location"});
    // A location asked for ends with its outcome in the status line.
    if (!typed.isEmpty()) {
      ASSERT_TRUE(waitFor([&] { return page.isEnabled() && !text("status").isEmpty(); }));
    }
  }
  EXPECT_EQ(asked, QStringList{" hs855_8800 "});
  EXPECT_EQ(child<QELComboBox>("comboBoxSelectUpdateSource")->currentData().toInt(), 0);
}

TEST_F(UpdatePaneTest, RestoringTheWindowFromTheSystemAsksAgain) {
  select(kInbox);
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  ASSERT_TRUE(updateEnabled());
  QSignalSpy asked(&page, &UpdatePane::requestLatestUpdate);
  page.showMinimized();
  page.showNormal();
  ASSERT_TRUE(waitFor([&] { return asked.count() > 0; }));
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  EXPECT_TRUE(updateEnabled());
}

TEST_F(UpdatePaneTest, ADriveWithoutAModelIsNotLeftQuerying) {
  page.deviceSelected(Device(), QString());
  page.show();
  EXPECT_EQ(text("labelStatusText"), "No update information is available for this drive");
}

}  // namespace

// The drive that holds the running system is updated in place like any other, and then
// says that a restart completes the update; the page offers no boot media.
TEST_F(UpdatePaneTest, ASystemDriveIsUpdatedInPlaceAndToldToRestart) {
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& v : m["volumes"])
      if (v.value("system", false)) v["extents"] = sim::Json::parse(R"([{"disk": 3, "partition": 1}])");
  });
  int mediaRequests = 0;
  QObject::connect(&page, &UpdatePane::requestCreateMedia, &page, [&] { ++mediaRequests; });
  page.setCore(&core);
  select(kInbox);
  ASSERT_TRUE(device->isSystemDisk());
  write("firmware/hs855_8800/" + device->firmwareFileName(), Q(nvmeImage("TSFA8800")));
  page.show();
  ASSERT_TRUE(waitForStatus("TSAE8800 available"));
  EXPECT_FALSE(child<QWidget>("widget")->isVisible());
  EXPECT_FALSE(child<QWidget>("comboUSBDrives")->isVisible());
  EXPECT_TRUE(updateEnabled()) << "no USB stick is needed";

  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  boxes.then(BoxScript::press("OK"));
  clickUpdate();
  ASSERT_TRUE(finished());
  ASSERT_TRUE(waitFor([&] { return boxes.done() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(boxes.titles, QStringList({"Confirm", "Firmware Download complete"}));
  EXPECT_EQ(updateRequests, 1);
  EXPECT_EQ(mediaRequests, 0);
  EXPECT_EQ(text("status"), "Update programmed successfully");
  EXPECT_EQ(driveFirmware("nvme3"), "TSAE8800");
  EXPECT_EQ(text("labelStatusText"), "TSAE8800 Restart required");
  EXPECT_FALSE(child<QWidget>("widget")->isVisible());
}
