// The erase and format pages acting as a user: through the host page, wired to the real
// work items by a small stand-in for the core, on a machine of small emulated drives. The
// drives are erased and formatted for real and read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest/QTest>
#include <deque>
#include <filesystem>
#include <functional>

#include "HangGuard.h"
#include "Machine.h"
#include "OpalState.h"
#include "TestMachine.h"
#include "app/ErrorCategories.h"
#include "app/ErrorCondition.h"
#include "ata/AtaBasedStorageDevice.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "boot/BootmediaErasePane.h"
#include "erase/FormatNVMPane.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "erase/SecureErasePane.h"
#include "erase/WorkItemFormatNVM.h"
#include "erase/WorkItemOverwrite.h"
#include "erase/WorkItemSecureErase.h"
#include "erase/WorkItemSuspendResumeErase.h"
#include "factory/StorageDeviceFactory.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/WorkItemRevertTCGPassword.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/QELComboBox.h"
#include "windows.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

const char* const kData = "ERASEDATA01";
const char* const kFrozen = "ERASEFROZEN1";
const char* const kSystem = "ERASESYSTEM1";
const char* const kNvme = "QN7ERASE000000000001";
constexpr uint64_t kHighOffset = 12 * 1048576;  // after the partition, in the second half

Device openDrive(const char* serial) {
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> drive;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), drive, SilentLog) != 0) {
    ADD_FAILURE() << "no drive " << serial;
    return Device();
  }
  MutableDevice device(new DeviceImpl(*drive));
  device->refreshNamespaces();
  return Device(device);
}

std::vector<uint8_t> pattern(uint8_t seed) {
  std::vector<uint8_t> data(4096);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(seed + i * 7);
  return data;
}

HANDLE openDisk(const Device& device, DWORD access) {
  const QList<Namespace> namespaces = device->namespaces();
  if (namespaces.isEmpty() || namespaces.first().blockDevices.isEmpty()) return INVALID_HANDLE_VALUE;
  const std::u16string path = namespaces.first().blockDevices.firstKey().toStdU16String();
  return CreateFileW(reinterpret_cast<LPCWSTR>(path.c_str()), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

bool seekTo(HANDLE h, uint64_t offset) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(h, at, nullptr, FILE_BEGIN);
}

bool writeBytes(const Device& device, uint64_t offset, const std::vector<uint8_t>& data) {
  HANDLE h = openDisk(device, GENERIC_READ | GENERIC_WRITE);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok = seekTo(h, offset) && WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &done, nullptr) &&
                  done == data.size();
  CloseHandle(h);
  return ok;
}

std::vector<uint8_t> readBytes(const Device& device, uint64_t offset, uint32_t length) {
  std::vector<uint8_t> data(length);
  HANDLE h = openDisk(device, GENERIC_READ);
  if (h == INVALID_HANDLE_VALUE) return {};
  DWORD done = 0;
  const bool ok = seekTo(h, offset) && ReadFile(h, data.data(), length, &done, nullptr) && done == length;
  CloseHandle(h);
  return ok ? data : std::vector<uint8_t>();
}

