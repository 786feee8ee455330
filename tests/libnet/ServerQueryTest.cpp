// The server queries against the local update server: the request each one sends and how
// its reply lands in the records, the server's failures and malformed replies included.
#include <QUrlQuery>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ServerFixture.h"
#include "UpdateCatalogue.h"
#include "query/ReplyReaders.h"

namespace {

using sim::server::ServerFault;

// A logger that drops its messages, for calls to the reply readers, which take one as an argument.
void Quiet(int, const char*, ...) {}

class ServerQueries : public ServerFixture {
 protected:
  void SetUp() override {
    // The base opens the library, so it has to run first: an option set before init is refused
    // with 91.
    ServerFixture::SetUp();
    ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_USER_AGENT_PREFIX, "drivesteward/9.9 zeduruz/1.2"), 0);
  }

  // The fields not set here, dir among them, are empty; a test that needs one fills it in. strcpy
  // does not check lengths, so the texts must fit their fields.
  static LibNetFirmwareInfoX Firmware(const char* model, const char* serial = "S1") {
    LibNetFirmwareInfoX info{};
    std::strcpy(info.fileName, "GP855.bin");
    std::strcpy(info.ver, "GP855-1.0");
    std::strcpy(info.model, model);
    std::strcpy(info.serial, serial);
    return info;
  }
  static LibNetSoftwareInfoX Tools() {
    LibNetSoftwareInfoX info{};
    std::strcpy(info.name, "tools");
    std::strcpy(info.dir, "latest");
    std::strcpy(info.ver, "1.0");
    std::strcpy(info.os, "windows");
    // The blanks and brackets make this value show how the query encodes such characters.
    std::strcpy(info.osRelease, "10.0 (build 19045)");
    std::strcpy(info.arch, "x86_64");
    return info;
  }
  sim::server::RecordedRequest LastRequest() const {
    const auto requests = server_->requests();
    // An ASSERT cannot be used in a function that returns a value. The failure is recorded and an
    // empty request returned, so back() is not called on an empty list.
    EXPECT_FALSE(requests.empty());
    return requests.empty() ? sim::server::RecordedRequest{} : requests.back();
  }
  static std::string Key(const sim::server::RecordedRequest& request, const char* key) {
    // Decodes the value fully, so it can be compared with the text the caller put into the record.
    return QUrlQuery(request.query).queryItemValue(QLatin1String(key), QUrl::FullyDecoded).toStdString();
  }
};

TEST_F(ServerQueries, LatestFirmwareSendsTheDriveAndReadsTheAnswer) {
  LibNetFirmwareInfoX info = Firmware("BRENMOR-GP855 1TB");
  // The query still says d=latest: this call asks for the newest firmware whatever folder the
  // record names.
  std::strcpy(info.dir, "gp855_1_0");
  std::strcpy(info.category, "untouched");
  ASSERT_EQ(LibNet_getLatestFirmwareInfoX(&info, nullptr, nullptr, nullptr, nullptr), 0);
  const auto request = LastRequest();
  EXPECT_EQ(request.path.toStdString(), "/ssd/download/fwupdate/firmware/van.php");
  // The model goes through the model table first: "BRENMOR-GP855 1TB" gives c=consumer and
  // n=gp855. In m itself the blank becomes an underscore.
  EXPECT_EQ(request.query.toStdString(),
            "d=latest&f=GP855.bin&v=GP855-1.0&l=en_EN&c=consumer&n=gp855&m=BRENMOR-GP855_1TB&s=S1");
  EXPECT_TRUE(request.userAgent.startsWith("drivesteward/9.9 zeduruz/1.2 libnet-"));
  EXPECT_STREQ(info.ver, "GP855-1.2");
  EXPECT_STREQ(info.dir, "gp855_1_2");
  EXPECT_STREQ(info.releaseNotes, "notes.txt");
  // The reply carries a category, so the old text is replaced. The flag below comes from the
  // entry's "is_d": "1".
  EXPECT_STREQ(info.category, "consumer");
  EXPECT_EQ(info.flags, LIBNET_FLAG_DESTRUCTIVE);

  // No ver: refused before any request.
  const size_t sent = server_->requests().size();
  LibNetFirmwareInfoX empty = Firmware("BRENMOR-GP855");
  empty.ver[0] = '\0';
  EXPECT_EQ(LibNet_getLatestFirmwareInfoX(&empty, nullptr, nullptr, nullptr, nullptr), 43);
  // The count is unchanged, so the 43 was decided without asking the server.
  EXPECT_EQ(server_->requests().size(), sent);
}

