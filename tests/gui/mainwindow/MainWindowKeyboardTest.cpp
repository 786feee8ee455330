// The main window by keyboard and through a screen reader's eyes: Tab reaches every enabled
// control of every page in turn, each has a name QAccessible reads out, the focus frame is
// drawn over the focused control, the drive page buttons follow the arrow keys, and the
// language list asks about a restart only when a language is chosen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QListView>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <set>

#include "ChildProcess.h"
#include "device/DeviceImpl.h"
#include "drive/DriveDetailsPane.h"
#include "drive/DriveOverviewPane.h"
#include "mainwindow/KeyboardWalk.h"
#include "mainwindow/MainWindowFixture.h"
#include "settings/SettingsPane.h"
#include "widgets/FocusFrame.h"
#include "widgets/ShortcutButton.h"
#include "widgets/ShownColumnsModel.h"
#include "widgets/PageTabButton.h"

namespace qel::trestan {
namespace {

using testing_support::settle;
using testing_support::waitUntil;

using testing_support::accessibleName;
using testing_support::describe;
using testing_support::isInnerPart;
using testing_support::isUsable;
using testing_support::unnamedPartsOf;

// Notes whether any widget of a window was shown, hidden, enabled or disabled while it
// watched (the focus frame's overlay, which follows the focus, aside).
class ChangeWatch : public QObject {
 public:
  explicit ChangeWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
  ~ChangeWatch() override { qApp->removeEventFilter(this); }
  bool changed() const { return m_changed; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::EnabledChange || t == QEvent::Show || t == QEvent::Hide) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w != m_window && m_window->isAncestorOf(w) && !w->testAttribute(Qt::WA_TransparentForMouseEvents))
        m_changed = true;
    }
    return false;
  }

 private:
  QWidget* m_window;
  bool m_changed = false;
};