// What the core does with the page's requests, as far as these pages need it: each
// request builds its work item, relayed to the page's listener, on a thread of its own.
class CoreStandIn : public QObject {
 public:
  explicit CoreStandIn(SecureEraseOrFormatPane* page) {
    connect(page, &SecureEraseOrFormatPane::requestSecureErase, this, [this](Device d, ProgressListener* l) {
      requests.push_back("secure erase " + d->serialNumber());
      start(new WorkItemSecureErase(MutableDevice(d)), l);
    });
    connect(page, &SecureEraseOrFormatPane::suspendResumeErase, this, [this](Device d, ProgressListener* l) {
      requests.push_back("suspend-resume erase " + d->serialNumber());
      start(new WorkItemSuspendResumeErase(MutableDevice(d)), l);
    });
    connect(page, &SecureEraseOrFormatPane::requestOverwriteMedia, this,
            [this](Device d, ProgressListener* l, WorkItemControl& control) {
              requests.push_back("overwrite " + d->serialNumber());
              start(new WorkItemOverwrite(MutableDevice(d), &control), l);
            });
    connect(page, &SecureEraseOrFormatPane::requestFormatNVM, this,
            [this](Device d, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simple,
                   ProgressListener* l) {
              requests.push_back(QStringLiteral("format %1 ns %2 lbaf %3 ses %4 simple %5")
                                     .arg(d->serialNumber())
                                     .arg(nsid)
                                     .arg(lbaf)
                                     .arg(ses)
                                     .arg(simple));
              start(new WorkItemFormatNVM(MutableDevice(d), nsid, lbaf, ms, pi, pil, ses, simple), l);
            });
    connect(page, &SecureEraseOrFormatPane::PSIDRevert, this, [this, page](Device d, QString psid) {
      requests.push_back("revert " + d->serialNumber());
      auto* item = new WorkItemRevertTCGPassword(
          TcgDrive::of(d), psid);
      connect(item, &WorkItemRevertTCGPassword::revertComplete, page,
              &SecureEraseOrFormatPane::revertTCGPasswordComplete);
      connect(item, &WorkItemRevertTCGPassword::revertFail, page, &SecureEraseOrFormatPane::revertTCGPasswordError);
      connect(item, &WorkItem::finished, this, [this] { ++finished; });
      ++started;
      item->start();
    });
    connect(page, &SecureEraseOrFormatPane::bootmediaSecureEraseChosen, this,
            [this] { requests.push_back("boot media"); });
    connect(page, &SecureEraseOrFormatPane::requestTCGSecurityData, this,
            [this](Device d) { requests.push_back("tcg state " + d->serialNumber()); });
    connect(page, &SecureEraseOrFormatPane::rescanDrives, this,
            [this](int retries) { requests.push_back(QStringLiteral("rescan %1").arg(retries)); });
  }

  void start(WorkItem* item, ProgressListener* listener) {
    connect(item, &WorkItem::startProgress, listener, &ProgressListener::startProgress);
    connect(item, &WorkItem::updateProgress, listener, &ProgressListener::updateProgress);
    connect(item, &WorkItem::stopProgress, listener, &ProgressListener::stopProgress);
    connect(item, &WorkItem::taskComplete, listener,
            qOverload<QString, ErrorCondition, QString>(&ProgressListener::taskComplete));
    connect(item, &WorkItem::taskComplete, this, [this](QString message, ErrorCondition error, QString) {
      lastMessage = message;
      lastError = error;
    });
    connect(item, &WorkItem::finished, this, [this] { ++finished; });
    ++started;
    item->start();
  }

  // Runs the event loop until `count` items have finished.
  bool waitFinished(int count, int ms = testing_support::hangGuardMs()) {
    QElapsedTimer timer;
    timer.start();
    while (finished < count && timer.elapsed() < ms) QTest::qWait(10);
    QTest::qWait(20);  // the queued completions behind finished()
    return finished >= count;
  }

  QStringList requests;
  int started = 0;
  int finished = 0;
  QString lastMessage;
  ErrorCondition lastError;
};

// Answers the modal boxes one after the other as they open: records each one's title and
// text and runs the next handler on it.
class BoxScript : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;
  BoxScript() {
    connect(&timer, &QTimer::timeout, this, [this] { poll(); });
    timer.start(10);
  }
  void then(Handler handler) { handlers.push_back(std::move(handler)); }
  static Handler press(const QString& button) {
    return [button](QWidget* w) { click(w, button); };
  }
  static void click(QWidget* w, const QString& text) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->text() == text && b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no button " << text.toStdString();
  }

  // Every box the script expects has come.
  bool done() const { return handlers.empty(); }

  QStringList titles;
  QStringList texts;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen.contains(modal) || handlers.empty()) return;
    seen.append(modal);
    titles.append(modal->windowTitle());
    auto* box = qobject_cast<QMessageBox*>(modal);
    texts.append(box ? box->text() : QString());
    Handler handler = std::move(handlers.front());
    handlers.pop_front();
    // Each box is answered from the event loop it runs, after it has settled.
    QTimer::singleShot(20, modal, [handler, modal] { handler(modal); });
  }

  QTimer timer;
  std::deque<Handler> handlers;
  // A pop-up that becomes the active modal widget again is not a new box.
  QList<QPointer<QWidget>> seen;
};

