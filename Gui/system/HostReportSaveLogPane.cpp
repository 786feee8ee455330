/*
 * Requests a host report when shown, displays it as HTML and has it saved as a support package
 * where the user chooses. The receiver's ready or fail signal ends the request, and only ready
 * enables saving. A save first tests the destination, then hands the report out with a signal;
 * progress and result return through the listener, which also locks the page while a task runs.
 * The pending flag and the timer together tell an awaited request from an overdue one.
 */
#include "system/HostReportSaveLogPane.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutexLocker>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <string>

#include "HostLib.h"
#include "app/CoreLog.h"
#include "app/LibraryLogCallbacks.h"
#include "app/ProgressListener.h"
#include "report/ReportFormatter.h"
#include "report/ReportKeys.h"
#include "report/ReportReceiver.h"
#include "ui_HostReportSaveLogPane.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

constexpr int kProbeLines = 10000;
// Each probe line is a NUL and a newline, one byte each in UTF-8: 2 * 10000 = 20000 bytes.
constexpr qint64 kProbeBytes = 2 * kProbeLines;
// Room for the archive's own headers and directory beside the entries' data.
constexpr qint64 kArchiveMargin = 1024 * 1024;

// The result is a temporary, so its constData() holds only within the full expression, such as one
// log call.
QByteArray utf8(const QString& text) { return text.toUtf8(); }

}  // namespace

HostReportSaveLogPane::HostReportSaveLogPane(QWidget* parent)
    : QWidget(parent),
      ui(new Ui_HostReportSaveLogPane),
      m_listener(new ProgressListener(this)),
      m_receiver(new ReportReceiver(this)),
      m_requestLimit(new QTimer(this)) {
  // Also connects on_save_clicked to the Save button by name.
  ui->setupUi(this);
  m_requestLimit->setSingleShot(true);
  m_requestLimit->setInterval(kDefaultRequestTimeLimitMs);
  // A core that never answers (its item lost, the core busy elsewhere) must not leave the
  // page waiting silently for good: the user is told, and the next showing asks again.
  connect(m_requestLimit, &QTimer::timeout, this, [this] {
    // The request stays pending here. Pending with a stopped timer is how showEvent recognizes an
    // overdue request, and a report that still comes late is accepted.
    if (!m_requestPending) return;
    logError("The host report did not arrive within %d ms\n", m_requestLimit->interval());
    ui->status->setText(lateReportText());
  });
  connect(m_receiver, &ReportReceiver::ready, this, &HostReportSaveLogPane::receiveReport);
  connect(m_receiver, &ReportReceiver::fail, this, &HostReportSaveLogPane::reportFailed);
  connect(m_listener, &ProgressListener::startProgress, this, &HostReportSaveLogPane::startBackgroundTask);
  connect(m_listener, &ProgressListener::stopProgress, this, &HostReportSaveLogPane::stopBackgroundTask);
  connect(m_listener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { taskComplete(message, status); });
  // Both functions are members so that they can be replaced. An empty path means that the user
  // cancelled.
  m_chooseFile = [](QWidget* owner, const QString& proposed) {
    return QFileDialog::getSaveFileName(owner, tr("Save package as..."), proposed,
                                        tr("Package files (*.zip);;All files (*.*)"));
  };
  // -1 stands for an unknown amount, which destinationCanTake does not count as too little.
  m_freeSpace = [](const QString& folder) {
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : qint64(-1);
  };
}

HostReportSaveLogPane::~HostReportSaveLogPane() { delete ui; }

// Also affects a request under way: Qt restarts an active timer with the new interval.
void HostReportSaveLogPane::setRequestTimeLimit(int milliseconds) { m_requestLimit->setInterval(milliseconds); }

QString HostReportSaveLogPane::lateReportText() {
  return tr("The host report has not arrived in time. Open this page again to ask for it once more.");
}

void HostReportSaveLogPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QMutexLocker lock(&m_mutex);
  // Within its limit a request is still awaited; past it, this showing asks again.
  if (m_requestPending && m_requestLimit->isActive()) return;
  ui->labelReport->setText(QString());
  // The earlier report must not be saved while a new one is awaited.
  ui->save->setEnabled(false);
  // A request still pending at this point is overdue, so the status shows the late notice.
  // Otherwise it may hold the result of the last save and is kept.
  if (m_requestPending) ui->status->clear();
  m_requestPending = true;
  // Flag and timer are set before the signal, so that an answer arriving during the emit can clear
  // them.
  m_requestLimit->start();
  emit generateReport(*m_receiver, m_listener);
}

void HostReportSaveLogPane::receiveReport(Report report) {
  m_report = report;
  HTMLReportFormatter formatter;
  // format has to run first; html() and output() then give the text for display and the bytes used
  // in the space estimate.
  formatter.format(m_report, true);
  m_reportHtml = formatter.html();
  m_reportBytes = formatter.output();
  ui->labelReport->setText(m_reportHtml);
  ui->labelReport->updateGeometry();
  ui->scrollArea->updateGeometry();
  ui->status->clear();
  ui->save->setEnabled(true);
  m_requestPending = false;
  m_requestLimit->stop();
}

void HostReportSaveLogPane::reportFailed(ErrorCondition error, QString msg) {
  // Drops the earlier report. Save is not enabled here and stays as showEvent left it.
  m_report = Report();
  // A later showing asks again.
  m_requestPending = false;
  m_requestLimit->stop();
  logError("Failed [%s] in %s: %s\n", utf8(msg).constData(), "reportFailed", utf8(error.message()).constData());
}

