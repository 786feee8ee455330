#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <functional>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "os/RunAtStartupListener.h"
#include "settings/SettingsPane.h"

namespace qel::trestan {
namespace {

using namespace std::chrono_literals;

const char* const kInstalled = R"(C:\Program Files\VEDRIX\Drive Steward\DriveSteward.exe)";
const char* const kElsewhere = R"(C:\Users\anna\Downloads\DriveSteward.exe)";

std::string machineAt(const char* imagePath) {
  sim::Json m{{"process", {{"imagePath", imagePath}, {"user", "anna"}, {"computerName", "DESK"}}},
              {"devices", sim::Json::array()}};
  return m.dump();
}

// The limit only bounds a hang: each run-at-logon step starts the schtasks stand-in, which on
// a loaded machine under the sanitizers takes seconds.
bool processEventsUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = testing_support::hangGuard()) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The page wired to a core as the main window wires it, on a machine with the program in
// Program Files (or elsewhere) and the schtasks stand-in.
class SettingsPaneTest : public testing::Test {
 protected:
  explicit SettingsPaneTest(const char* imagePath = kInstalled) : machine(machineAt(imagePath)) {
    QSettings().clear();
    core.settings().load();
    page.setCore(&core);
    QObject::connect(&page, &SettingsPane::logVerbose, &core, &TrestanCore::logVerbose);
    QObject::connect(&page, &SettingsPane::runAlways, &core, &TrestanCore::runAlways);
    QObject::connect(&page, &SettingsPane::queryRunAtStartup, &core, &TrestanCore::queryRunAtStartup);
    QObject::connect(&page, &SettingsPane::runAtStartup, &core, &TrestanCore::runAtStartup);
    QObject::connect(&page, &SettingsPane::setLocaleName, &core, &TrestanCore::setLocaleName);
    page.isHostWindows(true);
  }
  ~SettingsPaneTest() override {
    core.onShutDown();
    QSettings().clear();
  }

  template <typename T>
  T* child(const char* name) {
    return page.findChild<T*>(QLatin1String(name));
  }
  QCheckBox* runAtStartupBox() { return child<QCheckBox>("runAtStartupButton"); }
  QCheckBox* monitoringBox() { return child<QCheckBox>("monitoringButton"); }
  QCheckBox* verboseBox() { return child<QCheckBox>("logVerbose"); }
  QComboBox* languages() { return child<QComboBox>("comboBoxLang"); }
  // Chooses a language as a user does: from the open list, with Enter.
  void chooseLanguage(int index) {
    languages()->showPopup();
    QAbstractItemView* list = languages()->view();
    list->setCurrentIndex(languages()->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }
  // Shows the page again, as leaving and coming back does, and waits for the logon query.
  void reshow() {
    page.hide();
    page.show();
    if (GlobalSettings::isInstalledInProgramFiles()) {
      EXPECT_TRUE(processEventsUntil([&] { return runAtStartupBox()->isEnabled(); }));
    }
  }
  bool taskExists() {
    return machine.machine().Read(
        [](const sim::Json& j) { return j.contains("tasks") && j["tasks"].contains("DriveStewardAutorun"); });
  }
  // Answers the next message box with this button; its text is kept.
  void answerNextBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      boxText = box->windowTitle() + QLatin1Char('|') + box->text();
      box->button(button)->click();
    });
  }

  testing_support::TestMachine machine;
  TrestanCore core;
  SettingsPane page;
  QString boxText;
};

