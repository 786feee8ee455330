#pragma once
// Links as a user meets them: a stand-in for the browser that records every address the
// program hands to the desktop, and a click on a link of a text view.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QTextBrowser;

namespace testing_support {

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder();
  ~UrlRecorder() override;
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// Clicks the first link of the view whose address is written `href`; false when the view
// shows no such link.
bool clickLink(QTextBrowser* view, const QString& href);

// Release notes whose links are of every kind, shown through `show`, then each link of
// `view` clicked: only https links of a host reach the browser, and the view keeps showing
// the notes (it follows no link itself).
void expectOnlyHttpsLinksOpen(QTextBrowser* view, const std::function<void(const QString& notes)>& show);

}  // namespace testing_support
