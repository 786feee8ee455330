// The window's connections against the list of connections it owes: every signal the list
// names has, on the real window, exactly the receivers the list gives it (plus those the
// window adds for a reason named below), and every receiver has the slot the list names.
// The counts are read back from the objects themselves, not from the window's own record.
#include <QMetaMethod>
#include <map>
#include <string>

#include "TrestanCore.h"
#include "mainwindow/MainWindowFixture.h"

namespace qel::trestan {
namespace {

// How many receivers a signal has, read back from the object itself.
struct Receivers : QObject {
  static int of(const QObject* sender, const QByteArray& signature) {
    const QByteArray code = QByteArray::number(QSIGNAL_CODE) + signature;
    return (sender->*(&Receivers::receivers))(code.constData());
  }
};

struct Row {
  int group;
  const char* sender;
  const char* signal;
  int arguments;
  const char* receiver;
  const char* slot;
  bool member = false;  // an ordinary member function, connected by member pointer
};

// group, sender, signal, its argument count, receiver, slot
const Row kRows[] = {
      {1, "widgetSataPassword", "displayHelp", 1, "MainWindow", "displayHelp"},
      {1, "widgetSataPassword", "driveUnlocked", 0, "MainWindow", "driveUnlocked"},
      {1, "widgetSataPassword", "unlockDrive", 1, "MainWindow", "unlockDrive"},
      {1, "widgetSataPassword", "setNewPassword", 4, "TrestanCore", "setPassword"},
      {1, "widgetSataPassword", "removeUserPassword", 3, "TrestanCore", "removeUserPassword"},
      {1, "MainWindow", "deviceSelected", 2, "widgetSataPassword", "deviceSelected"},
      {1, "widgetSataPassword", "rescanDrives", 1, "MainWindow", "rescanDrives"},
      {1, "MainWindow", "sendSecurityDataToPane", 2, "widgetSataPassword", "receiveSecurityData"},
      {1, "MainWindow", "closePopUps", 0, "widgetSataPassword", "closePopUps"},
      {1, "widgetSataPassword", "hideSecureErase", 1, "scrollAreaDriveDetailsWidget", "hideSecureErase"},
      {2, "widgetNvmePassword", "displayHelp", 1, "MainWindow", "displayHelp"},
      {2, "widgetNvmePassword", "driveUnlocked", 0, "MainWindow", "driveUnlocked"},
      {2, "widgetNvmePassword", "setNVMeNewPassword", 3, "TrestanCore", "setNVMePassword"},
      {2, "widgetNvmePassword", "removeNVMeUserPassword", 2, "TrestanCore", "removeNVMeUserPassword"},
      {2, "widgetNvmePassword", "unlockNVMePassword", 2, "TrestanCore", "unlockNVMeUserPassword"},
      {2, "widgetNvmePassword", "rescanDrives", 1, "MainWindow", "rescanDrives"},
      {2, "widgetNvmePassword", "hideSecureEraseButton", 1, "scrollAreaDriveDetailsWidget", "hideSecureEraseButton"},
      {2, "widgetNvmePassword", "requestNVMeSecurityData", 1, "TrestanCore", "requestNVMeSecurityData"},
      {2, "MainWindow", "sendNVMeSecurityDataToPane", 1, "widgetNvmePassword", "receiveNVMeSecurityData"},
      {2, "MainWindow", "deviceSelected", 2, "widgetNvmePassword", "deviceSelected"},
      {2, "TrestanCore", "updateNVMePasswordText", 1, "widgetNvmePassword", "textUpdateFromPassword"},
      {2, "TrestanCore", "updateNVMePasswordErrorText", 1, "widgetNvmePassword", "textUpdateErrorFromPassword"},
      {2, "TrestanCore", "setNVMePasswordComplete", 0, "widgetNvmePassword", "setPasswordComplete"},
      {2, "TrestanCore", "removeNVMePasswordComplete", 0, "widgetNvmePassword", "removePasswordComplete"},
      {2, "TrestanCore", "unlockNVMePasswordComplete", 0, "widgetNvmePassword", "unlockPasswordComplete"},
      {2, "TrestanCore", "setNVMePasswordError", 0, "widgetNvmePassword", "setPasswordError"},
      {2, "TrestanCore", "setNVMePasswordRecover", 0, "widgetNvmePassword", "setPasswordRecover"},
      {2, "TrestanCore", "removeNVMePasswordError", 0, "widgetNvmePassword", "removePasswordError"},
      {2, "TrestanCore", "unlockNVMePasswordError", 0, "widgetNvmePassword", "unlockPasswordError"},
      {2, "TrestanCore", "storageDeviceRemoved", 1, "widgetNvmePassword", "storageDeviceRemoved"},
      {2, "TrestanCore", "storageDeviceAdded", 1, "widgetNvmePassword", "storageDeviceAdded"},
      {3, "MainWindow", "requestSecurityData", 1, "TrestanCore", "requestSecurityData"},
      {3, "TrestanCore", "updateSecurityData", 3, "MainWindow", "updateSecurityData"},
      {4, "widgetTCGPassword", "displayHelp", 1, "MainWindow", "displayHelp"},
      {4, "widgetTCGPassword", "driveUnlocked", 0, "MainWindow", "driveUnlocked"},
      {4, "widgetTCGPassword", "setTCGNewPassword", 2, "TrestanCore", "setTCGPassword"},
      {4, "widgetTCGPassword", "removeTCGUserPassword", 2, "TrestanCore", "removeTCGUserPassword"},
      {4, "widgetTCGPassword", "unlockTCGPassword", 2, "TrestanCore", "unlockTCGUserPassword"},
      {4, "widgetTCGPassword", "rescanDrives", 1, "MainWindow", "rescanDrives"},
      {4, "widgetTCGPassword", "requestTCGSecurityData", 1, "TrestanCore", "requestTCGSecurityData"},
      {4, "widgetTCGPassword", "changePassword", 3, "TrestanCore", "changeTCGPassword"},
      {4, "MainWindow", "sendTCGSecurityDataToPane", 1, "widgetTCGPassword", "receiveTCGSecurityData"},
      {4, "MainWindow", "deviceSelected", 2, "widgetTCGPassword", "deviceSelected"},
      {4, "TrestanCore", "updateTCGPasswordText", 1, "widgetTCGPassword", "textUpdateFromPassword"},
      {4, "TrestanCore", "updateTCGPasswordErrorText", 1, "widgetTCGPassword", "textUpdateErrorFromPassword"},
      {4, "TrestanCore", "setTCGPasswordComplete", 0, "widgetTCGPassword", "setPasswordComplete"},
      {4, "TrestanCore", "removeTCGPasswordComplete", 0, "widgetTCGPassword", "removePasswordComplete"},
      {4, "TrestanCore", "unlockTCGPasswordComplete", 0, "widgetTCGPassword", "unlockPasswordComplete"},
      {4, "TrestanCore", "changeTCGPasswordComplete", 0, "widgetTCGPassword", "changePasswordComplete"},
      {4, "TrestanCore", "setTCGPasswordError", 0, "widgetTCGPassword", "setPasswordError"},
      {4, "TrestanCore", "setTCGPasswordRecover", 0, "widgetTCGPassword", "setPasswordRecover"},
      {4, "TrestanCore", "removeTCGPassword1Error", 0, "widgetTCGPassword", "removePassword1Error"},
      {4, "TrestanCore", "removeTCGPassword2Error", 0, "widgetTCGPassword", "removePassword2Error"},
      {4, "TrestanCore", "unlockTCGPasswordError", 0, "widgetTCGPassword", "unlockPasswordError"},
      {4, "TrestanCore", "changeTCGPassword1Error", 0, "widgetTCGPassword", "changePassword1Error"},
      {4, "TrestanCore", "changeTCGPassword2Error", 0, "widgetTCGPassword", "changePassword2Error"},
      {4, "TrestanCore", "storageDeviceRemoved", 1, "widgetTCGPassword", "storageDeviceRemoved"},
      {4, "TrestanCore", "storageDeviceAdded", 1, "widgetTCGPassword", "storageDeviceAdded"},
      {5, "widgetHWHInterface", "clicked", 1, "MainWindow", "displayHelp"},
      {5, "widgetHWHCapacity", "clicked", 1, "MainWindow", "displayHelp"},
      {5, "widgetHWHHealth", "clicked", 1, "MainWindow", "displayHelp"},
      {5, "widgetHWHTemperature", "clicked", 1, "MainWindow", "displayHelp"},
      {5, "widgetHWHHmb", "clicked", 1, "MainWindow", "displayHelp"},
      {6, "MainWindow", "deviceSelected", 2, "widgetInterface", "deviceSelected"},
      {7, "widgetEraseFormat", "requestSecurityData", 1, "TrestanCore", "requestSecurityData"},
      {7, "MainWindow", "disableFormatButtonOnPortable", 1, "widgetEraseFormat", "disableFormatButtonOnPortable"},
      {7, "widgetEraseFormat", "requestNVMeSecurityData", 1, "TrestanCore", "requestNVMeSecurityData"},
      {7, "widgetEraseFormat", "requestTCGSecurityData", 1, "TrestanCore", "requestTCGSecurityData"},
      {7, "widgetEraseFormat", "requestSecureErase", 2, "TrestanCore", "secureErase"},
      {7, "widgetEraseFormat", "requestOverwriteMedia", 3, "TrestanCore", "overwriteMedia"},
      {7, "widgetEraseFormat", "suspendResumeErase", 2, "TrestanCore", "suspendResumeErase"},
      {7, "widgetEraseFormat", "PSIDRevert", 2, "TrestanCore", "revertTCGPassword"},
      {7, "widgetEraseFormat", "requestFormatNVM", 9, "TrestanCore", "formatNVM"},
      {7, "MainWindow", "deviceSelected", 2, "widgetEraseFormat", "deviceSelected"},
      {7, "widgetEraseFormat", "displayHelp", 1, "MainWindow", "displayHelp"},
      {7, "widgetEraseFormat", "rescanDrives", 1, "MainWindow", "rescanDrives"},
      {7, "widgetEraseFormat", "createMediaFormatNVMe", 11, "TrestanCore", "createMediaFormatNVMe"},
      {7, "widgetEraseFormat", "createMediaSecureErase", 4, "TrestanCore", "createMediaSecureErase"},
      {7, "MainWindow", "triggerSecureEraseClicked", 0, "widgetEraseFormat", "triggerSecureEraseClicked"},
      {7, "widgetEraseFormat", "requestNVMeSecurityData", 1, "TrestanCore", "requestNVMeSecurityData"},
      {7, "MainWindow", "sendNVMeSecurityDataToPane", 1, "widgetEraseFormat", "receiveNVMeSecurityData"},
      {7, "TrestanCore", "storageDeviceUpdated", 1, "widgetEraseFormat", "storageDeviceUpdated"},
      {7, "TrestanCore", "revertTCGPasswordComplete", 0, "widgetEraseFormat", "revertTCGPasswordComplete"},
      {7, "TrestanCore", "revertTCGPasswordError", 1, "widgetEraseFormat", "revertTCGPasswordError"},
      {7, "TrestanCore", "storageDeviceRemoved", 1, "widgetEraseFormat", "storageDeviceRemoved"},
      {8, "MainWindow", "requestNVMeSecurityData", 1, "TrestanCore", "requestNVMeSecurityData"},
      {8, "TrestanCore", "updateNVMeSecurityData", 2, "MainWindow", "updateNVMeSecurityData"},
      {8, "MainWindow", "requestTCGSecurityData", 1, "TrestanCore", "requestTCGSecurityData"},
      {8, "TrestanCore", "updateTCGSecurityData", 2, "MainWindow", "updateTCGSecurityData"},
      {8, "TrestanCore", "displayHelp", 1, "MainWindow", "displayHelp"},
      {8, "TrestanCore", "displayHelpIsReleaseNotes", 1, "MainWindow", "displayHelpIsReleaseNotes"},
      {9, "TrestanCore", "initialScanFinished", 0, "MainWindow", "initialScanFinished"},
      {9, "TrestanCore", "storageDeviceAdded", 1, "MainWindow", "storageDeviceAdded"},
      {9, "TrestanCore", "storageDeviceRemoved", 1, "MainWindow", "storageDeviceRemoved"},
      {9, "TrestanCore", "storageDeviceUpdated", 1, "scrollAreaDriveDetailsWidget", "storageDeviceUpdated"},
      {9, "TrestanCore", "storageDeviceRemoved", 1, "scrollAreaDriveDetailsWidget", "storageDeviceRemoved"},
      {9, "TrestanCore", "backgroundTaskStarted", 0, "MainWindow", "backgroundTaskStarted"},
      {9, "TrestanCore", "backgroundTaskFinished", 0, "MainWindow", "backgroundTaskFinished"},
      {9, "TrestanCore", "startProgress", 1, "MainWindow", "startProgress"},
      {9, "TrestanCore", "updateProgress", 1, "MainWindow", "updateProgress"},
      {9, "TrestanCore", "stopProgress", 0, "MainWindow", "stopProgress"},
      {9, "TrestanCore", "taskComplete", 3, "MainWindow", "taskComplete"},
      {9, "TrestanCore", "notify", 2, "MainWindow", "notify"},
      {10, "MainWindow", "deviceSelected", 2, "widgetSMART", "deviceSelected"},
      {10, "widgetSMART", "displayHelp", 1, "MainWindow", "displayHelp"},
      {10, "TrestanCore", "lifeLeftUpdated", 2, "widgetSMART", "lifeLeftChanged"},
      {10, "widgetSMART", "displaySMARTDescription", 2, "MainWindow", "displaySMARTDescription"},
      {10, "widgetSMART", "hideSMARTDescription", 0, "MainWindow", "hideSMARTDescription"},
      {11, "TrestanCore", "temperatureUpdated", 2, "scrollAreaDriveDetailsWidget", "temperatureChanged"},
      {11, "TrestanCore", "lifeLeftUpdated", 2, "scrollAreaDriveDetailsWidget", "lifeLeftChanged"},
      {11, "TrestanCore", "volumesCapacitiesUpdated", 2, "scrollAreaDriveDetailsWidget", "volumesCapacitiesUpdated"},
      {12, "widgetHWHActiveAlerts", "clicked", 1, "MainWindow", "displayHelp"},
      {13, "MainWindow", "deviceSelected", 2, "widgetAlertsActive", "deviceSelected"},
      {13, "TrestanCore", "alertGenerated", 2, "widgetAlertsActive", "updateAlerts"},
      {13, "TrestanCore", "alertsLoaded", 0, "widgetAlertsActive", "alertsLoaded"},
      {13, "TrestanCore", "alertDismissed", 0, "widgetAlertsActive", "updateAlerts"},
      {13, "widgetAlertsActive", "getActiveAlertsByDevice", 1, "TrestanCore", "getActiveAlertsByDevice"},
      {13, "TrestanCore", "deviceActiveAlerts", 1, "widgetAlertsActive", "deviceActiveAlerts"},
      {13, "widgetAlertsActive", "dismissAlert", 1, "TrestanCore", "dismissAlert"},
      {13, "TrestanCore", "updateAlerts", 0, "widgetAlertsActive", "updateAlerts"},
      {14, "TrestanCore", "deviceActiveAlerts", 1, "widgetAlertHistory", "deviceActiveAlerts"},
      {14, "MainWindow", "deviceSelected", 2, "widgetAlertHistory", "deviceSelected"},
      {14, "TrestanCore", "alertGenerated", 2, "widgetAlertHistory", "updateAlerts"},
      {14, "TrestanCore", "alertsLoaded", 0, "widgetAlertHistory", "alertsLoaded"},
      {14, "TrestanCore", "alertDismissed", 0, "widgetAlertHistory", "updateAlerts"},
      {14, "TrestanCore", "updateAlerts", 0, "widgetAlertHistory", "updateAlerts"},
      {14, "widgetAlertHistory", "getHistoricalAlertsBydevice", 1, "TrestanCore", "getHistoricalAlertsBydevice"},
      {14, "widgetAlertHistory", "getHistoricalAlertsForAllDevices", 0, "TrestanCore", "getHistoricalAlertsForAllDevices"},
      {14, "TrestanCore", "historicalAlertsByDevice", 1, "widgetAlertHistory", "historicalAlertsByDevice"},
      {14, "TrestanCore", "historicalAlertsForAllDevices", 1, "widgetAlertHistory", "historicalAlertsForAllDevices"},
      {15, "scrollAreaHelpWidget", "displayHelp", 1, "MainWindow", "displayHelp"},
      {15, "scrollAreaHelpWidget", "generateReport", 2, "TrestanCore", "generateReport"},
      {15, "scrollAreaHelpWidget", "saveReport", 3, "TrestanCore", "saveReport"},
      {16, "MainWindow", "deviceSelected", 2, "widgetSSDDetails", "deviceSelected", true},
      {16, "widgetSSDDetails", "displayHelp", 1, "MainWindow", "displayHelp"},
      {17, "TrestanCore", "sendSystemDetailsMaps", 2, "scrollAreaSystemDetailsWidget", "receivePropertiesMap"},
      {17, "scrollAreaSystemDetailsWidget", "getSystemDetails", 1, "TrestanCore", "getSystemDetails"},
      {18, "scrollAreaSettingsWidget", "logVerbose", 1, "TrestanCore", "logVerbose"},
      {18, "scrollAreaSettingsWidget", "runAlways", 1, "TrestanCore", "runAlways"},
      {18, "scrollAreaSettingsWidget", "queryRunAtStartup", 1, "TrestanCore", "queryRunAtStartup"},
      {18, "scrollAreaSettingsWidget", "runAtStartup", 2, "TrestanCore", "runAtStartup"},
      {18, "scrollAreaSettingsWidget", "displayHelp", 1, "MainWindow", "displayHelp"},
      {18, "scrollAreaSettingsWidget", "setLocaleName", 1, "TrestanCore", "setLocaleName"},
      {18, "scrollAreaSettingsWidget", "setNotifications", 6, "TrestanCore", "setNotifications"},
      {18, "scrollAreaSettingsWidget", "exitReboot", 1, "MainWindow", "exitReboot"},
      {18, "MainWindow", "isHostWindows", 1, "scrollAreaSettingsWidget", "isHostWindows"},
      {19, "MainWindow", "lockedDeviceAdded", 3, "scrollAreaDriveDetailsWidget", "lockedDeviceAdded"},
      {20, "widgetHeaderUpdate", "clicked", 1, "MainWindow", "displayHelp"},
      {21, "widgetFirmware", "displayHelp", 1, "MainWindow", "displayHelp"},
      {21, "widgetFirmware", "requestLatestUpdate", 2, "TrestanCore", "requestLatestUpdate"},
      {21, "widgetFirmware", "requestUpdateFromLocation", 3, "TrestanCore", "requestUpdateFromLocation"},
      {21, "widgetFirmware", "updateFirmware", 3, "TrestanCore", "updateFirmware"},
      {21, "widgetFirmware", "modalPopup", 2, "MainWindow", "modalPopup"},
      {21, "widgetFirmware", "displayReleaseNotes", 1, "TrestanCore", "displayReleaseNotes"},
      {21, "widgetFirmware", "displayHelp", 1, "MainWindow", "displayHelp"},
      {21, "widgetFirmware", "checkUpdateFile", 2, "TrestanCore", "checkUpdateFile"},
      {21, "TrestanCore", "checkFileResponse", 3, "widgetFirmware", "proceedUpdate"},
      {21, "MainWindow", "clearProgressBarAndTexts", 0, "widgetFirmware", "clearProgressBarAndTexts"},
      {21, "MainWindow", "deviceSelected", 2, "widgetFirmware", "deviceSelected"},
      {21, "widgetFirmware", "requestCreateMedia", 3, "TrestanCore", "createMedia"},
      {21, "MainWindow", "enableUpdateLocationOptionSignal", 1, "widgetFirmware", "enableLocationOption"},
      {21, "MainWindow", "toggleEnableUpdateButtonWhenVersionsEqual", 1, "widgetFirmware", "toggleEnableUpdateButtonWhenVersionsEqual"},
      {21, "TrestanCore", "firmwareUpdateAvailable", 2, "widgetFirmware", "firmwareUpdateAvailable"},
      {21, "TrestanCore", "libnetConnectionRestored", 2, "widgetFirmware", "libnetConnectionRestored"},
      {21, "TrestanCore", "storageDeviceUpdated", 1, "widgetFirmware", "deviceUpdated"},
      {21, "TrestanCore", "storageDeviceRemoved", 1, "widgetFirmware", "storageDeviceRemoved"},
      {21, "TrestanCore", "pendingResetFound", 2, "widgetFirmware", "pendingResetFound"},
      {21, "scrollAreaDriveDetailsWidget", "requestLatestUpdate", 2, "TrestanCore", "requestLatestUpdate"},
      {21, "widgetFirmware", "devicePendingUpdate", 2, "scrollAreaDriveDetailsWidget", "devicePendingUpdate"},
      {22, "TrestanCore", "checkForToolsUpdate", 0, "widgetUpdateTools", "checkForToolsUpdate", true},
      {22, "widgetUpdateTools", "requestLatestToolsUpdate", 1, "TrestanCore", "requestLatestToolsUpdate"},
      {23, "TrestanCore", "setQappProperty", 2, "MainWindow", "setQappProperty"},
      {23, "qApp", "aboutToQuit", 0, "TrestanCore", "onShutDown"},
};

// Where the window departs from the list, and why: receivers it adds to a listed signal, and
// rows listed twice that it makes once.
struct Departure {
  const char* sender;
  const char* signal;
  int receivers;
  const char* why;
};
const Departure kDepartures[] = {
    {"TrestanCore", "storageDeviceRemoved", 1, "the ATA password page forgets a removed drive's wrong passwords"},
    {"TrestanCore", "storageDeviceAdded", 1, "the ATA password page starts a drive that arrives afresh"},
    {"TrestanCore", "notify", 1, "the notification-area icon shows the alert's balloon"},
    {"widgetEraseFormat", "requestNVMeSecurityData", -1, "listed twice; one request asks once"},
    {"widgetFirmware", "displayHelp", -1, "listed twice; one click opens the help once"},
};

QObject* objectNamed(MainWindow& w, const char* name) {
  const QLatin1String n(name);
  if (n == QLatin1String("MainWindow")) return &w;
  if (n == QLatin1String("TrestanCore")) return &w.core();
  if (n == QLatin1String("qApp")) return qApp;
  return w.findChild<QObject*>(n);
}

QByteArray signalSignature(const QObject* sender, const char* name, int arguments) {
  const QMetaObject* meta = sender->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod m = meta->method(i);
    if (m.methodType() == QMetaMethod::Signal && m.name() == name && m.parameterCount() == arguments)
      return m.methodSignature();
  }
  return QByteArray();
}

bool hasMethod(const QObject* receiver, const char* name) {
  const QMetaObject* meta = receiver->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i)
    if (meta->method(i).name() == name) return true;
  return false;
}

