/*
 * Builds the machine descriptions the device tests run on and turns Qt signals into an ordered
 * text log that tests read back piece by piece. The watch overloads connect signals to lambdas
 * that append to one record list. The take, takeUntil and settle calls share one read position and
 * move it past what they return, so a record is handed out once; the waiting loops run the calling
 * thread's events, which is what delivers signals from other threads. The log capture puts a ring
 * buffer in place of a named spdlog logger for as long as it lives.
 */
#include "DevicesTestSupport.h"

#include <set>

#include "Machine.h"
#include "TestMachine.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemVolumeCapacityPoll.h"

using namespace qel::trestan;

namespace devices_test {

namespace {

sim::Json supportedModels() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  machine["drives"]["sata-maker"]["model"] = "BRENMOR-GH655";
  machine["drives"]["m-hs855"]["model"] = "VEDRIX-VANDERA HS855";
  machine["drives"]["nvme-usb"]["model"] = "VEDRIX-VANDERA ZIDU G2 Portable";
  return machine;
}

}  // namespace

std::string defaultMachine() { return supportedModels().dump(); }

// Starts from a freshly parsed description, so nothing changed here leaks into defaultMachine or a
// later call.
std::string threeDriveMachine() {
  sim::Json machine = supportedModels();
  const std::set<std::string> kept{"sata-maker", "m-hs855", "nvme-usb"};
  // The NVMe drive manages namespaces, as the hotplug tests' drive does.
  const sim::Json managed = sim::Json::parse(testing_support::FixtureText("machines/hotplug.json"))["drives"]["nvme-ns"];
  // Only these six fields come from the fixture's drive. The serial number and the model set above
  // stay, so tests still find the drive under its own name.
  for (const char* field : {"capacityBytes", "oacs", "fna", "dpc", "lbaFormats", "namespaces"}) {
    machine["drives"]["m-hs855"][field] = managed[field];
  }
  // The other drives are marked absent, not erased: their entries under "drives" remain, and nodes
  // that name no drive are left as they are.
  for (sim::Json& node : machine["devices"]) {
    if (node.contains("drive") && !kept.count(node["drive"].get<std::string>())) node["present"] = false;
  }
  return machine.dump();
}

// Dereferences the handle, so it must not be null.
QString Recorder::name(const Device& device) {
  // A drive whose serial number could not be read is named by its model.
  const QString serial = device->serialNumber();
  return serial.isEmpty() ? device->model() : serial;
}

// Takes no lock on the lists: it relies on every record being made on one thread, and the counter
// shows when a signal arrived elsewhere. The handle is stored beside the text so that last can
// find it after the text has been taken.
void Recorder::record(const QString& text, const Device& device) {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++m_offThread;
  m_records.append(text);
  m_devices.emplace_back(text, device);
}

// Searches from the end, so the newest of equal texts wins: after "added X", "removed X", "added
// X" it returns the handle of the third record. The read position plays no part, and an unknown
// text gives a default handle.
Device Recorder::last(const QString& text) const {
  for (auto it = m_devices.rbegin(); it != m_devices.rend(); ++it) {
    if (it->first == text) return it->second;
  }
  return Device();
}

void Recorder::watch(ActiveDeviceList* list) {
  // As the core connects them. The list emits on its own thread, this one, what the hotplug
  // and worker threads raise.
  const auto queued = Qt::AutoConnection;
  connect(list, &ActiveDeviceList::InitialScanFinished, this, [this] {
    ++m_initialScans;
    record("InitialScanFinished");
  }, queued);
  connect(list, &ActiveDeviceList::storageDeviceAdded, this,
          [this](Device d) { record("added " + name(d), d); }, queued);
  connect(list, &ActiveDeviceList::storageDeviceRemoved, this,
          [this](Device d) { record("removed " + name(d), d); }, queued);
  connect(list, &ActiveDeviceList::storageDeviceUpdated, this,
          [this](Device d) { record("updated " + name(d), d); }, queued);
  connect(list, &ActiveDeviceList::deviceVolumesUpdated, this,
          [this](Device d) { record("volumes " + name(d), d); }, queued);
  connect(list, &ActiveDeviceList::startProgress, this, [this](QString op) { record("start '" + op + "'"); }, queued);
  connect(list, &ActiveDeviceList::updateProgress, this, [this](int p) { record("progress " + QString::number(p)); },
          queued);
  connect(list, &ActiveDeviceList::stopProgress, this, [this] { record("stop"); }, queued);
}

