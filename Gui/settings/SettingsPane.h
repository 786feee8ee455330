#pragma once
// The settings page: the interface language (changed by restarting the window), verbose
// logging, and monitoring (keep running in the notification area when the window is closed;
// run automatically at logon). It reads the current values from the core's settings each
// time it is shown and reports every change as a signal, which the main window connects to
// the core and to itself.
#include <QString>
#include <QWidget>

#include "app/ErrorCondition.h"

namespace qel::trestan {

class Ui_SettingsPane;
class RunAtStartupListener;
class ProgressListener;
class TrestanCore;

class SettingsPane : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsPane(QWidget* parent = nullptr);
  ~SettingsPane() override;

  void setCore(TrestanCore* core) { m_core = core; }
  RunAtStartupListener& runAtStartupListener() { return *m_runAtStartupListener; }

 signals:
  void runAlways(bool enable);
  void queryRunAtStartup(qel::trestan::RunAtStartupListener& listener);
  void runAtStartup(bool enable, qel::trestan::ProgressListener& listener);
  void logVerbose(bool enable);
  void displayHelp(QString text);
  void setLocaleName(QString localeName);
  // Declared for the core's slot of the same name; this page does not emit it.
  void setNotifications(bool systemEvents, bool availableUpdates, bool health, bool reliability,
                        bool suppressUnsafePowerLoss, bool temperature);
  void exitReboot(int exitCode);
  void enableDisableAllMenuWidgets(bool enable);

 public slots:
  void queryRunAtStartupResult(bool enabled);
  void on_runAtStartupButton_clicked(bool checked);
  void setRunAtStartupResult(QString message, qel::trestan::ErrorCondition status, QString userAction);
  void clickedMonitoringLabel(QString);
  void clickedRunAtStartupLabel(QString);
  void comboBoxLang_currentIndexChanged(int index);
  void logVerboseClicked();
  void on_pushButtonCollapseLang_clicked();
  void on_pushButtonCollapseLog_clicked();
  void on_pushButtonCollapseMon_clicked();
  void isHostWindows(bool isHostWindows);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillLanguages();
  void selectLocale(const QString& localeName);
  // Asks for the task's real state; the answer enables the box again.
  void askRunAtStartup();

  Ui_SettingsPane* ui;
  RunAtStartupListener* m_runAtStartupListener;
  TrestanCore* m_core = nullptr;
  bool m_hostIsWindows = false;
  // The language entry the list showed before the user's choice: choosing it again asks
  // nothing.
  int m_shownLanguage = -1;
};

}  // namespace qel::trestan
