// The text forms of the report: the ATA IDENTIFY layout and the HTML document (well-formed,
// escaped, sections for missing or odd values), and the support package's entry names.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "HangGuard.h"
#include "report/AtaIdentifyText.h"
#include "report/Report.h"
#include "report/ReportFormatter.h"
#include "report/ReportText.h"
#include "report/WorkItemSaveReport.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace qel::trestan;

// Builds a 512-byte identify buffer from (word index, value) pairs, low byte first, and leaves
// words that aren't listed at zero. {10, 0x4142} puts 0x42 at byte 20 and 0x41 at byte 21. The
// index isn't checked, so it must stay within 0 to 255.
std::vector<uint8_t> IdentifyWords(std::initializer_list<std::pair<int, uint16_t>> words) {
  std::vector<uint8_t> data(512, 0);
  for (const auto& [index, value] : words) {
    data[2 * index] = static_cast<uint8_t>(value & 0xff);
    data[2 * index + 1] = static_cast<uint8_t>(value >> 8);
  }
  return data;
}

QString Format(const std::vector<uint8_t>& data) { return formatAtaIdentify(data.data(), data.size()); }

TEST(AtaIdentifyText, WorldWideNameIsFifteenSingleDigits) {
  // Words 108 to 111 join into the sixteen hex digits 5001 0DF8 9A3B 0000. The leading 5 is left
  // out of this row; the next six digits, 0010DF, print as 00-10-df and the last nine as
  // 89a3b0000. The split falls inside word 109, so the digits can't be taken word by word.
  const QString text = Format(IdentifyWords({{108, 0x5001}, {109, 0x0DF8}, {110, 0x9A3B}, {111, 0x0000}}));
  EXPECT_TRUE(text.contains(QStringLiteral(" 00-10-df 89a3b0000              IeeeOUI-UniqueID")));
}

TEST(AtaIdentifyText, EveryBitRowShowsTheBitsItsRangeNames) {
  // All ones: a row shows as many 1s as its printed range holds bits.
  std::vector<uint8_t> data(512, 0xff);
  const QStringList lines = Format(data).split(QStringLiteral("\r\n"));
  // Matches rows whose value is printed in binary: a letter F, V or X, the digits with a closing
  // b, then either a range such as 13:7 or a single bit number. Rows with hexadecimal values don't
  // match and are passed over.
  const QRegularExpression bitRow(QStringLiteral(R"(^\s+[FVX]\s+([01]+)b\s+(\d+)(?::(\d+))? )"));
  int rows = 0;
  for (const QString& line : lines) {
    const QRegularExpressionMatch m = bitRow.match(line);
    if (!m.hasMatch()) continue;
    ++rows;
    const int hi = m.captured(2).toInt();
    // A row for one bit has no second number, so the range is that bit alone and one digit is
    // expected. For 13:7 the count is 13 - 7 + 1 = 7 digits.
    const int lo = m.captured(3).isEmpty() ? hi : m.captured(3).toInt();
    EXPECT_EQ(m.captured(1).size(), hi - lo + 1) << line.toStdString();
    // Bit numbers belong to a 16-bit word, so 15 is the highest a row may name.
    EXPECT_LE(hi, 15) << line.toStdString();
  }
  // Without a lower limit the loop would pass unnoticed if a change of layout kept the pattern
  // from matching any row.
  EXPECT_GT(rows, 200);
  EXPECT_TRUE(Format(data).contains(QStringLiteral("1111111b             13:7 Reserved")));
}

TEST(AtaIdentifyText, FieldsAndStringsReadInAtaOrder) {
  // Serial number "AB12" in ATA string order: high byte first.
  std::vector<uint8_t> data = IdentifyWords({{0, 0x0040}, {10, 0x4142}, {11, 0x3132}, {128, 0x0007}});
  // Word 10 lies in memory as 42 41, so copying the bytes in order would give "BA"; the formatter
  // has to swap each pair to show "AB12". Word 128 is 0007h, which sets bits 0 to 2: the row of
  // bit 2 must show 1 and that of bit 3 must show 0.
  const QString text = Format(data);
  EXPECT_TRUE(text.startsWith(QStringLiteral("    Note:  All references are to ACS-2 Specification\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("Word  00: (M)  0040h             General configuration\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("               AB12")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(1b\s+2 1 = Security locked)"))));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(0b\s+3 1 = Security frozen)"))));
  // The row of the last word shows that the formatter went on to the end of the buffer.
  EXPECT_TRUE(text.contains(QStringLiteral("Word 255: (M)")));
}

