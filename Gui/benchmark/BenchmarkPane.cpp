/*
 * Starts and stops a benchmark run from one button and turns its reports into bars and figures.
 * Two listeners keep the sources apart: lookupListener brings the stored figures that resetResults
 * asks for, runListener the reports of a run. A phase goes through startPhase, updateProgress and
 * endPhase, and taskComplete ends the run. selectedDevice is the drive shown and deviceUnderTest
 * the drive being tested; phase reports are dropped while the two differ.
 */
#include "benchmark/BenchmarkPane.h"

#include <QLocale>
#include <QShowEvent>

#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "app/UnitFormats.h"
#include "benchmark/BenchmarkProgressListener.h"
#include "ui_BenchmarkPane.h"
#include "widgets/GuiConstants.h"

namespace qel::trestan {

namespace {

// The macro only marks the text for the translation files under the HelpContent context; the
// string itself stays English and is handed to the header that way.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Benchmark</h2>Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your "
    "system. These provide \"real world\" figures including the file system, device driver and operating system "
    "overhead, and are not representative of the raw speed of the drive itself. <p>For reliable results, please "
    "ensure no other applications on your system are active when running the benchmark. You must have a file system "
    "on the drive to run the benchmark.<p>Click <b>Start</b> to run the benchmark. You may click <b>Stop</b> while "
    "this is running to abort the operation.<p> The last benchmark figures recorded will be shown initially, and "
    "included in any Support Package that you save.");

// In the user's language, as the capacities of the other pages.
QString throughput(uint64_t bytesPerSecond) { return formatThroughput(static_cast<qint64>(bytesPerSecond), true); }
QString latency(uint64_t microseconds) { return formatLatency(static_cast<qint64>(microseconds)); }

}  // namespace

BenchmarkPane::BenchmarkPane(QWidget* parent)
    : QWidget(parent),
      ui(new Ui_BenchmarkPane),
      lookupListener(new BenchmarkProgressListener(this)),
      runListener(new BenchmarkProgressListener(this)) {
  // setupUi also connects on_pushButtonRun_clicked to the button by its name. No connect below
  // does it, so renaming the slot would cut the link without a compile error.
  ui->setupUi(this);
  ui->resultGrid->setColumnStretch(1, 1);
  ui->resultGrid->setColumnStretch(2, 1);
  // A phase's bar takes the place of its figure: the rows keep their height meanwhile.
  for (int row : {2, 3}) ui->resultGrid->setRowMinimumHeight(row, ui->seqReadResult->minimumHeight());
  ui->header->setTitle(tr("Benchmark"));
  ui->header->setTranslatedHelpText(kHelp, capacityDefinitionHelp);
  connect(ui->header, &HeaderWithHelp::clicked, this, &BenchmarkPane::displayHelp);

  connect(runListener, &BenchmarkProgressListener::startedSequentialReads, this, &BenchmarkPane::startedSequentialReads);
  connect(runListener, &BenchmarkProgressListener::startedSequentialWrites, this,
          &BenchmarkPane::startedSequentialWrites);
  connect(runListener, &BenchmarkProgressListener::startedRandomReads, this, &BenchmarkPane::startedRandomReads);
  connect(runListener, &BenchmarkProgressListener::startedRandomWrites, this, &BenchmarkPane::startedRandomWrites);
  connect(runListener, &BenchmarkProgressListener::sequentialReadResult, this, &BenchmarkPane::sequentialReadResult);
  connect(runListener, &BenchmarkProgressListener::sequentialWriteResult, this, &BenchmarkPane::sequentialWriteResult);
  connect(runListener, &BenchmarkProgressListener::randomReadResult, this, &BenchmarkPane::randomReadResult);
  connect(runListener, &BenchmarkProgressListener::randomWriteResult, this, &BenchmarkPane::randomWriteResult);
  connect(runListener, &BenchmarkProgressListener::fullResult, this, &BenchmarkPane::fullResult);
  connect(runListener, &ProgressListener::updateProgress, this, &BenchmarkPane::updateProgress);
  connect(runListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString userAction) {
            taskComplete(message, status, userAction);
          });
  // A lookup has its own end handler because taskComplete frees the menus and clears running,
  // which must not happen when only stored figures have been read.
  connect(lookupListener, &BenchmarkProgressListener::fullResult, this, &BenchmarkPane::lookupResult);
  connect(lookupListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString userAction) {
            lookupComplete(message, status, userAction);
          });
  resetResults();
}