class MainWindowKeyboard : public testing_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    MainWindow& w = startWindow();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    frame_ = w.findChild<FocusFrame*>();
    ASSERT_NE(frame_, nullptr);
  }

  // Presses Tab from start until the focus comes back to it; what it reached, in order.
  std::vector<QWidget*> tabWalk(QWidget* start) {
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (int step = 0; step < 400; ++step) {
      QWidget* now = QApplication::focusWidget();
      if (!now) break;
      if (step > 0 && now == start) break;
      reached.push_back(now);
      EXPECT_EQ(frame_->framedWidget(), now) << "no focus frame on " << describe(now);
      // Read while it has the focus, when the focus frame is drawn over it.
      if (auto* button = qobject_cast<QAbstractButton*>(now)) {
        EXPECT_EQ(unnamedPartsOf(button), "") << describe(now) << " holds parts a screen reader reads without a name";
      }
      QTest::keyClick(now, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    return reached;
  }

  // Every usable control of the window's current page is reached by Tab and has a name; a
  // control that takes no focus on purpose has a shortcut instead.
  // The window's controls a keyboard user can reach now (shown and enabled). The focus frame's
  // own overlay, made and dropped as the focus moves, is no control.
  std::set<QWidget*> usableControls() {
    std::set<QWidget*> usable;
    for (QWidget* w : window_->findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && !isInnerPart(w) &&
          !w->testAttribute(Qt::WA_TransparentForMouseEvents))
        usable.insert(w);
    return usable;
  }

  void expectPageWalkable(const std::string& page) {
    SCOPED_TRACE(page);
    // A page waits for answers of its own: the firmware page is disabled while the server
    // is asked, the window while a background task runs. A walk counts when the page ended
    // it as it began it; one that an answer changed half way is walked again.
    // The controls then checked are those usable all through the walk that counted.
    std::vector<QWidget*> reached;
    std::set<QWidget*> walked;
    for (int walk = 0;; ++walk) {
      const std::set<QWidget*> before = usableControls();
      bool changedDuringWalk = false;
      {
        ChangeWatch watch(window_.get());
        reached = tabWalk(form().comboBoxDriveSelect->isVisible() ? static_cast<QWidget*>(form().comboBoxDriveSelect)
                                                                  : form().pushButtonDetails);
        QTest::qWait(200);  // an answer just due still lands before the walk is judged
        changedDuringWalk = watch.changed();
      }
      const std::set<QWidget*> after = usableControls();
      walked = after;
      if (after == before && !changedDuringWalk) break;
      std::string appeared;
      for (QWidget* w : after)
        if (!before.count(w)) appeared += " " + describe(w);
      ASSERT_LT(walk, 20) << "the page keeps changing while it is walked; new:" << appeared;
    }
    const std::set<QWidget*> seen(reached.begin(), reached.end());
    for (QWidget* w : reached)
      EXPECT_FALSE(accessibleName(w).isEmpty()) << describe(w) << " has no accessible name";
    // A button that takes no focus is reached by a shortcut: its own, or, for a column of
    // like buttons (the alerts' Dismiss), the one that acts on the first of them.
    std::set<QString> actionsWithShortcut;
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
      if (isUsable(button, window_.get()) && !button->shortcut().isEmpty()) actionsWithShortcut.insert(button->text());
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      if (!isUsable(w, window_.get()) || !walked.count(w)) continue;
      // Of a row of exclusive buttons (the page buttons) Tab reaches the checked one, and the
      // arrow keys the others.
      auto* grouped = qobject_cast<QAbstractButton*>(w);
      // Radio buttons that share a parent (Decimal / Hexadecimal) are such a row too: Qt
      // gives Tab to the checked one only.
      QList<QAbstractButton*> row;
      if (grouped && grouped->group() && grouped->group()->exclusive()) {
        row = grouped->group()->buttons();
      } else if (grouped && grouped->autoExclusive() && grouped->isCheckable()) {
        for (QAbstractButton* sibling : grouped->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
          if (sibling->autoExclusive() && sibling->isCheckable()) row.append(sibling);
      }
      if (!row.isEmpty()) {
        EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&seen](QAbstractButton* b) { return seen.count(b) > 0; }))
            << describe(w) << ": no button of its row is reached by Tab";
        EXPECT_FALSE(accessibleName(w).isEmpty()) << describe(w) << " has no accessible name";
        continue;
      }
      if (w->focusPolicy() & Qt::TabFocus) {
        EXPECT_TRUE(seen.count(w)) << describe(w) << " is not reached by Tab";
      } else if (qobject_cast<QAbstractButton*>(w)) {
        EXPECT_FALSE(accessibleName(w).isEmpty()) << describe(w) << " has no accessible name";
      }
    }
    // A button that takes no focus keeps its key also while it waits to be enabled (the
    // firmware page's Update until the server has answered): the texts the page gives it
    // must not take the key away.
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (button->window() != window_.get() || !button->isVisible() || button->visibleRegion().isEmpty() ||
          isInnerPart(button) || (button->focusPolicy() & Qt::TabFocus))
        continue;
      if (button->isCheckable() && (button->autoExclusive() || (button->group() && button->group()->exclusive())))
        continue;
      EXPECT_TRUE(!button->shortcut().isEmpty() ||
                  (!button->text().isEmpty() && actionsWithShortcut.count(button->text())))
          << describe(button) << " takes no focus and has no shortcut";
    }
  }

  DriveDetailsPane* details() { return form().scrollAreaDriveDetailsWidget; }
  QPushButton* pageButton(const char* name) { return details()->findChild<QPushButton*>(QLatin1String(name)); }

  void showDrive(const QString& modelPart) {
    for (const auto& [key, card] : window_->drivePanes())
      if (card->device()->model().contains(modelPart)) {
        form().comboBoxDriveSelect->setCurrentIndex(key);
        ASSERT_TRUE(waitUntil([this] { return form().stackedWidget->currentIndex() == MainWindow::DriveDetailsPage; }));
        // A user's keys come after the drive's page buttons are shown and laid out.
        ASSERT_TRUE(waitUntil([this] { return pageButton("pushButtonSummary")->isVisible(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return;
      }
    FAIL() << "no drive " << modelPart.toStdString();
  }

  FocusFrame* frame_ = nullptr;
};

TEST_F(MainWindowKeyboard, EveryShellPageIsWalkedByTab) {
  const std::pair<QPushButton*, const char*> pages[] = {{form().pushButtonSettings_2, "settings"},
                                                        {form().pushButtonSysDetails, "system"},
                                                        {form().pushButtonHelp_2, "help"},
                                                        {form().pushButtonDetails, "all drives"}};
  for (const auto& [button, name] : pages) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    // The page opens once the event loop has run: wait for that, however busy the machine.
    EXPECT_TRUE(waitUntil([button] { return button->isChecked(); })) << name;
    expectPageWalkable(name);
  }
}

TEST_F(MainWindowKeyboard, EveryDrivePageOfEveryKindOfDriveIsWalkedByTab) {
  const char* const buttons[] = {"pushButtonSummary",     "pushButtonFirmware",        "pushButtonSmart",
                                 "pushButtonAlerts",      "pushButtonSSDDetails",      "pushButtonSecureEraseSata",
                                 "pushButtonFormatNVMe",  "pushButtonSATAPassword",    "pushButtonNVMePassword",
                                 "pushButtonTCGPassword", "pushButtonRevert"};
  for (const char* model : {"GH655", "HS855", "QJ355", "ZIDU"}) {
    showDrive(QLatin1String(model));
    for (const char* name : buttons) {
      QPushButton* button = pageButton(name);
      ASSERT_NE(button, nullptr) << name;
      if (!isUsable(button, window_.get())) continue;
      // Enter on a page button opens its page.
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Space);
      EXPECT_TRUE(waitUntil([button] { return button->isChecked(); })) << model << " " << name;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the page lays out its controls
      expectPageWalkable(std::string(model) + " " + name);
    }
  }
}

TEST_F(MainWindowKeyboard, ArrowKeysMoveAlongThePageButtonsAndOpenTheirPages) {
  showDrive(QStringLiteral("GH655"));
  QPushButton* summary = pageButton("pushButtonSummary");
  QPushButton* firmware = pageButton("pushButtonFirmware");
  summary->setFocus(Qt::TabFocusReason);
  QTest::keyClick(summary, Qt::Key_Space);
  ASSERT_TRUE(summary->isChecked());
  QTest::keyClick(summary, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), firmware);
  EXPECT_TRUE(firmware->isChecked());
  QTest::keyClick(firmware, Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), summary);
  EXPECT_TRUE(summary->isChecked());
}

