#include <gtest/gtest.h>

#include <QFile>

#include "HangGuard.h"
#include "OsTestMachine.h"
#include "app/ErrorCategories.h"
#include "os/CommandExecutor.h"
#include "os/WindowsExpand.h"
#include "os/WindowsFactory.h"
#include "os/WindowsQueryshrinkMax.h"
#include "os/WindowsRescan.h"
#include "os/WindowsShrink.h"
#include "windows.h"

using qel::trestan::ErrorCondition;
using qel::trestan::TrestanCategory;
using qel::trestan::Win32Category;
using qel::trestan::WindowsFactory;

namespace {

constexpr uint64_t kMiB = 1048576;

// Disk 3 holds D: in a 4 GiB partition with 12 GiB free after it; 1 GiB of D: is in use.
const char* kMachine = R"({"devices": [
  {"id": "root", "instanceId": "HTREE\\ROOT\\0", "parent": null},
  {"id": "disk", "instanceId": "SCSI\\DISK&VEN_QEL\\1", "parent": "root", "diskNumber": 3, "sizeBytes": 17179869184,
   "layout": {"style": "gpt", "partitions": [{"type": "basic", "start": 1048576, "length": 4294967296}]}}],
 "volumes": [{"guid": "{d0000000-0000-4000-8000-000000000004}", "fileSystem": "NTFS", "mountPoints": ["D:\\"],
              "usedBytes": 1073741824, "extents": [{"disk": 3, "partition": 1}]}]})";

uint64_t partitionLength(sim::Machine& m) {
  return m.Read([](const sim::Json& j) { return j["devices"][1]["layout"]["partitions"][0]["length"].get<uint64_t>(); });
}

class Diskpart : public testing::Test {
 protected:
  OsTestMachine tm{kMachine};
  WindowsFactory factory;
  QString output;
};

TEST_F(Diskpart, ShrinkAndExtendChangeTheVolume) {
  const uint64_t before = partitionLength(tm.m());
  EXPECT_TRUE(factory.shrink(QStringLiteral("D"), QStringLiteral("1024"), QStringLiteral("3"))->execute(output).succeeded());
  EXPECT_TRUE(output.contains(QLatin1String("successfully shrunk the volume by:  1024 MB"))) << output.toStdString();
  EXPECT_EQ(partitionLength(tm.m()), before - 1024 * kMiB);

  output.clear();
  EXPECT_TRUE(factory.expand(QStringLiteral("D"), QStringLiteral("512"), QStringLiteral("3"))->execute(output).succeeded());
  EXPECT_TRUE(output.contains(QLatin1String("successfully extended")));
  EXPECT_EQ(partitionLength(tm.m()), before - 512 * kMiB);
  EXPECT_TRUE(tm.leftovers().isEmpty()) << tm.leftovers().join(' ').toStdString();
}