BenchmarkPane::~BenchmarkPane() { delete ui; }

void BenchmarkPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  resetResults();
  // Fitting is done once, at the first show, when the labels have their laid-out width. A second
  // pass would start from the reduced font and shrink it again: 12 pt at width 100 becomes 10,
  // then 8.
  if (firstShow) {
    firstShow = false;
    fitResultFonts();
  }
}

void BenchmarkPane::fitResultFonts() {
  const int width = ui->seqReadResult->width();
  const int initial = ui->seqReadResult->font().pointSize();
  LogStream(3) << "BenchmarkPane::showEvent: (before) initialPointSize = " << QString::number(initial) << "\n";
  // Labels wider than 118 pixels keep their font. A point size of zero or less is also left alone,
  // since Qt reports -1 for a font set in pixels.
  if (width > 118 || initial <= 0) return;
  // Scales the font by the width against 119, rounding down: width 100 with 12 pt gives 1200 / 119
  // = 10 pt. A very narrow label can reach 0, which the check below rejects.
  const int size = width * initial / 119;
  LogStream(3) << "BenchmarkPane::showEvent: (after) pointSize = " << QString::number(size) << "\n";
  if (size >= initial || size <= 0) return;
  const QString sheet = QStringLiteral("font-size: ") + QString::number(size) + QStringLiteral("pt;");
  LogStream(3) << "BenchmarkPane::showEvent: styleSheet = " << sheet << "\n";
  for (QLabel* label : {ui->seqReadResult, ui->seqWriteResult, ui->randReadResult, ui->randWriteResult,
                        ui->latencyMin, ui->latencyAvg})
    label->setStyleSheet(sheet);
  LogStream(3) << "BenchmarkPane::showEvent: (after) ui->seqReadResult->font().pointSize() = "
               << QString::number(ui->seqReadResult->font().pointSize()) << "\n";
}

void BenchmarkPane::clearResultTexts() {
  for (QLabel* label : {ui->seqReadResult, ui->seqWriteResult, ui->randReadResult, ui->randWriteResult,
                        ui->latencyMin, ui->latencyAvg, ui->randReadIOPS, ui->randWriteIOPS})
    label->clear();
}

void BenchmarkPane::resetResults() {
  for (QProgressBar* bar : {ui->progressSeqRead, ui->progressSeqWrite, ui->progressRandRead, ui->progressRandWrite})
    bar->hide();
  for (QLabel* label : {ui->seqReadResult, ui->seqWriteResult, ui->randReadResult, ui->randWriteResult})
    label->show();
  ui->randReadIOPS->hide();
  ui->randWriteIOPS->hide();
  clearResultTexts();
  ui->status->setText(QStringLiteral(" "));
  // No stored figures are fetched during a run, so they cannot mix with the figures now being
  // measured. A drive selected meanwhile shows empty results.
  if (!running) emit fetchPreviousResult(selectedDevice, lookupListener);
  // Comes last so that its text replaces the blank status set above. taskComplete repeats the same
  // test, so the end of a run does not enable the button here either.
  if (isSuspendResumeToolPresent()) {
    ui->status->setText(tr("Benchmark not supported on bootable Drive Steward"));
    ui->pushButtonRun->setEnabled(false);
  }
}

void BenchmarkPane::deviceSelected(Device device, QString) {
  selectedDevice = device;
  // A hidden page only notes the drive; showEvent resets the page and fetches the figures later. A
  // run in progress keeps its own deviceUnderTest, so it goes on for the drive it was started on.
  if (isVisible()) resetResults();
}

void BenchmarkPane::setControlAbortTrue() { control.requestAbort(); }

void BenchmarkPane::lookupResult(Device device, BenchmarkResult result) {
  // The answer may arrive after the user has moved to another drive; it is then dropped, as the
  // new selection has sent its own request.
  if (device != selectedDevice) return;
  ui->latencyMin->setText(latency(result.latMin));
  ui->latencyAvg->setText(latency(result.latAvg));
  ui->seqReadResult->setText(throughput(result.seqRead));
  ui->seqWriteResult->setText(throughput(result.seqWrite));
  ui->randReadResult->setText(throughput(result.ranRead));
  ui->randWriteResult->setText(throughput(result.ranWrite));
}

void BenchmarkPane::lookupComplete(QString, ErrorCondition status, QString) {
  if (!status.succeeded()) ui->status->setText(status.message());
}