TEST(AtaIdentifyText, AShortBufferIsNotWalked) {
  // Under the address sanitizer a read past the end of the buffer would fail this test.
  const std::vector<uint8_t> shortData(100, 0xff);
  EXPECT_EQ(formatAtaIdentify(shortData.data(), shortData.size()),
            QStringLiteral("Identify data incomplete: 100 of 512 bytes\r\n"));
  // With a null pointer and size 0, the size has to settle the answer before any byte is read.
  EXPECT_EQ(formatAtaIdentify(nullptr, 0), QStringLiteral("Identify data incomplete: 0 of 512 bytes\r\n"));
}

// ---------------------------------------------------------------- HTML

struct Document {
  QString html;
  QByteArray bytes;
};

// Runs one formatter and keeps both of its results, so a test can compare the text with the bytes
// of the same run. The tests that compare English texts pass false for translate.
Document Html(const Report& report, bool translate) {
  HTMLReportFormatter formatter;
  formatter.format(report, translate);
  return {formatter.html(), formatter.output()};
}

// The element names and texts of the document, in order ("h4:Host Overview", "td:None"...).
QStringList Outline(const QString& html) {
  QStringList items;
  QXmlStreamReader reader(html);
  QString element;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      // The name stays set after the element closes, so text is listed under the element opened
      // last. An element other than hr or table appears only through its text, which means an
      // empty td leaves no item.
      element = reader.name().toString();
      if (element == QLatin1String("hr") || element == QLatin1String("table")) items << element;
    } else if (reader.isCharacters() && !reader.isWhitespace() && element != QLatin1String("style")) {
      // The reader has already resolved entities, so expected items are written with plain
      // characters, not with escapes such as &amp;.
      items << element + QLatin1Char(':') + reader.text().toString();
    }
  }
  // A parse error also ends the loop, leaving a shortened outline. This check tells a malformed
  // document from one that merely lacks sections.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return items;
}

Report ReportWith(const QVariantMap& ssds, const QVariantMap& others = {}) {
  // A report as a stored map: the builder's entries with values a test chooses.
  QVariantMap map = Report().map();
  // Insert replaces an entry of the same key, so the rest of the default report stays as the
  // builder made it.
  map.insert(QStringLiteral("SSDs"), ssds);
  map.insert(QStringLiteral("Third-party Devices"), others);
  return Report(map);
}

TEST(HtmlReport, AnEmptyReportHasEverySectionAndIsOneWellFormedLine) {
  const Document doc = Html(Report(), false);
  EXPECT_TRUE(doc.html.startsWith(QStringLiteral(
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/><style>h3, h4, p, td "
      "{font-family: \"NotoSansCJKsc-Regular\"; white-space: pre-wrap}</style></head><body>")));
  EXPECT_FALSE(doc.html.contains(QLatin1Char('\n')));
  EXPECT_EQ(doc.bytes, doc.html.toUtf8());
  QStringList outline = Outline(doc.html);
  // Guards the access to the first item and its removal below.
  ASSERT_GE(outline.size(), 3);
  // Just the start and end of the title are compared; the item is then removed so that the full
  // comparison below covers the fixed parts.
  EXPECT_TRUE(outline[0].startsWith("h3:") && outline[0].endsWith(" Host Report")) << outline[0].toStdString();
  outline.removeAt(0);
  // The version and date lines.
  outline.removeIf([](const QString& item) { return item.startsWith("p:"); });
  EXPECT_EQ(outline, (QStringList{"hr", "h4:Host Overview", "hr", "h4:SSD Overview",
                                  "h4:Third-party Devices Overview", "table", "td:None", "hr", "h4:Active Alerts",
                                  "table", "td:None", "h4:Alerts History", "table", "td:None", "hr"}));
}

TEST(HtmlReport, TheStoredReportCarriesOneClockReadingInLocalTimeAndUtc) {
  // Picks the last paragraph holding a clock time and cuts off the two characters "p:" that the
  // outline put in front. It gives an empty string if there is no such paragraph.
  const auto dateLine = [](const QStringList& outline) {
    QStringList paragraphs = outline.filter(QRegularExpression("^p:.* \\d\\d:\\d\\d:\\d\\d"));
    return paragraphs.isEmpty() ? QString() : paragraphs.last().mid(2);
  };
  const QString date = dateLine(Outline(Html(Report(), false).html));
  // The expected form is, for example, "Tue Dec 15 2026 10:00:00 [2026-12-15T10:00:00Z ]", with a
  // blank before the closing bracket. The captures are the local date, the local time and the UTC
  // stamp.
  const QRegularExpression form(QStringLiteral(
      R"(^(\w{3} \w{3} \d{1,2} \d{4}) (\d\d:\d\d:\d\d) \[(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ) \]$)"));
  const QRegularExpressionMatch m = form.match(date);
  ASSERT_TRUE(m.hasMatch()) << date.toStdString();
  // This text names no zone, so Qt reads it as local time, while the Z of the other stamp makes
  // that one UTC. Converting to UTC before comparing lets the test hold in whatever zone it runs.
  const QDateTime local = QDateTime::fromString(m.captured(1) + QLatin1Char(' ') + m.captured(2),
                                                QStringLiteral("ddd MMM d yyyy HH:mm:ss"));
  const QDateTime utc = QDateTime::fromString(m.captured(3), Qt::ISODate);
  ASSERT_TRUE(local.isValid() && utc.isValid());
  EXPECT_EQ(local.toUTC(), utc);  // the same moment, so never two different days
  const QString shown = dateLine(Outline(Html(Report(), true).html));
  // A missing date line would also contain no bracket, so its presence is checked first.
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_FALSE(shown.contains(QLatin1Char('[')));
}