// Each setting the user changes reaches the store, and the page shows the stored value
// when it is shown again.
TEST_F(SettingsPaneTest, EverySettingRoundTripsThroughTheStore) {
  reshow();
  EXPECT_TRUE(monitoringBox()->isChecked());  // the default
  EXPECT_FALSE(verboseBox()->isChecked());
  EXPECT_FALSE(runAtStartupBox()->isChecked());

  verboseBox()->click();
  monitoringBox()->click();
  QSettings store;
  EXPECT_TRUE(store.value(QLatin1String(SettingsKeys::kLogVerbose)).toBool());
  EXPECT_FALSE(store.value(QLatin1String(SettingsKeys::kRunInBackground)).toBool());
  // Code that sets a box emits nothing: only the stored values count at the next show.
  verboseBox()->setChecked(false);
  reshow();
  EXPECT_TRUE(verboseBox()->isChecked());
  EXPECT_FALSE(monitoringBox()->isChecked());

  // Run at logon goes through schtasks; once set it also turns monitoring on.
  runAtStartupBox()->click();
  EXPECT_TRUE(processEventsUntil([&] { return monitoringBox()->isChecked(); }));
  EXPECT_TRUE(taskExists());
  EXPECT_TRUE(QSettings().value(QLatin1String(SettingsKeys::kRunInBackground)).toBool());
  reshow();
  EXPECT_TRUE(runAtStartupBox()->isChecked());
  runAtStartupBox()->click();
  EXPECT_TRUE(processEventsUntil([&] { return !taskExists(); }));
  reshow();
  EXPECT_FALSE(runAtStartupBox()->isChecked());
  EXPECT_TRUE(monitoringBox()->isChecked());

  // A language is stored once the restart is confirmed, and the window is asked to restart.
  QSignalSpy restart(&page, &SettingsPane::exitReboot);
  const int german = languages()->findData(QStringLiteral("de_DE"));
  ASSERT_GE(german, 0);
  answerNextBox(QMessageBox::Ok);
  chooseLanguage(german);
  EXPECT_EQ(GlobalSettings::storedLocaleName(), QStringLiteral("de_DE"));
  ASSERT_EQ(restart.count(), 1);
  EXPECT_EQ(restart.at(0).at(0).toInt(), kChangeLanguageExitCode);
  EXPECT_EQ(boxText, QStringLiteral("Restart Drive Steward|Do you wish to restart using the selected language?"
                                    "<br><br>Press OK to restart Drive Steward"));
  EXPECT_TRUE(child<QLabel>("backgroundThreadsLabel")->isVisible());
}

// A change that schtasks refuses says so, and the box shows what the task really is, not
// what the user asked for.
TEST_F(SettingsPaneTest, RefusedRunAtLogonChangeShowsTheRealState) {
  reshow();
  QSignalSpy results(&page.runAtStartupListener(), &ProgressListener::taskComplete);
  runAtStartupBox()->click();
  ASSERT_TRUE(processEventsUntil([&] { return results.count() == 1; })) << results.count();
  ASSERT_TRUE(taskExists());
  machine.machine().Modify([](sim::Json& j) {
    j["programs"]["schtasks"]["failures"].push_back(
        {{"exitCode", 1}, {"output", "ERROR: Access is denied.\n"}, {"count", 1}});
  });
  runAtStartupBox()->click();  // unchecks it
  EXPECT_FALSE(runAtStartupBox()->isChecked());
  auto* error = child<QLabel>("runAtStartupError");
  ASSERT_TRUE(processEventsUntil([&] { return error->isVisible() && runAtStartupBox()->isEnabled(); }));
  EXPECT_TRUE(taskExists());
  EXPECT_TRUE(runAtStartupBox()->isChecked());
  EXPECT_EQ(error->text(), QStringLiteral("Could not change the setting: Subprocess failed"));
  EXPECT_EQ(runAtStartupBox()->text(), QStringLiteral("Run automatically at login"));
  // The next try that works clears the message.
  runAtStartupBox()->click();
  EXPECT_FALSE(error->isVisible());
  EXPECT_TRUE(processEventsUntil([&] { return !taskExists(); }));
}