TEST_F(ServerQueries, ModelAndSerialWithQuerySignsRoundTrip) {
  // The catalogue's key has an underscore where the record below has a blank, because that is how
  // the model is sent.
  Put("catalogue.json", R"({"firmware": {"A&B_#1": [{"ver": "2", "dir": "ab"}]}})");
  // A new server is started for the new catalogue. Its address may differ from the old one, so the
  // server option has to be set again.
  server_.reset();
  sim::server::UpdateServerConfig config;
  config.root = content_.path();
  server_ = std::make_unique<sim::server::UpdateServerThread>(config);
  ASSERT_TRUE(server_->started());
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, server_->clientServer().toUtf8().constData()), 0);

  // Unencoded, the "&" would split the value into two parameters and the "#" would end the query.
  LibNetFirmwareInfoX info = Firmware("A&B #1", "S&N#2=3");
  std::strcpy(info.dir, "latest");
  ASSERT_EQ(LibNet_getFirmwareInfoX(&info, nullptr, nullptr, nullptr, nullptr), 0);
  const auto request = LastRequest();
  EXPECT_EQ(Key(request, "m"), "A&B_#1");
  EXPECT_EQ(Key(request, "s"), "S&N#2=3");
  EXPECT_EQ(Key(request, "c"), "");  // no table row: empty c and n before m
  EXPECT_TRUE(request.query.contains("&c=&n=&m="));
  EXPECT_FALSE(request.query.contains('#'));
  EXPECT_STREQ(info.ver, "2");
  // The catalogue entry has no release notes; that gives an empty text and no error.
  EXPECT_STREQ(info.releaseNotes, "");
}

TEST_F(ServerQueries, ServerFailuresLeaveTheRecordAlone) {
  struct Case {
    ServerFault fault;
    int firmware;
  };
  for (const Case& c : {Case{ServerFault::NotFound, 78}, Case{ServerFault::Forbidden, 9},
                        Case{ServerFault::MalformedXml, 90}}) {
    SCOPED_TRACE(sim::server::ServerFaultName(c.fault).toStdString());
    server_->setFault(c.fault);
    LibNetFirmwareInfoX info = Firmware("BRENMOR-GP855");
    std::strcpy(info.dir, "latest");
    const LibNetFirmwareInfoX before = info;
    EXPECT_EQ(LibNet_getFirmwareInfoX(&info, nullptr, nullptr, nullptr, nullptr), c.firmware);
    // A reply that ends in 90 can already have filled some fields, so the record is compared only
    // for faults that bring no firmware reply to read.
    if (c.firmware != 90) {
      EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0);
    }
    LibNetSoftwareInfoX tools = Tools();
    EXPECT_EQ(LibNet_getSoftwareInfoX(&tools, nullptr, nullptr, nullptr, nullptr), c.firmware);
    char address[LIBNET_WEBSITE_SIZE] = {};
    // The website query must fail as well; which code it gives is left open here.
    EXPECT_NE(LibNet_getWebsiteAddr(nullptr, "support", address, nullptr), 0);
  }
  // With the library closed, the answer is 91 whatever fault the server is set to.
  LibNet_cleanup();
  LibNetFirmwareInfoX info = Firmware("x");
  EXPECT_EQ(LibNet_getFirmwareInfoX(&info, nullptr, nullptr, nullptr, nullptr), 91);
  ASSERT_EQ(LibNet_init(), 0);
}

