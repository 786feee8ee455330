#include "StandInWindow.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cstdio>

#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/LoggingSetup.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

namespace {
QString describe(const Device& device) {
  return device->serialNumber() + QStringLiteral(" ") + device->model() + QStringLiteral(" (") +
         QString::fromUtf8(device->storageDeviceId()) + QStringLiteral(")");
}
}  // namespace

StandInWindow::StandInWindow(QWidget* parent)
    : QWidget(parent), m_loggers(std::make_unique<LoggerSet>()), m_text(new QPlainTextEdit(this)) {
  setWindowTitle(appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  m_text->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_text);
  resize(640, 360);

  setUpLogging(*m_loggers);
  m_core = new TrestanCore(this);
  m_core->enableLogFile(true);

  TrestanCore* core = m_core;
  connect(core, &TrestanCore::storageDeviceAdded, this, [this](Device d) {
    ++m_shown;
    say("drive added: " + describe(d));
  });
  connect(core, &TrestanCore::storageDeviceRemoved, this, [this](Device d) {
    --m_shown;
    say("drive removed: " + describe(d));
  });
  // Drives of models the program does not support are found but not shown.
  connect(core, &TrestanCore::initialScanFinished, this, [this] {
    say(QStringLiteral("initial scan finished: %1 drives shown of %2 found").arg(m_shown).arg(m_core->snapshot().size()));
  });
  connect(core, &TrestanCore::taskComplete, this, [this](QString message, ErrorCondition error, QString) {
    if (!error.succeeded()) say("failed: " + message + " [" + error.message() + "]");
  });
  // Properties of the application object are written on this thread only.
  connect(core, &TrestanCore::setQappProperty, this, [](QByteArray name, QVariant value) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->setProperty(name.constData(), value);
  });
  connect(qApp, &QCoreApplication::aboutToQuit, core, &TrestanCore::onShutDown);
}

StandInWindow::~StandInWindow() {
  delete m_core;  // before the loggers it writes to
  m_core = nullptr;
}

void StandInWindow::init(bool startHidden) {
  m_core->startup();
  if (startHidden) m_core->onMainWindowHide();
  else show();
}

void StandInWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_core) m_core->onMainWindowShow();
  std::printf("window shown\n");
  std::fflush(stdout);
}

void StandInWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (m_core) m_core->onMainWindowHide();
}

void StandInWindow::say(const QString& line) {
  m_text->appendPlainText(line);
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}

}  // namespace qel::trestan
