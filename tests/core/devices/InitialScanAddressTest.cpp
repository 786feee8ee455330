// The support and help addresses of the initial scan: which server answers are kept, and
// which addresses are refused before they can be opened or put into a page.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <memory>

#include "ContextTranslator.h"
#include "DevicesTestSupport.h"
#include "UpdateServerThread.h"
#include "app/ApplicationProperties.h"
#include "devices/WebsiteAddress.h"
#include "devices/WorkItemInitialScan.h"
#include "update/NetQt.h"

using namespace qel::trestan;

namespace {

// The table fixes the rule from both sides: the scheme must be https in either case and be
// followed by a host; port, query, fragment and percent escapes are fine; user info, blanks,
// quotes, angle brackets, backslashes, control and non-ASCII characters are not. A change to the
// check should come with a row here.
TEST(WebsiteAddress, OnlyPlainHttpsAddressesAreAccepted) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"https://www.vedrix.example/support", true},
      {"HTTPS://www.vedrix.example/support", true},
      {"https://help.vedrix.example:8443/videos?lang=de&x=1#top", true},
      {"https://www.vedrix.example/a%20b", true},
      {"http://www.vedrix.example/support", false},
      {"javascript:alert(1)", false},
      {"file:///C:/Windows/System32/cmd.exe", false},
      {"ftp://www.vedrix.example/", false},
      {"mailto:support@vedrix.example", false},
      {"//www.vedrix.example/support", false},
      {"www.vedrix.example/support", false},
      {"https:www.vedrix.example", false},
      {"https://", false},
      {"https:///path", false},
      {"", false},
      {" https://www.vedrix.example/", false},
      {"https://www.vedrix.example/\n", false},
      {"https://www.vedrix.example/a b", false},
      {"https://www.vedrix.example/\"><script>alert(1)</script>", false},
      {"https://www.vedrix.example/'onmouseover='x", false},
      {"https://www.vedrix.example/<b>", false},
      {"https://support.vedrix.example@evil.example/", false},
      {"https://www.vedrix.example/\u00e9", false},
      {"https://www.vedrix.example\\@evil.example/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isAcceptableWebsiteAddress(QString::fromUtf8(c.address)), c.accepted) << c.address;
  }
  // Each character of this address is acceptable by itself, so only its length, 27 + 3000 = 3027
  // characters, can be the reason for refusing it.
  EXPECT_FALSE(isAcceptableWebsiteAddress("https://www.vedrix.example/" + QString(3000, QLatin1Char('a'))));
}

// The local update server with a website reply per query word ("websites" of its
// catalogue; a word it does not hold is answered 404). The process-wide client is pointed
// at it for the server's lifetime.
class WebsiteServer {
 public:
  // The catalogue has to be on disk before the server starts on that folder, and the server has to
  // run before the client is pointed at it. The checks are EXPECT because a gtest ASSERT returns
  // from the function, which a constructor does not allow.
  explicit WebsiteServer(const QJsonObject& websites) {
    EXPECT_TRUE(content.isValid());
    QFile file(content.filePath(QStringLiteral("catalogue.json")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("websites"), websites}}).toJson());
    // Closing writes out what is still buffered, so the server finds the complete catalogue.
    file.close();
    sim::server::UpdateServerConfig config;
    config.root = content.path();
    server = std::make_unique<sim::server::UpdateServerThread>(config);
    EXPECT_TRUE(server->started());
    EXPECT_EQ(NetQt::instance().setServer(server->clientServer()), 0);
  }
  ~WebsiteServer() {
    // The client is turned away first, so it does not point at a server that has already stopped.
    NetQt::instance().setDefaultServer();
    server.reset();
  }
  // The query words of the website requests, in the order they came.
  QStringList queries() const {
    QStringList words;
    for (const auto& request : server->requests()) {
      const QUrlQuery query(request.query);
      // Requests without a "w" item are left out, so the list holds website lookups only.
      if (query.hasQueryItem(QStringLiteral("w"))) words.append(query.queryItemValue(QStringLiteral("w")));
    }
    return words;
  }

 private:
  // Declared before the server so that it is destroyed after it: the folder outlives the server
  // that reads from it.
  QTemporaryDir content;
  std::unique_ptr<sim::server::UpdateServerThread> server;
};