TEST(HtmlReport, DriveValuesAreEscapedAndOddValuesKeepTheirPlace) {
  QVariantMap attributes{{"Model Name", "<script>alert(1)</script> & \"co\""}, {"Serial Number", "S1"}};
  QVariantList smart{QVariantMap{{"id", -1}, {"name", "Temperature"}, {"raw", "41 C"}},
                     QVariantMap{{"id", 5}, {"name", "Reallocated"}, {"value", 100}, {"raw", "0"}}, QVariantMap{}};
  QVariantMap drive{{"SSD key", "1"},          {"SSD Attributes", attributes}, {"SMART Data", smart},
                    {"Volumes", QVariantList()}, {"Namespaces", QVariantList()}};
  const Document doc = Html(ReportWith({{"m/s", drive}}), false);
  EXPECT_FALSE(doc.html.contains(QStringLiteral("<script>")));
  // The expected text stops after the ampersand, so the test leaves open how the quotation marks
  // are written.
  EXPECT_TRUE(doc.html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp;")));
  const QStringList outline = Outline(doc.html);
  const qsizetype smartAt = outline.indexOf(QStringLiteral("h4:SMART Table"));
  // Data cells start nine items after the heading: the heading itself, the table item and seven
  // column titles come first. If the heading were missing, the index of -1 would make the offset
  // point at unrelated items.
  ASSERT_GE(smartAt, 0);
  // The dash row of a value without an id; a missing flags word shows 0.
  EXPECT_EQ(outline.mid(smartAt + 9, 3), (QStringList{"td:-", "td:Temperature", "td:-"}));
  // This entry gives no flags and has just id, name, value and raw; the cells without a value show
  // 0, so all seven columns stay filled.
  EXPECT_TRUE(doc.html.contains(
      QStringLiteral("<tr><td>5</td><td>Reallocated</td><td>0</td><td>100</td><td>0</td><td>0</td><td>0</td></tr>")));
  // The empty map still yields a row, though one without cells.
  EXPECT_TRUE(doc.html.contains(QStringLiteral("<tr></tr>")));
  // An empty volume list still says so; an empty namespace list says nothing.
  EXPECT_TRUE(doc.html.contains(QStringLiteral("<h4>Volumes</h4><table><tr><td>None</td></tr></table>")));
  EXPECT_FALSE(doc.html.contains(QStringLiteral("<h4>Namespaces</h4>")));
}

// Characters XML cannot hold reach the report escaped, where Qt's writer would have dropped
// them (and left the document in error); what XML can hold stays as it is.
TEST(HtmlReport, ControlCharactersInDriveStringsAreEscapedNotDropped) {
  // Each text is tried on the escaping function alone and then through a whole document. The
  // string with a NUL needs its length of 7 given, since reading would otherwise stop at the NUL.
  // A lone surrogate is escaped, but the emoji, a valid surrogate pair in UTF-16, must pass
  // unchanged.
  const struct {
    QString text;
    QString shown;
  } cases[] = {
      {QStringLiteral("SER\x01IAL"), QStringLiteral("SER\\x01IAL")},
      {QString::fromUtf16(u"nul\u0000end", 7), QStringLiteral("nul\\x00end")},
      {QStringLiteral("esc\x1B[2J"), QStringLiteral("esc\\x1B[2J")},
      {QString::fromUtf16(u"odd\uFFFF"), QStringLiteral("odd\\uFFFF")},
      {QString(QChar(0xD800)) + QStringLiteral("lone"), QStringLiteral("\\uD800lone")},
      {QString::fromUtf8("tab\tand \xF0\x9F\x98\x80 kept"), QString::fromUtf8("tab\tand \xF0\x9F\x98\x80 kept")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    EXPECT_EQ(ReportText::xmlSafe(c.text), c.shown);
    QVariantMap attributes{{"Model Name", c.text}, {"Serial Number", "S1"}};
    QVariantMap drive{{"SSD key", "1"}, {"SSD Attributes", attributes}, {"Volumes", QVariantList()}};
    const Document doc = Html(ReportWith({{"m/s", drive}}), false);
    // The outline holds what an XML parser reads back, so this proves the escaped text survives in
    // a document that parses.
    EXPECT_TRUE(Outline(doc.html).contains("td:" + c.shown));
  }
}

TEST(HtmlReport, BenchmarkFiguresUseUnitsAndOtherMakersDrivesHaveTheirHeading) {
  // The figures are stored as strings. 2147483648 is 2 × 1024³, hence 2.00 GiB/s, while a speed of
  // 0 is shown without a unit.
  QVariantMap bench{{"Device path", "\\\\.\\PhysicalDrive1"}, {"Sequential Read", "2147483648"},
                    {"Sequential Write", "0"}, {"Minimum latency", "42"}};
  QVariantMap drive{{"SSD key", "1"}, {"Benchmark Result", bench}};
  QVariantMap other{{"SSD Attributes", QVariantMap{{"Model Name", "Other"}}}};
  const QString html = Html(ReportWith({{"k", drive}}, {{"o", other}}), false).html;
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Sequential Read</td><td>2.00 GiB/s</td>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Sequential Write</td><td>0</td>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Minimum latency</td><td>42 µs</td>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<h4>Drive </h4><table><tr><td>Model Name</td><td>Other</td>")));
}

TEST(HtmlReport, XmllintAcceptsTheDocument) {
  // The lookup goes through sh because "command" is a shell builtin, not a program QProcess could
  // start.
  if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v xmllint >/dev/null")}) != 0)
    GTEST_SKIP() << "xmllint is not installed (scripts/bootstrap installs it)";
  QVariantMap drive{{"SSD key", "1 (system disk)"},
                    {"SSD Attributes", QVariantMap{{"Model Name", "A&B <x>"}}},
                    {"Volumes", QVariantList{QVariantMap{{"Mount point", "C:\\"}, {"Free Space", 5}}}}};
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("report.htm")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Html(ReportWith({{"k", drive}}), false).bytes);
  // Closing flushes the buffered bytes; xmllint, a separate process, could otherwise read an
  // incomplete file.
  file.close();
  QProcess lint;
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
  ASSERT_TRUE(lint.waitForFinished(testing_support::hangGuardMs()));
  EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

// ---------------------------------------------------------------- entry names

TEST(SupportPackageNames, ModelAndSerialCannotLeaveTheArchiveOrNameADrive) {
  struct Case {
    const char* text;
    const char* safe;
  };
  // Replacement is one underscore per character, so the length is kept: "../../" turns into six
  // underscores and "C:\" into "C__". Blanks and hyphens stay, and an empty text stays empty.
  const Case cases[] = {
      {"VEDRIX-VANDERA QN7", "VEDRIX-VANDERA QN7"},
      {"../../etc/passwd", "______etc_passwd"},
      {"C:\\Windows\\x", "C__Windows_x"},
      {"a/b\\c:d", "a_b_c_d"},
      {"tab\there", "tab_here"},
      {"..", "__"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorkItemSaveReport::safeNamePart(QString::fromUtf8(c.text)), QString::fromUtf8(c.safe)) << c.text;
  EXPECT_EQ(WorkItemSaveReport::logEntryName(), QStringLiteral("drivesteward.log"));
}

// Two drives with the same model and serial, or names that differ only in case, get entries
// of their own instead of one entry twice.
TEST(SupportPackageNames, EveryDriveGetsEntriesOfItsOwn) {
  // One object serves all the calls because it remembers the names it has handed out; the expected
  // suffixes depend on the order of the calls.
  PackageEntryNames names;
  EXPECT_EQ(names.driveBase("QN7", "S1"), "QN7_S1");
  EXPECT_EQ(names.driveBase("QN7", "S1"), "QN7_S1_2");
  // The comparison ignores case but the result keeps the case given. Both "QN7_S1" and "QN7_S1_2"
  // are taken by now, so the suffix moves on to 3.
  EXPECT_EQ(names.driveBase("qn7", "s1"), "qn7_s1_3");
  // The plain name equals one already made by adding a suffix, so suffixed names must be
  // remembered too.
  EXPECT_EQ(names.driveBase("QN7", "S1_2"), "QN7_S1_2_2");
  EXPECT_EQ(names.driveBase("a/b", ""), "a_b_");
  // Both models become "a_b" once made safe, so the clash has to be looked for after the
  // replacement, not on the raw texts.
  EXPECT_EQ(names.driveBase("a\\b", ""), "a_b__2");
}

}  // namespace