TEST_F(ServerQueries, SoftwareAndWebsiteQueries) {
  // The language is an option and no field of the records, so it has to show up as l=de_DE in the
  // software and the website query alike.
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LANGUAGE, "de_DE"), 0);
  LibNetSoftwareInfoX tools = Tools();
  ASSERT_EQ(LibNet_getSoftwareInfoX(&tools, nullptr, nullptr, nullptr, nullptr), 0);
  auto request = LastRequest();
  EXPECT_EQ(request.path.toStdString(), "/ssd/download/fwupdate/software/palv.php");
  // Here the blank is encoded as %20 and the brackets are escaped too, unlike the model of a
  // firmware query, where a blank becomes an underscore.
  EXPECT_EQ(request.query.toStdString(),
            "d=latest&n=tools&v=1.0&o=windows&r=10.0%20%28build%2019045%29&a=x86_64&l=de_DE");
  EXPECT_STREQ(tools.ver, "2.0");
  EXPECT_STREQ(tools.dir, "tools_2_0");
  EXPECT_STREQ(tools.fileName, "setup.exe");
  EXPECT_STREQ(tools.invocation, "setup.exe /S");
  EXPECT_STREQ(tools.category, "tools");

  LibNetSoftwareInfoX unknown = Tools();
  std::strcpy(unknown.name, "driver");
  EXPECT_EQ(LibNet_getSoftwareInfoX(&unknown, nullptr, nullptr, nullptr, nullptr), 78);
  // The name is still one the server does not know, but the empty field decides: 43 instead of 78.
  unknown.arch[0] = '\0';
  EXPECT_EQ(LibNet_getSoftwareInfoX(&unknown, nullptr, nullptr, nullptr, nullptr), 43);

  char address[LIBNET_WEBSITE_SIZE] = {};
  ASSERT_EQ(LibNet_getWebsiteAddr(nullptr, "support", address, nullptr), 0);
  // The ampersand has to come back as a plain "&", although it needs escaping inside an XML reply.
  EXPECT_STREQ(address, "https://support.example/help?a=1&b=2");
  EXPECT_EQ(LastRequest().query.toStdString(), "w=support&l=de_DE");
  EXPECT_EQ(LibNet_getWebsiteAddr(nullptr, "videos", address, nullptr), 78);
}

TEST_F(ServerQueries, FilesByPathAndFirmwareFile) {
  Put("firmware/gp855_1_2/GP855.bin", "image");
  // A leading slash makes no difference: both forms are requested under the same path, without a
  // doubled slash.
  for (const char* path : {"firmware/gp855_1_2/GP855.bin", "/firmware/gp855_1_2/GP855.bin"}) {
    char* body = nullptr;
    int length = 0;
    ASSERT_EQ(LibNet_getFileOnServerByPath(path, nullptr, &body, &length, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(std::string(body, static_cast<size_t>(length)), "image");
    std::free(body);
    EXPECT_EQ(LastRequest().path.toStdString(), "/ssd/download/fwupdate/firmware/gp855_1_2/GP855.bin");
  }
  // The firmware call builds the path itself from dir and fileName, under the same firmware
  // folder.
  LibNetFirmwareInfo info{};
  std::strcpy(info.fileName, "GP855.bin");
  std::strcpy(info.dir, "gp855_1_2");
  char* body = nullptr;
  int length = 0;
  ASSERT_EQ(LibNet_getFirmwareFile(&info, nullptr, &body, &length, nullptr, nullptr, nullptr), 0);
  // The five bytes of "image".
  EXPECT_EQ(length, 5);
  std::free(body);
}

// Adds a helper that lists a folder and turns the records into short texts. An entry reads
// "dir:name", with a slash at the end for a folder, so one comparison covers names, folders, flags
// and order.
class FolderListing : public ServerQueries {
 protected:
  struct Result {
    int code;
    std::vector<std::string> names;
  };
  Result List(const char* dir, const char* pattern = "*", LibNetProgressCallback progress = nullptr,
              void* context = nullptr) {
    LibNetFirmwareInfo request{};
    // For a listing the file name field holds the pattern.
    std::strcpy(request.fileName, pattern);
    std::strcpy(request.dir, dir);
    LibNetFirmwareInfo* list = nullptr;
    int count = 0;
    // The entries are read and freed without looking at the code, since a listing that failed part
    // of the way still returns what it had found.
    Result result{LibNet_getFirmwareFileListByFolder(&request, &list, &count, nullptr, progress, context, nullptr), {}};
    for (int i = 0; i < count; ++i)
      result.names.push_back(std::string(list[i].dir) + ":" + list[i].fileName +
                             (list[i].flags & LIBNET_FLAG_FOLDER ? "/" : ""));
    std::free(list);
    return result;
  }
};

TEST_F(FolderListing, OptionsDecideFoldersAndHiddenFiles) {
  Put("firmware/rel/a.bin", "1");
  Put("firmware/rel/b.txt", "1");
  Put("firmware/rel/.hidden.bin", "1");
  Put("firmware/rel/sub/c.bin", "1");
  // Without options the hidden file stays out although it matches the pattern, and neither the
  // folder nor its content appears.
  EXPECT_EQ(List("rel", "*.bin").names, (std::vector<std::string>{"rel:a.bin"}));
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_HIDDEN, 1), 0);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_FOLDERS, 1), 0);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_ENTER_FOLDERS, 1), 0);
  const Result all = List("rel", "*.bin");
  EXPECT_EQ(all.code, 0);
  // "sub/" is listed although it does not match "*.bin": the pattern applies to files. The entries
  // of the folder itself come before those of the folders inside it.
  EXPECT_EQ(all.names, (std::vector<std::string>{"rel:.hidden.bin", "rel:a.bin", "rel:sub/", "rel/sub:c.bin"}));
  // The nested folder is asked for with its path from the top, the slash encoded as %2F.
  EXPECT_EQ(server_->requests().back().query.toStdString(), "d=rel%2Fsub");
}

