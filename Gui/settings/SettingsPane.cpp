/*
 * Turns the stored settings into widget states each time the page appears and passes the user's
 * clicks on as signals, storing no setting itself. The run-at-startup box works by question and
 * answer: a query goes out with the listener, its answer enables and checks the box, a click sends
 * a change through the same listener, and a failed change leads to a new query. The language list
 * is filled at the first showing, and a newly chosen entry is confirmed before the locale and exit
 * signals go out. showEvent reads the core and the host kind, so both should be set before the
 * page is shown.
 */
#include "settings/SettingsPane.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QTranslator>

#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "os/RunAtStartupListener.h"
#include "ui_SettingsPane.h"
#include "widgets/ListLabel.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

// Must equal the context in the macro below: fillLanguages looks the language name up by hand, and
// another context would find nothing.
const char* const kContext = "qel::trestan::SettingsPane";
// Serves both as the data of the English entry and in place of an empty stored locale, so that an
// empty one still finds its entry.
const char* const kEnglishLocale = "en_EN";
// Each translation names its own language under this text.
const char* const kLanguageName = QT_TRANSLATE_NOOP("qel::trestan::SettingsPane", "English");

// The macro only marks the text for extraction; the constant stays English. The source text is
// also the lookup key, so any change to it loses the existing translations until they are updated.
const char* const kMonitoringHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Monitoring </h2><p>Monitoring tells you when firmware updates are available. Monitoring can only happen "
    "while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the "
    "background. <p>To enable continuous monitoring, check <b>Run Drive Steward in background when GUI "
    "closed</b>. <p>(Windows only, when Drive Steward is running from the Program Files folder) To automatically "
    "start Drive Steward when you log in to your computer, check <b>Run automatically at login</b>. <p>");
const char* const kLoggingHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Logging </h2><p>If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the "
    "VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.<p>The "
    "file name is in the format **user**\\AppData\\Roaming\\VEDRIX Corporation\\Drive "
    "Steward\\<b>DriveSteward</b>ddmmyyyy<b>.log</b>. <p>This log file contains information to help diagnose "
    "issues with Drive Steward operation, but does not contain any personal information.");
const char* const kLanguageHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Language</h2>When it first runs, Drive Steward automatically selects the most appropriate user interface "
    "language based on your system’s locale. If you wish to use a different language, select it from the drop "
    "down list of available languages. The software will automatically restart to begin using this new language.");

// An empty placeholder has to be skipped: Qt finds an empty search text at every position and
// would insert the product name between all the characters.
QString withProductName(QString text) {
  const QString placeholder = appPropertyString(AppProperty::PRODUCT_NAME_REPLACE);
  if (!placeholder.isEmpty()) text.replace(placeholder, appPropertyString(AppProperty::PRODUCT_NAME));
  return text;
}

}  // namespace

SettingsPane::SettingsPane(QWidget* parent)
    : QWidget(parent), ui(new Ui_SettingsPane), m_runAtStartupListener(new RunAtStartupListener(this)) {
  // Besides creating the widgets, this connects slots by name, which is why
  // on_runAtStartupButton_clicked and the three collapse slots have no connect below. Renaming a
  // widget or its slot breaks that link without a compile error.
  ui->setupUi(this);
  ui->headerMonitoring->setTitle(tr("Monitoring"));
  ui->headerLogging->setTitle(tr("Logging"));
  ui->headerSettingsLanguage->setTitle(tr("Language"));
  ui->headerMonitoring->setTranslatedHelpText(kMonitoringHelp);
  ui->headerLogging->setTranslatedHelpText(kLoggingHelp);
  ui->headerSettingsLanguage->setTranslatedHelpText(kLanguageHelp);

  for (HeaderWithHelp* header : {ui->headerMonitoring, ui->headerLogging, ui->headerSettingsLanguage})
    connect(header, &HeaderWithHelp::clicked, this, &SettingsPane::displayHelp);
  // clicked comes only from the user, unlike toggled, so the setChecked calls that load the
  // settings are not reported back as changes.
  connect(ui->monitoringButton, &QCheckBox::clicked, this, &SettingsPane::runAlways);
  connect(ui->logVerbose, &QCheckBox::clicked, this, &SettingsPane::logVerbose);
  connect(ui->logVerbose, &QCheckBox::clicked, this, &SettingsPane::logVerboseClicked);
  connect(m_runAtStartupListener, &RunAtStartupListener::queryResult, this, &SettingsPane::queryRunAtStartupResult);
  // The one listener brings both answers: queryResult for a question about the state, taskComplete
  // for a requested change.
  connect(m_runAtStartupListener, &ProgressListener::taskComplete, this, &SettingsPane::setRunAtStartupResult);

  ui->monitoringButton->setText(withProductName(tr("Run Drive Steward in background when GUI closed")));
  ui->backgroundThreadsLabel->hide();
  ui->runAtStartupError->hide();
  ui->logVerbose->setVisible(true);
  labelList(ui->comboBoxLang, tr("Language"));
  ui->headerSettingsLanguage->nameSectionToggle(ui->pushButtonCollapseLang);
  ui->headerLogging->nameSectionToggle(ui->pushButtonCollapseLog);
  ui->headerMonitoring->nameSectionToggle(ui->pushButtonCollapseMon);
  // Changing the language restarts the program: the closed list does not step through the
  // languages under the arrow keys or the wheel; they open the list, where a language is
  // chosen with Enter or a click.
  ui->comboBoxLang->installEventFilter(this);
}