// Tab reaches a drive's row of page tabs at its checked tab, also after the tab that last had
// the focus was one the next drive has not: Qt had left the row's only Tab stop on that
// parked tab, and Tab went from the drive list straight past the row.
TEST_F(MainWindowKeyboard, TabReachesThePageTabsAfterADriveWithOtherTabs) {
  showDrive(QStringLiteral("QJ355"));
  QPushButton* security = pageButton("pushButtonSATAPassword");
  security->setFocus(Qt::TabFocusReason);
  QTest::keyClick(security, Qt::Key_Space);
  ASSERT_TRUE(waitUntil([security] { return security->isChecked(); }));
  showDrive(QStringLiteral("GH655"));
  ASSERT_TRUE(waitUntil([security] { return !security->isVisible(); }));
  const std::vector<QWidget*> reached = tabWalk(form().comboBoxDriveSelect);
  std::vector<QWidget*> tabs;
  for (QWidget* w : reached)
    if (qobject_cast<PageTabButton*>(w) && details()->isAncestorOf(w)) tabs.push_back(w);
  ASSERT_EQ(tabs.size(), 1u) << "Tab should reach the drive's row of page tabs once";
  EXPECT_TRUE(static_cast<QPushButton*>(tabs.front())->isChecked()) << describe(tabs.front());
}

