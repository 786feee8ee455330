// Renders every registered page and dialog to PNG, on a copy of the default simulated
// machine, in one language:
//
//   screenshots --out DIR [--lang de_DE] [--only NAME]... [--screen 1366x768] [--list]
//
// scripts/screenshots runs it once per language, and again under QT_SCALE_FACTOR for the
// scaled pictures: with --screen each picture is what a screen of that many physical pixels
// shows of the widget placed at its top left corner (what lies beyond is cut off, as the
// screen would).
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <cstring>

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
// The widget as a screen of the given physical size shows it; an empty size: all of it.
QPixmap picture(QWidget& widget, const QSize& screenPixels) {
  const QPixmap whole = widget.grab();
  if (screenPixels.isEmpty()) return whole;
  QPixmap screen(screenPixels);
  screen.fill(QColor(64, 64, 64));
  QPainter painter(&screen);
  QPixmap physical = whole;
  physical.setDevicePixelRatio(1);
  painter.drawPixmap(0, 0, physical);
  return screen;
}

bool renderScreen(const screenshots::Screen& screen, const QDir& out, const QSize& screenPixels) {
  std::unique_ptr<QWidget> widget = screen.build();
  if (!widget) {
    std::fprintf(stderr, "screenshots: %s built nothing\n", qPrintable(screen.name));
    return false;
  }
  widget->show();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QString path = out.filePath(screen.name + QStringLiteral(".png"));
  if (!picture(*widget, screenPixels).save(path, "PNG")) {
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The screen of --screen, read before the application exists: the offscreen screen is made
// that size, so the program sees the screen it is shown on.
QSize screenOption(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screen") != 0) continue;
    const QStringList parts = QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char('x'));
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0) return {parts[0].toInt(), parts[1].toInt()};
  }
  return QSize(1920, 1080);
}

}  // namespace

int main(int argc, char** argv) {
  // Each picture's path goes out as it is written, also into a pipe (ctest): a run ended
  // part way shows the last screen it finished, so the next one is where it stood.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  testing_support::GuiTestApplication guiApplication(argc, argv, screenOption(argc, argv));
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
  const QCommandLineOption screenOption(QStringLiteral("screen"),
                                        QStringLiteral("Show what a screen of WIDTHxHEIGHT pixels shows."),
                                        QStringLiteral("SIZE"));
  parser.addOptions({outOption, langOption, onlyOption, listOption, screenOption});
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
  QSize screenPixels;
  if (parser.isSet(screenOption)) {
    const QStringList parts = parser.value(screenOption).split(QLatin1Char('x'));
    bool wide = false, high = false;
    if (parts.size() == 2) screenPixels = QSize(parts[0].toInt(&wide), parts[1].toInt(&high));
    if (!wide || !high || screenPixels.isEmpty()) {
      std::fprintf(stderr, "screenshots: --screen takes WIDTHxHEIGHT\n");
      return 2;
    }
  }
  int failures = 0;
  int rendered = 0;
  for (const auto& screen : screens) {
    if (!only.isEmpty() && !only.contains(screen.name)) continue;
    failures += !renderScreen(screen, out, screenPixels);
    ++rendered;
  }
  if (rendered == 0) {
    std::fprintf(stderr, "screenshots: no screen matched\n");
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
