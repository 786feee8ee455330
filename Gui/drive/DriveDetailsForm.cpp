/*
 * Builds the widget tree of the drive details page: a strip for the page buttons, a stack of nine
 * pages and a column with the drive's picture. setupUi creates everything in one pass with the
 * small helpers above it and stores the widgets in members for the page to use; retranslateUi then
 * fills in the texts. Object names matter throughout, since the style sheet and the automatic slot
 * connection both find widgets by them. The page buttons end up parked in a hidden holder, and
 * choosing or showing a page is left to the code that uses the form.
 */
#include "drive/DriveDetailsForm.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsHistoryPane.h"
#include "drive/InterfaceDetails.h"
#include "drive/SSDDetails.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "smart/SmartPane.h"
#include "update/UpdatePane.h"
#include "widgets/BarChartWidget.h"
#include "widgets/ClickableLabel.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PageTabButton.h"

namespace qel::trestan {

namespace {

// Sized for the button strip of 1015 by 65 pixels: five buttons side by side take 1010 pixels and
// two rows take 64. A wider or taller button would no longer fit five by two.
constexpr int kButtonWidth = 202;
constexpr int kButtonHeight = 32;
// Part of the page's height: 1 pixel of top margin, 65 for the strip, 440 for the stack and 5 of
// bottom margin make 511, the page's maximum. Changing one of these means changing the others.
constexpr int kStackHeight = 440;

// Rules with a # match object names set in setupUi, so a widget renamed there silently loses its
// look. Such rules outrank those for a widget type, which is how the section toggles escape the
// general button padding. Among rules of equal weight the later one wins: :checked follows :hover,
// so a checked page button keeps its blue under the pointer. A radio circle is 11 pixels plus a
// border of 1 on each side, 13 in all, which the radius of 6 rounds off.
const char* const kPageStyle =
    "QLabel { font-size: 10pt; border: none; font-weight: normal; color: black; }\n"
    "QWidget { background: transparent; }\n"
    // The transparent background above takes the style's own circle of a radio button with
    // it: the pages' radio buttons (SMART's Decimal and Hexadecimal, the erase choices) draw
    // their own.
    "QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid rgb(110, 110, 110);"
    " border-radius: 6px; background: white; }\n"
    "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
    " fx: 0.5, fy: 0.5, stop: 0 black, stop: 0.42 black, stop: 0.52 white, stop: 1 white); }\n"
    "QRadioButton::indicator:disabled { border-color: rgb(170, 170, 170); background: rgb(235, 235, 235); }\n"
    "#widgetForBackgroundImage { background-image: url(:/ssdpell_images/greyFade.png); }\n"
    "QPushButton { background-color: rgb(172, 172, 172); border-width: 2px; border-radius: 0px;"
    " color: black; font-weight: bold; font-size: 12px; padding: 6px; }\n"
    "QPushButton:pressed { background-color: rgb(18, 159, 220); }\n"
    "QPushButton:hover { background-color: white; }\n"
    "QPushButton:checked { background-color: rgb(26, 188, 238); }\n"
    "#labelFWUpdateAvailable, #labelUnlockDrive { font-weight: bold; text-decoration: underline; }\n"
    "#labelFWUpdateAvailable:hover, #labelUnlockDrive:hover { background-color: white; }\n"
    "#labelHealth, #labelTemperature { font-size: 10pt; font-weight: bold; }\n"
    "#labelHealthText, #labelTemperatureText, #driveNameSerial { font-size: 10pt; font-weight: normal; }\n"
    "#pushButtonTemperature, #pushButtonHealth, #pushButtonInterface, #pushButtonCapacity, #pushButtonHMB {"
    " border: none; padding: 0px; min-width: 16px; max-width: 16px; min-height: 16px; max-height: 16px;"
    " background-color: rgb(238, 238, 238); image: url(:/ssdpell_images/transparentDownArrow.png); }\n"
    "#pushButtonTemperature:checked, #pushButtonHealth:checked, #pushButtonInterface:checked,"
    " #pushButtonCapacity:checked, #pushButtonHMB:checked { image: url(:/ssdpell_images/transparentRightArrow.png); }\n"
    "#labelSystemDisk { font-weight: bold; font-size: 14pt; }\n"
    "#labelHMBActual { font-weight: bold; }\n";

// Adds one empty page and returns its layout through layoutOut for the caller to fill. The page's
// index in the stack follows from the order of these calls, so moving a call renumbers the pages
// after it.
QWidget* stackPage(QStackedWidget* stack, const char* name, const char* layoutName, QVBoxLayout** layoutOut) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(name));
  auto* layout = new QVBoxLayout(page);
  layout->setObjectName(QLatin1String(layoutName));
  layout->setSpacing(0);
  layout->setContentsMargins(20, 0, 20, 0);
  // The page was made without a parent; the stack becomes its owner here.
  stack->addWidget(page);
  *layoutOut = layout;
  return page;
}

