/*
 * Drives the erase tests: sets up a simulated machine of small drives, opens one by serial number,
 * runs a work item on it and returns what the item emitted, in order. There are two routes to a
 * drive: through the program's own device layer and Win32 calls, or straight into the machine's
 * JSON state and journal, where drives are keyed by an id looked up from the serial. Both depend
 * on the machine that SetUp creates. The second fixture adds a core started on that machine, which
 * has to go before the machine does.
 */
#include "EraseFixture.h"

#include <filesystem>

#include "Journal.h"
#include "TestWorkItem.h"
#include "ata/AtaBasedStorageDevice.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "erase/WorkItemFormatNVM.h"
#include "erase/WorkItemNamespaceManagement.h"
#include "factory/StorageDeviceFactory.h"
#include "windows.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

std::vector<std::string> EraseFixture::Run::ending() const {
  // Starts at the first "progress 100", so an item that reports it twice keeps both: start,
  // progress 0, progress 100, progress 100, stop, complete yields the last four. A run that never
  // got to 100 yields an empty list.
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i] == "progress 100") return std::vector<std::string>(events.begin() + static_cast<long>(i), events.end());
  return {};
}

void EraseFixture::SetUp() {
  ProfileSandbox::SetUp();
  m_machine = std::make_unique<testing_support::TestMachine>("erase");
  // The pauses are a static setting that outlives this test, which is why TearDown puts the
  // default-constructed values back.
  AtaBasedStorageDevice::SetDefaultPauses(AtaOperationPauses{std::chrono::milliseconds(0),
                                                             std::chrono::milliseconds(0),
                                                             std::chrono::milliseconds(0), 10});
}

void EraseFixture::TearDown() {
  AtaBasedStorageDevice::SetDefaultPauses(AtaOperationPauses{});
  m_machine.reset();
  ProfileSandbox::TearDown();
}

MutableDevice EraseFixture::open(const char* serial) {
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial, SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  // Each step needs the one before it, so the short-circuit order matters; a nonzero return counts
  // as failure.
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0) {
    // ADD_FAILURE does not stop the test, so callers get an empty device and should assert on it
    // before use.
    ADD_FAILURE() << "no drive " << serial;
    return MutableDevice();
  }
  MutableDevice drive(new DeviceImpl(*device));
  // As the device list does when a drive arrives.
  EXPECT_GE(drive->refreshNamespaces(), 0);
  return drive;
}

EraseFixture::Run EraseFixture::run(WorkItem* item) {
  Run r;
  // Connections to a lambda without a context object are called directly in the emitting thread,
  // so the events keep the order of emission. The lambdas hold r by reference, so the item must
  // not outlive this call.
  QObject::connect(item, &WorkItem::startProgress, [&](QString op) { r.events.push_back("start " + op.toStdString()); });
  QObject::connect(item, &WorkItem::updateProgress, [&](int p) { r.events.push_back("progress " + std::to_string(p)); });
  QObject::connect(item, &WorkItem::stopProgress, [&] { r.events.push_back("stop"); });
  QObject::connect(item, &WorkItem::taskComplete, [&](QString msg, ErrorCondition error, QString action) {
    r.events.push_back("complete");
    r.message = msg;
    r.error = error;
    ++r.completions;
    EXPECT_TRUE(action.isEmpty());
  });
  // Two item classes each declare their own deviceUpdated signal; the cast gives null for the
  // other kinds, which then record no updates.
  const auto updated = [&](const Device&) {
    r.events.push_back("updated");
    ++r.updates;
  };
  if (auto* f = qobject_cast<WorkItemFormatNVM*>(item)) QObject::connect(f, &WorkItemFormatNVM::deviceUpdated, updated);
  if (auto* n = qobject_cast<WorkItemNamespaceManagement*>(item))
    QObject::connect(n, &WorkItemNamespaceManagement::deviceUpdated, updated);
  item->run();
  delete item;
  return r;
}

std::string EraseFixture::driveId(const char* serial) {
  return sim::Machine::Current().Read([&](const sim::Json& m) {
    for (auto& [id, d] : m["drives"].items())
      if (d.value("serial", "") == serial) return id;
    return std::string();
  });
}

sim::Json EraseFixture::driveState(const char* serial) {
  const std::string id = driveId(serial);
  return sim::Machine::Current().Read([&](const sim::Json& m) { return m["drives"][id]; });
}

void EraseFixture::arm(const char* serial, const sim::Json& fault) {
  const std::string id = driveId(serial);
  // Faults are appended, so ones armed earlier and still pending stay in the list.
  sim::Machine::Current().Modify([&](sim::Json& m) { m["drives"][id]["faults"].push_back(fault); });
}