// Runs the event loop until the script has answered every box it expects and none is open.
bool answered(const BoxScript& boxes) {
  QElapsedTimer timer;
  timer.start();
  while ((!boxes.done() || QApplication::activeModalWidget()) && timer.elapsed() < testing_support::hangGuardMs())
    QTest::qWait(10);
  return boxes.done() && !QApplication::activeModalWidget();
}

class ErasePages : public testing::Test {
 protected:
  void SetUp() override {
    // Models of the maker's own line: the drive object reads their serial numbers.
    sim::Machine::Current().Modify([](sim::Json& m) {
      const char* const ata[][3] = {{"data", "VEDRIX-VANDERA SATA SSD", "50ae0c5000000301"},
                                    {"frozen", "VEDRIX-VANDERA S100 SSD", "50ae0c5000000302"},
                                    {"system", "VEDRIX-VANDERA S300 SSD", "50ae0c5000000303"}};
      for (const auto& [id, model, wwn] : ata) {
        m["drives"][id]["model"] = model;
        m["drives"][id]["wwn"] = wwn;
        m["drives"][id]["firmware"] = "RWAE1001";
      }
      // A family that reports the drive's own model (not a product name of its own).
      m["drives"]["nvme"]["model"] = "VEDRIX-VANDERA HS755 SSD";
      for (sim::Json& d : m["devices"])
        if (d.value("id", std::string()) == "qel")
          d["instanceId"] = "PCI\\VEN_1F9A&DEV_0009&SUBSYS_00091F9A&REV_00\\4&11&0&00E8";
    });
    AtaBasedStorageDevice::SetDefaultPauses(AtaOperationPauses{std::chrono::milliseconds(0),
                                                               std::chrono::milliseconds(0),
                                                               std::chrono::milliseconds(0), 10});
    page.resize(663, 620);
    page.show();
  }
  void TearDown() override {
    // No item may outlive the page and the machine it works on.
    core.waitFinished(core.started);
    AtaBasedStorageDevice::SetDefaultPauses(AtaOperationPauses{});
  }

