#include <gtest/gtest.h>

#include <QSignalSpy>

#include <QFile>

#include "OsTestMachine.h"
#include "app/ErrorCategories.h"
#include "os/CommandExecutor.h"
#include "os/WindowsQueryRunAtStartup.h"
#include "os/WindowsSetRunAtStartup.h"
#include "os/WorkItemQueryRunAtStartup.h"
#include "os/WorkItemSetRunAtStartup.h"
#include "windows.h"

using qel::trestan::ErrorCondition;
using qel::trestan::TrestanCategory;
using qel::trestan::Win32Category;
using qel::trestan::WindowsQueryRunAtStartup;
using qel::trestan::WindowsSetRunAtStartup;
using qel::trestan::WorkItemQueryRunAtStartup;
using qel::trestan::WorkItemSetRunAtStartup;

namespace {

std::string machineAt(const std::string& imagePath) {
  sim::Json m{{"process", {{"imagePath", imagePath}, {"user", "anna"}, {"computerName", "DESK"}}},
              {"devices", sim::Json::array()}};
  return m.dump();
}
const std::string kInstalled = R"(C:\Program Files\VEDRIX\Drive Steward\DriveSteward.exe)";

// The message and error of the set item's taskComplete.
std::pair<QString, ErrorCondition> setRunAtStartup(bool enable) {
  WorkItemSetRunAtStartup item(enable);
  QSignalSpy done(&item, &WorkItemSetRunAtStartup::taskComplete);
  item.run();
  EXPECT_EQ(done.count(), 1);
  if (done.count() != 1) return {};
  return {done.at(0).at(0).toString(), done.at(0).at(1).value<ErrorCondition>()};
}

bool queryRunAtStartup() {
  WorkItemQueryRunAtStartup item;
  QSignalSpy answer(&item, &WorkItemQueryRunAtStartup::result);
  item.run();
  EXPECT_EQ(answer.count(), 1);
  return answer.count() == 1 && answer.at(0).at(0).toBool();
}

std::string storedTask(sim::Machine& m) {
  return m.Read([](const sim::Json& j) {
    return j.contains("tasks") && j["tasks"].contains("DriveStewardAutorun")
               ? j["tasks"]["DriveStewardAutorun"]["xml"].get<std::string>()
               : std::string();
  });
}

TEST(RunAtStartup, SetQueryAndClearRoundTripThroughSchtasks) {
  OsTestMachine tm(machineAt(kInstalled));
  EXPECT_FALSE(queryRunAtStartup());

  const auto [message, error] = setRunAtStartup(true);
  EXPECT_EQ(message, QStringLiteral("OK"));
  EXPECT_TRUE(error.succeeded());
  EXPECT_TRUE(queryRunAtStartup());
  const std::string xml = storedTask(tm.m());
  // Made again from the edited definition: this user's logon, on battery, without limit.
  EXPECT_NE(xml.find("<Command>\"" + kInstalled + "\"</Command>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Arguments>\"-minimise\"</Arguments>"), std::string::npos);
  EXPECT_NE(xml.find("<RunLevel>HighestAvailable</RunLevel>"), std::string::npos);
  EXPECT_NE(xml.find("<UserId>DESK\\anna</UserId>\r\n    </LogonTrigger>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DisallowStartIfOnBatteries>false"), std::string::npos);
  EXPECT_NE(xml.find("<StopIfGoingOnBatteries>false"), std::string::npos);
  EXPECT_NE(xml.find("<ExecutionTimeLimit>PT0S<"), std::string::npos);
  EXPECT_NE(xml.find("<Priority>2</Priority>"), std::string::npos);
  EXPECT_TRUE(tm.leftovers().isEmpty()) << tm.leftovers().join(' ').toStdString();
  // Setting it again while the task exists replaces the task.
  const auto [again, againError] = setRunAtStartup(true);
  EXPECT_EQ(again, QStringLiteral("OK")) << againError.message().toStdString();
  EXPECT_TRUE(againError.succeeded());
  const std::string replaced = storedTask(tm.m());
  EXPECT_NE(replaced.find("<Command>\"" + kInstalled + "\"</Command>"), std::string::npos) << replaced;
  EXPECT_NE(replaced.find("<Priority>2</Priority>"), std::string::npos);

  EXPECT_TRUE(setRunAtStartup(false).second.succeeded());
  EXPECT_FALSE(queryRunAtStartup());
  EXPECT_EQ(storedTask(tm.m()), "");
  // Clearing what is not there fails, and says so.
  const auto [notOk, failed] = setRunAtStartup(false);
  EXPECT_EQ(notOk, QStringLiteral("NOT OK"));
  EXPECT_EQ(failed, ErrorCondition(30, TrestanCategory()));
}

// The edited definition is deleted and made again: when that fails, the task schtasks
// made is put back.
TEST(RunAtStartup, AFailedCreateFromTheDefinitionRestoresTheTask) {
  OsTestMachine tm(machineAt(kInstalled));
  tm.failProgram("schtasks", 1, {"/create", "/xml"}, 1);
  const auto [message, error] = setRunAtStartup(true);
  EXPECT_EQ(message, QStringLiteral("NOT OK"));
  EXPECT_EQ(tm.armedFailures("schtasks"), 0u);
  const std::string xml = storedTask(tm.m());
  EXPECT_NE(xml.find("<Priority>7</Priority>"), std::string::npos) << "the unedited task: " << xml;
  EXPECT_TRUE(queryRunAtStartup());
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

// Both definitions are written before the task is deleted: whatever fails before the
// delete, or the delete itself, leaves the task schtasks made, and no file behind.
TEST(RunAtStartup, TheTaskSchtasksMadeStaysWhenNoDefinitionCanBeWrittenOrTheDeleteFails) {
  {
    OsTestMachine tm(machineAt(kInstalled));
    tm.failProgram("schtasks", 1, {"/delete"}, 1);
    const auto [message, error] = setRunAtStartup(true);
    EXPECT_EQ(message, QStringLiteral("NOT OK"));
    EXPECT_EQ(tm.armedFailures("schtasks"), 0u);
    const std::string xml = storedTask(tm.m());
    EXPECT_NE(xml.find("<Priority>7</Priority>"), std::string::npos) << "the unedited task: " << xml;
    EXPECT_TRUE(tm.leftovers().isEmpty()) << tm.leftovers().join(' ').toStdString();
  }
  {
    OsTestMachine tm(machineAt(kInstalled));
    // A temporary folder in which no file can be made.
    const QString blocked = QDir::tempPath() + QStringLiteral("/not-a-folder");
    QFile block(blocked);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", blocked.toLocal8Bit());
    WindowsSetRunAtStartup set(true);
    QString response;
    const ErrorCondition error = set.execute(response);
    qputenv("TMPDIR", previous);
    EXPECT_EQ(error, ErrorCondition(16, TrestanCategory()));
    const std::string xml = storedTask(tm.m());
    EXPECT_NE(xml.find("<Priority>7</Priority>"), std::string::npos) << "the unedited task: " << xml;
    EXPECT_EQ(tm.leftovers(), QStringList{QStringLiteral("not-a-folder")});
  }
}

// Only a program in a Program Files folder is safe from other users; a path that merely
// holds the words gets no highest-privilege task.
TEST(RunAtStartup, NoTaskForAProgramOutsideProgramFiles) {
  for (const char* path : {R"(C:\Users\anna\Program Files\DriveSteward.exe)", R"(C:\Program Files\..\Users\anna\DriveSteward.exe)",
                           R"(D:\Program Files\DriveSteward.exe)", R"(C:\Program Files Extra\DriveSteward.exe)"}) {
    OsTestMachine tm(machineAt(path));
    const auto [message, error] = setRunAtStartup(true);
    EXPECT_EQ(message, QStringLiteral("NOT OK")) << path;
    EXPECT_EQ(storedTask(tm.m()), "") << path;
  }
  OsTestMachine x86(machineAt(R"(C:\Program Files (x86)\VEDRIX\DriveSteward.exe)"));
  EXPECT_TRUE(setRunAtStartup(true).second.succeeded());
}

TEST(RunAtStartup, TheQueryAnswersOnlyForASuccessfulRunThatNamesTheTask) {
  OsTestMachine tm(machineAt(kInstalled));
  tm.m().Modify([](sim::Json& j) { j["tasks"]["DriveStewardAutorun"]["xml"] = "x"; });
  WindowsQueryRunAtStartup query;
  QString response;
  EXPECT_TRUE(query.execute(response).succeeded());
  EXPECT_TRUE(response.contains(QLatin1String("DriveStewardAutorun")));

  tm.failProgram("schtasks", 1);
  tm.m().Modify([](sim::Json& j) { j["programs"]["schtasks"]["failures"][0]["output"] = "DriveStewardAutorun: no\n"; });
  EXPECT_FALSE(query.execute(response).succeeded());
  EXPECT_TRUE(response.isEmpty());

  tm.hangProgram("schtasks");
  query.setTimeLimit(std::chrono::milliseconds(300));
  EXPECT_EQ(query.execute(response), ErrorCondition(ERROR_TIMEOUT, Win32Category()));
  EXPECT_TRUE(response.isEmpty());
}

// The stand-in reads a definition only in the encoding it declares, as schtasks does.
TEST(SchtasksStandIn, RefusesADefinitionWhoseEncodingDiffersFromItsDeclaration) {
  OsTestMachine tm(machineAt(kInstalled));
  const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Task><Actions><Exec><Command>x.exe</Command></Exec></Actions></Task>\r\n";
  const struct {
    QByteArray bytes;
    bool accepted;
  } cases[] = {{xml, false},
               {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(QString::fromLatin1(xml).utf16()), xml.size() * 2), true}};
  for (const auto& c : cases) {
    const QString path = QDir::tempPath() + QStringLiteral("/task.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    qel::trestan::CommandExecutor run(QStringLiteral("schtasks"),
                                      {QStringLiteral("/create"), QStringLiteral("/tn"), QStringLiteral("T"), QStringLiteral("/xml"), path, QStringLiteral("/f")},
                                      false);
    EXPECT_EQ(run.execute().succeeded(), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(run.errorOutput().contains(QLatin1String("unable to switch the encoding")));
    }
  }
}

}  // namespace