// A screen reader chooses a drive by the drive list entry's own action (the list closed), as
// a keyboard user does with the arrow keys: the action had only marked the entry in the
// list's hidden popup and left the drive shown as it was.
TEST_F(MainWindowKeyboard, TheDriveListsEntriesChooseTheirDriveByTheirAction) {
  QComboBox* selector = form().comboBoxDriveSelect;
  const auto choose = [selector](const QString& model) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(selector)->child(0);
    if (!list) return false;
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* entry = list->child(i);
      if (!entry || !entry->text(QAccessible::Name).contains(model) || !entry->actionInterface()) continue;
      const QStringList actions = entry->actionInterface()->actionNames();
      if (actions.isEmpty()) return false;
      entry->actionInterface()->doAction(actions.first());
      return true;
    }
    return false;
  };
  const auto shows = [this, selector](const QString& model) {
    return waitUntil([this, selector, model] {
      return selector->currentText().contains(model) && details()->isVisible() &&
             details()->device()->model().contains(model);
    });
  };
  for (const char* model : {"GH655", "QJ355"}) {
    ASSERT_TRUE(choose(QLatin1String(model))) << model;
    EXPECT_TRUE(shows(QLatin1String(model))) << model << " is not shown after its entry's action";
  }
  // Chosen by the keys in between, the entry chosen before by its action is chosen again.
  showDrive(QStringLiteral("HS855"));
  ASSERT_TRUE(choose(QStringLiteral("QJ355")));
  EXPECT_TRUE(shows(QStringLiteral("QJ355")));
}

// A screen reader meets the page buttons as page tabs: named, selected while their page
// shows, and opening their page with their action (a check box's toggle would have checked
// the button without opening anything). Buttons of pages the drive has not are not shown.
TEST_F(MainWindowKeyboard, PageButtonsAreReadAsPageTabsWhoseActionOpensTheirPage) {
  for (QPushButton* shell : {form().pushButtonDetails, form().pushButtonSysDetails, form().pushButtonSettings_2,
                             form().pushButtonHelp_2})
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shell)->role(), QAccessible::PageTab) << describe(shell);
  showDrive(QStringLiteral("GH655"));
  QPushButton* smart = pageButton("pushButtonSmart");
  QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(smart);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->role(), QAccessible::PageTab);
  EXPECT_EQ(tab->text(QAccessible::Name), "SMART");
  EXPECT_FALSE(tab->state().selected);
  ASSERT_NE(tab->actionInterface(), nullptr);
  ASSERT_TRUE(tab->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QWidget* smartPage = details()->findChild<QWidget*>(QStringLiteral("widgetSMART"));
  ASSERT_NE(smartPage, nullptr);
  EXPECT_TRUE(waitUntil([smartPage] { return smartPage->isVisible(); }));
  EXPECT_TRUE(tab->state().selected);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(pageButton("pushButtonSummary"))->state().selected);
  // A SATA drive of this kind has no NVMe, TCG or ATA password pages.
  for (const char* parked : {"pushButtonFormatNVMe", "pushButtonNVMePassword", "pushButtonTCGPassword",
                             "pushButtonSATAPassword", "pushButtonRevert"})
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(pageButton(parked))->state().invisible) << parked;
}