  void installSuspendTool() {
    const std::filesystem::path folder = machine.folder() / "C" / "Windows" / "system32";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(testing_support::BuiltProgram("sim/tools/installable/qel_suspend_resume"),
                                    folder / "qel_suspend_resume.exe");
  }
  void simctl(const std::string& args) {
    const std::string cmd = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            machine.folder().string() + " " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  void select(const Device& d) { page.deviceSelected(d, d->model()); }

  testing_support::TestMachine machine{"erase"};
  SecureEraseOrFormatPane page;
  CoreStandIn core{&page};
  SecureErasePane& erase = *page.secureErase;
  FormatNVMPane& format = *page.formatNVM;
};

// The controller the pages ask about: the SATA drives sit on an Intel AHCI controller, the
// NVMe drive is its own PCI device of the maker.
TEST_F(ErasePages, TheDriveObjectTellsItsIntelHostController) {
  EXPECT_EQ(openDrive(kData)->intelControllerDeviceId(), 0xA352);
  EXPECT_EQ(openDrive(kNvme)->intelControllerDeviceId(), 0);
  EXPECT_EQ(Device()->intelControllerDeviceId(), 0) << "an empty drive object";
}

TEST_F(ErasePages, TheDrivesKindChoosesTheSubPageAndItsHeader) {
  select(openDrive(kNvme));
  EXPECT_TRUE(format.isVisible());
  EXPECT_FALSE(erase.isVisible());
  EXPECT_EQ(page.header->title(), QString::fromUtf8("NVMe\u2122 Format"));
  EXPECT_TRUE(page.header->helpText().startsWith(QString::fromUtf8("<h2>NVMe\u2122 Format </h2>")));
  EXPECT_FALSE(page.header->helpText().contains("Definition of capacity")) << "a consumer drive";

  select(openDrive(kData));
  EXPECT_FALSE(format.isVisible());
  EXPECT_TRUE(erase.isVisible());
  EXPECT_EQ(page.header->title(), "Secure Erase");
  EXPECT_TRUE(page.header->helpText().startsWith("<h2>Secure erase  </h2>"));
  EXPECT_FALSE(erase.pushButtonRevertPSID->isVisible());
  EXPECT_TRUE(erase.labelEraseDoesnt_2->isVisible());
  EXPECT_FALSE(erase.mobileDeviceLabel1->isVisible());

  // The boot-media hand-over and back.
  page.changeToBootmediaSecureErase();
  EXPECT_EQ(page.header->title(), "Create Bootable Erase Tool");
  EXPECT_FALSE(erase.isVisible());
  EXPECT_TRUE(page.bootmediaErase->isVisible());
  page.cancelBootmedia();
  EXPECT_TRUE(erase.isVisible());
  EXPECT_FALSE(page.bootmediaErase->isVisible());
  EXPECT_EQ(page.header->title(), "Secure Erase");
}

// Clicked, confirmed: the drive is erased for real through the work item; the box named it.
TEST_F(ErasePages, SecureEraseErasesTheDriveTheConfirmationNames) {
  const Device data = openDrive(kData);
  ASSERT_TRUE(writeBytes(data, kHighOffset, pattern(1)));
  select(data);
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  // While the erase runs the page names the operation and adds nothing to its status.
  QStringList whileRunning;
  QObject::connect(&page, &SecureEraseOrFormatPane::requestSecureErase, [&](Device, ProgressListener* l) {
    QObject::connect(l, &ProgressListener::startProgress, &page,
                     [&] { whileRunning << erase.currentTask->text() << erase.status->text(); });
  });
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  ASSERT_EQ(whileRunning.size(), 2);
  EXPECT_FALSE(whileRunning[0].isEmpty());
  EXPECT_EQ(whileRunning[1], QString());
  EXPECT_EQ(core.requests, QStringList{"secure erase ERASEDATA01"});
  ASSERT_EQ(boxes.titles, QStringList{"Confirm Secure Erase"});
  EXPECT_TRUE(boxes.texts[0].contains("VEDRIX-VANDERA SATA SSD")) << boxes.texts[0].toStdString();
  EXPECT_TRUE(boxes.texts[0].contains(kData));
  EXPECT_EQ(core.lastError, noError()) << core.lastMessage.toStdString();
  EXPECT_EQ(erase.status->text(), "Erase SSD completed successfully");
  EXPECT_EQ(readBytes(data, kHighOffset, 4096), std::vector<uint8_t>(4096, 0));
}

// An erase the drive cuts short shows its message after "Error: ", nothing else.
TEST_F(ErasePages, AFailedEraseShowsTheDrivesReason) {
  const Device data = openDrive(kData);
  select(data);
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (auto& [id, drive] : m["drives"].items())
      if (drive.value("serial", std::string()) == kData)
        drive["faults"] = sim::Json::parse(R"([{"on": "ata:0xF4", "action": "power-loss"}])");
  });
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  ASSERT_FALSE(core.lastError.succeeded());
  const QString reason = core.lastError.message();
  ASSERT_FALSE(reason.isEmpty());
  EXPECT_EQ(erase.status->text(), "Error: " + core.lastMessage);
  EXPECT_TRUE(core.lastMessage.startsWith("Erase SSD failed")) << core.lastMessage.toStdString();
  EXPECT_FALSE(erase.status->text().contains(" - "));
}

