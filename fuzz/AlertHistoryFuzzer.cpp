// "alertsHistory.csv" as the program reads it: earlier unquoted files and quoted ones,
// damaged lines skipped one by one; what was read is written and read back the same.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "alerts/AlertNumbers.h"
#include "alerts/CSVReadWriter.h"

using qel::trestan::Alert;
using qel::trestan::CSVReadWriter;
namespace AlertNumbers = qel::trestan::AlertNumbers;

namespace fuzzing {

namespace {
void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}
}  // namespace

void WriteSeeds(const std::filesystem::path& dir) {
  // The two times lie 900000 ms, or 15 minutes, apart, so a raise time and an end time that
  // changed places would not look the same.
  const QDateTime raised = QDateTime::fromMSecsSinceEpoch(1760000000000);
  const QDateTime ended = QDateTime::fromMSecsSinceEpoch(1760000900000);
  const QList<Alert> alerts = {
      Alert(0, 61, raised, QStringLiteral("QEL SSD 512GB"), QStringLiteral("SIM0001"), ended, false, 0),
      Alert(7, 9, raised, QStringLiteral("Model, \"quoted\""), QStringLiteral("S\r\nN"), ended, true, 1),
      Alert(3, 1200, QDateTime(), QStringLiteral("QJ355 drive"), QStringLiteral("ß/\\ 日本"), ended, true, 0),
  };
  Seed(dir, "written", CSVReadWriter::historyText(alerts));
  // Unquoted lines with mixed line ends: nine fields with a stray quote in the model, then eleven
  // fields because the model or serial holds commas, then nine fields with a last value of 2 and
  // no line end.
  Seed(dir, "earlier",
       "1,5,1,1000,Mo\"del,S1,2000,1,0\r\n1,2,7,1000,BAD,LINE,WITH,COMMA,2000,1,0\n1,3,4,1000,M,S2,2000,1,2");
  // Starts with a UTF-8 byte order mark, and its second line opens a quote that is never closed.
  // The literal is split after \xBF because a hex escape would otherwise take in the digit 1 that
  // follows.
  Seed(dir, "bom-and-open-quote", "\xEF\xBB\xBF" "1,6,15,5,M,S,6,1,0\n1,6,15,5,\"M,S,6,1,0\n");
}

}  // namespace fuzzing

// Any input may have lines skipped, but the alerts that were read must have a known type and
// survive a write and a second read. A broken rule aborts, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QList<Alert> first;
  int skipped = 0;
  CSVReadWriter::parseHistory(bytes, first, &skipped);
  if (skipped < 0) std::abort();
  for (const Alert& a : first)
    if (!Alert::isValidType(a.alertId())) std::abort();

  // Every alert read keeps every field through a write and a read, whatever its texts.
  QList<Alert> second;
  int skippedAgain = 0;
  CSVReadWriter::parseHistory(CSVReadWriter::historyText(first), second, &skippedAgain);
  // Nothing may be skipped this time, because each line comes from the writer. Equal sizes also
  // keep second.at(i) in range below.
  if (skippedAgain != 0 || second.size() != first.size()) std::abort();
  for (qsizetype i = 0; i < first.size(); ++i) {
    const Alert& a = first.at(i);
    const Alert& b = second.at(i);
    // The raise and end times are compared separately, since the history stores each of them.
    if (a.alertId() != b.alertId() || a.value() != b.value() || a.model() != b.model() || a.serial() != b.serial() ||
        a.isDismissable() != b.isDismissable() || a.category() != b.category() ||
        AlertNumbers::timeStamp(a.dateTime()) != AlertNumbers::timeStamp(b.dateTime()) ||
        AlertNumbers::timeStamp(a.endDateTime()) != AlertNumbers::timeStamp(b.endDateTime()))
      std::abort();
  }
  return 0;
}
