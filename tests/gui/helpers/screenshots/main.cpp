// Renders every registered page and dialog to PNG, on a copy of the default simulated
// machine, in one language:
//
//   screenshots --out DIR [--lang de_DE] [--only NAME]... [--list]
//
// scripts/screenshots runs it once per language.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QWidget>
#include <cstdio>

#include "ScreenRegistry.h"
#include "TestMachine.h"
#include "Translations.h"
#include "support/GuiTestApplication.h"

namespace {

std::string defaultMachineText() {
  QFile file(QStringLiteral(TRESTAN_SOURCE_ROOT "/sim/machines/default.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Shown, laid out and painted before it is grabbed.
bool renderScreen(const screenshots::Screen& screen, const QDir& out) {
  std::unique_ptr<QWidget> widget = screen.build();
  if (!widget) {
    std::fprintf(stderr, "screenshots: %s built nothing\n", qPrintable(screen.name));
    return false;
  }
  widget->show();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QString path = out.filePath(screen.name + QStringLiteral(".png"));
  if (!widget->grab().save(path, "PNG")) {
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  testing_support::GuiTestApplication guiApplication(argc, argv);
  QApplication& application = guiApplication.application();

  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                     QStringLiteral("DIR"), QStringLiteral("screenshots"));
  const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language, such as de_DE."),
                                      QStringLiteral("LOCALE"), QStringLiteral("en_GB"));
  const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Render only this screen."),
                                      QStringLiteral("NAME"));
  const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the screens."));
  parser.addOptions({outOption, langOption, onlyOption, listOption});
  parser.process(application);

  const std::vector<screenshots::Screen> screens = screenshots::registeredScreens();
  if (parser.isSet(listOption)) {
    for (const auto& screen : screens) std::printf("%s\n", qPrintable(screen.name));
    return 0;
  }

  const std::string machineText = defaultMachineText();
  if (machineText.empty()) {
    std::fprintf(stderr, "screenshots: cannot read the default machine\n");
    return 1;
  }
  testing_support::TestMachine machine(machineText);

  qputenv("QEL_TEST_LANG", parser.value(langOption).toUtf8());
  QTranslator translator;
  qel::trestan::loadTranslations(translator, application);

  const QDir out(parser.value(outOption));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  const QStringList only = parser.values(onlyOption);
  int failures = 0;
  int rendered = 0;
  for (const auto& screen : screens) {
    if (!only.isEmpty() && !only.contains(screen.name)) continue;
    failures += !renderScreen(screen, out);
    ++rendered;
  }
  if (rendered == 0) {
    std::fprintf(stderr, "screenshots: no screen matched\n");
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
