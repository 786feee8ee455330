// What the program reads of the stand-in programs' output: diskpart's maximum-shrink
// reply and the message of a failed run, and the task definition schtasks exports, which
// is edited and written back in the encoding it declares.
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "os/DiskpartReply.h"
#include "os/TaskDefinition.h"

using qel::trestan::DiskpartReply;
using qel::trestan::TaskDefinition;

namespace fuzzing {

void Setup() {}

namespace {
void Seed(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
  WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}
}  // namespace

void WriteSeeds(const std::filesystem::path& dir) {
  Seed(dir, "querymax", std::string("\r\nThe maximum number of reclaimable bytes is: 59 GB (60892 MB)\r\n\r\n"));
  Seed(dir, "querymax-mb", std::string("The maximum number of reclaimable bytes is: 900 MB\r\n"));
  Seed(dir, "failed", std::string("\r\nVolume 3 is the selected volume.\r\n\r\nVirtual Disk Service error:\r\n"
                                  "The specified shrink size is too big.\r\n\r\n"));
  Seed(dir, "task",
            std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Task version=\"1.2\">\r\n  <Triggers>\r\n"
                        "    <LogonTrigger>\r\n      <Enabled>true</Enabled>\r\n    </LogonTrigger>\r\n  </Triggers>\r\n"
                        "  <Principals>\r\n    <Principal id=\"Author\">\r\n      <UserId>DESK\\anna</UserId>\r\n"
                        "      <RunLevel>HighestAvailable</RunLevel>\r\n    </Principal>\r\n  </Principals>\r\n"
                        "  <Settings>\r\n    <DisallowStartIfOnBatteries>true</DisallowStartIfOnBatteries>\r\n"
                        "    <ExecutionTimeLimit>PT72H</ExecutionTimeLimit>\r\n    <Priority>7</Priority>\r\n"
                        "  </Settings>\r\n</Task>\r\n"));
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  QString reduced = text;
  DiskpartReply::reduceToMaximumShrink(reduced);
  // Either one of the reply's own tokens or the reply unchanged.
  if (reduced != text && (reduced.isEmpty() || !text.contains(reduced))) std::abort();

  // One line of bounded length, whatever diskpart printed.
  const QString said = DiskpartReply::lastMessage(text, 64);
  if (said.size() > 64 || said.contains(QLatin1Char('\n')) || said.contains(QLatin1Char('\r'))) std::abort();

  const QString edited = TaskDefinition::editForLogon(text);
  QByteArray bytes;
  if (TaskDefinition::encode(edited, bytes)) {
    const QString declared = TaskDefinition::declaredEncoding(edited).toLower();
    // A definition declared as UTF-16 (or not at all) reads back exactly.
    if (declared == QLatin1String("utf-16") || declared.isEmpty()) {
      QStringDecoder decoder(declared.isEmpty() ? QStringDecoder::Utf8 : QStringDecoder::Utf16LE,
                             QStringDecoder::Flag::ConvertInitialBom);
      const QString back = decoder.decode(declared.isEmpty() ? bytes : bytes.mid(2));
      if (back != edited) std::abort();
    }
  }
  (void)TaskDefinition::listsTask(text, QStringLiteral("DriveStewardAutorun"));
  return 0;
}