// The drive list as a screen reader reads it and as its open list draws it: the separators that
// hold the places of disks without a drive are read as separators, not as unnamed entries,
// and of them the open list draws one between two drives, none before the first or after the
// last, also after a drive has left.
TEST_F(MainWindowKeyboard, TheDriveListsSeparatorsAreReadAsSuchAndDrawnOneBetweenDrives) {
  QComboBox* selector = form().comboBoxDriveSelect;
  auto* open = qobject_cast<QListView*>(selector->view());
  ASSERT_NE(open, nullptr);
  const auto expectList = [&](size_t drives) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(selector)->child(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), selector->count());
    size_t entries = 0;
    std::string drawn;
    for (int i = 0; i < selector->count(); ++i) {
      QAccessibleInterface* row = list->child(i);
      ASSERT_NE(row, nullptr) << i;
      if (!open->isRowHidden(i)) drawn += isSelectorSeparator(i) ? "-" : "D";
      if (isSelectorSeparator(i)) {
        EXPECT_EQ(row->role(), QAccessible::Separator) << i;
        continue;
      }
      ++entries;
      EXPECT_EQ(row->role(), QAccessible::ListItem) << i;
      EXPECT_EQ(row->text(QAccessible::Name), selector->itemText(i)) << i;
    }
    EXPECT_EQ(entries, drives);
    std::string expected = "D";
    for (size_t d = 1; d < drives; ++d) expected += "-D";
    EXPECT_EQ(drawn, expected);
  };
  expectList(window_->drivePanes().size());
  ASSERT_EQ(window_->drivePanes().size(), 5u);

  std::vector<std::string> args{"--machine", machine_.folder().string(), "unplug", "sata-families-maker"};
  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), args);
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  ASSERT_TRUE(waitUntil([this] { return window_->drivePanes().size() == 4; }));
  expectList(4);
}

// A drop-down is read by the entry it shows; what it is for, a screen reader takes from the
// label it is the buddy of.
TEST_F(MainWindowKeyboard, TheDriveAndLanguageListsAreLabelled) {
  auto* languages = form().scrollAreaSettingsWidget->findChild<QComboBox*>(QStringLiteral("comboBoxLang"));
  ASSERT_NE(languages, nullptr);
  const std::pair<QComboBox*, const char*> lists[] = {{form().comboBoxDriveSelect, "Drive"}, {languages, "Language"}};
  for (const auto& [list, name] : lists) {
    const auto labels = QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << name;
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QLatin1String(name));
  }
}

// The tables' columns are read by their words: the SMART table's without the blank that sets
// them off on screen, the SSD details' by what they hold.
TEST_F(MainWindowKeyboard, TheTablesColumnsAreReadByTheirWords) {
  const auto columnNames = [](QTableView* table) {
    std::vector<std::string> names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    for (int i = 0; i < face->childCount(); ++i)
      if (QAccessibleInterface* cell = face->child(i); cell && cell->role() == QAccessible::ColumnHeader)
        names.push_back(cell->text(QAccessible::Name).toStdString());
    return names;
  };
  showDrive(QStringLiteral("GH655"));
  QPushButton* smart = pageButton("pushButtonSmart");
  smart->setFocus(Qt::TabFocusReason);
  QTest::keyClick(smart, Qt::Key_Space);
  auto* attributes = details()->findChild<QTableView*>(QStringLiteral("tableViewAttributes"));
  ASSERT_NE(attributes, nullptr);
  ASSERT_TRUE(waitUntil([attributes] { return attributes->isVisible() && attributes->model(); }));
  // Exactly the columns shown, the hidden Status column left out, each read by its word in
  // its name and in its description, while the header keeps the texts with their blanks.
  const std::vector<std::string> smartWords{"Type", "ID", "Attribute", "Current", "Worst", "Threshold", "Raw"};
  EXPECT_EQ(columnNames(attributes), smartWords);
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(attributes)->tableInterface();
  ASSERT_NE(cells, nullptr);
  std::vector<std::string> descriptions;
  std::vector<std::string> drawn;
  for (int column = 0; column < cells->columnCount(); ++column) {
    descriptions.push_back(cells->columnDescription(column).toStdString());
    EXPECT_FALSE(attributes->isColumnHidden(column)) << column;
    drawn.push_back(attributes->model()->headerData(column, Qt::Horizontal, ShownColumnsModel::ShownTextRole).toString().toStdString());
  }
  EXPECT_EQ(descriptions, (std::vector<std::string>{"Type", "ID", "Attribute", "Current", "Worst", "Threshold", "Raw"}));
  EXPECT_EQ(drawn, (std::vector<std::string>{" ", " ID", " Attribute", " Current", " Worst", " Threshold", " Raw"}));

  QPushButton* ssd = pageButton("pushButtonSSDDetails");
  ssd->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ssd, Qt::Key_Space);
  auto* facts = details()->findChild<QTableWidget*>(QStringLiteral("tableWidgetDriveDetails"));
  ASSERT_NE(facts, nullptr);
  ASSERT_TRUE(waitUntil([facts] { return facts->isVisible() && facts->rowCount() > 0; }));
  const std::vector<std::string> factWords{"Property", "Value"};
  EXPECT_EQ(columnNames(facts), factWords);
}

