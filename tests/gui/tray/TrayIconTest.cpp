/*
 * Drives the tray icon without a desktop: calls on the icon land in a recording area, and clicks
 * and menu choices made on that area come back as the icon's signals or the menu actions' own.
 * Each test builds its own icon, so no balloons or counts carry over, and first checks that the
 * recorder exists.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "app/ApplicationProperties.h"
#include "tray/NotificationArea.h"
#include "tray/SSDSystemTrayIcon.h"

namespace qel::trestan {
namespace {

// Offscreen there is no notification area: the icon draws on the recording stand-in.
TEST(TrayIconTest, OffscreenIconRecordsBalloonsWithProductTitle) {
  SSDSystemTrayIcon icon;
  RecordingNotificationArea* area = icon.recording();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(icon.canRestoreWindow());

  icon.message(QStringLiteral("Monitoring"));
  icon.showBalloon(QStringLiteral("Alert!"), QStringLiteral("Too hot"));
  // The first call gives only a text and gets the product name as its title; the second brings its
  // own title.
  ASSERT_EQ(area->balloons().size(), 2);
  const auto& first = area->balloons().at(0);
  EXPECT_EQ(first.title, appPropertyString(AppProperty::FULL_PRODUCT_NAME));
  EXPECT_EQ(first.text, QStringLiteral("Monitoring"));
  EXPECT_EQ(first.icon, QSystemTrayIcon::Information);
  EXPECT_EQ(first.displayMs, 10000);
  EXPECT_EQ(area->balloons().at(1).title, QStringLiteral("Alert!"));
}

TEST(TrayIconTest, OnlyDoubleClickAsksForTheWindow) {
  SSDSystemTrayIcon icon;
  QSignalSpy wanted(&icon, &SSDSystemTrayIcon::activateMe);
  RecordingNotificationArea* area = icon.recording();
  ASSERT_NE(area, nullptr);
  for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick,
                      QSystemTrayIcon::Unknown})
    area->activate(reason);
  // Checked once after the loop, so a signal from even one of the four reasons would fail it.
  EXPECT_EQ(wanted.count(), 0);
  area->activate(QSystemTrayIcon::DoubleClick);
  // The spy counts from its creation, so 1 means that the double click alone raised the signal,
  // and raised it once.
  EXPECT_EQ(wanted.count(), 1);
}

TEST(TrayIconTest, BalloonClickAndMenuEntriesActAsTheUserWould) {
  SSDSystemTrayIcon icon;
  RecordingNotificationArea* area = icon.recording();
  ASSERT_NE(area, nullptr);
  QSignalSpy clicked(&icon, &SSDSystemTrayIcon::messageClicked);
  EXPECT_FALSE(area->clickBalloon());  // nothing shown, nothing to click
  // A balloon must have been shown before a click on it can be passed on as messageClicked.
  icon.message(QStringLiteral("x"));
  EXPECT_TRUE(area->clickBalloon());
  EXPECT_EQ(clicked.count(), 1);

  QMenu menu;
  QAction* show = menu.addAction(QStringLiteral("&Show it"));
  menu.addSeparator();
  QAction* exit = menu.addAction(QStringLiteral("Exit"));
  exit->setEnabled(false);
  icon.setContextMenu(&menu);
  // The recorder lists entries as a user reads them: "&Show it" loses its mnemonic mark, the
  // separator reads "-", and the disabled Exit is still listed. Entries are then triggered by this
  // visible text.
  EXPECT_EQ(area->menuEntries(), (QStringList{QStringLiteral("Show it"), QStringLiteral("-"), QStringLiteral("Exit")}));
  QSignalSpy shown(show, &QAction::triggered);
  EXPECT_TRUE(area->triggerMenuEntry(QStringLiteral("Show it")));
  EXPECT_EQ(shown.count(), 1);
  EXPECT_FALSE(area->triggerMenuEntry(QStringLiteral("Exit")));  // disabled
  EXPECT_FALSE(area->triggerMenuEntry(QStringLiteral("Nothing")));

  icon.setVisible(true);
  EXPECT_TRUE(icon.isVisible());
  icon.setToolTip(QStringLiteral("tip"));
  EXPECT_EQ(icon.toolTip(), QStringLiteral("tip"));
}

}  // namespace
}  // namespace qel::trestan