// English and the five translations, each under its own name; showing the page again adds
// none twice. Cancel puts the stored language back without a second question.
TEST_F(SettingsPaneTest, LanguageListNamesEachLanguageInItself) {
  QSettings().setValue(QLatin1String(SettingsKeys::kLocaleName), QStringLiteral("fr_FR"));
  reshow();
  reshow();
  QMap<QString, QString> names;
  for (int i = 0; i < languages()->count(); ++i)
    names.insert(languages()->itemData(i).toString(), languages()->itemText(i));
  EXPECT_EQ(languages()->count(), 6);
  EXPECT_EQ(names, (QMap<QString, QString>{{"en_EN", "English"},
                                           {"de_DE", "Deutsch"},
                                           {"es_ES", QString::fromUtf8("Español")},
                                           {"fr_FR", QString::fromUtf8("Français")},
                                           {"ja_JP", QString::fromUtf8("日本語")},
                                           {"ru_RU", QString::fromUtf8("Русский")}}));
  EXPECT_EQ(languages()->currentData().toString(), QStringLiteral("fr_FR"));

  QSignalSpy chosen(&page, &SettingsPane::setLocaleName);
  int questions = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++questions;
    box->button(QMessageBox::Cancel)->click();
  });
  chooseLanguage(languages()->findData(QStringLiteral("ja_JP")));
  processEventsUntil([] { return false; }, 50ms);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(languages()->currentData().toString(), QStringLiteral("fr_FR"));
  EXPECT_EQ(GlobalSettings::storedLocaleName(), QStringLiteral("fr_FR"));
}

// With no language stored the list shows English; choosing English again asks nothing.
TEST_F(SettingsPaneTest, ChoosingTheLanguageShownAsksNothing) {
  QSettings().remove(QLatin1String(SettingsKeys::kLocaleName));
  ASSERT_TRUE(GlobalSettings::storedLocaleName().isEmpty());
  reshow();
  const int english = languages()->findData(QStringLiteral("en_EN"));
  ASSERT_EQ(languages()->currentIndex(), english);
  QSignalSpy chosen(&page, &SettingsPane::setLocaleName);
  answerNextBox(QMessageBox::Cancel);
  chooseLanguage(english);
  processEventsUntil([] { return false; }, 50ms);
  EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(languages()->currentIndex(), english);
}

// A stored language that has no translation here leaves the list on English.
TEST_F(SettingsPaneTest, StoredLanguageWithoutTranslationShowsEnglish) {
  QSettings().setValue(QLatin1String(SettingsKeys::kLocaleName), QStringLiteral("ko_KR"));
  reshow();
  EXPECT_EQ(languages()->currentIndex(), 0);
  EXPECT_EQ(languages()->currentText(), QStringLiteral("English"));
}

TEST_F(SettingsPaneTest, CollapsedSectionsOpenAgainAtTheNextShow) {
  reshow();
  child<QPushButton>("pushButtonCollapseMon")->click();
  child<QPushButton>("pushButtonCollapseLog")->click();
  EXPECT_FALSE(monitoringBox()->isVisible());
  EXPECT_FALSE(runAtStartupBox()->isVisible());
  EXPECT_FALSE(verboseBox()->isVisible());
  EXPECT_TRUE(languages()->isVisible());
  reshow();
  EXPECT_TRUE(monitoringBox()->isVisible());
  EXPECT_TRUE(runAtStartupBox()->isVisible());
  EXPECT_TRUE(verboseBox()->isVisible());
  EXPECT_FALSE(child<QPushButton>("pushButtonCollapseMon")->isChecked());
}

class SettingsPaneOutsideProgramFilesTest : public SettingsPaneTest {
 protected:
  SettingsPaneOutsideProgramFilesTest() : SettingsPaneTest(kElsewhere) {}
};

// Outside Program Files the logon task is never asked for; on a host that is not Windows
// monitoring is off and cannot be turned on.
TEST_F(SettingsPaneOutsideProgramFilesTest, RunAtLogonIsOfferedOnlyInProgramFiles) {
  QSignalSpy queries(&page, &SettingsPane::queryRunAtStartup);
  reshow();
  processEventsUntil([] { return false; }, 50ms);
  EXPECT_EQ(queries.count(), 0);
  EXPECT_FALSE(runAtStartupBox()->isEnabled());
  EXPECT_EQ(runAtStartupBox()->toolTip(), QStringLiteral("To run at startup, install into Program Files"));
  EXPECT_TRUE(monitoringBox()->isEnabled());

  page.isHostWindows(false);
  QSignalSpy runAlways(&page, &SettingsPane::runAlways);
  reshow();
  EXPECT_FALSE(monitoringBox()->isChecked());
  EXPECT_FALSE(monitoringBox()->isEnabled());
  page.clickedMonitoringLabel(QString());
  EXPECT_EQ(runAlways.count(), 0);
}

}  // namespace
}  // namespace qel::trestan
