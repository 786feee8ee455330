/*
 * Turns the status numbers in the tool's error output into translated lines for the user. reasons
 * takes the numbers from SedutilOutput::methodStatuses, drops repeats and has reason build a line
 * for each one left. reason joins the name from SedutilOutput::methodStatusName with a sentence
 * from the table here, so a status can have a name and still get only the general sentence.
 */
#include "security/SedutilFailureText.h"

#include <QList>

#include "security/SedutilOutput.h"

namespace qel::trestan {

namespace {

struct Meaning {
  int status;
  // Kept in the source language: the table's macro only marks the text for extraction, and reason
  // translates it at each call.
  const char* text;
};

// The method statuses of the TCG core architecture a drive answers a refused session or
// method with; those a drive gives for a failed command of this program.
const Meaning kMeanings[] = {
    {1, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText", "The drive did not accept the password.")},
    {3, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                          "The drive is busy with another security session. Try again in a moment.")},
    {4, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                          "The drive's security functions failed. Power cycle the drive and try again.")},
    {5, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText", "The drive's security functions are disabled.")},
    {6, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                          "The drive's security functions are frozen. Power cycle the drive and try again.")},
    {7, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                          "The drive has no free security session. Power cycle the drive and try again.")},
    {12, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText", "The drive refused a value of the command.")},
    {15, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                           "The drive's security functions failed. Power cycle the drive and try again.")},
    {16, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                           "The drive could not complete the change. Power cycle the drive and try again.")},
    {18, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                           "Too many wrong passwords. Power cycle the drive to try again.")},
    {63, QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText",
                           "The drive's security functions failed. Power cycle the drive and try again.")},
};

}  // namespace

QString SedutilFailureText::reason(int status) {
  // Stays in place for a status without a table row: 8 is named UNIQUENESS_CONFLICT but gets this
  // sentence.
  const char* meaning = QT_TRANSLATE_NOOP("qel::trestan::SedutilFailureText", "The drive refused the command.");
  for (const Meaning& m : kMeanings)
    if (m.status == status) meaning = m.text;
  // The context must equal the one in the table's markers, or no translation is found.
  const QString text = QCoreApplication::translate("qel::trestan::SedutilFailureText", meaning);
  const char* name = SedutilOutput::methodStatusName(status);
  // One arg call fills all three places in a single pass, so a percent sign in an inserted text is
  // not taken for a place marker.
  return tr("Drive's answer (%1, status %2): %3")
      .arg(name ? QString::fromLatin1(name) : QStringLiteral("?"), QString::number(status), text);
}

QString SedutilFailureText::reasons(const QString& errorOutput) {
  // Must live through the loop's call below, as the string_view only points into these bytes.
  const QByteArray utf8 = errorOutput.toUtf8();
  QString lines;
  QList<int> told;
  for (const int status : SedutilOutput::methodStatuses(std::string_view(utf8.constData(), size_t(utf8.size())))) {
    // The first occurrence sets the order: statuses 1, 18, 1 give a line for 1 and then one for
    // 18.
    if (told.contains(status)) continue;
    told.append(status);
    lines += QLatin1Char('\n') + reason(status);
  }
  return lines;
}

}  // namespace qel::trestan