TEST_F(FolderListing, FailuresAreNotNoUpdate) {
  Put("firmware/empty/.keep", "");
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_HIDDEN, 0), 0);
  // An empty folder lists as 16 bytes of vector alone: nothing more to offer.
  EXPECT_EQ(List("missing").code, 78);
  // A refused listing gives 9 and not 78, so a caller does not take a lack of access for a lack of
  // files.
  server_->setFault(ServerFault::Forbidden);
  EXPECT_EQ(List("empty").code, 9);
}

TEST_F(FolderListing, EarlierNestedFailureIsKept) {
  // "a" fails (only a hidden entry makes an empty listing), "b" lists fine afterwards.
  Put("firmware/top/a/.keep", "");
  Put("firmware/top/b/x.bin", "1");
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_ENTER_FOLDERS, 1), 0);
  // Put created the folder together with the file; removing the file leaves the folder really
  // empty, which makes its listing fail with 78.
  std::filesystem::remove(std::filesystem::path(content_.filePath("firmware/top/a/.keep").toStdString()));
  const Result result = List("top");
  // The later success of "b" must not cover up the failure of "a", yet the file found in "b" is
  // still returned. The folders themselves are missing from the names because their option is not
  // set.
  EXPECT_EQ(result.code, 78);
  EXPECT_EQ(result.names, (std::vector<std::string>{"top/b:x.bin"}));
}

TEST_F(FolderListing, HostileListingEndsAtTheCap) {
  Put("firmware/loop/f.bin", "1");
  // A folder that contains itself lists forever.
  std::filesystem::create_directory_symlink(".", content_.filePath("firmware/loop/self").toStdString());
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_ENTER_FOLDERS, 1), 0);
  const Result result = List("loop");
  EXPECT_EQ(result.code, 90);
  // The paths grow as loop, loop/self, loop/self/self and so on. Each level costs one request and
  // yields f.bin once, so the top folder and the permitted depth add up to the limit plus one.
  // Reaching the cap is reported as 90, with the entries kept.
  EXPECT_EQ(static_cast<int>(result.names.size()), LIBNET_LIST_MAX_DEPTH + 1);
  EXPECT_EQ(static_cast<int>(server_->requests().size()), LIBNET_LIST_MAX_DEPTH + 1);
}

