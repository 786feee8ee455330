/*
 * Pins the XML format of stored benchmark results by driving XmlReaderWriter from both ends: maps
 * are written and read back, and hand-made text is read to fix the error code and the map that
 * results. The writer, the reader and write() meet at one default file name inside a temporary
 * folder that belongs to a single test. Several reads start with a stale entry in the map, because
 * a read has to replace the map's contents and not add to them. Failures are told apart by
 * category: the application's own codes for bad content, Qt's file errors for a path that won't
 * open.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "HangGuard.h"
#include "app/ErrorCategories.h"
#include "app/Logger.h"
#include "ProfileSandbox.h"
#include "benchmark/XmlReaderWriter.h"

using namespace qel::trestan;

namespace {

class BenchmarkResultsFile : public ProfileSandbox {
 protected:
  QString path(const QString& name = QStringLiteral("benchmark_results.xml")) const { return m_dir.filePath(name); }
  // The ASSERT leaves only this helper, so a failed open shows up as a failure while the calling
  // test goes on. WriteOnly truncates, and the file is flushed and closed when f goes out of
  // scope, before the caller reads it.
  void write(const QByteArray& text) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Neighbouring fields differ by one, so two swapped fields can't compare equal: sample(10) has
  // seqRead 10, seqWrite 11 and so on up to latMin 16.
  static StoredBenchmarkResult sample(uint64_t base) {
    StoredBenchmarkResult r;
    r.seqRead = base;
    r.seqWrite = base + 1;
    r.ranRead = base + 2;
    r.ranWrite = base + 3;
    r.ranReadIops = base + 4;
    r.ranWriteIops = base + 5;
    r.latMin = base + 6;
    r.latAvg = 18446744073709551615ull;  // the whole unsigned range survives
    r.devicePath = QStringLiteral("\\\\.\\PhysicalDrive1");
    // Holds the characters that XML gives a meaning, so the round trip fails if they are written
    // without escaping.
    r.volumePath = QStringLiteral("D:\\ <&> \"quoted\"");
    // The last three digits are milliseconds; a format with whole seconds would lose the 123.
    r.timestamp = QDateTime::fromMSecsSinceEpoch(1796083121123);
    return r;
  }
  // A drive element with every child, one of them left out.
  static QByteArray driveWithout(const QString& missing) {
    // A null QString equals none of the tags, so driveWithout(QString()) gives the complete
    // element. The value 7 is valid for the numbers and is plain text for the paths.
    QByteArray children;
    for (const char* tag : {"seqRead", "seqWrite", "ranRead", "ranWrite", "ranReadIops", "ranWriteIops", "latMin",
                            "latAvg", "devicePath", "volumePath", "timestamp"})
      if (missing != QLatin1String(tag)) children += QByteArray("<") + tag + ">7</" + tag + ">";
    return "<drive id=\"B\">" + children + "</drive>";
  }

  QTemporaryDir m_dir;
};

TEST_F(BenchmarkResultsFile, WritesTheDocumentedFormatAndReadsItBack) {
  // B is listed first on purpose: QMap iterates in key order, so the writer must put A ahead of
  // it.
  QMap<QString, StoredBenchmarkResult> map{{QStringLiteral("B drive"), sample(10)}, {QStringLiteral("A drive"), sample(20)}};
  ASSERT_EQ(XmlReaderWriter::writeBenchmarkResults(map, path()), noError());

  const QString text = QString::fromUtf8(readAll(path()));
  EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<benchmark_results version=\"1\">\n")));
  EXPECT_LT(text.indexOf(QStringLiteral("id=\"A drive\"")), text.indexOf(QStringLiteral("id=\"B drive\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("\n    <timestamp>1796083121123</timestamp>\n")));

  // A well-known parser agrees that it is XML and finds the values where they belong.
  QProcess xmllint;
  // If xmllint can't be started, waitForFinished() returns false and the test ends there. The
  // query takes string() because an XPath number is a double, which can't hold
  // 18446744073709551615 exactly.
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"),
                                           QStringLiteral("string(/benchmark_results/drive[@id='B drive']/latAvg)"),
                                           path()});
  ASSERT_TRUE(xmllint.waitForFinished(testing_support::hangGuardMs()));
  EXPECT_EQ(xmllint.exitCode(), 0);
  EXPECT_EQ(xmllint.readAllStandardOutput().trimmed(), QByteArray("18446744073709551615"));

  // With a merge in place of a replacement, back would hold three entries and differ from map.
  QMap<QString, StoredBenchmarkResult> back{{QStringLiteral("stale"), sample(1)}};
  ASSERT_EQ(XmlReaderWriter::readBenchmarkResults(back, path()), noError());
  EXPECT_EQ(back, map);
}

TEST_F(BenchmarkResultsFile, AnEmptyMapWritesAnEmptyRoot) {
  ASSERT_EQ(XmlReaderWriter::writeBenchmarkResults({}, path()), noError());
  QMap<QString, StoredBenchmarkResult> back{{QStringLiteral("stale"), sample(1)}};
  EXPECT_EQ(XmlReaderWriter::readBenchmarkResults(back, path()), noError());
  EXPECT_TRUE(back.isEmpty());
}

TEST_F(BenchmarkResultsFile, ReadsEachKindOfFileAsDocumented) {
  // The opening tag <drive id="B"> is 14 characters long, so mid(14) cuts exactly that and the
  // same children can go under the id A.
  const QByteArray good = "<drive id=\"A\">" + driveWithout(QString()).mid(14);
  // Reading stops at an element that lacks a child, but drives read before it stay: with no latAvg
  // in B the code is 17 and A is still in the map. A drive without an id lands under the empty
  // key, and a foreign root counts as success with nothing found.
  const struct {
    const char* what;
    QByteArray text;
    int code;  // 0 success, else the application error
    QStringList keys;
  } cases[] = {
      {"another root", "<results><drive id=\"A\"/></results>", 0, {}},
      {"not XML", "<benchmark_results><drive>", 36, {}},
      {"no latAvg", "<benchmark_results>" + good + driveWithout("latAvg") + "</benchmark_results>", 17, {"A"}},
      {"no timestamp", "<benchmark_results>" + driveWithout("timestamp") + "</benchmark_results>", 17, {}},
      {"no id", "<benchmark_results><drive>" + driveWithout(QString()).mid(14) + "</benchmark_results>", 0, {""}},
      {"same id twice", "<benchmark_results>" + good + good + "</benchmark_results>", 0, {"A"}},
  };
  for (const auto& c : cases) {
    write(c.text);
    QMap<QString, StoredBenchmarkResult> map;
    const ErrorCondition e = XmlReaderWriter::readBenchmarkResults(map, path());
    EXPECT_EQ(e, c.code ? ErrorCondition(c.code, TrestanCategory()) : noError()) << c.what;
    EXPECT_EQ(map.keys(), c.keys) << c.what;
  }
}

TEST_F(BenchmarkResultsFile, OddValuesReadAsTheFormatSays) {
  write("<benchmark_results version=\"7\"><drive id=\"A\"><seqRead>fast</seqRead><seqWrite>2</seqWrite>"
        "<ranRead>3</ranRead><ranWrite>4</ranWrite><ranReadIops>5</ranReadIops><ranWriteIops>6</ranWriteIops>"
        "<latMin>7</latMin><latAvg>8</latAvg><devicePath>d</devicePath><volumePath>v</volumePath>"
        "<timestamp>0</timestamp></drive></benchmark_results>");
  QMap<QString, StoredBenchmarkResult> map;
  ASSERT_EQ(XmlReaderWriter::readBenchmarkResults(map, path()), noError());
  // A copy, reused below as the base of the undated result.
  const StoredBenchmarkResult r = map.value(QStringLiteral("A"));
  EXPECT_EQ(r.seqRead, 0u);  // not a number
  EXPECT_EQ(r.latAvg, 8u);
  EXPECT_TRUE(r.timestamp.isValid());  // the epoch, not a null time
  EXPECT_EQ(r.timestamp.toMSecsSinceEpoch(), 0);

  StoredBenchmarkResult undated = r;
  undated.timestamp = QDateTime();
  ASSERT_EQ(XmlReaderWriter::writeBenchmarkResults({{QStringLiteral("U"), undated}}, path()), noError());
  ASSERT_EQ(XmlReaderWriter::readBenchmarkResults(map, path()), noError());
  EXPECT_EQ(map.value(QStringLiteral("U")).timestamp.toMSecsSinceEpoch(), 0);
}

TEST_F(BenchmarkResultsFile, AMissingFileIsEmptyButAnUnopenableOneIsAnError) {
  QMap<QString, StoredBenchmarkResult> map;
  EXPECT_EQ(XmlReaderWriter::readBenchmarkResults(map, path(QStringLiteral("absent.xml"))), noError());
  // A folder in the file's place fails to open even for root, which file permissions would not
  // achieve.
  ASSERT_TRUE(QDir().mkpath(path()));  // there, but not a file that opens
  const ErrorCondition e = XmlReaderWriter::readBenchmarkResults(map, path());
  // Categories are compared by address. The code is checked only for being non-zero, since its
  // value depends on how the platform reports the failed open.
  EXPECT_EQ(e.category, &QFileErrorCategory());
  EXPECT_NE(e.code, 0);
}

TEST_F(BenchmarkResultsFile, AWriteThatCannotHappenIsReportedAndLogged) {
  // Logging has to be up before the write, or the message searched for below would have nowhere to
  // go.
  setUpLogging();
  // The parent folder is absent and opening a file for writing creates no folders, so the write
  // fails for every user.
  const QString target = path(QStringLiteral("no-such-folder/benchmark_results.xml"));
  const ErrorCondition e = XmlReaderWriter::writeBenchmarkResults({{QStringLiteral("A"), sample(1)}}, target);
  EXPECT_EQ(e.category, &QFileErrorCategory());
  EXPECT_NE(e.code, 0);
  // Has to come before the log is read, so that the line looked for has reached the file.
  flushLogs();
  bool logged = false;
  for (const QString& line : readLines(Logger::traceLogPath()))
    logged |= line.contains(QStringLiteral("Failed to write benchmark results to ") + target);
  EXPECT_TRUE(logged);
}

}  // namespace