// The widgets are children of the page and go with it; ui only holds the pointers to them.
SettingsPane::~SettingsPane() { delete ui; }

// True swallows an event, false lets the list handle it. A wheel turn is swallowed without opening
// anything. Keys in the open list go to its popup and not to this filter, so the arrows work there
// as usual.
bool SettingsPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui->comboBoxLang) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::Wheel) return true;
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (key->modifiers() & Qt::AltModifier) return false;  // Alt+Down opens the list itself
      ui->comboBoxLang->showPopup();
      return true;
    default:
      // Typing a letter would choose a language by its first letters.
      return !key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space;
  }
}

void SettingsPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_core) ui->monitoringButton->setChecked(m_core->settings().runInBackground());
  // Outside Program Files no query is sent, so the box stays disabled and the tooltip gives the
  // reason.
  ui->runAtStartupButton->setEnabled(false);
  if (GlobalSettings::isInstalledInProgramFiles()) {
    ui->runAtStartupButton->setToolTip(QString());
    askRunAtStartup();
  } else {
    ui->runAtStartupButton->setToolTip(tr("To run at startup, install into Program Files"));
  }
  if (m_core) ui->logVerbose->setChecked(m_core->settings().logVerbose());
  ui->logVerbose->show();
  // The test keeps later showings from adding every language again and from connecting the list's
  // signal a second time.
  if (ui->comboBoxLang->count() == 0) fillLanguages();
  // Has to follow the loading of the setting above, which it overrides. Nothing in this class
  // enables the box again, so isHostWindows(true) must come before the first showing.
  if (!m_hostIsWindows) {
    ui->monitoringButton->setChecked(false);
    ui->monitoringButton->setEnabled(false);
  }
  // Each showing starts with all sections unfolded. Unchecking the buttons does not run their
  // clicked slots, so the loop below shows the widgets itself.
  for (QPushButton* b : {ui->pushButtonCollapseLang, ui->pushButtonCollapseLog, ui->pushButtonCollapseMon})
    b->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{ui->comboBoxLang, ui->logVerbose, ui->runAtStartupButton,
                                                    ui->monitoringButton})
    w->show();
}

void SettingsPane::askRunAtStartup() {
  // Blocks clicks while the real state is unknown; only queryRunAtStartupResult lifts this.
  ui->runAtStartupButton->setEnabled(false);
  emit queryRunAtStartup(*m_runAtStartupListener);
}

void SettingsPane::fillLanguages() {
  // English needs no translation file and comes first, so it is the selected entry when nothing
  // else matches.
  ui->comboBoxLang->addItem(QStringLiteral("English"), QString::fromLatin1(kEnglishLocale));
  QString current = GlobalSettings::storedLocaleName();
  if (current.isEmpty()) current = QString::fromLatin1(kEnglishLocale);
  const QStringList files = QDir(QStringLiteral(":/")).entryList({QStringLiteral("ssdpell_*.qm")}, QDir::Files,
                                                                  QDir::Unsorted);
  for (const QString& name : files) {
    // For "ssdpell_de_DE.qm" the text after the first underscore is "de_DE.qm", and chopping the
    // three characters of ".qm" leaves "de_DE".
    QString locale = name.mid(name.indexOf(QLatin1Char('_')) + 1);
    locale.chop(3);
    // Loaded only to read the language's own name; it is never installed, so the interface
    // language does not change.
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/") + name)) {
      LogStream(1) << "SettingsPane::showEvent: translator.load() failed for file " << name << "\n";
      continue;
    }
    // An empty result means the file has no such text; then Qt's English name of the language is
    // used, and a fixed text as the last resort.
    QString label = translator.translate(kContext, kLanguageName);
    if (label.isEmpty()) label = QLocale::languageToString(QLocale(locale).language());
    if (label.isEmpty()) label = QStringLiteral("Language?");
    ui->comboBoxLang->addItem(label, locale);
  }
  // A stored language without a translation here leaves the list on English.
  const int stored = ui->comboBoxLang->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Setting -1 would leave the list without a selection, so a failed search changes nothing.
  if (stored >= 0) ui->comboBoxLang->setCurrentIndex(stored);
  m_shownLanguage = ui->comboBoxLang->currentIndex();
  // Only a language the user chose asks about a restart, not every change of the list.
  connect(ui->comboBoxLang, &QComboBox::activated, this, &SettingsPane::comboBoxLang_currentIndexChanged);
}

