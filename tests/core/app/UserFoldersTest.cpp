// The program's per-user folders (Qt's application data, cache and configuration) are
// folders of its machine: the user's profile on the machine's system drive where the machine
// has one, the machine folder's "profile" otherwise. The programs it starts are told the
// machine by name.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "Machine.h"
#include "MachineFiles.h"
#include "TestMachine.h"

namespace {

// Keeps this process's own folders for the tests that come after.
class UserFolders : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) kept_[name] = qgetenv(name);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) qputenv(name, value);
  }
  static constexpr const char* kNames[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "SIMULATED_MACHINE"};
  std::map<const char*, QByteArray> kept_;
};

std::string env(const char* name) { return qgetenv(name).toStdString(); }

TEST_F(UserFolders, AreTheMachineUsersProfileFolders) {
  const struct {
    const char* machine;
    const char* roaming;  // below the machine folder, after the volume's folder when it has one
    const char* local;
  } cases[] = {
      // C: is a volume of the machine: the profile lies on it, under the process's user.
      {R"({"process": {"user": "anna"}, "devices": [],
           "volumes": [{"guid": "{c0000000-0000-4000-8000-000000000001}", "mountPoints": ["C:\\"],
                        "folder": "system", "fileSystem": "NTFS", "extents": []}]})",
       "system/Users/anna/AppData/Roaming", "system/Users/anna/AppData/Local"},
      // No drive C:, or a profile the machine cannot name: folders of the machine folder.
      {R"({"devices": []})", "profile/Roaming", "profile/Local"},
      {R"({"devices": [], "folders": {"AppData": null, "LocalAppData": "Q:\\Local"}})", "profile/Roaming",
       "profile/Local"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    testing_support::TestMachine tm(c.machine);
    ASSERT_TRUE(win32qt::KeepUserFoldersInMachine());
    const std::string folder = std::filesystem::absolute(tm.folder()).string();
    EXPECT_EQ(env("XDG_DATA_HOME"), folder + "/" + c.roaming);
    EXPECT_EQ(env("XDG_CACHE_HOME"), folder + "/" + c.local);
    EXPECT_EQ(env("XDG_CONFIG_HOME"), folder + "/" + c.local);
    EXPECT_EQ(env("SIMULATED_MACHINE"), folder);
    // What the log files and records use.
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
              folder + "/" + c.roaming + "/" + QCoreApplication::organizationName().toStdString() + "/" +
                  QCoreApplication::applicationName().toStdString());
  }
}

}  // namespace