void BenchmarkPane::on_pushButtonRun_clicked() {
  // The button serves as Stop during a run. It only asks for the abort and then stays disabled
  // until taskComplete, where running is cleared and the next start becomes possible.
  if (running) {
    control.requestAbort();
    ui->pushButtonRun->setEnabled(false);
    return;
  }
  ui->status->setText(tr("Waiting for background network activity to stop"));
  clearResultTexts();
  ui->pushButtonRun->setText(tr("Stop"));
  // The state is set before runBenchmark is emitted, because reports are matched against
  // deviceUnderTest. The abort flag must be cleared too: an earlier Stop leaves it set, and the
  // new run would see it at once.
  running = true;
  deviceUnderTest = selectedDevice;
  control.abortRequested = false;
  emit enableDisableAllMenuWidgets(false);
  // control goes out by reference, so the run and this page share one abort flag; the page has to
  // outlive the run.
  emit runBenchmark(selectedDevice, runListener, control);
}

void BenchmarkPane::startPhase(QProgressBar* bar, QWidget* result, QWidget* rate) {
  if (!testingSelected()) return;
  // updateProgress carries no phase, only a percentage, so the bar remembered here decides where
  // it is drawn.
  currentProgressBar = bar;
  bar->setValue(0);
  bar->show();
  result->hide();
  if (rate) rate->hide();
}

void BenchmarkPane::endPhase(QProgressBar* bar, QWidget* result, const QString& text) {
  if (!testingSelected()) return;
  // The parameter is a plain QWidget, but the cast needs a QLabel; every caller passes one of the
  // four result labels.
  static_cast<QLabel*>(result)->setText(text);
  result->show();
  bar->hide();
}

void BenchmarkPane::startedSequentialReads() {
  // Tested here as well as in startPhase, because the status line below must not change while
  // another drive is shown. This phase replaces the waiting text; the others leave the status
  // alone.
  if (!testingSelected()) return;
  startPhase(ui->progressSeqRead, ui->seqReadResult);
  ui->status->setText(tr("Running..."));
}
void BenchmarkPane::startedSequentialWrites() { startPhase(ui->progressSeqWrite, ui->seqWriteResult); }
void BenchmarkPane::startedRandomReads() { startPhase(ui->progressRandRead, ui->randReadResult, ui->randReadIOPS); }
void BenchmarkPane::startedRandomWrites() {
  startPhase(ui->progressRandWrite, ui->randWriteResult, ui->randWriteIOPS);
}

void BenchmarkPane::sequentialReadResult(uint64_t bps) {
  endPhase(ui->progressSeqRead, ui->seqReadResult, throughput(bps));
}
void BenchmarkPane::sequentialWriteResult(uint64_t bps) {
  endPhase(ui->progressSeqWrite, ui->seqWriteResult, throughput(bps));
}
// The second value, the operations per second, is accepted but not shown; the label gets the
// throughput.
void BenchmarkPane::randomReadResult(uint64_t bps, uint64_t) {
  endPhase(ui->progressRandRead, ui->randReadResult, throughput(bps));
}
void BenchmarkPane::randomWriteResult(uint64_t bps, uint64_t) {
  endPhase(ui->progressRandWrite, ui->randWriteResult, throughput(bps));
}

// Fills in the latencies only, since each throughput was already written by endPhase when its
// phase ended. lookupResult has no phases before it and so writes all six figures.
void BenchmarkPane::fullResult(Device device, BenchmarkResult result) {
  if (device != selectedDevice) return;
  ui->latencyMin->setText(latency(result.latMin));
  ui->latencyAvg->setText(latency(result.latAvg));
}

void BenchmarkPane::updateProgress(int percent) {
  // The bar is null until the first phase has started, and progress for a drive not on show is
  // ignored.
  if (currentProgressBar && testingSelected()) currentProgressBar->setValue(percent);
}

void BenchmarkPane::taskComplete(QString message, ErrorCondition status, QString) {
  emit enableDisableAllMenuWidgets(true);
  ui->pushButtonRun->setText(tr("Start"));
  // The message is shown only on failure; success blanks the line and leaves the figures to speak.
  ui->status->setText(status.succeeded() ? QStringLiteral(" ") : message);
  running = false;
  // Undoes the disabling done by Stop, except where benchmarks are not supported at all.
  ui->pushButtonRun->setEnabled(!isSuspendResumeToolPresent());
}

}  // namespace qel::trestan