QString HostReportSaveLogPane::proposedFileName() {
  std::string host;
  hostlib::GetHostName(host, hostlibLogCallback);
  // The quotes in the date format keep the underscore literal. Fourteen digits of local time, down
  // to the second, make successive proposals differ.
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/SupportPackage_") +
         QString::fromUtf8(host.c_str()) +
         QDateTime::currentDateTime().toString(QStringLiteral("'_'yyyyMMddHHmmss")) + QStringLiteral(".zip");
}

// Adds up uncompressed sizes, with absent values and an absent log counting zero. A report of
// 50000 bytes, one drive with 2000 bytes of identify text and 10000 of logs, and an application
// log of 300000 need 1048576 + 362000 = 1410576 bytes.
qint64 HostReportSaveLogPane::neededSpace(const Report& report, const QByteArray& reportBytes) {
  qint64 needed = reportBytes.size() + kArchiveMargin;
  const QVariantMap ssds = report.ssds();
  for (const QVariant& entry : ssds) {
    const QVariantMap drive = entry.toMap();
    needed += drive.value(QString::fromLatin1(ReportKeys::kIdentifyData)).toString().toUtf8().size();
    needed += drive.value(QString::fromLatin1(ReportKeys::kOperationLogs)).toByteArray().size();
  }
  const QFileInfo log(report.applicationLog());
  if (log.exists()) needed += log.size();
  return needed;
}

bool HostReportSaveLogPane::destinationCanTake(const QString& path, qint64 needed) const {
  logInfo("Checking destination has enough space for support package, file name (Utf8) = %s\n", utf8(path).constData());
  // A probe of a unique name, created exclusively: a file the user keeps beside the
  // package is never opened, overwritten or deleted.
  QTemporaryFile probe(path + QStringLiteral(".XXXXXX.tmp"));
  bool written = false;
  if (probe.open()) {
    logDebug("Opened tmp file\n");
    QTextStream stream(&probe);
    stream.setEncoding(QStringConverter::Utf8);
    for (int i = 0; i < kProbeLines; ++i) stream << QChar(u'\0') << QChar(u'\n');
    stream.flush();
    // A write error may show only once the buffers are emptied, so both are flushed before the
    // size is compared with the full 20000 bytes.
    written = stream.status() == QTextStream::Ok && probe.flush() && probe.size() == kProbeBytes;
    // Runs after a failed write too, and before the free space is read, so the probe does not
    // count against the package.
    probe.remove();
  }
  if (!written) return false;
  // The probe shows the folder takes a file; the package itself needs more room.
  const qint64 free = m_freeSpace ? m_freeSpace(QFileInfo(path).absolutePath()) : -1;
  // With 1410576 bytes needed, 1000000 free is refused, while an unknown amount passes on the
  // strength of the probe alone.
  return free < 0 || free >= needed;
}

void HostReportSaveLogPane::on_save_clicked() {
  logInfo("Checking Support Package directory\n");
  QString chosen;
  // Ok in the warning leads back to the file dialog with a fresh proposal; Cancel there or an
  // empty path ends the loop. A successful check returns directly, so the message after the loop
  // belongs to the failures.
  for (;;) {
    chosen = m_chooseFile ? m_chooseFile(this, proposedFileName()) : QString();
    if (chosen.isEmpty()) {
      logError("No file path specified for support package\n");
      break;
    }
    if (destinationCanTake(chosen, neededSpace(m_report, m_reportBytes))) {
      logInfo("Destination can receive support package, deleting tmp file\n");
      logInfo("Saving support package to (UTF8) %s\n", utf8(chosen).constData());
      // This only starts the save; its outcome reaches taskComplete through the listener.
      emit saveReport(m_report, chosen, m_listener);
      return;
    }
    logError("Unable to save support package file\n");
    const int answer = QELMessageBox::warning(this, tr("Disk Full"), tr("Insufficient disk space"),
                                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    logError("Check on supoort packaege save directory failed\n");
    if (answer == QMessageBox::Cancel) break;
  }
  logError("Failed to save support package to (UTF8) %s\n", utf8(chosen).constData());
}

void HostReportSaveLogPane::startBackgroundTask(QString operation) {
  ui->status->setText(operation);
  // Disables the whole page, so no second save can be started until stopBackgroundTask.
  setEnabled(false);
}

// A child disabled on its own stays so: enabling the page does not enable a Save button that
// showEvent turned off.
void HostReportSaveLogPane::stopBackgroundTask() { setEnabled(true); }

void HostReportSaveLogPane::taskComplete(QString message, ErrorCondition status) {
  if (status.succeeded()) {
    ui->status->setText(message);
    return;
  }
  // The text goes in as an argument of "%s", so percent signs in it are not read as formats. The
  // two-argument arg() fills both places in one pass, so a "%2" inside the message stays as it is.
  logInfo("%s", utf8(QStringLiteral("taskComplete message: %1 error message: %2\n").arg(message, status.message()))
                    .constData());
  ui->status->setText(tr("Error: ") + message + QStringLiteral(" - ") + status.message());
}

void HostReportSaveLogPane::clearProgressBarAndTexts() { ui->status->clear(); }

}  // namespace qel::trestan
