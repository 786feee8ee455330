/*
 * Drives a real HelpPane through its child widgets, found by object name, and checks what leaves
 * it: addresses opened, help texts, report requests. The fixture builds the page before each test
 * body runs, so a test that changes application-wide values either relies on the page reading them
 * late or builds a second page. Those values outlive a test and have to be put back. The later
 * tests depend on showing the page, which reopens its sections and starts a report request.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>
#include <utility>
#include <vector>

#include "app/ApplicationProperties.h"
#include "help/ContactUs.h"
#include "help/HelpPane.h"
#include "report/ReportReceiver.h"
#include "system/HostReportSaveLogPane.h"
#include "support/GuiTest.h"
#include "support/LinkClicks.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

using testing_support::UrlRecorder;

class HelpPaneTest : public testing_support::GuiTest {
 protected:
  // The property belongs to the application, not to the page, so an address left by one test would
  // reach the next. Restoring it here also covers a test that a failed ASSERT ends early.
  ~HelpPaneTest() override { qApp->setProperty(AppProperty::SUPPORT_URL, QString::fromLatin1(kSupportUrl)); }
  template <typename T>
  T* child(const char* name) {
    // Gives null when no child has both this name and the type T, so a renamed widget shows up as
    // a null pointer in the tests.
    return page.findChild<T*>(QLatin1String(name));
  }
  HelpPane page;
};

// The support button opens the support address only when it is a proper https address.
TEST_F(HelpPaneTest, SupportButtonOpensOnlyHttpsAddresses) {
  struct Case {
    const char* address;
    bool opened;
  };
  // The refused addresses vary one thing at a time: plain http, schemes that start something
  // local, a user name before the host of an https address, and no address.
  const Case cases[] = {
      {"https://www.vedrix.example/support", true},
      {"http://www.vedrix.example/support", false},
      {"file:///C:/Windows/System32/cmd.exe", false},
      {"javascript:alert(1)", false},
      {"ms-settings:windowsupdate", false},
      {"https://user@www.vedrix.example/", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A new recorder for each address, so the count below covers one click only.
    UrlRecorder browser;
    // The page already exists here, so the cases differ only because the address is read at the
    // click, not when the page is built.
    qApp->setProperty(AppProperty::SUPPORT_URL, QString::fromLatin1(c.address));
    child<QPushButton>("support")->click();
    // ASSERT rather than EXPECT: a missing address ends the test before first() is called on an
    // empty list.
    ASSERT_EQ(browser.opened.size(), c.opened ? 1 : 0) << c.address;
    if (c.opened) {
      EXPECT_EQ(browser.opened.first(), QUrl(QString::fromLatin1(c.address)));
    }
  }
}

TEST_F(HelpPaneTest, EachHeaderHandsItsHelpOn) {
  QSignalSpy help(&page, &HelpPane::displayHelp);
  struct Case {
    const char* header;
    const char* title;
    const char* helpStart;
  };
  const Case cases[] = {
      {"contactUsHeader", "Contact Us", "<h2>Contact us</h2>"},
      {"aboutUsHeader", "About", "<h2>About</h2>"},
      {"saveReportHeader", "Save Support Package", "<h2>Save support package </h2>"},
  };
  for (const Case& c : cases) {
    auto* header = child<HeaderWithHelp>(c.header);
    ASSERT_TRUE(header) << c.header;
    EXPECT_EQ(header->title(), QLatin1String(c.title));
    // No name is given, so this presses whichever button the search finds first inside the header.
    header->findChild<QAbstractButton*>()->click();
    ASSERT_FALSE(help.isEmpty());
    // takeLast removes the signal it reads, so the isEmpty check for the next header can't be
    // satisfied by this one.
    EXPECT_TRUE(help.takeLast().at(0).toString().startsWith(QLatin1String(c.helpStart))) << c.header;
  }
}

TEST_F(HelpPaneTest, VersionAndCopyrightLines) {
  const QString before = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
  // The fixture's page was built under the earlier version, so a second page is needed. The
  // version is put back before the checks, which therefore expect the text that was set during
  // construction.
  HelpPane shown;
  QCoreApplication::setApplicationVersion(before);
  EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("labelVersion"))->text(),
            QStringLiteral("Drive Steward version: 2.4.1"));
  EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("labelCopyright"))->text(), HelpPane::copyrightText());
}

// Collapsed sections open again, and the page starts at the top, whenever it is shown.
TEST_F(HelpPaneTest, SectionsCollapseAndOpenAgainAtTheNextShow) {
  // The low height is there to make the content taller than the view. Without a scroll range the
  // maximum would be 0, and the check for the top would pass without proving anything.
  page.resize(1010, 300);
  page.show();
  auto* contact = child<QWidget>("widgetContactUs");
  auto* version = child<QLabel>("labelVersion");
  auto* copyright = child<QLabel>("labelCopyright");
  auto* tools = child<QWidget>("widgetUpdateTools");
  auto* report = child<QWidget>("widgetReport");
  // Noted before the clicks and compared after them, because the test requires only that
  // collapsing leaves the tools as they were, shown or not.
  const bool toolsShown = tools->isVisible();
  for (const char* button : {"pushButtonCollapseContact", "pushButtonCollapseAbout", "pushButtonCollapseReport"})
    child<QPushButton>(button)->click();
  EXPECT_FALSE(contact->isVisible());
  EXPECT_FALSE(version->isVisible());
  EXPECT_FALSE(copyright->isVisible());
  EXPECT_FALSE(report->isVisible());
  EXPECT_EQ(tools->isVisible(), toolsShown);
  // Twice restores.
  child<QPushButton>("pushButtonCollapseAbout")->click();
  EXPECT_TRUE(version->isVisible());
  // The third click on this button: closed, open, closed again. The section must be closed here,
  // or the next show would have nothing to reopen.
  child<QPushButton>("pushButtonCollapseAbout")->click();

  QScrollBar* scroll = child<QScrollArea>("scrollAreaHelpSupport")->verticalScrollBar();
  // Showing a visible widget does nothing, so the page is hidden first. The bar is moved while
  // hidden, which leaves the return to 0 to the show.
  page.hide();
  scroll->setValue(scroll->maximum());
  page.show();
  EXPECT_TRUE(contact->isVisible());
  EXPECT_TRUE(version->isVisible());
  EXPECT_TRUE(copyright->isVisible());
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(scroll->value(), 0);
  for (const char* button : {"pushButtonCollapseContact", "pushButtonCollapseAbout", "pushButtonCollapseReport"})
    EXPECT_FALSE(child<QPushButton>(button)->isChecked()) << button;
}

// The report section sits in the page, and its requests leave the page as the page's own
// signals, unchanged: the section's own receiver and listener, the chosen path.
TEST_F(HelpPaneTest, ReportSectionRequestsPassThroughThePage) {
  auto* report = child<HostReportSaveLogPane>("widgetReport");
  ASSERT_TRUE(report);
  std::vector<std::pair<QObject*, ProgressListener*>> generated;
  // Connected before show(), since showing the page is what makes the report section ask for its
  // report.
  QObject::connect(&page, &HelpPane::generateReport, &page,
          [&](ReportReceiver& receiver, ProgressListener* listener) { generated.emplace_back(&receiver, listener); });
  std::vector<std::pair<QString, ProgressListener*>> saved;
  QObject::connect(&page, &HelpPane::saveReport, &page,
          [&](Report, QString filePath, ProgressListener* listener) { saved.emplace_back(filePath, listener); });
  page.show();
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0].first->parent(), report);
  ASSERT_TRUE(generated[0].second);
  EXPECT_EQ(generated[0].second->parent(), report);

  // Raised on the section by hand with the listener of the first request, so the equal pointer
  // below proves that the page forwards it unchanged.
  emit report->saveReport(Report(), QStringLiteral("/tmp/SupportPackage_host.zip"), generated[0].second);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].first, QStringLiteral("/tmp/SupportPackage_host.zip"));
  EXPECT_EQ(saved[0].second, generated[0].second);
}

}  // namespace
}  // namespace qel::trestan