void EraseFixture::makeMakersDrive(const char* serial) {
  const std::string id = driveId(serial);
  sim::Machine::Current().Modify([&](sim::Json& m) {
    // The serial number is left as it is, so lookups by serial still find the drive.
    sim::Json& d = m["drives"][id];
    d["model"] = "VEDRIX-VANDERA ZQ755 SSD";
    d["firmware"] = "UCSQ2003";
    d["wwn"] = "50ae0c50000002aa";
  });
}

std::vector<sim::Json> EraseFixture::journal(const char* serial) {
  return sim::Journal::Read(sim::Machine::Current(), driveId(serial));
}

void EraseFixture::clearJournal(const char* serial) { sim::Journal::Clear(sim::Machine::Current(), driveId(serial)); }

namespace {

HANDLE openDisk(const MutableDevice& device, DWORD access) {
  const QList<Namespace> namespaces = device->namespaces();
  // firstKey needs a non-empty map, hence the check first. A drive without a visible disk gives
  // the same invalid handle as a failed open.
  if (namespaces.isEmpty() || namespaces.first().blockDevices.isEmpty()) return INVALID_HANDLE_VALUE;
  const std::u16string path = namespaces.first().blockDevices.firstKey().toStdU16String();
  return CreateFileW(reinterpret_cast<LPCWSTR>(path.c_str()), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

bool seek(HANDLE h, uint64_t offset) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(h, at, nullptr, FILE_BEGIN);
}

}  // namespace

bool EraseFixture::writeBytes(const MutableDevice& device, uint64_t offset, const std::vector<uint8_t>& data) {
  HANDLE h = openDisk(device, GENERIC_READ | GENERIC_WRITE);
  if (h == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "cannot open the disk: " << GetLastError();
    return false;
  }
  DWORD done = 0;
  // A write can succeed yet transfer fewer bytes, so the count is compared as well.
  const bool ok = seek(h, offset) && WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &done, nullptr) &&
                  done == data.size();
  // The error code is read before CloseHandle, which could replace it.
  if (!ok) ADD_FAILURE() << "write at " << offset << " failed: " << GetLastError();
  CloseHandle(h);
  return ok;
}

std::vector<uint8_t> EraseFixture::readBytes(const MutableDevice& device, uint64_t offset, uint32_t length) {
  std::vector<uint8_t> data(length);
  HANDLE h = openDisk(device, GENERIC_READ);
  if (h == INVALID_HANDLE_VALUE) return {};
  DWORD done = 0;
  // Unlike writeBytes, a failure here is not recorded; it shows as an empty vector, which differs
  // from any expected block.
  const bool ok = seek(h, offset) && ReadFile(h, data.data(), length, &done, nullptr) && done == length;
  CloseHandle(h);
  return ok ? data : std::vector<uint8_t>();
}

std::vector<uint8_t> EraseFixture::pattern(uint8_t seed) {
  std::vector<uint8_t> data(4096);
  // The cast wraps modulo 256: seed 1 gives 1, 8, 15 and, at index 37, 260 becomes 4. Blocks of
  // different seeds differ at every byte.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(seed + i * 7);
  return data;
}

void EraseFixture::installSuspendTool() {
  // The machine's C: is its system volume, whose files live in the machine folder's "C".
  const std::filesystem::path folder = m_machine->folder() / "C" / "Windows" / "system32";
  std::filesystem::create_directories(folder);
  // Throws if the link already exists, so call it once per machine.
  std::filesystem::create_symlink(testing_support::BuiltProgram("sim/tools/installable/qel_suspend_resume"),
                                  folder / "qel_suspend_resume.exe");
}

int EraseFixture::resumes(const char* serial) {
  int n = 0;
  // Adds the truth value of the whole condition; entries lacking either field count as 0.
  for (const sim::Json& e : journal(serial)) n += e.value("kind", "") == "power-cycle" && e.value("resume", false);
  return n;
}

void ErasedDriveAtStart::SetUp() {
  EraseFixture::SetUp();
  makeMakersDrive(kData);
}

void ErasedDriveAtStart::TearDown() {
  // The core works on the simulated machine, so it is destroyed before the base class removes
  // that.
  core.reset();
  EraseFixture::TearDown();
}

TrestanCore& ErasedDriveAtStart::startCore() {
  core = std::make_unique<TrestanCore>(nullptr);
  // The spies are attached before startup so that no signal it emits is missed.
  found = std::make_unique<QSignalSpy>(core.get(), &TrestanCore::interruptedEraseFound);
  offered = std::make_unique<QSignalSpy>(core.get(), &TrestanCore::erasePasswordCheckOffered);
  scanned = std::make_unique<QSignalSpy>(core.get(), &TrestanCore::initialScanFinished);
  completed = std::make_unique<QSignalSpy>(core.get(), &TrestanCore::taskComplete);
  core->startup();
  // A fatal assertion cannot be used in a function returning a value, so callers check the scan
  // count themselves.
  EXPECT_TRUE(processEventsUntil([&] { return scanned->count() == 1; }))
      << "no end of the initial scan";
  return *core;
}
