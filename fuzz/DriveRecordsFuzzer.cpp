// The records a start reads from the data folder, "erase-in-progress.json" and
// "pending-resets.json", as the program reads and changes them: whatever a file holds, the
// readers give records with a serial number (resets that still wait), or none and a reason;
// a change then replaces an unreadable file, keeps every other record of a readable one,
// and reads back as made.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "erase/EraseRecords.h"
#include "update/PendingResets.h"

using namespace qel::trestan;

namespace {

std::unique_ptr<QTemporaryDir> g_data;
const QString kSerial = QStringLiteral("FUZZ-SERIAL-0001");

void WriteFile(const QString& path, const uint8_t* data, size_t size) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    std::abort();
}

void CheckErases() {
  QString error;
  const QList<EraseRecords::Entry> before = EraseRecords::entries(&error);
  if (!error.isEmpty() && !before.isEmpty()) std::abort();
  qsizetype others = 0;
  for (const EraseRecords::Entry& e : before) {
    if (e.serial.isEmpty()) std::abort();
    if (e.serial != kSerial) ++others;
  }
  if (!EraseRecords::add(kSerial, QStringLiteral("QEL SSD"))) std::abort();
  QString again;
  const QList<EraseRecords::Entry> after = EraseRecords::entries(&again);
  if (!again.isEmpty() || after.size() != others + 1 || after.last().serial != kSerial) std::abort();
  if (!EraseRecords::remove(kSerial) || EraseRecords::contains(kSerial)) std::abort();
}

void CheckResets() {
  QString error;
  const QList<PendingResets::Entry> before = PendingResets::entries(&error);
  if (!error.isEmpty() && !before.isEmpty()) std::abort();
  for (const PendingResets::Entry& e : before)
    if (e.serial.isEmpty() || e.reset <= 0) std::abort();
  PendingResets::Entry mine;
  mine.serial = kSerial;
  mine.from = QStringLiteral("FW01");
  mine.to = QStringLiteral("FW02");
  mine.reset = 3;
  mine.powerCycles = 7;
  if (!PendingResets::add(mine)) std::abort();
  PendingResets::Entry found;
  if (!PendingResets::find(kSerial, &found) || found.from != mine.from || found.to != mine.to ||
      found.reset != mine.reset || found.powerCycles != mine.powerCycles || !found.committed.isValid())
    std::abort();
  if (!PendingResets::remove(kSerial) || PendingResets::find(kSerial, nullptr)) std::abort();
}

void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  fuzzing::WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

namespace fuzzing {

// The data folder of the program's name, in a folder of the fuzzer's own.
void Setup() {
  g_data = std::make_unique<QTemporaryDir>();
  if (!g_data->isValid()) std::abort();
  qputenv("XDG_DATA_HOME", QFile::encodeName(g_data->path()));
  QCoreApplication::setOrganizationName(QStringLiteral("VEDRIX"));
  QCoreApplication::setApplicationName(QStringLiteral("DriveSteward"));
}

void WriteSeeds(const std::filesystem::path& dir) {
  Setup();
  // The files as the program writes them, both lists in one.
  EraseRecords::add(QStringLiteral("SIMF0101"), QStringLiteral("QEL SSD 1TB"));
  PendingResets::Entry e;
  e.serial = QStringLiteral("SIMF0102");
  e.model = QStringLiteral("QEL \"NVMe\" {x}");
  e.from = QStringLiteral("TSAE8800");
  e.reset = 1;
  PendingResets::add(e);
  QFile erases(EraseRecords::filePath()), resets(PendingResets::filePath());
  if (!erases.open(QIODevice::ReadOnly) || !resets.open(QIODevice::ReadOnly)) std::abort();
  Seed(dir, "erases-written", erases.readAll());
  Seed(dir, "resets-written", resets.readAll());
  Seed(dir, "both-lists",
       R"({"erases": [{"serial": "A", "model": "M", "started": "2025-01-01T00:00:00Z"}],
           "updates": [{"serial": "B", "reset": 2, "from": "1", "to": "2", "committed": "not a date",
                        "powerCycles": "many"}, {"serial": "C", "reset": 0}]})");
  Seed(dir, "odd-records",
       R"({"erases": [1, null, {"serial": 7}, {"serial": ""}, {"serial": "A"}, {"serial": "A"}],
           "updates": {"serial": "B"}})");
  Seed(dir, "not-an-object", "[{\"serial\": \"A\"}]");
  Seed(dir, "cut-short", "{\"erases\": [{\"serial\": \"A\", \"model\": \"M");
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFile(EraseRecords::filePath(), data, size);
  WriteFile(PendingResets::filePath(), data, size);
  CheckErases();
  CheckResets();
  return 0;
}