// Moves the list without a question, because setCurrentIndex does not emit activated.
// m_shownLanguage has to move along, or the next choice would be compared with the wrong entry.
void SettingsPane::selectLocale(const QString& localeName) {
  const int index = ui->comboBoxLang->findData(localeName, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ui->comboBoxLang->setCurrentIndex(index);
  m_shownLanguage = index;
}

void SettingsPane::comboBoxLang_currentIndexChanged(int index) {
  // activated also fires when the entry already shown is picked again; this ends that case before
  // the stored locale is read.
  if (index == m_shownLanguage) return;
  const QString current = GlobalSettings::storedLocaleName();
  const QString selected = ui->comboBoxLang->itemData(index, Qt::UserRole).toString();
  if (selected == current) {
    m_shownLanguage = index;
    return;
  }
  const QString product = appPropertyString(AppProperty::PRODUCT_NAME);
  const int answer = QELMessageBox::question(
      this, tr("Restart %1").arg(product),
      tr("Do you wish to restart using the selected language?<br><br>Press OK to restart %1").arg(product),
      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
  if (answer == QMessageBox::Ok) {
    // The text is borrowed from another page's context, where its translation is kept; tr() would
    // search this class's context.
    ui->backgroundThreadsLabel->setText(QCoreApplication::translate("qel::trestan::OverProvisioning", "Please wait ..."));
    ui->backgroundThreadsLabel->show();
    m_shownLanguage = index;
    // The locale goes out before the exit request, so that a directly connected receiver has it
    // before the program begins to end.
    emit setLocaleName(selected);
    // A valid application property decides the exit code; the constant is used only without one.
    const QVariant exitCode = qApp->property(AppProperty::CHANGE_LANGUAGE_REBOOT_EXIT_CODE);
    emit exitReboot(exitCode.isValid() ? exitCode.toInt() : kChangeLanguageExitCode);
  } else {
    selectLocale(current);
  }
}

void SettingsPane::queryRunAtStartupResult(bool enabled) {
  ui->runAtStartupButton->setEnabled(true);
  // setChecked emits no clicked, so the answer is not sent back as a change request.
  ui->runAtStartupButton->setChecked(enabled);
}

void SettingsPane::on_runAtStartupButton_clicked(bool checked) {
  ui->runAtStartupError->hide();
  emit runAtStartup(checked, *m_runAtStartupListener);
}

void SettingsPane::setRunAtStartupResult(QString message, ErrorCondition status, QString) {
  if (!status.succeeded()) {
    LogStream(0) << "Failed to set runatstartup: " << message << "\n";
    // The change did not happen (or only half of it): say so, and show the task's real
    // state rather than the user's choice.
    ui->runAtStartupError->setText(tr("Could not change the setting: %1").arg(status.message()));
    ui->runAtStartupError->show();
    askRunAtStartup();
    return;
  }
  ui->runAtStartupError->hide();
  // Starting at login also switches background running on, and the signal is emitted by hand since
  // setChecked emits no clicked. Switching startup off leaves the background setting as it was.
  if (ui->runAtStartupButton->isChecked()) {
    ui->monitoringButton->setChecked(true);
    emit runAlways(true);
  }
}

void SettingsPane::clickedMonitoringLabel(QString) {
  if (!m_hostIsWindows) return;
  // toggle() emits no clicked, so the signal has to follow by hand for the label to act like the
  // box.
  ui->monitoringButton->toggle();
  emit runAlways(ui->monitoringButton->isChecked());
}

void SettingsPane::clickedRunAtStartupLabel(QString) {
  // The label can be clicked while the box is disabled, so this test keeps a change from going out
  // during a query or outside Program Files.
  if (!ui->runAtStartupButton->isEnabled()) return;
  ui->runAtStartupButton->toggle();
  on_runAtStartupButton_clicked(ui->runAtStartupButton->isChecked());
}

void SettingsPane::logVerboseClicked() {}

void SettingsPane::on_pushButtonCollapseLang_clicked() {
  // A checked collapse button means folded, here and in the two slots below.
  ui->comboBoxLang->setVisible(!ui->pushButtonCollapseLang->isChecked());
}

void SettingsPane::on_pushButtonCollapseLog_clicked() {
  ui->logVerbose->setVisible(!ui->pushButtonCollapseLog->isChecked());
}

void SettingsPane::on_pushButtonCollapseMon_clicked() {
  const bool shown = !ui->pushButtonCollapseMon->isChecked();
  ui->runAtStartupButton->setVisible(shown);
  ui->monitoringButton->setVisible(shown);
  // The error belongs to the folded boxes; unfolding does not bring it back.
  if (!shown) ui->runAtStartupError->hide();
}

// Takes effect on the box at the next showing, but on clicks on the monitoring label at once.
void SettingsPane::isHostWindows(bool isHostWindows) { m_hostIsWindows = isHostWindows; }

}  // namespace qel::trestan