std::vector<std::string> g_listingLog;
// Keeps all messages as "level:text", so that level and wording can be compared in one step. A
// line is cut at 1023 characters.
void RecordListingLog(int level, const char* format, ...) {
  char line[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  g_listingLog.push_back(std::to_string(level) + ":" + line);
}

// A server whose store holds names longer than a local file system allows: the entries
// keep their first 255 bytes. The listing is asked for without the library's User-Agent and
// logs its response under its own name.
TEST_F(FolderListing, LongNamesAreCutAt255BytesAndTheListingSendsNoUserAgent) {
  const std::string file(300, 'f');
  const std::string folder(300, 'd');
  // The first character of a listing line is the kind, "-" for a file and "d" for a folder, and is
  // not part of the name. The names themselves are 300 characters long.
  Put("catalogue.json", QByteArray::fromStdString(R"({"listings": {"rel": ["-)" + file + R"(", "d)" + folder + R"("]}})"));
  server_.reset();
  sim::server::UpdateServerConfig config;
  config.root = content_.path();
  server_ = std::make_unique<sim::server::UpdateServerThread>(config);
  ASSERT_TRUE(server_->started());
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, server_->clientServer().toUtf8().constData()), 0);
  // Folders are to be listed but not entered, so exactly one request is expected below.
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_FOLDERS, 1), 0);

  LibNetFirmwareInfo request{};
  std::strcpy(request.fileName, "*");
  std::strcpy(request.dir, "rel");
  LibNetFirmwareInfo* list = nullptr;
  int count = 0;
  g_listingLog.clear();
  // Called directly because the List helper passes no logger.
  ASSERT_EQ(LibNet_getFirmwareFileListByFolder(&request, &list, &count, nullptr, nullptr, nullptr, &RecordListingLog), 0);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::string(list[0].fileName), file.substr(0, 255));
  EXPECT_EQ(std::string(list[1].fileName), folder.substr(0, 255));
  EXPECT_EQ(list[1].flags, LIBNET_FLAG_FOLDER);
  std::free(list);

  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  // Not the library's User-Agent (the network layer may add a default of its own).
  EXPECT_FALSE(requests.front().userAgent.contains("libnet-")) << requests.front().userAgent.toStdString();
  const auto logged = [](const std::string& entry) {
    return std::find(g_listingLog.begin(), g_listingLog.end(), entry) != g_listingLog.end();
  };
  EXPECT_TRUE(logged("3:LibNet_getFirmwareFileListByFolder: response code = 0\n"));
  for (const std::string& line : g_listingLog) {
    // The listing function's own name does not contain this text: after "LibNet_getFi" it goes on
    // with "r" and not with "le".
    EXPECT_EQ(line.find("LibNet_getFile"), std::string::npos) << line;
    EXPECT_EQ(line.find("User-Agent"), std::string::npos) << line;
  }
}

// Lets the first listing arrive whole and stops the next transfer at its start.
int StopAfterTheFirstListing(void* context, float percent) {
  bool& seenWhole = *static_cast<bool*>(context);
  // The check comes before the flag is set, so the report of 100 that completes the first listing
  // still returns 0. The next transfer's first report below 100 then returns 1.
  if (seenWhole && percent < 100.0f) return 1;
  if (percent >= 100.0f) seenWhole = true;
  return 0;
}

TEST_F(FolderListing, AStopEndsTheListingWithoutFurtherFolders) {
  Put("firmware/loop/f.bin", "1");
  std::filesystem::create_directory_symlink(".", content_.filePath("firmware/loop/self").toStdString());
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_LIST_ENTER_FOLDERS, 1), 0);
  bool seenWhole = false;
  const Result result = List("loop", "*", &StopAfterTheFirstListing, &seenWhole);
  EXPECT_EQ(result.code, LIBNET_CANCELLED);
  EXPECT_TRUE(seenWhole);
  // What the first listing had brought in is kept after the stop.
  EXPECT_EQ(result.names, std::vector<std::string>{"loop:f.bin"});
  // The stopped transfer may or may not have reached the server, so one request is as good as two.
  EXPECT_LE(server_->requests().size(), 2u) << "no folder after the stopped one is asked for";
}

