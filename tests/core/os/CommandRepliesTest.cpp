/*
 * Checks two sets of text helpers on fixed strings, without starting a program or a simulated
 * machine. The first reads diskpart's output: the size in a maximum-shrink reply and the paragraph
 * it ended with. The second prepares an exported scheduled task, first editing its XML for a logon
 * start and then turning the text into bytes. Both task tests start from the same sample export,
 * so a change to that sample affects the edit checks and the byte count alike.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "os/DiskpartReply.h"
#include "os/TaskDefinition.h"

using qel::trestan::DiskpartReply;
using qel::trestan::TaskDefinition;

namespace {

TEST(DiskpartReply, TheMaximumShrinkIsTheNumberBeforeItsUnit) {
  // The first number followed by GB counts, in either case of the b: "12 GB, later 7 GB" gives 12.
  // Without such a number, as with GiB or MB alone, the text stays whole.
  const struct {
    const char* reply;
    const char* expected;
  } cases[] = {
      {"The maximum number of reclaimable bytes is:   59 GB (60892 MB)", "59"},
      {"is: 12 GB, later 7 GB", "12"},
      {"is:   59 Gb (60892 Mb)", "59"},
      {"is:   59 GiB (60892 MiB)", "is:   59 GiB (60892 MiB)"},
      {"is:   900 MB", "is:   900 MB"},
      {"GB first", "GB first"},
      {"", ""},
  };
  for (const auto& c : cases) {
    QString text = QString::fromLatin1(c.reply);
    DiskpartReply::reduceToMaximumShrink(text);
    EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.reply;
  }
}

TEST(DiskpartReply, TheLastMessageIsTheParagraphDiskpartStoppedWith) {
  const struct {
    const char* output;
    const char* expected;
  } cases[] = {
      {"\r\nMicrosoft DiskPart version 10.0\r\n\r\nOn computer: DESK\r\n\r\nVolume 3 is the selected volume.\r\n\r\n"
       "Virtual Disk Service error:\r\nThe specified shrink size is too big and will cause the volume to be\r\n"
       "smaller than the minimum volume size.\r\n\r\n",
       "Virtual Disk Service error: The specified shrink size is too big and will cause the volume to be smaller than the "
       "minimum volume size."},
      {"ERROR: made to fail.\n", "ERROR: made to fail."},
      {"a\n\n  b   c  \n", "b c"},
      {"\n \n\t\n", ""},
      {"", ""},
  };
  // Blank or whitespace-only lines separate paragraphs, and inside the last one line breaks and
  // runs of blanks become one space.
  for (const auto& c : cases) EXPECT_EQ(DiskpartReply::lastMessage(QString::fromLatin1(c.output)), QString::fromLatin1(c.expected)) << c.output;
  // The limit includes the dots: 50 characters cut to 10 leave 7 and "...".
  EXPECT_EQ(DiskpartReply::lastMessage(QString(50, QLatin1Char('x')), 10), QStringLiteral("xxxxxxx..."));
}

// The logon trigger names no user but the principal does, so the edit has a user to copy. Keep the
// text ASCII: the size check counts one UTF-16 unit per char.
const char* kExport =
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
    "<Task>\r\n"
    "  <Triggers>\r\n"
    "    <LogonTrigger>\r\n"
    "      <Enabled>true</Enabled>\r\n"
    "    </LogonTrigger>\r\n"
    "  </Triggers>\r\n"
    "  <Principals>\r\n"
    "    <Principal id=\"Author\">\r\n"
    "      <UserId>DESK\\anna</UserId>\r\n"
    "    </Principal>\r\n"
    "  </Principals>\r\n"
    "  <Settings>\r\n"
    "    <DisallowStartIfOnBatteries>true</DisallowStartIfOnBatteries>\r\n"
    "    <StopIfGoingOnBatteries>true</StopIfGoingOnBatteries>\r\n"
    "    <ExecutionTimeLimit>PT72H</ExecutionTimeLimit>\r\n"
    "    <Priority>7</Priority>\r\n"
    "  </Settings>\r\n"
    "</Task>\r\n";

TEST(TaskDefinition, TheLogonEditsOfAnExportedDefinition) {
  const QString edited = TaskDefinition::editForLogon(QString::fromLatin1(kExport));
  EXPECT_TRUE(edited.contains(QLatin1String("<Enabled>true</Enabled>\r\n      <UserId>DESK\\anna</UserId>\r\n    </LogonTrigger>")))
      << edited.toStdString();
  EXPECT_TRUE(edited.contains(QLatin1String("<DisallowStartIfOnBatteries>false<")));
  EXPECT_TRUE(edited.contains(QLatin1String("<StopIfGoingOnBatteries>false<")));
  EXPECT_TRUE(edited.contains(QLatin1String("<ExecutionTimeLimit>PT0S<")));
  EXPECT_TRUE(edited.contains(QLatin1String("<Priority>2</Priority>")));
  // Once is enough: a trigger that names a user keeps just that one.
  EXPECT_EQ(TaskDefinition::editForLogon(edited), edited);

  // Priority 7 in the sample became 2, but a 4 is kept, and a missing priority is added at the end
  // of the settings.
  const struct {
    const char* settings;
    const char* expected;
  } priorities[] = {{"<Settings></Settings>", "<Settings><Priority>2</Priority></Settings>"},
                    {"<Settings><Priority>4</Priority></Settings>", "<Settings><Priority>4</Priority></Settings>"},
                    {"<Settings><Hidden>true</Hidden></Settings>", "<Settings><Hidden>true</Hidden><Priority>2</Priority></Settings>"}};
  for (const auto& p : priorities) {
    EXPECT_EQ(TaskDefinition::editForLogon(QString::fromLatin1(p.settings)), QString::fromLatin1(p.expected));
  }
}

TEST(TaskDefinition, IsWrittenInTheEncodingItDeclares) {
  QByteArray bytes;
  ASSERT_TRUE(TaskDefinition::encode(QString::fromLatin1(kExport), bytes));
  ASSERT_GE(bytes.size(), 4);
  // The explicit length keeps the trailing zero byte: a little-endian byte order mark, then "<" as
  // two bytes.
  EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE<\0", 4));
  EXPECT_EQ(bytes.size(), 2 + 2 * qsizetype(std::strlen(kExport)));

  ASSERT_TRUE(TaskDefinition::encode(QStringLiteral("<?xml version='1.0' encoding='utf-8'?><Task>é</Task>"), bytes));
  EXPECT_TRUE(bytes.endsWith("<Task>\xC3\xA9</Task>"));
  ASSERT_TRUE(TaskDefinition::encode(QStringLiteral("<Task/>"), bytes));
  EXPECT_EQ(bytes, QByteArray("<Task/>"));
  // An unknown encoding fails rather than falling back to another one.
  EXPECT_FALSE(TaskDefinition::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"x-unknown\"?><Task/>"), bytes));
  EXPECT_EQ(TaskDefinition::declaredEncoding(QStringLiteral("<?xml version=\"1.0\"?><Task/>")), QString());
}

}  // namespace
