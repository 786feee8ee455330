// "activeAlerts.xml" as the program reads it: whatever the file holds, the reader keeps
// only alerts of a known type, each once, and what it kept is written and read back the
// same.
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
#include "benchmark/XmlReaderWriter.h"

using qel::trestan::Alert;
using qel::trestan::XmlReaderWriter;
namespace AlertNumbers = qel::trestan::AlertNumbers;

namespace fuzzing {

namespace {
void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}
}  // namespace

void WriteSeeds(const std::filesystem::path& dir) {
  // One moment serves for both times of the first two alerts, in keeping with the target's rule
  // that the two time stamps are equal.
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(1760000000000);
  // The texts hold what XML makes hard: quotes, an ampersand, angle brackets, a line break, a tab
  // and letters outside ASCII. The third alert also has a null QDateTime.
  const QList<Alert> alerts = {
      Alert(0, 61, at, QStringLiteral("QEL SSD 512GB"), QStringLiteral("SIM0001"), at, false, 0),
      Alert(7, 9, at, QStringLiteral("Model, \"quoted\" & <tagged>"), QStringLiteral("S\r\nN\t2"), at, true, 1),
      Alert(3, 1200, QDateTime(), QStringLiteral("QJ355 drive"), QStringLiteral("ß/\\ 日本"), at, true, 0),
  };
  Seed(dir, "written", XmlReaderWriter::alertsText(alerts, QStringLiteral("ActiveAlerts")));
  Seed(dir, "empty-list", XmlReaderWriter::alertsText({}, QStringLiteral("ActiveAlerts")));
  Seed(dir, "earlier",
       "<?xml version=\"1.0\"?>\n<ActiveAlerts>\n <Warranty>\n  <AlertId>5</AlertId>\n  <Value>1</Value>\n"
       "  <DateTime>1000</DateTime>\n  <Model>M</Model>\n  <Serial>S</Serial>\n  <Dismissable>1</Dismissable>\n"
       "  <AlertCategory>0</AlertCategory>\n </Warranty>\n</ActiveAlerts>\n");
  // Covers a comment, children in another order, spaces around a number, an unknown element, CDATA
  // holding a "<", and a second alert that has nothing but its id.
  Seed(dir, "comment-and-order",
       "<ActiveAlerts><!-- kept by hand --><X><Serial>S</Serial><AlertId> 9 </AlertId><Unknown/>"
       "<Model><![CDATA[a<b]]></Model></X><Y><AlertId>11</AlertId></Y></ActiveAlerts>");
  // Ends inside the second AlertId, after one complete alert, so the reader meets the end of the
  // input with elements still open.
  Seed(dir, "cut-short", "<ActiveAlerts><Warranty><AlertId>5</AlertId></Warranty><Warranty><AlertId>");
}

}  // namespace fuzzing

namespace {

// Compares field by field, with both times taken as the numbers AlertNumbers::timeStamp gives and
// not as QDateTime objects.
bool sameAlert(const Alert& a, const Alert& b) {
  return a.alertId() == b.alertId() && a.value() == b.value() &&
         AlertNumbers::timeStamp(a.dateTime()) == AlertNumbers::timeStamp(b.dateTime()) &&
         AlertNumbers::timeStamp(a.endDateTime()) == AlertNumbers::timeStamp(b.endDateTime()) &&
         a.model() == b.model() && a.serial() == b.serial() && a.isDismissable() == b.isDismissable() &&
         a.category() == b.category();
}

}  // namespace

// Parses the input, checks the rules on what was kept, then writes and parses that again. The
// first parse's result is ignored on purpose: a damaged file may be refused, but the alerts left
// in the list must obey the rules all the same. A broken rule aborts, which the fuzzer records as
// a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QList<Alert> first;
  (void)XmlReaderWriter::parseAlerts(bytes, first);
  for (qsizetype i = 0; i < first.size(); ++i) {
    const Alert& a = first.at(i);
    // Category is limited to 0 and 1 here; any other value that gets through the reader stops the
    // run.
    if (!Alert::isValidType(a.alertId()) || (a.category() != 0 && a.category() != 1)) std::abort();
    // Each alert once; its second time stamp is its raise time.
    if (first.indexOf(a) != i) std::abort();
    if (AlertNumbers::timeStamp(a.dateTime()) != AlertNumbers::timeStamp(a.endDateTime())) std::abort();
  }

  // What was kept is written and read back unchanged.
  QList<Alert> second;
  QString fault;
  // Unlike the first parse, this one has to succeed, since its input is the writer's own output.
  if (!XmlReaderWriter::parseAlerts(XmlReaderWriter::alertsText(first, QStringLiteral("ActiveAlerts")), second, &fault))
    std::abort();
  // Must come before the loop, which uses the indexes of first to read from second.
  if (second.size() != first.size()) std::abort();
  for (qsizetype i = 0; i < first.size(); ++i)
    if (!sameAlert(first.at(i), second.at(i))) std::abort();
  return 0;
}