// While the box is open another process plugs a drive in and the selection moves to it:
// the erase still goes to the drive the box named, and the new one keeps its data.
TEST_F(ErasePages, AHotplugReselectionWhileTheBoxIsOpenDoesNotChangeTheDriveErased) {
  simctl("unplug disk-frozen");
  const Device data = openDrive(kData);
  ASSERT_TRUE(writeBytes(data, kHighOffset, pattern(2)));
  select(data);
  BoxScript boxes;
  Device arrived;
  boxes.then([&](QWidget* box) {
    simctl("plug disk-frozen");
    arrived = openDrive(kFrozen);
    ASSERT_TRUE(writeBytes(arrived, kHighOffset, pattern(3)));
    select(arrived);
    BoxScript::click(box, "OK");
  });
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  EXPECT_TRUE(boxes.texts.value(0).contains(kData));
  EXPECT_EQ(core.requests, QStringList{"secure erase ERASEDATA01"});
  EXPECT_EQ(readBytes(data, kHighOffset, 4096), std::vector<uint8_t>(4096, 0));
  EXPECT_EQ(readBytes(arrived, kHighOffset, 4096), pattern(3));
}

// The system drive is refused before any confirmation, with the suspend-and-resume tool
// installed as without it; Cancel brings the Erase button back.
TEST_F(ErasePages, TheSystemDriveIsRefusedWithAndWithoutTheSuspendTool) {
  const Device system = openDrive(kSystem);
  ASSERT_TRUE(writeBytes(system, kHighOffset, pattern(4)));
  select(system);
  for (const bool tool : {false, true}) {
    SCOPED_TRACE(tool ? "with the tool" : "without the tool");
    if (tool) installSuspendTool();
    BoxScript boxes;
    boxes.then(BoxScript::press("Cancel"));
    QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
    ASSERT_TRUE(answered(boxes));
    ASSERT_EQ(boxes.titles, QStringList{"Secure erase"});
    EXPECT_TRUE(boxes.texts[0].contains("not supported on primary drives")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(core.requests.isEmpty());
    EXPECT_TRUE(erase.pushButtonSecureErase->isEnabled());
  }
  EXPECT_EQ(readBytes(system, kHighOffset, 4096), pattern(4));

  // OK offers the boot media instead.
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(answered(boxes));
  EXPECT_EQ(core.requests, QStringList{"boot media"});
  EXPECT_EQ(page.header->title(), "Create Bootable Erase Tool");
}

// A frozen drive goes through the suspend-and-resume tool; a cancelled confirmation gives
// the buttons back and starts nothing.
TEST_F(ErasePages, AFrozenDriveIsErasedAcrossSuspendAndResume) {
  installSuspendTool();
  const Device frozen = openDrive(kFrozen);
  ASSERT_TRUE(writeBytes(frozen, kHighOffset, pattern(5)));
  select(frozen);
  BoxScript cancelled;
  cancelled.then(BoxScript::press("Cancel"));
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(answered(cancelled));
  EXPECT_TRUE(core.requests.isEmpty());
  EXPECT_TRUE(erase.pushButtonSecureErase->isEnabled());

  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  QTest::mouseClick(erase.pushButtonSecureErase, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  EXPECT_EQ(core.requests, QStringList{"suspend-resume erase ERASEFROZEN1"});
  EXPECT_TRUE(boxes.texts.value(0).contains("must suspend and resume your system"));
  EXPECT_EQ(core.lastError, noError()) << core.lastMessage.toStdString();
  EXPECT_EQ(readBytes(frozen, kHighOffset, 4096), std::vector<uint8_t>(4096, 0));
}

// The host's trigger runs the secure erase of the selected drive.
TEST_F(ErasePages, TheTriggerRunsTheSecureErase) {
  select(openDrive(kData));
  BoxScript boxes;
  boxes.then(BoxScript::press("Cancel"));
  page.triggerSecureEraseClicked();
  ASSERT_TRUE(answered(boxes));
  EXPECT_EQ(boxes.titles, QStringList{"Confirm Secure Erase"});
  EXPECT_TRUE(core.requests.isEmpty());
}

// The NVMe drive's formats: 512, 512+8 and 4096 bytes; the namespace is on format 2.
class FormatPage : public ErasePages {
 protected:
  void SetUp() override {
    sim::Machine::Current().Modify([](sim::Json& m) {
      m["drives"]["nvme"]["lbaFormats"] = sim::Json::array(
          {{{"dataSize", 512}, {"metadataSize", 0}}, {{"dataSize", 512}, {"metadataSize", 8}},
           {{"dataSize", 4096}, {"metadataSize", 0}}});
      m["drives"]["nvme"]["namespaces"][0]["format"] = 2;
      m["drives"]["nvme"]["namespaces"][0]["blocks"] = 4096;
    });
    ErasePages::SetUp();
  }
};

TEST_F(FormatPage, TheSimpleEraseKeepsTheSectorSizeAndErasesTheNamespace) {
  const Device nvme = openDrive(kNvme);
  ASSERT_EQ(nvme->namespaces().value(0).currentLbaFormat, 2);
  ASSERT_EQ(nvme->serialNumber(), kNvme) << nvme->model().toStdString();
  ASSERT_TRUE(writeBytes(nvme, kHighOffset, pattern(6)));
  select(nvme);
  EXPECT_EQ(format.pushButtonFormat->text(), "Erase");
  EXPECT_EQ(format.comboBoxLBAF->count(), 3);
  EXPECT_EQ(format.comboBoxLBAF->currentText(), "4096");
  EXPECT_FALSE(format.comboBoxNsid->isVisible()) << "one namespace";

  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  // While the format runs the page says why it cannot be stopped: read as the page has
  // taken in the format's start.
  QStringList whileRunning;
  QObject::connect(&page, &SecureEraseOrFormatPane::requestFormatNVM,
                   [&](Device, uint32_t, int, bool, int, bool, int, bool, ProgressListener* l) {
                     QObject::connect(l, &ProgressListener::startProgress, &page,
                                      [&] { whileRunning << format.status->text(); });
                   });
  QTest::mouseClick(format.pushButtonFormat, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  EXPECT_EQ(whileRunning, QStringList{FormatNVMPane::cannotStopText()});
  EXPECT_EQ(core.requests, QStringList{"format QN7ERASE000000000001 ns 1 lbaf 2 ses 1 simple 1"});
  ASSERT_EQ(boxes.titles, QStringList{QString::fromUtf8("Confirm NVMe\u2122 Format")});
  EXPECT_TRUE(boxes.texts[0].contains(kNvme));
  EXPECT_TRUE(boxes.texts[0].contains("ALL data on this drive"));
  EXPECT_EQ(core.lastError, noError()) << core.lastMessage.toStdString();
  EXPECT_EQ(format.status->text(), "Erase SSD completed successfully");
  EXPECT_EQ(readBytes(nvme, kHighOffset, 4096), std::vector<uint8_t>(4096, 0));
  const Device after = openDrive(kNvme);
  EXPECT_EQ(after->namespaces().value(0).currentLbaFormat, 2);
  EXPECT_EQ(after->namespaces().value(0).blockSize, 4096u);
}

// The drive refuses the format with an NVMe status of its own: the page gives the reason
// the device library reads from it, in the user's language.
TEST_F(FormatPage, AFormatTheDriveRefusesSaysWhyInTheUsersLanguage) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(":/ssdpell_de_DE.qm")));
  QCoreApplication::installTranslator(&german);
  const Device nvme = openDrive(kNvme);
  select(nvme);
  // Command-specific status 0x0A, Invalid Format.
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["drives"]["nvme"]["faults"] = sim::Json::parse(R"([{"on": "nvme:0x80", "action": "status", "status": 266}])");
  });
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  QTest::mouseClick(format.pushButtonFormat, Qt::LeftButton);
  const bool finished = core.waitFinished(1);
  QCoreApplication::removeTranslator(&german);
  ASSERT_TRUE(finished);
  EXPECT_EQ(core.lastError, ErrorCondition(STATUS_INVALID_LBA_FORMAT, CorelibCategory())) << core.lastMessage.toStdString();
  EXPECT_EQ(format.status->text().toStdString(), "Fehler: SSD-Löschung fehlgeschlagen - Ungültiges LBA-Format");
}

