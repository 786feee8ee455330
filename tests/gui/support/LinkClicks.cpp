/*
 * Drives the links of a text view with real mouse clicks and records what reaches the desktop
 * instead of starting a browser. A UrlRecorder registers itself with QDesktopServices for a set of
 * schemes, clickLink finds and clicks a link, and expectOnlyHttpsLinksOpen joins the two. The
 * handler table is shared by the whole process: a second recorder would replace the first, and the
 * end of either removes the entries, so only one should live at a time.
 */
#include "support/LinkClicks.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest/QTest>

namespace testing_support {

namespace {
// Every scheme an address could come with that the desktop might act on.
constexpr const char* kSchemes[] = {"https", "http", "file", "ftp", "javascript", "ms-settings", "mailto"};
}  // namespace

UrlRecorder::UrlRecorder() {
  for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlRecorder::~UrlRecorder() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

bool clickLink(QTextBrowser* view, const QString& href) {
  const QTextDocument* document = view->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(view->document());
      // The middle character is clicked rather than an edge: for a fragment at position 20 with 10
      // characters the cursor goes to 25.
      cursor.setPosition(fragment.position() + fragment.length() / 2);
      view->setTextCursor(cursor);
      // cursorRect is in viewport coordinates, so the link has to be scrolled into view first or
      // the click would land outside the viewport.
      view->ensureCursorVisible();
      const QPoint at = view->cursorRect(cursor).center();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      return true;
    }
  }
  return false;
}

void expectOnlyHttpsLinksOpen(QTextBrowser* view, const std::function<void(const QString& notes)>& show) {
  const struct {
    const char* href;
    bool opens;
  } links[] = {
      {"https://www.vedrix.example/notes/9.0", true},
      {"HTTPS://WWW.VEDRIX.EXAMPLE/notes", true},
      {"http://www.vedrix.example/notes", false},
      {"file:///C:/Windows/System32/cmd.exe", false},
      {"ms-settings:windowsupdate", false},
      {"javascript:alert(1)", false},
      {"mailto:support@vedrix.example", false},
      {"ftp://files.vedrix.example/setup.exe", false},
      {"https://support@www.vedrix.example/", false},
      {"https:notes.html", false},
      {"notes2.html", false},
  };
  QString notes = QStringLiteral("<h3>Release 9.0</h3>");
  for (const auto& link : links)
    notes += QStringLiteral("<p><a href=\"%1\">the link to %1</a></p>").arg(QString::fromLatin1(link.href));
  show(notes);
  ASSERT_TRUE(view->isVisible());
  for (const auto& link : links) {
    SCOPED_TRACE(link.href);
    // A new recorder for each link starts with an empty list, so an address opened by an earlier
    // link cannot count for this one.
    UrlRecorder browser;
    ASSERT_TRUE(clickLink(view, QString::fromLatin1(link.href))) << "no such link shown";
    if (link.opens) {
      ASSERT_EQ(browser.opened.size(), 1);
      EXPECT_EQ(browser.opened.first(), QUrl(QString::fromLatin1(link.href)));
    } else {
      // The streamed message is evaluated only when the check fails, so first() is not called on
      // an empty list.
      EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.first().toString().toStdString();
    }
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("Release 9.0"))) << view->toPlainText().toStdString();
  }
}

}  // namespace testing_support
