/*
 * Checks the update server's answers from three sides: through the client library against the
 * fixture's server, on the catalogue class directly, and against the server program run as its own
 * process. Replies come back through Get as a code and a body, which XmlFields turns into a map
 * or, for a folder listing, the listing key deciphers. The program test has no fixture, so it sets
 * up and cleans up the library itself and learns the server's address from its output.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "HangGuard.h"
#include "ServerFixture.h"
#include "UpdateCatalogue.h"
#include "package/PackageCipher.h"

namespace {

using sim::server::ServerFault;

// Element texts below the root; empty when the body is not well-formed XML.
std::map<std::string, std::string> XmlFields(const std::string& body, std::string* root = nullptr) {
  // Depth is 1 inside the root and 2 inside its children, so blanks between children are dropped.
  // A root fw whose child ver holds 1 gives the one entry ver = 1; a child without text gets no
  // entry.
  std::map<std::string, std::string> fields;
  QXmlStreamReader reader(QByteArray::fromStdString(body));
  int depth = 0;
  std::string name;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      if (++depth == 1 && root) *root = reader.name().toString().toStdString();
      name = reader.name().toString().toStdString();
    } else if (reader.isEndElement()) {
      --depth;
    } else if (reader.isCharacters() && depth == 2) {
      // Appends, because the reader may deliver one element's text in several pieces.
      fields[name] += reader.text().toString().toStdString();
    }
  }
  // An error also makes atEnd true, so the loop ends there and the fields gathered before it are
  // dropped; a root name already read stays set.
  if (reader.hasError()) return {};
  return fields;
}

class UpdateServerAnswers : public ServerFixture {};

TEST_F(UpdateServerAnswers, FirmwareQueryAnswersTheRequestedRelease) {
  std::string root;
  auto latest = XmlFields(Get("firmware/van.php?d=latest&f=GP855.bin&v=GP855-1.0&l=en_EN&c=consumer&n=gp855&m=BRENMOR-GP855_1TB").body, &root);
  EXPECT_EQ(root, "fw");
  EXPECT_EQ(latest["ver"], "GP855-1.2");
  EXPECT_EQ(latest["dir"], "gp855_1_2");
  EXPECT_EQ(latest["is_d"], "1");
  EXPECT_EQ(XmlFields(Get("firmware/van.php?d=gp855_1_0&f=x&v=y&l=en_EN&n=gp855").body)["ver"], "GP855-1.0");
  EXPECT_EQ(Get("firmware/van.php?d=latest&f=x&v=y&l=en_EN&c=&n=&m=OTHER").code, 78);
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path.toStdString(), "/ssd/download/fwupdate/firmware/van.php");
  EXPECT_EQ(requests[0].query.toStdString(),
            "d=latest&f=GP855.bin&v=GP855-1.0&l=en_EN&c=consumer&n=gp855&m=BRENMOR-GP855_1TB");
}

TEST_F(UpdateServerAnswers, SoftwareQueryAnswersItemsAndWebsites) {
  auto tools = XmlFields(Get("software/palv.php?d=latest&n=tools&v=1.0&o=windows&r=10.0&a=x86_64&l=en_EN").body);
  EXPECT_EQ(tools["filename"], "setup.exe");
  EXPECT_EQ(tools["invocation"], "setup.exe /S");
  EXPECT_EQ(tools["category"], "tools");
  std::string root;
  auto site = XmlFields(Get("software/palv.php?w=support&l=en_EN").body, &root);
  EXPECT_EQ(root, "software");
  // Unless the reply escapes the ampersand, the XML is malformed and the map comes back empty.
  EXPECT_EQ(site["website"], "https://support.example/help?a=1&b=2");
  EXPECT_EQ(Get("software/palv.php?w=unknown&l=en_EN").code, 78);
}

TEST_F(UpdateServerAnswers, MalformedFaultSpoilsTheQueryReplies) {
  server_->setFault(ServerFault::MalformedXml);
  for (const char* query : {"firmware/van.php?d=latest&f=x&v=y&l=en_EN&n=gp855", "software/palv.php?w=support"}) {
    const Fetched fetched = Get(query);
    EXPECT_EQ(fetched.code, 0) << "the transfer itself works";
    EXPECT_FALSE(fetched.body.empty());
    EXPECT_TRUE(XmlFields(fetched.body).empty()) << fetched.body;
  }
}

TEST_F(UpdateServerAnswers, FolderListingIsEncipheredUnderTheListingKey) {
  Put("firmware/releases/gp855/GP855.bin", "x");
  Put("firmware/releases/.hidden", "x");
  Put("firmware/releases/notes.txt", "x");
  std::string body = Get("firmware/flood.php?d=releases").body;
  ASSERT_GT(body.size(), 16u);
  // The first 16 bytes are the initial vector, and the rest must be whole cipher blocks.
  ASSERT_EQ(body.size() % 16, 0u);
  qel::libnet::CipherBlock iv;
  std::copy(body.begin(), body.begin() + 16, iv.begin());
  std::string text = body.substr(16);
  ASSERT_TRUE(qel::libnet::DecipherSegments(qel::libnet::kDefaultListingKey, iv,
                                            reinterpret_cast<uint8_t*>(text.data()), text.size(), 0));
  // The three lines make 27 bytes, so in blocks of 16 at least five bytes of filling follow;
  // cutting after the last newline drops them. A dash marks a file, a d a folder.
  EXPECT_EQ(text.substr(0, text.rfind('\n') + 1), "-.hidden\ndgp855\n-notes.txt\n");
  EXPECT_EQ(Get("firmware/flood.php?d=absent").code, 78);
}

TEST(UpdateCatalogue, ServesNothingOutsideItsFolder) {
  QTemporaryDir temporary;
  const std::filesystem::path folder = temporary.path().toStdString();
  std::filesystem::create_directories(folder / "root" / "firmware");
  { std::ofstream(folder / "secret.txt") << "secret"; }
  { std::ofstream(folder / "root" / "firmware" / "ok.txt") << "ok"; }
  const sim::server::UpdateCatalogue catalogue(QString::fromStdString((folder / "root").string()));
  EXPECT_EQ(catalogue.File(QStringLiteral("firmware/ok.txt")).body, "ok");
  for (const char* path : {"../secret.txt", "firmware/../../secret.txt", "/etc/passwd", "firmware"})
    EXPECT_EQ(catalogue.File(QLatin1String(path)).status, 404) << path;
  EXPECT_TRUE(catalogue.ListingText(QStringLiteral("../..")).isEmpty());
}

TEST(UpdateServerProgram, StartsOnAFreePortAndRecordsRequests) {
  QTemporaryDir temporary;
  const QString record = temporary.filePath(QStringLiteral("requests.jsonl"));
  QProcess server;
  server.start(QStringLiteral(TRESTAN_BINARY_ROOT "/sim/server/updateserver"), {QStringLiteral("--record"), record});
  ASSERT_TRUE(server.waitForStarted());
  // Output may arrive in pieces, so the line is gathered until its newline; the loop gives up when
  // nothing comes within the hang guard's time.
  QByteArray line;
  while (!line.endsWith('\n') && server.waitForReadyRead(testing_support::hangGuardMs())) line += server.readLine();
  ASSERT_TRUE(line.startsWith("listening ")) << line.toStdString() << server.readAllStandardError().toStdString();
  // Drops the ten characters of "listening " and the newline, leaving the address.
  const std::string clientServer = line.mid(10).trimmed().toStdString();
  ASSERT_EQ(LibNet_init(), 0);
  char* body = nullptr;
  int length = 0;
  const std::string url = "https://" + clientServer + "/software/palv.php?w=support&l=en_EN";
  EXPECT_EQ(LibNet_getFile(url.c_str(), nullptr, &body, &length, nullptr, nullptr, nullptr), 0);
  EXPECT_NE(std::string(body, length).find("<website>"), std::string::npos);
  std::free(body);
  LibNet_cleanup();
  server.terminate();
  // Waits for the process to end before its record is read, so that the file is no longer being
  // written.
  server.waitForFinished();
  QFile in(record);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const std::string recorded = in.readLine().toStdString();
  EXPECT_NE(recorded.find("\"query\":\"w=support&l=en_EN\""), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(std::string("libnet-") + LibNet_version()), std::string::npos) << recorded;
}

}  // namespace