// A namespace that holds the system is refused, with the suspend tool as without it.
TEST_F(FormatPage, TheSystemNamespaceIsRefusedWithAndWithoutTheSuspendTool) {
  // The system volume C: lies on the NVMe namespace.
  sim::Machine::Current().Modify([](sim::Json& m) {
    sim::Json volumes = sim::Json::array();
    for (sim::Json& v : m["volumes"]) {
      if (v.value("label", std::string()) == "Fast") continue;
      if (v.value("label", std::string()) == "Windows") v["extents"] = sim::Json::array({{{"disk", 3}, {"partition", 1}}});
      volumes.push_back(v);
    }
    m["volumes"] = volumes;
  });
  const Device nvme = openDrive(kNvme);
  ASSERT_TRUE(writeBytes(nvme, kHighOffset, pattern(7)));
  select(nvme);
  for (const bool tool : {false, true}) {
    SCOPED_TRACE(tool ? "with the tool" : "without the tool");
    if (tool) installSuspendTool();
    BoxScript boxes;
    boxes.then(BoxScript::press("OK"));
    QTest::mouseClick(format.pushButtonFormat, Qt::LeftButton);
    ASSERT_TRUE(answered(boxes));
    ASSERT_EQ(boxes.titles.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("not supported on primary drives")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(core.requests.isEmpty());
  }
  EXPECT_EQ(readBytes(nvme, kHighOffset, 4096), pattern(7));
}

// A second-generation portable drive with Opal locking: PSID revert through the pop-up.
class PsidRevert : public ErasePages {
 protected:
  void SetUp() override {
    sim::Machine::Current().Modify([](sim::Json& m) { m["drives"]["data"]["opal"] = sim::Json::object(); });
    ErasePages::SetUp();
    sim::Machine::Current().Modify(
        [](sim::Json& m) { m["drives"]["data"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable SSD"; });
  }
  // The PSID printed on the drive's label.
  static QString labelPsid() { return QString::fromStdString(sim::OpalState::DefaultPsid("ERASEDATA01")); }
  static MasterRemovePasswordPopUp* psidPopUp(QWidget* w) {
    auto* popUp = qobject_cast<MasterRemovePasswordPopUp*>(w);
    EXPECT_NE(popUp, nullptr) << w->windowTitle().toStdString();
    return popUp;
  }
};

// The pop-up tells what a PSID is and that the data goes; a PSID typed and Return revert the
// drive the pop-up was opened for, though the selection moved meanwhile.
TEST_F(PsidRevert, RevertsTheDriveThePopUpWasOpenedFor) {
  const Device portable = openDrive("ERASEDATA01");
  page.deviceSelected(portable, QString());
  EXPECT_TRUE(erase.pushButtonRevertPSID->isVisible());
  EXPECT_TRUE(erase.pushButtonRevertPSID->isEnabled());
  EXPECT_TRUE(page.header->helpText().startsWith("<h2>Secure Erase or Revert Device </h2>"));

  QString prompt;
  QString action;
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));  // the caution
  boxes.then([&](QWidget* w) {
    MasterRemovePasswordPopUp* popUp = psidPopUp(w);
    ASSERT_NE(popUp, nullptr);
    prompt = popUp->labelImportExportPassword->text();
    action = popUp->pushButtonRemove->text();
    page.deviceSelected(Device(), QString());  // another selection meanwhile
    QTest::keyClicks(popUp->LineEditMaster, labelPsid().left(31));
    EXPECT_FALSE(popUp->pushButtonRemove->isEnabled()) << "31 characters are no PSID";
    QTest::keyClick(popUp->LineEditMaster, Qt::Key_Return);
    EXPECT_EQ(core.requests.filter("revert"), QStringList());
    QTest::keyClicks(popUp->LineEditMaster, labelPsid().right(1));
    EXPECT_TRUE(popUp->pushButtonRemove->isEnabled());
    QTest::keyClick(popUp->LineEditMaster, Qt::Key_Return);
  });
  boxes.then(BoxScript::press("OK"));  // do not remove the device
  boxes.then(BoxScript::press("OK"));  // reverted, power cycle
  QTest::mouseClick(erase.pushButtonRevertPSID, Qt::LeftButton);
  ASSERT_TRUE(core.waitFinished(1));
  ASSERT_TRUE(answered(boxes));
  EXPECT_EQ(action, "Revert Device");
  for (const char* paragraph : {"The PSID is 32 characters.", "Opal PSID", "uppercase 'i' or lowercase 'L'",
                                "<b>NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.</b>"})
    EXPECT_TRUE(prompt.contains(QLatin1String(paragraph))) << paragraph;
  EXPECT_EQ(core.requests, (QStringList{"revert ERASEDATA01", "tcg state ERASEDATA01", "rescan 1"}));
  EXPECT_EQ(boxes.titles, (QStringList{"Confirm Revert Device", "Revert Device", "Revert Device", "Revert Device"}));
  EXPECT_TRUE(boxes.texts.last().startsWith("Device reverted."));
  EXPECT_FALSE(erase.psidPopUpWidget()->isVisible());
}

// A character outside letters and digits is told at once and never sent; a wrong PSID
// leaves the pop-up open with the failure, and the right one typed into it then reverts.
TEST_F(PsidRevert, AWrongPsidAllowsAnotherAttempt) {
  page.deviceSelected(openDrive("ERASEDATA01"), QString());
  MasterRemovePasswordPopUp* popUp = erase.psidPopUpWidget();
  const QString wrong = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  ASSERT_NE(wrong, labelPsid());
  bool removeAfterIllegal = true;
  bool stayedOpen = false;
  QString failureText;
  bool revertDisabled = false;
  BoxScript boxes;
  boxes.then(BoxScript::press("OK"));
  boxes.then([&](QWidget* shown) {
    ASSERT_EQ(shown, popUp);
    QTest::keyClicks(popUp->LineEditMaster, wrong.left(31) + "_");  // the box below answers
    removeAfterIllegal = popUp->pushButtonRemove->isEnabled();
    QTest::keyClick(popUp->LineEditMaster, Qt::Key_Backspace);
    QTest::keyClicks(popUp->LineEditMaster, wrong.right(1));
    QTest::mouseClick(popUp->pushButtonRemove, Qt::LeftButton);
  });
  boxes.then(BoxScript::press("OK"));  // illegal character
  boxes.then(BoxScript::press("OK"));  // do not remove the device
  boxes.then([&](QWidget* box) {       // revert failed
    BoxScript::click(box, "OK");
    QTimer::singleShot(100, popUp, [&] {
      stayedOpen = popUp->isVisible();
      failureText = popUp->labelFailedPassword->isVisible() ? popUp->labelFailedPassword->text() : QString();
      revertDisabled = !erase.pushButtonRevertPSID->isEnabled();
      QTest::keyClick(popUp->LineEditMaster, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(popUp->LineEditMaster, labelPsid());
      QTest::keyClick(popUp->LineEditMaster, Qt::Key_Return);
    });
  });
  boxes.then(BoxScript::press("OK"));  // do not remove the device
  boxes.then(BoxScript::press("OK"));  // reverted
  QTest::mouseClick(erase.pushButtonRevertPSID, Qt::LeftButton);
  ASSERT_TRUE(answered(boxes));
  ASSERT_TRUE(core.waitFinished(2));
  EXPECT_FALSE(removeAfterIllegal);
  EXPECT_EQ(boxes.titles.value(2), "Illegal character");
  EXPECT_EQ(boxes.texts.value(2), "Illegal character entered.");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(failureText.startsWith("Revert Device did not complete successfully")) << failureText.toStdString();
  EXPECT_TRUE(revertDisabled);
  EXPECT_EQ(boxes.texts.value(4), "CAUTION: Revert failed.");
  EXPECT_EQ(core.requests,
            (QStringList{"revert ERASEDATA01", "revert ERASEDATA01", "tcg state ERASEDATA01", "rescan 1"}));
  EXPECT_TRUE(boxes.texts.last().startsWith("Device reverted."));
  EXPECT_FALSE(popUp->isVisible());
}

}  // namespace