// Call this before the item is run or enqueued, since signals emitted earlier are lost.
void Recorder::watch(WorkItem* item) {
  // AutoConnection decides at each emit: a signal raised on the recorder's own thread is recorded
  // at once, one from another thread waits until this thread runs its events.
  const auto queued = Qt::AutoConnection;
  connect(item, &WorkItem::startProgress, this, [this](QString op) { record("start '" + op + "'"); }, queued);
  connect(item, &WorkItem::updateProgress, this, [this](int p) { record("progress " + QString::number(p)); }, queued);
  connect(item, &WorkItem::stopProgress, this, [this] { record("stop"); }, queued);
  connect(item, &WorkItem::setQappProperty, this, [this](QByteArray name, QVariant value) {
    record("property " + QString::fromLatin1(name) + " " + value.toString());
  }, queued);
  // Not recorded: a work item's end may come among the hotplug thread's signals.
  connect(item, &WorkItem::finished, this, [this] { ++m_finished; }, queued);
}

// The overload is chosen by the static type: a poll passed as a plain WorkItem pointer would have
// its capacity signals go unrecorded.
void Recorder::watch(WorkItemVolumeCapacityPoll* poll) {
  // The cast selects the base overload; without it this method would call itself without end.
  watch(static_cast<WorkItem*>(poll));
  connect(poll, &WorkItemVolumeCapacityPoll::volumesCapacitiesUpdated, this,
          [this](Device d, bool clicked) { record("capacities " + name(d) + (clicked ? " clicked" : ""), d); },
          Qt::AutoConnection);
}

// Counts unread records, including those that arrived before the call. When the time runs out it
// returns a shorter list, so the caller's comparison fails instead of the test hanging.
QStringList Recorder::take(int count, std::chrono::milliseconds limit) {
  QElapsedTimer timer;
  timer.start();
  while (m_records.size() - m_taken < count && timer.elapsed() < limit.count()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  // One round of events may bring more than was asked for. With 10 records, 3 taken and a count of
  // 2, records 3 and 4 are returned and the rest wait for the next call.
  const int end = std::min<int>(m_records.size(), m_taken + count);
  QStringList out = m_records.mid(m_taken, end - m_taken);
  m_taken = end;
  return out;
}

// The match is on the whole text and starts at the first unread record. If it never comes,
// everything unread is returned and counts as taken, so callers must check the last entry.
QStringList Recorder::takeUntil(const QString& last, std::chrono::milliseconds limit) {
  QElapsedTimer timer;
  timer.start();
  while (m_records.indexOf(last, m_taken) < 0 && timer.elapsed() < limit.count()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  const qsizetype found = m_records.indexOf(last, m_taken);
  const qsizetype end = found < 0 ? m_records.size() : found + 1;
  QStringList out = m_records.mid(m_taken, end - m_taken);
  m_taken = int(end);
  return out;
}

// Waits the full time even if records arrive early. With a time of 0 the loop is not entered, and
// only what is already recorded comes back.
QStringList Recorder::settle(std::chrono::milliseconds time) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < time.count()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  QStringList out = m_records.mid(m_taken);
  m_taken = m_records.size();
  return out;
}

CoreLogCapture::CoreLogCapture(const char* name)
    : m_sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)), m_previous(spdlog::get(name)), m_name(name) {
  // spdlog refuses to register a second logger under a name in use, so the old one, already kept
  // in m_previous, has to be dropped first.
  spdlog::drop(m_name);
  auto logger = std::make_shared<spdlog::logger>(m_name, m_sink);
  // Trace lets every level through, and the pattern puts the level before the text, as in
  // "info:text". The buffer holds the last 4096 messages; older ones are overwritten.
  logger->set_level(spdlog::level::trace);
  logger->set_pattern("%l:%v");
  spdlog::register_logger(logger);
}

CoreLogCapture::~CoreLogCapture() {
  spdlog::drop(m_name);
  // If no logger had the name before, the name is left unregistered.
  if (m_previous) spdlog::register_logger(m_previous);
}

QStringList CoreLogCapture::lines() const {
  QStringList out;
  // The formatter ends each message with a line break, which trimming removes.
  for (const std::string& line : m_sink->last_formatted()) out.append(QString::fromStdString(line).trimmed());
  return out;
}

bool CoreLogCapture::contains(const QString& text) const {
  for (const QString& line : lines()) {
    if (line.contains(text)) return true;
  }
  return false;
}

}  // namespace devices_test
