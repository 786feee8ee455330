#pragma once
// The help page's "Save Support Package" section: shows a fresh host report each time it
// is shown and saves the support package to a file the user chooses, once the destination
// has been seen to take a file and to have room for the package.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "report/Report.h"
#include "report/ReportReceiver.h"

class QShowEvent;
class QTimer;

namespace qel::trestan {

class ProgressListener;
class ReportReceiver;
class Ui_HostReportSaveLogPane;

class HostReportSaveLogPane : public QWidget {
  Q_OBJECT

 public:
  // The save dialog: the proposed path in, the chosen one out (empty when cancelled).
  using FileChooser = std::function<QString(QWidget* parent, const QString& proposed)>;
  // Bytes free in the folder, or -1 when unknown.
  using FreeSpace = std::function<qint64(const QString& folder)>;

  // How long the report may take before the user is told; a showing after that asks again.
  static constexpr int kDefaultRequestTimeLimitMs = 30000;

  explicit HostReportSaveLogPane(QWidget* parent = nullptr);
  ~HostReportSaveLogPane() override;

  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  void setFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }
  void setRequestTimeLimit(int milliseconds);
  // What the page says when the report has not come within the limit.
  static QString lateReportText();

  // The name proposed in the save dialog: the desktop, "SupportPackage_", the host name
  // and the local time.
  static QString proposedFileName();
  // The room the package of this report needs, with a margin for the archive itself.
  static qint64 neededSpace(const Report& report, const QByteArray& reportBytes);
  // Whether a file can be written beside `path` and its folder has `needed` bytes free.
  bool destinationCanTake(const QString& path, qint64 needed) const;

  const QString& reportHtml() const { return m_reportHtml; }
  bool isRequestPending() const { return m_requestPending; }

 signals:
  void generateReport(qel::trestan::ReportReceiver& receiver, qel::trestan::ProgressListener* progressListener);
  void saveReport(qel::trestan::Report report, QString filePath, qel::trestan::ProgressListener* progressListener);
  void displayHelp(QString text);

 public slots:
  void receiveReport(qel::trestan::Report report);
  void reportFailed(qel::trestan::ErrorCondition error, QString msg);
  void on_save_clicked();
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void taskComplete(QString message, qel::trestan::ErrorCondition status);
  void clearProgressBarAndTexts();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Ui_HostReportSaveLogPane* ui;
  ProgressListener* m_listener;
  ReportReceiver* m_receiver;
  Report m_report;
  QString m_reportHtml;
  QByteArray m_reportBytes;
  bool m_requestPending = false;
  // Runs while a request waits for its report; its end tells the user.
  QTimer* m_requestLimit;
  QMutex m_mutex;
  FileChooser m_chooseFile;
  FreeSpace m_freeSpace;
};

}  // namespace qel::trestan