TEST_F(Diskpart, RefusalsLeaveTheVolumeAndTheOutputAlone) {
  const uint64_t before = partitionLength(tm.m());
  output = QStringLiteral("untouched");
  // More than the free space: diskpart's 0x80042574.
  EXPECT_EQ(factory.shrink(QStringLiteral("D"), QStringLiteral("8192"), QStringLiteral("3"))->execute(output),
            ErrorCondition(43, TrestanCategory()));
  // The volume does not lie on disk 0; and no disk has more room than is free after it.
  EXPECT_EQ(factory.expand(QStringLiteral("D"), QStringLiteral("1024"), QStringLiteral("0"))->execute(output),
            ErrorCondition(42, TrestanCategory()));
  EXPECT_EQ(factory.expand(QStringLiteral("D"), QStringLiteral("20000"), QStringLiteral("3"))->execute(output),
            ErrorCondition(42, TrestanCategory()));
  EXPECT_EQ(factory.shrink(QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("3"))->execute(output),
            ErrorCondition(42, TrestanCategory()));
  EXPECT_EQ(output, QStringLiteral("untouched"));
  EXPECT_EQ(partitionLength(tm.m()), before);
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

TEST_F(Diskpart, TheMaximumShrinkIsTheNumberOfGigabytes) {
  EXPECT_TRUE(factory.queryShrinkMax(QStringLiteral("D"), QStringLiteral("0"), QStringLiteral("3"))->execute(output).succeeded());
  EXPECT_EQ(output, QStringLiteral("3"));
  // A failed query still hands back what diskpart said.
  EXPECT_FALSE(factory.queryShrinkMax(QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral("3"))->execute(output).succeeded());
  EXPECT_TRUE(output.contains(QLatin1String("not valid or does not exist")));
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

// diskpart is started by its full path in the system folder, never by a bare name that the
// search path would resolve: without the system folder nothing runs.
TEST_F(Diskpart, DiskpartIsStartedFromTheSystemFolder) {
  tm.m().Modify([](sim::Json& j) { j["os"]["systemDirectory"] = "E:\\OS\\System32"; });
  EXPECT_TRUE(factory.queryShrinkMax(QStringLiteral("D"), QStringLiteral("0"), QStringLiteral("3"))->execute(output).succeeded());
  EXPECT_EQ(output, QStringLiteral("3"));

  tm.failProgram("diskpart", 0x80042574u);
  tm.m().Modify([](sim::Json& j) { j["apiFaults"]["GetSystemDirectoryW"] = {{"error", ERROR_ACCESS_DENIED}}; });
  const uint64_t before = partitionLength(tm.m());
  EXPECT_EQ(factory.shrink(QStringLiteral("D"), QStringLiteral("1024"), QStringLiteral("3"))->execute(output),
            ErrorCondition(ERROR_ACCESS_DENIED, Win32Category()));
  EXPECT_EQ(tm.armedFailures("diskpart"), 1u) << "diskpart was started";
  EXPECT_EQ(partitionLength(tm.m()), before);
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

// Text that would end a script line and add a command of its own (diskpart runs with
// administrator rights) is refused before diskpart is started.
TEST_F(Diskpart, ScriptTextIsCheckedBeforeAnythingRuns) {
  const struct {
    const char* volume;
    const char* amount;
    const char* disk;
  } cases[] = {{"D\nclean", "1024", "3"}, {"D", "1024\r\nclean", "3"}, {"D", "1024", "3\nclean"}, {"DE", "1024", "3"},
               {"", "1024", "3"},         {"D:", "1024", "3"},         {"D", "-5", "3"},         {"D", "1e3", "3"},
               {"D", "", "3"},            {"D", "1024", " 3"},         {"Ä", "1024", "3"},       {"D", "1234567890123", "3"}};
  tm.failProgram("diskpart", 0x80042574u);  // consumed by any run that starts diskpart
  const uint64_t before = partitionLength(tm.m());
  for (const auto& c : cases) {
    const QString volume = QString::fromUtf8(c.volume), amount = QString::fromUtf8(c.amount), disk = QString::fromUtf8(c.disk);
    EXPECT_EQ(factory.expand(volume, amount, disk)->execute(output), ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category()))
        << c.volume << "|" << c.amount << "|" << c.disk;
    if (QString::fromUtf8(c.disk) == QLatin1String("3")) {
      EXPECT_EQ(factory.shrink(volume, amount, disk)->execute(output), ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category()))
          << c.volume << "|" << c.amount;
    }
  }
  EXPECT_EQ(factory.queryShrinkMax(QStringLiteral("D\nclean"), QStringLiteral("0"), QStringLiteral("3"))->execute(output),
            ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category()));
  EXPECT_EQ(tm.armedFailures("diskpart"), 1u) << "diskpart was started";
  EXPECT_EQ(partitionLength(tm.m()), before);
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

TEST_F(Diskpart, AHungDiskpartEndsAtTheTimeLimit) {
  tm.hangProgram("diskpart");
  auto shrink = factory.shrink(QStringLiteral("D"), QStringLiteral("1024"), QStringLiteral("3"));
  shrink->setTimeLimit(std::chrono::milliseconds(300));
  const ErrorCondition result = shrink->execute(output);
  EXPECT_EQ(result, ErrorCondition(ERROR_TIMEOUT, Win32Category()));
  EXPECT_TRUE(result.message().contains(QLatin1String("timeout"))) << result.message().toStdString();
  EXPECT_TRUE(output.isEmpty());
  EXPECT_TRUE(tm.leftovers().isEmpty());
}

// A rescan counts as crashed only when diskpart died of an exception status; an error
// code of its own, a run that ends normally and one ended at its time limit do not.
TEST_F(Diskpart, ARescanHasCrashedOnlyWhenDiskpartDiedOfAnException) {
  const struct {
    uint32_t exitCode;
    bool crashed;
  } cases[] = {{0, false}, {87, false}, {0xC0000005u, true}, {0x80000003u, true}, {0xE0434352u, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitCode);
    tm.failProgram("diskpart", c.exitCode, {"/s"}, 1);
    qel::trestan::WindowsRescan rescan;
    rescan.setTimeLimit(testing_support::hangGuard());  // only a hang ends it
    rescan.execute(output);
    EXPECT_EQ(tm.armedFailures("diskpart"), 0u) << "diskpart ran";
    EXPECT_EQ(rescan.crashed(), c.crashed);
  }
  qel::trestan::WindowsRescan hung;
  tm.hangProgram("diskpart");
  hung.setTimeLimit(std::chrono::milliseconds(300));
  EXPECT_EQ(hung.execute(output), ErrorCondition(ERROR_TIMEOUT, Win32Category()));
  EXPECT_FALSE(hung.crashed());
}

// diskpart stops at the first line it cannot run: nothing after it happens.
TEST(DiskpartStandIn, StopsAtTheFirstBadLine) {
  OsTestMachine tm(kMachine);
  const uint64_t before = partitionLength(tm.m());
  const QString script = QDir::tempPath() + QStringLiteral("/bad.txt");
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("select volume D\r\nshrink desired 1024\r\nshrink desired=1024\r\nexit\r\n");
  file.close();
  qel::trestan::CommandExecutor run(QStringLiteral("diskpart"), {QStringLiteral("/s"), script}, false);
  EXPECT_EQ(run.execute(), ErrorCondition(42, TrestanCategory()));
  EXPECT_EQ(run.exitCode(), 2u);
  const QString said = run.output();
  EXPECT_TRUE(said.contains(QLatin1String("Volume 0 is the selected volume.")));
  EXPECT_TRUE(said.contains(QLatin1String("The arguments specified for this command are not valid.")));
  EXPECT_FALSE(said.contains(QLatin1String("successfully")));
  EXPECT_EQ(partitionLength(tm.m()), before);
}

}  // namespace