// A button that takes no focus shows its key where a sighted user looks for it: in its
// tooltip, after the tooltip's own text, in every language; and, for a keyboard user, under
// the button while Alt is held.
TEST_F(MainWindowKeyboard, ButtonsWithoutFocusShowTheirKeysInTheirTooltipsAndWhileAltIsHeld) {
  const auto shownTip = [](ShortcutButton* button) {
    QHelpEvent hover(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QCoreApplication::sendEvent(button, &hover);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
  };
  const auto expectKeyShown = [&](const char* name, const QString& key) {
    // The one on the page shown; the release notes' button waits for notes to show.
    const QList<ShortcutButton*> all = window_->findChildren<ShortcutButton*>(QLatin1String(name));
    ShortcutButton* button = all.isEmpty() ? nullptr : all.first();
    for (ShortcutButton* candidate : all)
      if (candidate->isVisible()) button = candidate;
    ASSERT_NE(button, nullptr) << name;
    const QString shown = shownTip(button);
    EXPECT_TRUE(shown.contains(key)) << name << ": " << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(button->toolTip())) << name << ": " << shown.toStdString();
    // Without the pointer: held Alt shows the key under the button while it can be pressed,
    // and takes it away after.
    if (!button->isVisible() || !button->isEnabled()) return;
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
    const QLabel* hint = nullptr;
    for (const QLabel* label : window_->findChildren<QLabel*>(QStringLiteral("keyHint")))
      if (label->isVisible() && label->text() == key &&
          label->geometry().topLeft() == button->mapTo(window_.get(), QPoint(0, button->height())))
        hint = label;
    EXPECT_NE(hint, nullptr) << name << ": held Alt shows no " << key.toStdString() << " under it";
    if (hint) {
      EXPECT_GE(hint->width(), hint->sizeHint().width()) << name << ": its key is cut";
    }
    QTest::keyRelease(focused, Qt::Key_Alt, Qt::NoModifier);
    bool anyShown = false;
    for (const QLabel* label : window_->findChildren<QLabel*>(QStringLiteral("keyHint")))
      anyShown = anyShown || label->isVisible();
    EXPECT_FALSE(anyShown) << name << ": the keys stay after Alt is let go";
  };
  const auto keyText = [](Qt::Key key) { return QKeySequence(Qt::ALT | key).toString(QKeySequence::NativeText); };
  showDrive(QStringLiteral("HS855"));
  QPushButton* firmware = pageButton("pushButtonFirmware");
  firmware->setFocus(Qt::TabFocusReason);
  QTest::keyClick(firmware, Qt::Key_Space);
  ASSERT_TRUE(waitUntil([firmware] { return firmware->isChecked(); }));
  expectKeyShown("pushButtonUpdate", keyText(Qt::Key_U));
  expectKeyShown("pushButtonUpdateReleaseNotes", keyText(Qt::Key_N));
  showDrive(QStringLiteral("QJ355"));
  QPushButton* password = pageButton("pushButtonSATAPassword");
  password->setFocus(Qt::TabFocusReason);
  QTest::keyClick(password, Qt::Key_Space);
  ASSERT_TRUE(waitUntil([password] { return password->isChecked(); }));
  expectKeyShown("pushButtonCreatePassword", keyText(Qt::Key_C));
  QTest::mouseClick(form().pushButtonHelp_2, Qt::LeftButton);
  expectKeyShown("support", keyText(Qt::Key_S));
}

