// The main window while it scans, and once the initial scan has filled it with the default
// machine's drives; the help window beside it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "MainWindow.h"
#include "ScreenRegistry.h"
#include "app/ApplicationProperties.h"
#include "help/PopUpHelpWindow.h"

using namespace qel::trestan;

TRESTAN_SCREEN("main-window-scanning") { return std::make_unique<MainWindow>(); }

TRESTAN_SCREEN("main-window") {
  auto window = std::make_unique<MainWindow>();
  window->init(false);
  QElapsedTimer waited;
  waited.start();
  while (!window->initialScanDone() && waited.elapsed() < 90000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  // The cards and the details page settle after the scan's end.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return window;
}

TRESTAN_SCREEN("help-window") {
  auto help = std::make_unique<PopUpHelpWindow>();
  help->setWindowTitle(MainWindow::tr("Help"));
  help->setHelpText(MainWindow::headerHelpText("widgetHWHCapacity"));
  help->setText(MainWindow::helpFooter(QStringLiteral("https://videos.vedrix.example/steward"),
                                       QCoreApplication::translate("qel::trestan", "Further help available online")));
  help->resize(250, 400);
  return help;
}
