#pragma once
// The main window's help page: under the title "Help", three collapsible sections, each
// opened by a header with help: "Contact Us" (the support web page), "About" (the program's
// version, the tools update and the copyright line) and "Save Support Package" (the host
// report and the support package). The page does no work of its own: it passes on the help
// texts of its headers and the report section's requests as its own signals.
#include <QString>
#include <QWidget>

#include "report/Report.h"

namespace qel::trestan {

class ProgressListener;
class ReportReceiver;
class Ui_HelpPane;

class HelpPane : public QWidget {
  Q_OBJECT

 public:
  explicit HelpPane(QWidget* parent = nullptr);
  ~HelpPane() override;

  // The maker's copyright line (not translated).
  static QString copyrightText();

 signals:
  void displayHelp(QString text);
  void generateReport(qel::trestan::ReportReceiver& receiver, qel::trestan::ProgressListener* progressListener);
  void saveReport(qel::trestan::Report report, QString filePath, qel::trestan::ProgressListener* progressListener);

 public slots:
  void on_pushButtonCollapseContact_clicked();
  void on_pushButtonCollapseAbout_clicked();
  void on_pushButtonCollapseReport_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Ui_HelpPane* ui;
};

}  // namespace qel::trestan
