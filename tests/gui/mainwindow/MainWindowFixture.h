#pragma once
// The real main window on a simulated machine of the test's own, and what its tests share:
// waiting for queued work, answering its message boxes, reading its form.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>

#include "DefaultMachineWith.h"
#include "HangGuard.h"
#include "Machine.h"
#include "MainWindow.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "support/FirmwareAnswers.h"
#include "ui_MainWindow.h"

namespace testing_support {

// Runs the event loop until the condition holds or the time is up; the condition's value.
// The limit only guards against a hang (HangGuard.h).
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = hangGuard()) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > limit.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

// Lets the event loop run for a while (for something that must not happen).
inline void settle(std::chrono::milliseconds time = std::chrono::milliseconds(150)) {
  waitUntil([] { return false; }, time);
}

// Answers every message box that opens with its first (or only) button and keeps its title
// and text, in order.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  QStringList titles;
  QStringList texts;

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == last_) return;
    last_ = box;
    titles.append(box->windowTitle());
    texts.append(box->text());
    QPointer<QMessageBox> shown(box);
    QTimer::singleShot(20, box, [shown] {
      if (shown && !shown->buttons().isEmpty()) shown->buttons().first()->click();
    });
  }
  QTimer timer_;
  QPointer<QMessageBox> last_;
};

// Five of the maker's drives on SATA, NVMe and USB, and one drive the program does not show.
std::string mainWindowMachine();

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() = default;
  // On a machine of the test's own (a JSON text or a fixture's name).
  explicit MainWindowTest(const std::string& machine) : machine_(machine) {}

  // The program's settings are the test machine's, as the program keeps them.
  void SetUp() override {
    ASSERT_TRUE(qel::trestan::GlobalSettings::keepInMachine());
    QSettings().clear();
    QSettings().sync();
  }
  void TearDown() override {
    window_.reset();
    qel::trestan::MainWindow::setStartupHooks({});
    QSettings::setDefaultFormat(QSettings::NativeFormat);
  }

  qel::trestan::MainWindow& makeWindow() {
    window_ = std::make_unique<qel::trestan::MainWindow>();
    return *window_;
  }
  // Builds, starts and waits for the initial scan.
  qel::trestan::MainWindow& startWindow(bool startHidden = false) {
    makeWindow().init(startHidden);
    // The test goes on as soon as the scan ends, however long a loaded machine takes.
    EXPECT_TRUE(waitUntil([this] { return window_->initialScanDone(); }))
        << "no end of the initial scan";
    return *window_;
  }
  // Waits until no work item of the started core runs on a thread of its own (the arrivals'
  // own security queries, say), then lets what they sent land. The core's queue counts as
  // one running thread for as long as the core runs.
  void waitForOwnThreadItems() {
    EXPECT_TRUE(waitUntil([this] { return window_->core().runningThreadCount() <= 1; }))
        << window_->core().runningThreadCount() - 1 << " work items still run";
    settle();
  }
  qel::trestan::Ui_MainWindow& form() { return window_->form(); }
  // The drive selector's entries by position, separators left out.
  std::map<int, std::string> selectorEntries() {
    std::map<int, std::string> entries;
    const QComboBox* selector = form().comboBoxDriveSelect;
    for (int i = 0; i < selector->count(); ++i)
      if (!isSelectorSeparator(i)) entries[i] = selector->itemText(i).toStdString();
    return entries;
  }
  bool isSelectorSeparator(int position) {
    const QComboBox* selector = form().comboBoxDriveSelect;
    return selector->itemData(position, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator") &&
           selector->itemText(position).isEmpty();
  }
  static void setSetting(const char* key, const QVariant& value) {
    QSettings store;
    store.setValue(QLatin1String(key), value);
    store.sync();
  }

  TestMachine machine_{mainWindowMachine()};
  std::unique_ptr<qel::trestan::MainWindow> window_;
};

}  // namespace testing_support

inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) *out << " \"" << text.toStdString() << '"';
  *out << " }";
}
