#pragma once
// The dialog that installs a newer version of the program from the update server: it names
// the offered version and its importance, shows the release notes on request, and runs the
// install (the core's updateTools request) with its progress. Closing the window does not
// stop an install that has started (only the tools page's control does, before the package
// is saved). An error or a cancellation is shown in a message box; after a success the window
// only hides, since the installer closes the program.
#include <QDialog>
#include <QSharedPointer>
#include <QString>
#include <memory>

#include "app/ErrorCondition.h"
#include "device/Device.h"
#include "update/SoftwareSpecReceiver.h"
#include "update/SoftwareSpecifier.h"

class QTextBrowser;

namespace qel::trestan {

class BinaryUpdate;
class MyWorkItemControl;
class ProgressListener;
class TrestanCore;
class Ui_InstallPellWindow;
class WorkItemControl;

class InstallPellWindow : public QDialog {
  Q_OBJECT

 public:
  InstallPellWindow(MyWorkItemControl* control, QWidget* parent = nullptr);
  ~InstallPellWindow() override;

  // Wires the window's requests to the core and the core's release notes to the window.
  void attachCore(TrestanCore* core);
  // The view for a new install: Install enabled, the warning shown, no progress.
  void resetView();

  // The importance word of a server category ("1" to "3"); empty for any other text.
  static QString importanceWord(const QString& category);

  // For the pages that host it and for tests.
  ProgressListener* receiver() const { return m_receiver; }
  QTextBrowser* helpWindow() const { return m_helpWindow.get(); }
  bool isInstalling() const { return m_installing; }
  // Closes the dialog (reject); the form has no button of that name, so it is no slot.
  void on_pushButtonDownloadCompleteOk_clicked();

 signals:
  void updateTools(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                   qel::trestan::ProgressListener* progressListener, qel::trestan::WorkItemControl& workItemControl);
  void saveTools(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                 qel::trestan::ProgressListener* progressListener, qel::trestan::WorkItemControl& workItemControl,
                 QString filePath);
  void displaySoftwareReleaseNotes(QString path);

 public slots:
  void deviceSelected(qel::trestan::Device device, qel::trestan::SoftwareSpecifier toolsSpec);
  void displayHelp(QString text);
  void displayReleaseNotesHelper(QString text);
  void on_pushButtonCancelPellUpdate_clicked();
  void on_pushButtonInstallPell_clicked();
  void on_pushButtonToolsReleaseNotes_clicked();
  void toolsUpdateComplete(QString message, qel::trestan::ErrorCondition status, QString userAction);
  void displayHelpReleaseNotesHelper(QString text, bool isHelp);

 private:
  Device m_device;
  Ui_InstallPellWindow* ui;
  SoftwareSpecReceiver* m_receiver;  // child of the window
  SoftwareSpecifier m_toolsSpec;
  std::unique_ptr<QTextBrowser> m_helpWindow;  // a window of its own
  MyWorkItemControl* m_workItemControl;        // the hosting page's
  QSharedPointer<BinaryUpdate> m_update;       // the install that runs or ran last
  bool m_installing = false;
};

}  // namespace qel::trestan
