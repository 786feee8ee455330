// A language change chosen on the settings page of the real window over the real core: the
// program keeps processing events while the window is built again, and the new window
// shows the same drives in the new language.
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "MainWindowHost.h"
#include "Translations.h"
#include "app/ApplicationProperties.h"
#include "boot/BootTools.h"
#include "device/DeviceImpl.h"
#include "drive/DriveOverviewPane.h"
#include "mainwindow/MainWindowFixture.h"

namespace qel::trestan {
namespace {

using testing_support::waitUntil;

// Calls onTurn at every turn of the event loop (a timer of no interval fires once a turn),
// and keeps the longest time between two turns, which is shown, not judged: it tells how
// fast the machine is, not whether the loop turned.
class Heartbeat {
 public:
  explicit Heartbeat(std::function<void()> onTurn) : onTurn_(std::move(onTurn)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, clock_.restart());
      onTurn_();
    });
    clock_.start();
    timer_.start();
  }
  qint64 longestMs() const { return std::max(longest_, clock_.elapsed()); }
  void stop() { timer_.stop(); }

 private:
  std::function<void()> onTurn_;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

// The serial number of each drive card, by disk key.
std::map<int, QString> cardSerials(const MainWindow& window) {
  std::map<int, QString> serials;
  for (const auto& [key, card] : window.drivePanes()) serials[key] = card->device()->serialNumber();
  return serials;
}

class MainWindowLanguageChange : public testing_support::MainWindowTest {
 protected:
  void TearDown() override {
    host_.reset();
    translator_.reset();
    // The language is the process's: the next test starts in English again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    qApp->setProperty(AppProperty::CURRENT_LOCALE_NAME, QVariant());
    MainWindowTest::TearDown();
  }

  // The program's own start: the stored language's translation before every build.
  MainWindowHost& startHost() {
    host_ = std::make_unique<MainWindowHost>(MainWindowHost::Hooks{[this] {
      if (translator_) QCoreApplication::removeTranslator(translator_.get());
      translator_ = std::make_unique<QTranslator>();
      loadTranslations(*translator_, *QCoreApplication::instance());
    }, {}});
    host_->start(false);
    return *host_;
  }

  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<MainWindowHost> host_;
};

TEST_F(MainWindowLanguageChange, TheWindowKeepsAnsweringWhileItIsBuiltAgainInTheChosenLanguage) {
  MainWindowHost& host = startHost();
  QPointer<MainWindow> first = host.window();
  ASSERT_TRUE(waitUntil([&] { return first->initialScanDone(); }));
  const std::map<int, QString> drives = cardSerials(*first);
  ASSERT_GE(drives.size(), 4u);
  // The boot-media writer's list of disks it must never write over comes from the core.
  const std::set<int> protectedDisks = BootTools::protectedDisks();
  ASSERT_FALSE(protectedDisks.empty());
  EXPECT_EQ(first->form().pushButtonSettings_2->text(), QStringLiteral("Settings"));

  // The restart question is answered with OK, as a user who chose the language does.
  QStringList asked;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->button(QMessageBox::Ok)) return;
    asked.append(box->text());
    box->button(QMessageBox::Ok)->click();
  });
  answer.start();

  QTest::mouseClick(first->form().pushButtonSettings_2, Qt::LeftButton);
  auto* languages = first->form().scrollAreaSettingsWidget->findChild<QComboBox*>(QStringLiteral("comboBoxLang"));
  ASSERT_NE(languages, nullptr);
  const int german = languages->findData(QStringLiteral("de_DE"));
  ASSERT_GE(german, 0);
  // Turns of the loop after the old core has ended and before the new window exists, and
  // while the new window exists beside the old one: none when the window is built again in
  // one piece (the old core's end, the new window and the old one's end without a turn
  // between them).
  int turnsBeforeTheBuild = 0;
  int turnsWhileBuilding = 0;
  Heartbeat heartbeat([&] {
    if (host.builds() == 1 && host.rebuilding() && first && first->core().shutdownComplete()) ++turnsBeforeTheBuild;
    if (host.builds() == 2 && !first.isNull()) ++turnsWhileBuilding;
  });
  languages->showPopup();
  ASSERT_TRUE(waitUntil([languages] { return languages->view()->isVisible(); }));
  languages->view()->setCurrentIndex(languages->model()->index(german, 0));
  QTest::keyClick(languages->view(), Qt::Key_Return);

  ASSERT_TRUE(waitUntil([&] { return host.builds() == 2 && !host.rebuilding() && host.window()->initialScanDone(); }))
      << "no new window with its drives";
  heartbeat.stop();
  const qint64 longest = heartbeat.longestMs();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_GT(turnsBeforeTheBuild, 0) << "the new window was built in the turn the old core ended in";
  EXPECT_GT(turnsWhileBuilding, 0) << "the window was built without a turn of the event loop";
  std::fprintf(stderr, "longest time between two turns of the event loop: %lld ms\n", static_cast<long long>(longest));

  MainWindow& second = *host.window();
  EXPECT_TRUE(first.isNull()) << "the old window is still there";
  EXPECT_EQ(second.form().pushButtonSettings_2->text(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(GlobalSettings::storedLocaleName(), QStringLiteral("de_DE"));
  EXPECT_EQ(cardSerials(second), drives);
  // The old core ended after the new one began: the new one's list stays in force.
  EXPECT_EQ(BootTools::protectedDisks(), protectedDisks);
  EXPECT_TRUE(second.isVisible());
  EXPECT_TRUE(second.isEnabled());
}

}  // namespace
}  // namespace qel::trestan
