#pragma once
// The one-line bar that offers a newer version of the program itself: hidden until the
// update server names a version newer than the running one, then a link with that version
// and a button; either opens the install window.
#include <QSharedPointer>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "app/MyWorkItemControl.h"
#include "device/Device.h"
#include "update/InstallPellWindow.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class BinaryUpdate;
class SoftwareSpecReceiver;
class TrestanCore;
class Ui_UpdatePellPane;

class UpdatePellPane : public QWidget {
  Q_OBJECT

 public:
  explicit UpdatePellPane(QWidget* parent = nullptr);
  ~UpdatePellPane() override;

  // Once, while the main window builds its pages.
  void attachCore(TrestanCore* core);
  // Asks the core for the program's newest version (after each periodic check).
  void checkForToolsUpdate();
  void showInstallWindow();

  InstallPellWindow& installWindow() { return m_installWindow; }
  // What stops a tools update that has started.
  MyWorkItemControl& workItemControl() { return m_workItemControl; }
  SoftwareSpecReceiver& receiver() { return *m_receiver; }
  const SoftwareSpecifier& offer() const { return m_spec; }
  QSharedPointer<BinaryUpdate> updater() const { return m_updater; }

 signals:
  void requestLatestToolsUpdate(qel::trestan::SoftwareSpecReceiver& receiver);
  void notifyToolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);

 public slots:
  void toolsQueryResult(qel::trestan::SoftwareSpecifier specifier);
  void toolsQueryFail(qel::trestan::ErrorCondition error, QString message);
  void updateToolsGUI(qel::trestan::SoftwareSpecifier specifier);
  void on_pushButtonUpdateTools_clicked();
  void on_labelButtonUpdateTools_linkActivated(const QString& link);

 private:
  QSharedPointer<BinaryUpdate> m_updater;
  Ui_UpdatePellPane* ui;
  Device m_device;
  SoftwareSpecReceiver* m_receiver;  // child of the pane
  SoftwareSpecifier m_spec;
  MyWorkItemControl m_workItemControl;
  InstallPellWindow m_installWindow;
};

}  // namespace qel::trestan
