// The records a start reads from the data folder, "erase-in-progress.json" (list "erases")
// and "pending-resets.json" (list "updates"), as the program parses them: whatever a file
// holds, the parser gives records with a serial number, or none and a reason; and what it
// gave is written and read back: one round may settle what JSON itself normalises (number
// forms), a second changes nothing more.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "app/DriveRecordFile.h"

using namespace qel::trestan;

namespace {

QList<QJsonObject> RoundTrip(const QList<QJsonObject>& records, const QString& list) {
  QString error;
  const QList<QJsonObject> back = DriveRecordFile::parse(DriveRecordFile::text(records, list), list, &error);
  if (!error.isEmpty()) std::abort();
  return back;
}

void Check(const QByteArray& text, const QString& list) {
  QString error;
  const QList<QJsonObject> first = DriveRecordFile::parse(text, list, &error);
  if (!error.isEmpty() && !first.isEmpty()) std::abort();
  for (const QJsonObject& record : first)
    if (record.value(QStringLiteral("serial")).toString().isEmpty()) std::abort();
  const QList<QJsonObject> second = RoundTrip(first, list);
  if (second.size() != first.size()) std::abort();
  if (RoundTrip(second, list) != second) std::abort();
}

void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  fuzzing::WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  // The files as the program writes them.
  Seed(dir, "erases-written",
       DriveRecordFile::text({QJsonObject{{QStringLiteral("serial"), QStringLiteral("SIMF0101")},
                                          {QStringLiteral("model"), QStringLiteral("QEL SSD 1TB")},
                                          {QStringLiteral("started"), QStringLiteral("2025-10-09T08:00:00Z")}}},
                             QStringLiteral("erases")));
  Seed(dir, "resets-written",
       DriveRecordFile::text({QJsonObject{{QStringLiteral("serial"), QStringLiteral("SIMF0102")},
                                          {QStringLiteral("model"), QStringLiteral("QEL \"NVMe\" {x}")},
                                          {QStringLiteral("from"), QStringLiteral("TSAE8800")},
                                          {QStringLiteral("to"), QStringLiteral("TSAE8801")},
                                          {QStringLiteral("reset"), 1},
                                          {QStringLiteral("committed"), QStringLiteral("2025-10-09T08:00:00Z")},
                                          {QStringLiteral("powerCycles"), 12}}},
                             QStringLiteral("updates")));
  Seed(dir, "both-lists",
       R"({"erases": [{"serial": "A", "model": "M", "started": "2025-01-01T00:00:00Z"}],
           "updates": [{"serial": "B", "reset": 2, "from": "1", "to": "2", "committed": "not a date",
                        "powerCycles": 1.5e300}, {"serial": "C", "reset": -0.0}]})");
  Seed(dir, "odd-records",
       R"({"erases": [1, null, {"serial": 7}, {"serial": ""}, {"serial": "A"}, {"serial": "A"}],
           "updates": {"serial": "B"}})");
  Seed(dir, "not-an-object", "[{\"serial\": \"A\"}]");
  Seed(dir, "cut-short", "{\"erases\": [{\"serial\": \"A\", \"model\": \"M");
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  Check(text, QStringLiteral("erases"));
  Check(text, QStringLiteral("updates"));
  return 0;
}
