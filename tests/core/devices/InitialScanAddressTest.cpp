// The support and help addresses of the initial scan: which server answers are kept, and
// which addresses are refused before they can be opened or put into a page.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ContextTranslator.h"
#include "DevicesTestSupport.h"
#include "app/ApplicationProperties.h"
#include "devices/WebsiteAddress.h"
#include "devices/WorkItemInitialScan.h"
#include "update/NetQt.h"

using namespace qel::trestan;

namespace {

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
  EXPECT_FALSE(isAcceptableWebsiteAddress("https://www.vedrix.example/" + QString(3000, QLatin1Char('a'))));
}

// Plays the update server's website reply: one answer per query word.
class FakeServer : public NetQt {
 public:
  struct Answer {
    int result;
    QString address;
  };
  FakeServer(Answer support, Answer help) : support(std::move(support)), help(std::move(help)) {
    previous = NetQt::replaceInstance(this);
  }
  ~FakeServer() override { NetQt::replaceInstance(previous); }

  int getWebsiteAddress(const char* query, QString& address) override {
    queries.append(QString::fromUtf8(query));
    const Answer& a = queries.size() == 1 ? support : help;
    if (a.result == 0) address = a.address;
    return a.result;
  }

  Answer support, help;
  QStringList queries;
  NetQt* previous = nullptr;
};

QStringList propertiesSet(devices_test::Recorder& recorder) {
  QStringList out;
  for (const QString& r : recorder.settle(std::chrono::milliseconds(0))) {
    if (r.startsWith("property ")) out.append(r);
  }
  return out;
}

TEST(InitialScanAddresses, KeepsWhatTheServerAnswersAndRefusesUnsafeAddresses) {
  const QString support = "https://www.vedrix.example/support/steward";
  const QString help = "https://videos.vedrix.example/steward";
  QCoreApplication* application = QCoreApplication::instance();
  const QVariant before = application->property(AppProperty::PALVINT_HELP_QUERY_TYPE);
  const QString helpWord = QString::fromLatin1(kHelpQueryType);
  application->setProperty(AppProperty::PALVINT_HELP_QUERY_TYPE, helpWord);
  const struct {
    const char* name;
    FakeServer::Answer support, help;
    QStringList queries, properties;
    const char* logged;
  } cases[] = {
      {"no answer", {NetQt::kNotInitialised, {}}, {0, help}, {"support"}, {}, "Failed to fetch support URL: 91"},
      {"support only", {0, support}, {7, {}}, {"support", helpWord}, {"property SUPPORT_URL " + support},
       "Failed to fetch help URL: 7"},
      {"both", {0, support}, {0, help}, {"support", helpWord},
       {"property SUPPORT_URL " + support, "property VIDEOS_URL " + help}, "Fetched help URL: " },
      {"unsafe support", {0, "javascript:alert(1)"}, {0, help}, {"support"}, {}, "Refused support URL"},
      {"unsafe help", {0, support}, {0, "http://videos.vedrix.example/"}, {"support", helpWord},
       {"property SUPPORT_URL " + support}, "Refused help URL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    devices_test::CoreLogCapture log;
    FakeServer server(c.support, c.help);
    devices_test::Recorder recorder;
    auto* scan = new WorkItemInitialScan(nullptr);
    recorder.watch(scan);
    scan->run();
    delete scan;
    EXPECT_EQ(server.queries, c.queries);
    EXPECT_EQ(propertiesSet(recorder), c.properties);
    EXPECT_TRUE(log.contains(c.logged)) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains("alert")) << "the server's refused text is not logged";
  }
  application->setProperty(AppProperty::PALVINT_HELP_QUERY_TYPE, before);
}

TEST(InitialScanAddresses, TheProgressTextsAreTranslatedInTheScansContext) {
  ContextTranslator translator;
  FakeServer server({NetQt::kNotInitialised, {}}, {NetQt::kNotInitialised, {}});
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