// A settle time of 0 runs no events, so this sees only signals recorded directly while run() was
// executing on the test's thread. It also takes the unread records of other kinds, which are then
// gone for later calls.
QStringList propertiesSet(devices_test::Recorder& recorder) {
  QStringList out;
  for (const QString& r : recorder.settle(std::chrono::milliseconds(0))) {
    if (r.startsWith("property ")) out.append(r);
  }
  return out;
}

// Support is looked up first, and help only once a support address has been accepted. In the "no
// answer" row the catalogue does hold a help address, yet the one query is "support" and no
// property is set; in the "unsafe help" row the accepted support address is kept although help is
// refused.
TEST(InitialScanAddresses, KeepsWhatTheServerAnswersAndRefusesUnsafeAddresses) {
  const QString support = "https://www.vedrix.example/support/steward";
  const QString help = "https://videos.vedrix.example/steward";
  QCoreApplication* application = QCoreApplication::instance();
  // The property belongs to the application all tests share, so its old value is put back at the
  // end.
  const QVariant before = application->property(AppProperty::PALVINT_HELP_QUERY_TYPE);
  const QString helpWord = QString::fromLatin1(kHelpQueryType);
  application->setProperty(AppProperty::PALVINT_HELP_QUERY_TYPE, helpWord);
  const struct {
    const char* name;
    QJsonObject websites;
    QStringList queries, properties;
    const char* logged;
  } cases[] = {
      {"no answer", {{helpWord, help}}, {"support"}, {}, "Failed to fetch support URL: "},
      {"support only", {{"support", support}}, {"support", helpWord}, {"property SUPPORT_URL " + support},
       "Failed to fetch help URL: "},
      {"both", {{"support", support}, {helpWord, help}}, {"support", helpWord},
       {"property SUPPORT_URL " + support, "property VIDEOS_URL " + help}, "Fetched help URL: "},
      {"unsafe support", {{"support", "javascript:alert(1)"}, {helpWord, help}}, {"support"}, {}, "Refused support URL"},
      {"unsafe help", {{"support", support}, {helpWord, "http://videos.vedrix.example/"}}, {"support", helpWord},
       {"property SUPPORT_URL " + support}, "Refused help URL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture is created before the scan runs, so it holds the scan's messages, and each row
    // gets a fresh one: a message from an earlier row cannot satisfy the check.
    devices_test::CoreLogCapture log;
    WebsiteServer server(c.websites);
    devices_test::Recorder recorder;
    // No device list is needed for the addresses. The scan runs on this thread instead of a
    // worker, so its signals are recorded before run() returns, and the test deletes the item
    // itself.
    auto* scan = new WorkItemInitialScan(nullptr);
    recorder.watch(scan);
    scan->run();
    delete scan;
    EXPECT_EQ(server.queries(), c.queries);
    EXPECT_EQ(propertiesSet(recorder), c.properties);
    EXPECT_TRUE(log.contains(c.logged)) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains("alert")) << "the server's refused text is not logged";
  }
  application->setProperty(AppProperty::PALVINT_HELP_QUERY_TYPE, before);
}

// The translator marks each text with the context it was looked up in, so a text translated under
// another class name would show a different prefix.
TEST(InitialScanAddresses, TheProgressTextsAreTranslatedInTheScansContext) {
  ContextTranslator translator;
  // The braces matter: with parentheses this line would declare a function. The empty catalogue
  // answers no lookup, and the scan still goes on to its second phase.
  WebsiteServer server{QJsonObject()};
  devices_test::Recorder recorder;
  auto* scan = new WorkItemInitialScan(nullptr);
  recorder.watch(scan);
  scan->run();
  delete scan;
  QStringList starts;
  for (const QString& r : recorder.settle(std::chrono::milliseconds(0))) {
    if (r.startsWith("start ")) starts.append(r);
  }
  EXPECT_EQ(starts, (QStringList{"start '[qel::trestan::WorkItemInitialScan] Scanning network'",
                                 "start '[qel::trestan::WorkItemInitialScan] Detecting devices'"}));
}

}  // namespace
