/*
 * Gives a test a running server on a temporary folder and an opened client library pointed at it.
 * SetUp writes the catalogue, starts the server and then sets the options; tests add files to the
 * folder and fetch them through a helper that copies and frees the reply.
 */
#pragma once
// A local update server with content of the test's own, and the client library set up to
// talk to it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "LibNet.h"
#include "UpdateServerThread.h"

class ServerFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content_.isValid());
    Put("catalogue.json", R"({
      "websites": {"support": "https://support.example/help?a=1&b=2"},
      "firmware": {"gp855": [
        {"ver": "GP855-1.0", "dir": "gp855_1_0", "release_notes": "notes.txt", "category": "consumer"},
        {"ver": "GP855-1.2", "dir": "gp855_1_2", "release_notes": "notes.txt", "category": "consumer", "is_d": "1"}]},
      "software": {"tools": {"ver": "2.0", "dir": "tools_2_0", "filename": "setup.exe", "invocation": "setup.exe /S",
                             "release_notes": "notes.txt", "category": "tools"}}
    })");
    sim::server::UpdateServerConfig config;
    config.root = content_.path();
    server_ = std::make_unique<sim::server::UpdateServerThread>(config);
    ASSERT_TRUE(server_->started());
    // The options can be set only after init, and the server's address is known only once it has
    // started, so this order is fixed.
    ASSERT_EQ(LibNet_init(), 0);
    ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_SERVER, server_->clientServer().toUtf8().constData()), 0);
    ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_IDLE_TIMEOUT, 1), 0);
  }
  void TearDown() override {
    // The client is closed while its server still exists.
    LibNet_cleanup();
    server_.reset();
  }

  void Put(const QString& relativePath, const QByteArray& bytes) {
    const QString path = content_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A fatal failure leaves this helper but not its caller; the test goes on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // "https://<server>/<path>"
  std::string Url(const std::string& path) const {
    return "https://" + server_->clientServer().toStdString() + "/" + path;
  }

  struct Fetched {
    int code;
    std::string body;
  };
  // Returns the code with a copy of the body and frees the library's buffer, so callers own
  // nothing.
  Fetched Get(const std::string& path, const LibnetProxy* proxy = nullptr, LibNetProgressCallback progress = nullptr,
              void* context = nullptr) {
    char* body = nullptr;
    int length = -1;
    const int code = LibNet_getFile(Url(path).c_str(), proxy, &body, &length, progress, context, nullptr);
    // Refused arguments aside, the body buffer is always handed back.
    if (code != LIBNET_BAD_ARGUMENT) {
      EXPECT_NE(body, nullptr);
    }
    Fetched fetched{code, body ? std::string(body, static_cast<size_t>(length)) : std::string()};
    std::free(body);
    return fetched;
  }

  // Declared before the server and so destroyed after it: the folder outlives the server that
  // reads from it.
  QTemporaryDir content_;
  std::unique_ptr<sim::server::UpdateServerThread> server_;
};
