#pragma once
// The benchmark page: runs the benchmark of the selected drive and shows its figures,
// sequential and random throughput and latency, or those of the drive's last stored run.
// The main window does not hold it: whoever shows it connects its requests to the core
// (TrestanCoreCapacity.cpp), and the answers come back to the page's own listeners.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "app/MyWorkItemControl.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Device.h"

class QProgressBar;

namespace qel::trestan {

class BenchmarkProgressListener;
class Ui_BenchmarkPane;
class WorkItemControl;

class BenchmarkPane : public QWidget {
  Q_OBJECT

 public:
  explicit BenchmarkPane(QWidget* parent = nullptr);
  ~BenchmarkPane() override;

 signals:
  void displayHelp(QString text);
  void fetchPreviousResult(qel::trestan::Device device, qel::trestan::BenchmarkProgressListener* progressListener);
  void runBenchmark(qel::trestan::Device device, qel::trestan::BenchmarkProgressListener* progressListener,
                    qel::trestan::WorkItemControl& workItemControl);
  void enableDisableAllMenuWidgets(bool enable);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void setControlAbortTrue();
  void lookupResult(qel::trestan::Device device, qel::trestan::BenchmarkResult result);
  void lookupComplete(QString message, qel::trestan::ErrorCondition status, QString userAction = QString());
  void on_pushButtonRun_clicked();
  void startedSequentialReads();
  void startedSequentialWrites();
  void startedRandomReads();
  void startedRandomWrites();
  void sequentialReadResult(uint64_t bps);
  void sequentialWriteResult(uint64_t bps);
  void randomReadResult(uint64_t bps, uint64_t iops);
  void randomWriteResult(uint64_t bps, uint64_t iops);
  void fullResult(qel::trestan::Device device, qel::trestan::BenchmarkResult result);
  void updateProgress(int percent);
  void taskComplete(QString message, qel::trestan::ErrorCondition status, QString userAction = QString());

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void resetResults();
  void fitResultFonts();
  void clearResultTexts();
  // The run's reports concern the drive shown.
  bool testingSelected() const { return deviceUnderTest == selectedDevice; }
  void startPhase(QProgressBar* bar, QWidget* result, QWidget* rate = nullptr);
  void endPhase(QProgressBar* bar, QWidget* result, const QString& text);

  Ui_BenchmarkPane* ui;
  QProgressBar* currentProgressBar = nullptr;
  BenchmarkProgressListener* lookupListener;
  BenchmarkProgressListener* runListener;
  MyWorkItemControl control;
  Device selectedDevice;
  bool running = false;
  Device deviceUnderTest;
  bool firstShow = true;
};

}  // namespace qel::trestan