// Places a pane at the top of its page. The top alignment keeps the pane at its own preferred
// height instead of stretching it over the page, which is why some callers also set a minimum or
// fixed height.
QWidget* hostedPage(QWidget* page, QVBoxLayout* layout, const char* name, QWidget* content = nullptr) {
  if (content == nullptr) content = new QWidget(page);
  content->setObjectName(QLatin1String(name));
  layout->addWidget(content, 0, Qt::AlignTop);
  return content;
}

QFrame* horizontalLine(QWidget* parent, const char* name) {
  auto* line = new QFrame(parent);
  line->setObjectName(QLatin1String(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// A section's header row: its toggle button and its titled header.
void headerRow(QWidget* parent, QVBoxLayout* into, const char* layoutName, int topMargin, const char* buttonName,
               QPushButton** button, const char* headerName, HeaderWithHelp** header) {
  // Created without a parent; addLayout at the end hands it to the section column. The two widgets
  // belong to the given parent from the start and are returned through the pointers. The toggle is
  // not connected here, so a click changes just its checked state until other code reacts to it.
  auto* row = new QHBoxLayout;
  row->setObjectName(QLatin1String(layoutName));
  row->setSpacing(5);
  row->setContentsMargins(0, topMargin, 0, 0);
  *button = new QPushButton(parent);
  (*button)->setObjectName(QLatin1String(buttonName));
  (*button)->setCheckable(true);
  (*button)->setFixedSize(16, 16);
  // Reached by Tab like every control; a click leaves the focus where it was.
  (*button)->setFocusPolicy(Qt::TabFocus);
  *header = new HeaderWithHelp(parent);
  (*header)->setObjectName(QLatin1String(headerName));
  (*header)->setFixedHeight(32);
  (*header)->setMinimumWidth(0);
  row->addWidget(*button);
  row->addWidget(*header);
  into->addLayout(row);
}

// A gauge section's body: value above its bar, the verdict at the right.
QWidget* gaugeBody(QWidget* parent, const char* name, const char* rowName, const char* columnName,
                   const char* valueName, QLabel** value, const char* barName, BarChartWidget** bar,
                   const char* textName, QLabel** text) {
  auto* body = new QWidget(parent);
  body->setObjectName(QLatin1String(name));
  auto* row = new QHBoxLayout(body);
  row->setObjectName(QLatin1String(rowName));
  row->setSpacing(5);
  row->setContentsMargins(0, 0, 15, 0);
  auto* column = new QVBoxLayout;
  column->setObjectName(QLatin1String(columnName));
  column->setSpacing(0);
  *value = new QLabel(body);
  (*value)->setObjectName(QLatin1String(valueName));
  (*value)->setAlignment(Qt::AlignCenter);
  *bar = new BarChartWidget(body);
  (*bar)->setObjectName(QLatin1String(barName));
  (*bar)->setFixedHeight(40);
  column->addWidget(*value);
  column->addWidget(*bar);
  *text = new QLabel(body);
  (*text)->setObjectName(QLatin1String(textName));
  (*text)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  (*text)->setWordWrap(true);
  // The stretch factors give the value and its bar three fifths of the row and the text two
  // fifths, so about 300 and 200 of 500 pixels. The text wraps within its share.
  row->addLayout(column, 3);
  row->addWidget(*text, 2);
  return body;
}

// Wraps a page button in a holder of the same size, so that button and holder can be moved between
// the strip and the parking place as one piece. The caller gets the holder as the result and the
// button through the pointer.
QWidget* buttonHolder(QWidget* parent, QButtonGroup* group, const char* holderName, const char* buttonName,
                      QPushButton** button) {
  auto* holder = new QWidget(parent);
  holder->setObjectName(QLatin1String(holderName));
  holder->setFixedSize(kButtonWidth, kButtonHeight);
  auto* layout = new QHBoxLayout(holder);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  *button = new PageTabButton(holder);
  (*button)->setObjectName(QLatin1String(buttonName));
  (*button)->setFixedSize(kButtonWidth, kButtonHeight);
  (*button)->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(*button);
  // Without an id of its own the button gets a negative one from the group. The group's ids
  // therefore cannot serve as page indexes.
  group->addButton(*button);
  return holder;
}

}  // namespace

// To be called once, on a page that has no layout yet, and before any member is used: the pointers
// get their values here. Every widget finds an owner in the tree below the page, so the page's
// destruction removes them all.
void Ui_DriveDetailsPane::setupUi(QWidget* page) {
  // A name given by the creator is kept.
  if (page->objectName().isEmpty()) page->setObjectName(QStringLiteral("qel__trestan__DriveDetailsPane"));
  page->resize(1013, 510);
  // The page is all but fixed: 5 pixels of play in width and 1 in height. The maximum width equals
  // that of the button strip.
  page->setMinimumSize(1010, 510);
  page->setMaximumSize(1015, 511);
  page->setCursor(Qt::ArrowCursor);
  page->setStyleSheet(QLatin1String(kPageStyle));

  verticalLayout_2 = new QVBoxLayout(page);
  verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
  verticalLayout_2->setSpacing(0);
  verticalLayout_2->setContentsMargins(0, 0, 0, 0);
  widgetForBackgroundImage = new QWidget(page);
  widgetForBackgroundImage->setObjectName(QStringLiteral("widgetForBackgroundImage"));
  widgetForBackgroundImage->setMinimumHeight(50);
  // Has the style paint this plain widget's background, which is where the sheet's grey picture
  // for this object name appears.
  widgetForBackgroundImage->setAttribute(Qt::WA_StyledBackground);
  verticalLayout_2->addWidget(widgetForBackgroundImage);

  auto* verticalLayout_6 = new QVBoxLayout(widgetForBackgroundImage);
  verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
  verticalLayout_6->setSpacing(0);
  verticalLayout_6->setContentsMargins(0, 0, 0, 0);
  auto* horizontalWidgetForButtons = new QWidget(widgetForBackgroundImage);
  horizontalWidgetForButtons->setObjectName(QStringLiteral("horizontalWidgetForButtons"));
  auto* horizontalLayout_9 = new QHBoxLayout(horizontalWidgetForButtons);
  horizontalLayout_9->setObjectName(QStringLiteral("horizontalLayout_9"));
  horizontalLayout_9->setSpacing(0);
  horizontalLayout_9->setContentsMargins(0, 1, 0, 0);
  // Has no layout of its own; its fixed size is the area in which the page buttons are to be
  // arranged.
  widgetButtonFlow = new QWidget(horizontalWidgetForButtons);
  widgetButtonFlow->setObjectName(QStringLiteral("widgetButtonFlow"));
  widgetButtonFlow->setFixedSize(1015, 65);
  horizontalLayout_9->addWidget(widgetButtonFlow, 0, Qt::AlignTop);
  verticalLayout_6->addWidget(horizontalWidgetForButtons);

  auto* widgetContents = new QWidget(widgetForBackgroundImage);
  widgetContents->setObjectName(QStringLiteral("widgetContents"));
  auto* horizontalLayout_21 = new QHBoxLayout(widgetContents);
  horizontalLayout_21->setObjectName(QStringLiteral("horizontalLayout_21"));
  horizontalLayout_21->setSpacing(0);
  horizontalLayout_21->setContentsMargins(0, 0, 0, 5);
  verticalLayout_6->addWidget(widgetContents);
  // The main window gives the page more height than the strip and the pages take (a minimum
  // of 550 against the page's 511): the rest goes below them, where the window's bottom row
  // covers it, rather than above the pages, which pushed their last lines under that row.
  verticalLayout_6->addStretch(1);

  stackedWidget = new QStackedWidget(widgetContents);
  stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
  stackedWidget->setFixedHeight(kStackHeight);
  // The stack has the stretch factor and the picture column does not, so the stack takes the width
  // that the column leaves: between 615 and 675 pixels on a page 1015 wide.
  horizontalLayout_21->addWidget(stackedWidget, 1);
  widgetDriveImage = new QWidget(widgetContents);
  widgetDriveImage->setObjectName(QStringLiteral("widgetDriveImage"));
  // The picture's 320 pixels and the column's right margin of 20 make up exactly this minimum; a
  // larger picture needs a larger minimum.
  widgetDriveImage->setMinimumWidth(340);
  widgetDriveImage->setMaximumWidth(400);
  horizontalLayout_21->addWidget(widgetDriveImage);

  buttonGroupDriveDetails = new QButtonGroup(page);
  buttonGroupDriveDetails->setObjectName(QStringLiteral("buttonGroupDriveDetails"));
  // Checking one page button unchecks the one before, across all eleven, wherever their holders
  // are placed at the time.
  buttonGroupDriveDetails->setExclusive(true);

  // The page buttons, made before the pages so that Tab reaches them before the page they
  // open; parked in the holder until the page arranges them.
  struct Holder {
    // One row for each page button: the two object names, and the addresses of the members that
    // receive the holder and the button. A new button needs a row here and an entry in the parking
    // list near the end of this function.
    const char* holder;
    const char* button;
    QWidget** holderOut;
    QPushButton** buttonOut;
  };
  const Holder holders[] = {
      {"widgetButtonSummary", "pushButtonSummary", &widgetButtonSummary, &pushButtonSummary},
      {"widgetButtonFirmware", "pushButtonFirmware", &widgetButtonFirmware, &pushButtonFirmware},
      {"widgetButtonSmart", "pushButtonSmart", &widgetButtonSmart, &pushButtonSmart},
      {"widgetButtonAlerts", "pushButtonAlerts", &widgetButtonAlerts, &pushButtonAlerts},
      {"widgetButtonSSDDetails", "pushButtonSSDDetails", &widgetButtonSSDDetails, &pushButtonSSDDetails},
      {"widgetButtonSecureErase", "pushButtonSecureEraseSata", &widgetButtonSecureErase, &pushButtonSecureEraseSata},
      {"widgetButtonFormatNVMe", "pushButtonFormatNVMe", &widgetButtonFormatNVMe, &pushButtonFormatNVMe},
      {"widgetButtonSataPassword", "pushButtonSATAPassword", &widgetButtonSataPassword, &pushButtonSATAPassword},
      {"widgetButtonNVMePassword", "pushButtonNVMePassword", &widgetButtonNVMePassword, &pushButtonNVMePassword},
      {"widgetButtonTCGPassword", "pushButtonTCGPassword", &widgetButtonTCGPassword, &pushButtonTCGPassword},
      {"widgetButtonRevert", "pushButtonRevert", &widgetButtonRevert, &pushButtonRevert},
  };
  for (const Holder& h : holders)
    *h.holderOut = buttonHolder(widgetButtonFlow, buttonGroupDriveDetails, h.holder, h.button, h.buttonOut);

  // Page 0: the summary.
  QVBoxLayout* pageLayout = nullptr;
  stackedWidgetPage1Summary = stackPage(stackedWidget, "stackedWidgetPage1Summary", "verticalLayout_15", &pageLayout);
  scrollAreaSummary = new QScrollArea(stackedWidgetPage1Summary);
  scrollAreaSummary->setObjectName(QStringLiteral("scrollAreaSummary"));
  scrollAreaSummary->setFrameShape(QFrame::NoFrame);
  scrollAreaSummary->setFrameShadow(QFrame::Plain);
  scrollAreaSummary->setLineWidth(0);
  // The contents follow the width of the area, so just the height can exceed it and a vertical bar
  // is enough. Text that should stay readable on a narrow page has to wrap.
  scrollAreaSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollAreaSummary->setWidgetResizable(true);
  scrollAreaSummaryContents = new QWidget;
  scrollAreaSummaryContents->setObjectName(QStringLiteral("scrollAreaSummaryContents"));
  auto* verticalLayout_5 = new QVBoxLayout(scrollAreaSummaryContents);
  verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
  verticalLayout_5->setSpacing(5);
  verticalLayout_5->setContentsMargins(0, 0, 5, 0);
  QWidget* contents = scrollAreaSummaryContents;

  headerRow(contents, verticalLayout_5, "horizontalLayout_17", 5, "pushButtonCapacity", &pushButtonCapacity,
            "widgetHWHCapacity", &widgetHWHCapacity);
  line = horizontalLine(contents, "line");
  verticalLayout_5->addWidget(line);
  widgetCapacityContainer = new QWidget(contents);
  widgetCapacityContainer->setObjectName(QStringLiteral("widgetCapacityContainer"));
  widgetCapacityContainer->setMinimumHeight(50);
  // Left empty here and kept as a member, so that the capacity lines can be added once a drive is
  // known. The minimum height of its container holds the section open until then.
  verticalLayout_17 = new QVBoxLayout(widgetCapacityContainer);
  verticalLayout_17->setObjectName(QStringLiteral("verticalLayout_17"));
  verticalLayout_17->setSpacing(5);
  verticalLayout_17->setContentsMargins(0, 0, 0, 0);
  verticalLayout_5->addWidget(widgetCapacityContainer);

  headerRow(contents, verticalLayout_5, "horizontalLayout_15", 10, "pushButtonHealth", &pushButtonHealth,
            "widgetHWHHealth", &widgetHWHHealth);
  line_Health = horizontalLine(contents, "line_Health");
  verticalLayout_5->addWidget(line_Health);
  widgetHealth = gaugeBody(contents, "widgetHealth", "horizontalLayout_13", "verticalLayout_9", "labelHealth",
                           &labelHealth, "widgetHealthBar", &widgetHealthBar, "labelHealthText", &labelHealthText);
  // A widget's own sheet takes precedence over that of its ancestors, so this colour prevails over
  // the transparent background which the page gives every QWidget.
  widgetHealthBar->setStyleSheet(QStringLiteral("background: blue;"));
  verticalLayout_5->addWidget(widgetHealth);

  headerRow(contents, verticalLayout_5, "horizontalLayout_14", 10, "pushButtonTemperature", &pushButtonTemperature,
            "widgetHWHTemperature", &widgetHWHTemperature);
  pushButtonTemperature->setFlat(true);
  line_Temperature = horizontalLine(contents, "line_Temperature");
  verticalLayout_5->addWidget(line_Temperature);
  widgetTemperature =
      gaugeBody(contents, "widgetTemperature", "horizontalLayout_12", "verticalLayout_8", "labelTemperature",
                &labelTemperature, "widgetTemperatureBar", &widgetTemperatureBar, "labelTemperatureText",
                &labelTemperatureText);
  verticalLayout_5->addWidget(widgetTemperature);

  headerRow(contents, verticalLayout_5, "horizontalLayout_16", 10, "pushButtonInterface", &pushButtonInterface,
            "widgetHWHInterface", &widgetHWHInterface);
  line_2 = horizontalLine(contents, "line_2");
  verticalLayout_5->addWidget(line_2);
  widgetInterface = new InterfaceDetails(contents);
  widgetInterface->setObjectName(QStringLiteral("widgetInterface"));
  verticalLayout_5->addWidget(widgetInterface);

  headerRow(contents, verticalLayout_5, "horizontalLayout_18", 10, "pushButtonHMB", &pushButtonHMB, "widgetHWHHmb",
            &widgetHWHHmb);
  line_HMB = horizontalLine(contents, "line_HMB");
  verticalLayout_5->addWidget(line_HMB);
  frameGridHMB = new QFrame(contents);
  frameGridHMB->setObjectName(QStringLiteral("frameGridHMB"));
  auto* verticalLayout_16 = new QVBoxLayout(frameGridHMB);
  verticalLayout_16->setObjectName(QStringLiteral("verticalLayout_16"));
  verticalLayout_16->setSpacing(5);
  verticalLayout_16->setContentsMargins(0, 0, 0, 0);
  auto* horizontalLayout_10 = new QHBoxLayout;
  horizontalLayout_10->setObjectName(QStringLiteral("horizontalLayout_10"));
  horizontalLayout_10->setSpacing(5);
  horizontalLayout_10->setContentsMargins(0, 10, 0, 0);
  // The dot and the text beside it start empty; retranslateUi clears both, and their content
  // depends on the drive. The text has the stretch factor, so the dot stays directly at its left.
  HMBdot = new QLabel(frameGridHMB);
  HMBdot->setObjectName(QStringLiteral("HMBdot"));
  HMBdot->setFixedSize(12, 12);
  labelHMBActual = new QLabel(frameGridHMB);
  labelHMBActual->setObjectName(QStringLiteral("labelHMBActual"));
  horizontalLayout_10->addWidget(HMBdot);
  horizontalLayout_10->addWidget(labelHMBActual, 1);
  verticalLayout_16->addLayout(horizontalLayout_10);
  labelHMBPreferred = new QLabel(frameGridHMB);
  labelHMBPreferred->setObjectName(QStringLiteral("labelHMBPreferred"));
  labelHMBPreferred->setWordWrap(true);
  verticalLayout_16->addWidget(labelHMBPreferred);
  verticalLayout_5->addWidget(frameGridHMB);
  // Takes the spare height, so that the sections stay together at the top when some of them are
  // hidden.
  verticalLayout_5->addStretch();
  // The contents were made without a parent, and the scroll area becomes their owner. This comes
  // after the layout has been set, as QScrollArea requires for its widget to be sized properly.
  scrollAreaSummary->setWidget(scrollAreaSummaryContents);
  pageLayout->addWidget(scrollAreaSummary);

  // Pages 1 to 8.
  stackedWidgetPage4Firmware = stackPage(stackedWidget, "stackedWidgetPage4Firmware", "verticalLayout_101", &pageLayout);
  // stackPage overwrites pageLayout on each call, so a page has to receive its contents before the
  // next page is made. Otherwise they would land in the wrong page.
  widgetFirmware = new UpdatePane(stackedWidgetPage4Firmware);
  hostedPage(stackedWidgetPage4Firmware, pageLayout, "widgetFirmware", widgetFirmware);
  widgetFirmware->setMinimumHeight(100);
  stackedWidgetPage5SATAPassword =
      stackPage(stackedWidget, "stackedWidgetPage5SATAPassword", "verticalLayout_10", &pageLayout);
  widgetSataPassword = new PasswordProtectionPane(stackedWidgetPage5SATAPassword);
  hostedPage(stackedWidgetPage5SATAPassword, pageLayout, "widgetSataPassword", widgetSataPassword);
  widgetSataPassword->setMinimumHeight(200);
  stackedWidgetPage6NVMePassword =
      stackPage(stackedWidget, "stackedWidgetPage6NVMePassword", "verticalLayout_11", &pageLayout);
  widgetNvmePassword = new NVMePasswordProtectionPane(stackedWidgetPage6NVMePassword);
  hostedPage(stackedWidgetPage6NVMePassword, pageLayout, "widgetNvmePassword", widgetNvmePassword);
  stackedWidgetPageTCGPassword =
      stackPage(stackedWidget, "stackedWidgetPageTCGPassword", "verticalLayout_111", &pageLayout);
  widgetTCGPassword = new TCGPasswordProtectionPane(stackedWidgetPageTCGPassword);
  hostedPage(stackedWidgetPageTCGPassword, pageLayout, "widgetTCGPassword", widgetTCGPassword);
  // The number in a page's name is not its index: counting the stackPage calls from 0, this page
  // is number 5, the firmware page number 1 and the SSD details page number 8. Switch pages by
  // widget pointer rather than by the number in the name.
  stackedWidgetPage7SMART = stackPage(stackedWidget, "stackedWidgetPage7SMART", "verticalLayout_12", &pageLayout);
  stackedWidgetPage7SMART->setFixedHeight(kStackHeight);
  widgetSMART = new SmartPane(stackedWidgetPage7SMART);
  hostedPage(stackedWidgetPage7SMART, pageLayout, "widgetSMART", widgetSMART);
  // Being aligned to the top, the pane would otherwise take just its preferred height; the fixed
  // height makes it fill the whole page.
  widgetSMART->setFixedHeight(kStackHeight);
  stackedWidgetPage8EraseFormat =
      stackPage(stackedWidget, "stackedWidgetPage8EraseFormat", "verticalLayout_13", &pageLayout);
  // Kept as the plain QWidget that hostedPage returns, unlike the other panes, so a caller needs a
  // cast to reach what SecureEraseOrFormatPane adds.
  widgetEraseFormat =
      hostedPage(stackedWidgetPage8EraseFormat, pageLayout, "widgetEraseFormat", new SecureEraseOrFormatPane(stackedWidgetPage8EraseFormat));
  stackedWidgetPage9Alerts = stackPage(stackedWidget, "stackedWidgetPage9Alerts", "verticalLayout_14", &pageLayout);
  stackedWidgetPage9Alerts->setFixedHeight(kStackHeight);
  // The active alerts and the history share this one page, one below the other, and neither is
  // hidden here. Showing one at a time means toggling the panes, not switching the stack.
  widgetAlertsActive = new ActiveAlertsPane(stackedWidgetPage9Alerts);
  hostedPage(stackedWidgetPage9Alerts, pageLayout, "widgetAlertsActive", widgetAlertsActive);
  widgetAlertHistory = new AlertsHistoryPane(stackedWidgetPage9Alerts);
  hostedPage(stackedWidgetPage9Alerts, pageLayout, "widgetAlertHistory", widgetAlertHistory);
  // The spacer and the stretch after it absorb the height that the panes leave, so the panes stay
  // at the top.
  pageLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  pageLayout->addStretch();
  stackedWidgetPageSSDDetails =
      stackPage(stackedWidget, "stackedWidgetPageSSDDetails", "verticalLayout_18", &pageLayout);
  widgetSSDDetails = new SSDDetails(stackedWidgetPageSSDDetails);
  widgetSSDDetails->setObjectName(QStringLiteral("widgetSSDDetails"));
  // Added without hostedPage and its top alignment, so this pane may grow to the full height of
  // its page.
  pageLayout->addWidget(widgetSSDDetails);

  // The picture column.
  auto* verticalLayout_4 = new QVBoxLayout(widgetDriveImage);
  verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
  verticalLayout_4->setSpacing(5);
  verticalLayout_4->setContentsMargins(0, 0, 20, 0);
  labelSystemDisk = new QLabel(widgetDriveImage);
  labelSystemDisk->setObjectName(QStringLiteral("labelSystemDisk"));
  labelSystemDisk->setFixedHeight(40);
  labelSystemDisk->setAlignment(Qt::AlignCenter);
  verticalLayout_4->addWidget(labelSystemDisk);
  // As high as the unlock label below it, 25 pixels. Showing one while the other is hidden leaves
  // the picture in its place; if one height changes, so must the other.
  frameUnlockPadding = new QFrame(widgetDriveImage);
  frameUnlockPadding->setObjectName(QStringLiteral("frameUnlockPadding"));
  frameUnlockPadding->setFrameShape(QFrame::StyledPanel);
  frameUnlockPadding->setFrameShadow(QFrame::Raised);
  frameUnlockPadding->setFixedHeight(25);
  verticalLayout_4->addWidget(frameUnlockPadding);
  labelUnlockDrive = new ClickableLabel(widgetDriveImage);
  labelUnlockDrive->setObjectName(QStringLiteral("labelUnlockDrive"));
  labelUnlockDrive->setFixedHeight(25);
  labelUnlockDrive->setAlignment(Qt::AlignCenter);
  labelUnlockDrive->setCursor(Qt::PointingHandCursor);
  verticalLayout_4->addWidget(labelUnlockDrive);
  labelImage = new QLabel(widgetDriveImage);
  labelImage->setObjectName(QStringLiteral("labelImage"));
  labelImage->setFixedSize(320, 256);
  // Any picture is stretched to 320 by 256, so one that is not in the ratio 5 to 4 appears
  // distorted.
  labelImage->setScaledContents(true);
  labelImage->setTextInteractionFlags(Qt::NoTextInteraction);
  verticalLayout_4->addWidget(labelImage, 0, Qt::AlignHCenter);
  labelFWUpdateAvailable = new ClickableLabel(widgetDriveImage);
  labelFWUpdateAvailable->setObjectName(QStringLiteral("labelFWUpdateAvailable"));
  labelFWUpdateAvailable->setFixedHeight(35);
  labelFWUpdateAvailable->setAlignment(Qt::AlignCenter);
  labelFWUpdateAvailable->setCursor(Qt::PointingHandCursor);
  verticalLayout_4->addWidget(labelFWUpdateAvailable);
  auto* horizontalLayout_11 = new QHBoxLayout;
  horizontalLayout_11->setObjectName(QStringLiteral("horizontalLayout_11"));
  horizontalLayout_11->setSpacing(5);
  driveNameSerial = new QLabel(widgetDriveImage);
  driveNameSerial->setObjectName(QStringLiteral("driveNameSerial"));
  // Sample text that stands until the page puts in the real drive; retranslateUi does not touch
  // it.
  driveNameSerial->setText(QStringLiteral("Serial: 1234ACBD"));
  horizontalLayout_11->addWidget(driveNameSerial, 0, Qt::AlignHCenter);
  verticalLayout_4->addLayout(horizontalLayout_11);
  verticalLayout_4->addStretch();
  // The parking place for page buttons that the current drive does not use. The layout inside it
  // is a member, so the page can put holders back here when it arranges the strip anew.
  widgetHiden = new QWidget(widgetDriveImage);
  widgetHiden->setObjectName(QStringLiteral("widgetHiden"));
  widgetHiden->setFixedHeight(0);
  auto* verticalLayout_3 = new QVBoxLayout(widgetHiden);
  verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
  verticalLayout_3->setContentsMargins(0, 0, 0, 0);
  verticalLayoutForHiding = new QVBoxLayout;
  verticalLayoutForHiding->setObjectName(QStringLiteral("verticalLayoutForHiding"));
  verticalLayout_3->addLayout(verticalLayoutForHiding);
  verticalLayout_4->addWidget(widgetHiden);
  // The parked buttons are no controls of the page: hidden, not only out of sight, so a
  // screen reader does not offer them.
  widgetHiden->hide();
  // Adding a holder to this layout also moves it from the strip to the hidden widget, so the strip
  // is empty when setupUi ends. The order in this list decides nothing but the order inside the
  // hidden widget.
  for (QWidget* holder : {widgetButtonAlerts, widgetButtonSSDDetails, widgetButtonFirmware, widgetButtonSecureErase,
                          widgetButtonSmart, widgetButtonFormatNVMe, widgetButtonSataPassword, widgetButtonSummary,
                          widgetButtonNVMePassword, widgetButtonTCGPassword, widgetButtonRevert})
    verticalLayoutForHiding->addWidget(holder);

  pushButtonSSDDetails->setMaximumHeight(kButtonHeight);

  // Comes after all widgets exist, since it writes to them without checking the pointers.
  retranslateUi(page);
  stackedWidget->setCurrentIndex(0);
  // Connects slots of the page named on_, object name, underscore, signal to the matching child
  // widgets. It has to run after all names are set, and renaming a widget here cuts off its slot
  // without a compile error.
  QMetaObject::connectSlotsByName(page);
}

// Can be called again after a change of language, but it also puts the sample values back: the
// health, temperature and firmware texts return to their defaults and the memory buffer labels
// become empty. The drive's data must be filled in again after each call.
void Ui_DriveDetailsPane::retranslateUi(QWidget* page) {
  page->setWindowTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Form"));
  // The section titles come first because they are read back further down as the names of the bars
  // and the dot.
  widgetHWHCapacity->setTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Capacity"));
  widgetHWHHealth->setTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Health"));
  widgetHWHTemperature->setTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "SSD's Sensor Temperature"));
  widgetHWHInterface->setTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Interface"));
  widgetHWHHmb->setTitle(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Host Memory Buffer"));
  labelHealth->setText(QStringLiteral("95%"));
  labelHealthText->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Device health optimal"));
  labelTemperature->setText(QStringLiteral("30C | 89F"));
  labelTemperatureText->setText(
      QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Device temperature within normal range"));
  labelSystemDisk->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "* System Disk"));
  labelUnlockDrive->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Unlock Device"));
  // Set without translation, as it is a sample that a real version text replaces.
  labelFWUpdateAvailable->setText(QStringLiteral("Firmware update available\nJYAE85.9"));
  pushButtonAlerts->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Alerts"));
  pushButtonSSDDetails->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "SSD Details"));
  pushButtonFirmware->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Firmware Update"));
  pushButtonSecureEraseSata->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Secure Erase"));
  pushButtonSmart->setText(QStringLiteral("SMART"));
  pushButtonFormatNVMe->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Format NVMe™"));
  // Three buttons are called Security and two Secure Erase, one for each kind of drive or method.
  // Code must therefore tell the page buttons apart by pointer or object name, not by text.
  pushButtonSATAPassword->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Security"));
  pushButtonSummary->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Summary"));
  pushButtonNVMePassword->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Security"));
  pushButtonTCGPassword->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Security"));
  pushButtonRevert->setText(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Secure Erase"));
  for (QPushButton* toggle : {pushButtonCapacity, pushButtonHealth, pushButtonTemperature, pushButtonInterface,
                              pushButtonHMB})
    toggle->setText(QString());
  // What a screen reader says of the controls and pictures that show no text of their own.
  const std::pair<QPushButton*, HeaderWithHelp*> sections[] = {{pushButtonCapacity, widgetHWHCapacity},
                                                                {pushButtonHealth, widgetHWHHealth},
                                                                {pushButtonTemperature, widgetHWHTemperature},
                                                                {pushButtonInterface, widgetHWHInterface},
                                                                {pushButtonHMB, widgetHWHHmb}};
  // The toggles show just an arrow, so each takes its name from the header beside it. Running this
  // on every call keeps the names in the current language.
  for (const auto& [toggle, header] : sections) header->nameSectionToggle(toggle);
  labelImage->setAccessibleName(QCoreApplication::translate("qel::trestan::DriveDetailsPane", "Drive picture"));
  // These take the translated titles set above; a bar or a dot has no text that a screen reader
  // could use instead.
  widgetHealthBar->setAccessibleName(widgetHWHHealth->title());
  widgetTemperatureBar->setAccessibleName(widgetHWHTemperature->title());
  HMBdot->setAccessibleName(widgetHWHHmb->title());
  HMBdot->clear();
  labelHMBActual->clear();
  labelHMBPreferred->clear();
}

}  // namespace qel::trestan
