#pragma once
// The form of the drive details page: the page button strip, the stacked function pages
// (summary, firmware, the three password pages, SMART, erase, alerts, drive details text)
// and the picture column. The page reaches its widgets only through these object names.
// Built in code: the page has no designer form.
#include <QString>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace qel::trestan {

class ActiveAlertsPane;
class AlertsHistoryPane;
class BarChartWidget;
class ClickableLabel;
class HeaderWithHelp;
class InterfaceDetails;
class NVMePasswordProtectionPane;
class PasswordProtectionPane;
class SmartPane;
class UpdatePane;
class TCGPasswordProtectionPane;

class Ui_DriveDetailsPane {
 public:
  QVBoxLayout* verticalLayout_2 = nullptr;
  QWidget* widgetForBackgroundImage = nullptr;
  QWidget* widgetButtonFlow = nullptr;
  QStackedWidget* stackedWidget = nullptr;
  QWidget* widgetDriveImage = nullptr;
  QButtonGroup* buttonGroupDriveDetails = nullptr;

  // Stacked pages, in index order.
  QWidget* stackedWidgetPage1Summary = nullptr;
  QWidget* stackedWidgetPage4Firmware = nullptr;
  QWidget* stackedWidgetPage5SATAPassword = nullptr;
  QWidget* stackedWidgetPage6NVMePassword = nullptr;
  QWidget* stackedWidgetPageTCGPassword = nullptr;
  QWidget* stackedWidgetPage7SMART = nullptr;
  QWidget* stackedWidgetPage8EraseFormat = nullptr;
  QWidget* stackedWidgetPage9Alerts = nullptr;
  QWidget* stackedWidgetPageSSDDetails = nullptr;

  // Hosted pages. Those whose own pages are not yet part of the program are plain widgets
  // under their object names.
  UpdatePane* widgetFirmware = nullptr;
  PasswordProtectionPane* widgetSataPassword = nullptr;
  NVMePasswordProtectionPane* widgetNvmePassword = nullptr;
  TCGPasswordProtectionPane* widgetTCGPassword = nullptr;
  SmartPane* widgetSMART = nullptr;
  QWidget* widgetEraseFormat = nullptr;
  ActiveAlertsPane* widgetAlertsActive = nullptr;
  AlertsHistoryPane* widgetAlertHistory = nullptr;
  QWidget* widgetSSDDetails = nullptr;

  // Summary.
  QScrollArea* scrollAreaSummary = nullptr;
  QWidget* scrollAreaSummaryContents = nullptr;
  QPushButton* pushButtonCapacity = nullptr;
  HeaderWithHelp* widgetHWHCapacity = nullptr;
  QFrame* line = nullptr;
  QWidget* widgetCapacityContainer = nullptr;
  QVBoxLayout* verticalLayout_17 = nullptr;

  QPushButton* pushButtonHealth = nullptr;
  HeaderWithHelp* widgetHWHHealth = nullptr;
  QFrame* line_Health = nullptr;
  QWidget* widgetHealth = nullptr;
  QLabel* labelHealth = nullptr;
  BarChartWidget* widgetHealthBar = nullptr;
  QLabel* labelHealthText = nullptr;

  QPushButton* pushButtonTemperature = nullptr;
  HeaderWithHelp* widgetHWHTemperature = nullptr;
  QFrame* line_Temperature = nullptr;
  QWidget* widgetTemperature = nullptr;
  QLabel* labelTemperature = nullptr;
  BarChartWidget* widgetTemperatureBar = nullptr;
  QLabel* labelTemperatureText = nullptr;

  QPushButton* pushButtonInterface = nullptr;
  HeaderWithHelp* widgetHWHInterface = nullptr;
  QFrame* line_2 = nullptr;
  InterfaceDetails* widgetInterface = nullptr;

  QPushButton* pushButtonHMB = nullptr;
  HeaderWithHelp* widgetHWHHmb = nullptr;
  QFrame* line_HMB = nullptr;
  QFrame* frameGridHMB = nullptr;
  QLabel* HMBdot = nullptr;
  QLabel* labelHMBActual = nullptr;
  QLabel* labelHMBPreferred = nullptr;

  // Picture column.
  QLabel* labelSystemDisk = nullptr;
  QFrame* frameUnlockPadding = nullptr;
  ClickableLabel* labelUnlockDrive = nullptr;
  QLabel* labelImage = nullptr;
  ClickableLabel* labelFWUpdateAvailable = nullptr;
  QLabel* driveNameSerial = nullptr;
  QWidget* widgetHiden = nullptr;
  QVBoxLayout* verticalLayoutForHiding = nullptr;

  // Page buttons, each alone in its holder.
  QWidget* widgetButtonAlerts = nullptr;
  QPushButton* pushButtonAlerts = nullptr;
  QWidget* widgetButtonSSDDetails = nullptr;
  QPushButton* pushButtonSSDDetails = nullptr;
  QWidget* widgetButtonFirmware = nullptr;
  QPushButton* pushButtonFirmware = nullptr;
  QWidget* widgetButtonSecureErase = nullptr;
  QPushButton* pushButtonSecureEraseSata = nullptr;
  QWidget* widgetButtonSmart = nullptr;
  QPushButton* pushButtonSmart = nullptr;
  QWidget* widgetButtonFormatNVMe = nullptr;
  QPushButton* pushButtonFormatNVMe = nullptr;
  QWidget* widgetButtonSataPassword = nullptr;
  QPushButton* pushButtonSATAPassword = nullptr;
  QWidget* widgetButtonSummary = nullptr;
  QPushButton* pushButtonSummary = nullptr;
  QWidget* widgetButtonNVMePassword = nullptr;
  QPushButton* pushButtonNVMePassword = nullptr;
  QWidget* widgetButtonTCGPassword = nullptr;
  QPushButton* pushButtonTCGPassword = nullptr;
  QWidget* widgetButtonRevert = nullptr;
  QPushButton* pushButtonRevert = nullptr;

  // Builds the tree on the page, sets the texts and connects the page's slots named after
  // a widget and a signal.
  void setupUi(QWidget* page);
  void retranslateUi(QWidget* page);
};

}  // namespace qel::trestan