// The firmware page's status words stand beside their tick, whatever the row's width.
TEST_F(MainWindowKeyboard, TheFirmwarePagesStatusStandsBesideItsTick) {
  showDrive(QStringLiteral("HS855"));
  QPushButton* firmware = pageButton("pushButtonFirmware");
  firmware->setFocus(Qt::TabFocusReason);
  QTest::keyClick(firmware, Qt::Key_Space);
  auto* dot = details()->findChild<QLabel*>(QStringLiteral("labelStatusDot"));
  auto* words = details()->findChild<QLabel*>(QStringLiteral("labelStatusText"));
  ASSERT_TRUE(dot && words);
  ASSERT_TRUE(waitUntil([&] { return words->isVisible() && !words->text().isEmpty(); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const int gap = words->geometry().left() + words->contentsRect().left() - dot->geometry().right();
  EXPECT_LE(gap, 12) << words->text().toStdString();
  EXPECT_LE(words->width(), words->sizeHint().width() + 2) << words->text().toStdString();
}

// The drive pages' transparent background must not take the circles of their radio buttons
// with it: the SMART page's unchecked Hexadecimal shows its ring, Decimal its ring and dot.
TEST_F(MainWindowKeyboard, TheSmartPagesRadioButtonsShowTheirCircles) {
  showDrive(QStringLiteral("GH655"));
  QPushButton* smart = pageButton("pushButtonSmart");
  smart->setFocus(Qt::TabFocusReason);
  QTest::keyClick(smart, Qt::Key_Space);
  for (const char* name : {"radioButtonHex", "radioButtonDecimal"}) {
    auto* radio = details()->findChild<QRadioButton*>(QLatin1String(name));
    ASSERT_NE(radio, nullptr) << name;
    ASSERT_TRUE(waitUntil([radio] { return radio->isVisible(); })) << name;
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    const QImage picture = radio->grab().toImage();
    int dark = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
      for (int x = indicator.left(); x <= indicator.right(); ++x)
        if (const QColor c = QColor::fromRgba(picture.pixel(x, y)); c.alpha() > 200 && c.lightness() < 170) ++dark;
    // A ring of a dozen pixels across is some thirty dark pixels; none without it.
    EXPECT_GT(dark, 20) << name << " shows no circle";
  }
}

// Arrowing through the closed list changes nothing and asks nothing; choosing a language
// from the open list asks once.
TEST_F(MainWindowKeyboard, TheLanguageListAsksOnceWhenALanguageIsChosen) {
  QTest::mouseClick(form().pushButtonSettings_2, Qt::LeftButton);
  auto* languages = form().scrollAreaSettingsWidget->findChild<QComboBox*>(QStringLiteral("comboBoxLang"));
  ASSERT_NE(languages, nullptr);
  ASSERT_GT(languages->count(), 2);
  QStringList asked;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    asked.append(box->text());
    box->button(QMessageBox::Cancel)->click();
  });
  answer.start();

  languages->setFocus(Qt::TabFocusReason);
  const int before = languages->currentIndex();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageUp}) {
    if (languages->view()->isVisible()) QTest::keyClick(languages->view(), Qt::Key_Escape);
    QTest::keyClick(languages, key);
    settle(std::chrono::milliseconds(30));
  }
  EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(languages->currentIndex(), before);

  if (!languages->view()->isVisible()) languages->showPopup();
  ASSERT_TRUE(waitUntil([languages] { return languages->view()->isVisible(); }));
  QTest::keyClick(languages->view(), Qt::Key_Down);
  QTest::keyClick(languages->view(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&asked] { return !asked.isEmpty(); }));
  settle();
  EXPECT_EQ(asked.size(), 1);
  // Cancelled: the list is back on the language in use.
  EXPECT_EQ(languages->currentIndex(), before);
}

}  // namespace
}  // namespace qel::trestan