TEST(ReplyReaders, FirmwareReplyFieldsAndFlags) {
  struct Case {
    const char* xml;
    int result;
    const char* ver;
    const char* releaseNotes;
    const char* category;
    unsigned char flags;
  };
  // The root must be "fw" and the XML complete, or nothing is changed. Without dir, or with
  // release notes but no category, the result is 90, yet the fields read so far stay written.
  // Missing release notes become an empty text, while a missing category keeps the old one.
  const Case cases[] = {
      {"<fw><ver>2</ver><dir>d</dir></fw>", 0, "2", "", "old", 0x03},
      {"<fw><ver>2</ver><dir>d</dir><release_notes>n</release_notes></fw>", 90, "2", "n", "old", 0x03},
      {"<fw><ver>2</ver></fw>", 90, "2", "old", "old", 0x03},
      {"<fw><ver>2</ver><dir>d</dir><is_d>1</is_d><is_i>0</is_i></fw>", 0, "2", "", "old", 0x01},
      {"<fw><ver>2</ver><dir>d</dir><is_d>11</is_d><is_i></is_i></fw>", 0, "2", "", "old", 0x00},
      {"<fw><ver>2</ver><dir>d</dir><is_d>yes</is_d></fw>", 0, "2", "", "old", 0x02},
      {"<software><ver>2</ver></software>", 90, "old", "old", "old", 0x03},
      {"<fw><ver>2</ver><dir>d</dir>", 90, "old", "old", "old", 0x03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    LibNetFirmwareInfoX info{};
    std::strcpy(info.ver, "old");
    std::strcpy(info.releaseNotes, "old");
    std::strcpy(info.category, "old");
    // Both bits start set, to tell clearing from leaving alone. is_d governs 0x01 and is_i 0x02;
    // exactly "1" sets a bit, other contents such as "11", "yes" or nothing clear it, and a
    // missing element keeps it. So is_d "yes" without is_i turns 0x03 into 0x02.
    info.flags = 0x03;
    EXPECT_EQ(qel::libnet::ReadFirmwareReply(c.xml, static_cast<int>(std::strlen(c.xml)), info,
                                             Quiet),
              c.result);
    EXPECT_STREQ(info.ver, c.ver);
    EXPECT_STREQ(info.releaseNotes, c.releaseNotes);
    EXPECT_STREQ(info.category, c.category);
    EXPECT_EQ(info.flags, c.flags);
  }
}

TEST(ReplyReaders, LongTextsAreCutAndTerminated) {
  const std::string longVer(400, 'v');
  const std::string xml = "<fw><ver>" + longVer + "</ver><dir>d</dir></fw>";
  LibNetFirmwareInfoX info;
  // With no zero byte in the record beforehand, the end of each text has to come from the reader.
  std::memset(&info, 'x', sizeof info);
  ASSERT_EQ(qel::libnet::ReadFirmwareReply(xml.data(), static_cast<int>(xml.size()), info, Quiet),
            0);
  // The 400 characters are cut to 256, followed by the terminator.
  EXPECT_EQ(std::string(info.ver), std::string(256, 'v'));

  const std::string website = "<software><website>" + std::string(2000, 'w') + "</website></software>";
  // Eight bytes more than the reader may use; the first of them must still be "x" afterwards.
  char address[LIBNET_WEBSITE_SIZE + 8];
  std::memset(address, 'x', sizeof address);
  ASSERT_EQ(qel::libnet::ReadWebsiteReply(website.data(), static_cast<int>(website.size()), address,
                                          Quiet),
            0);
  EXPECT_EQ(std::strlen(address), static_cast<size_t>(LIBNET_WEBSITE_SIZE - 1));
  EXPECT_EQ(address[LIBNET_WEBSITE_SIZE], 'x');
}

TEST(ReplyReaders, ListingLines) {
  // Two lines survive: "dsub", whose carriage return is removed, and "-a.bin". The single
  // character, the empty line and the unknown kind "?" are skipped. "-last" has a valid kind but
  // no line feed, so it is skipped as well.
  const std::string text = "dsub\r\n-a.bin\nx\n\n?odd\n-last";
  const auto lines = qel::libnet::ReadListing(text.data(), text.size(), Quiet);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].kind, 'd');
  EXPECT_EQ(lines[0].name, "sub");
  EXPECT_EQ(lines[1].name, "a.bin");
}

}  // namespace