using MainWindowWiring = testing_support::MainWindowTest;

TEST_F(MainWindowWiring, EverySignalOfTheListHasTheReceiversTheListGivesIt) {
  const int quitBefore = Receivers::of(qApp, QByteArrayLiteral("aboutToQuit()"));
  MainWindow& w = makeWindow();
  // The core connects some of its own signals inside itself; a core of its own tells which.
  TrestanCore bare;

  std::map<std::pair<const QObject*, QByteArray>, int> expected;
  std::map<std::pair<const QObject*, QByteArray>, std::string> names;
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << "group " << row.group << ": " << row.sender << "." << row.signal << " -> "
                                    << row.receiver << "." << row.slot);
    QObject* sender = objectNamed(w, row.sender);
    QObject* receiver = objectNamed(w, row.receiver);
    ASSERT_TRUE(sender) << "no sender";
    ASSERT_TRUE(receiver) << "no receiver";
    const QByteArray signature = signalSignature(sender, row.signal, row.arguments);
    ASSERT_FALSE(signature.isEmpty()) << "the sender has no such signal";
    if (!row.member) {
      EXPECT_TRUE(hasMethod(receiver, row.slot)) << "the receiver has no such slot";
    }
    ++expected[{sender, signature}];
    names[{sender, signature}] = std::string(row.sender) + "." + signature.toStdString();
  }
  for (const Departure& d : kDepartures) {
    QObject* sender = objectNamed(w, d.sender);
    ASSERT_TRUE(sender) << d.sender;
    bool found = false;
    for (auto& [key, count] : expected) {
      if (key.first != sender) continue;
      const QByteArray name = key.second.left(key.second.indexOf('('));
      if (name != d.signal) continue;
      count += d.receivers;
      found = true;
    }
    EXPECT_TRUE(found) << d.sender << "." << d.signal << " is not on the list";
  }
  for (const auto& [key, count] : expected) {
    const auto& [sender, signature] = key;
    const int before = sender == qApp ? quitBefore : sender == &w.core() ? Receivers::of(&bare, signature) : 0;
    EXPECT_EQ(Receivers::of(sender, signature) - before, count) << names[key];
  }
}

}  // namespace
}  // namespace qel::trestan
