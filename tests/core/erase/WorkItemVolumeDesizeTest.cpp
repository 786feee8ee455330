// The volume desize work item against the diskpart stand-in, on the default machine's
// 1 TB NVMe drive that holds D: alone.
#include <gtest/gtest.h>

#include <QStringList>
#include <list>

#include "app/ErrorCategories.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "erase/WorkItemVolumeDesize.h"
#include "os/OSUtils.h"
#include "os/WindowsFactory.h"
#include "windows.h"

using namespace qel::trestan;

namespace {

constexpr uint64_t kGiB = 1ULL << 30;
constexpr DeviceMachine::Drive kDataNvme{"nvme0", "S5GXNF0R123456B"};  // D: "Data", disk 1

// What an item sent, in order, as "signal:argument" lines.
struct Sent {
  QStringList lines;
  std::string order() const { return lines.join(QLatin1Char('|')).toStdString(); }
  ErrorCondition status;
  QString message;
  Device answeredFor;  // the drive the maximum-shrink answer names
};

Sent run(WorkItemVolumeDesize* item) {
  Sent sent;
  QObject::connect(item, &WorkItem::startProgress, [&](QString op) { sent.lines << QStringLiteral("start:") + op; });
  QObject::connect(item, &WorkItem::updateProgress, [&](int p) { sent.lines << QStringLiteral("update:%1").arg(p); });
  QObject::connect(item, &WorkItem::stopProgress, [&] { sent.lines << QStringLiteral("stop"); });
  QObject::connect(item, &WorkItem::taskComplete, [&](QString message, ErrorCondition status, QString) {
    sent.lines << QStringLiteral("complete:%1").arg(status.code);
    sent.status = status;
    sent.message = message;
  });
  QObject::connect(item, &WorkItemVolumeDesize::queryMaxResponse, [&](Device d, QString volume, QString r) {
    sent.answeredFor = d;
    sent.lines << QStringLiteral("max:%1:").arg(volume) + r;
  });
  QObject::connect(item, &WorkItemVolumeDesize::volumesCapacitiesUpdated,
                   [&](Device, bool clicked) { sent.lines << QStringLiteral("capacities:%1").arg(clicked); });
  item->run();
  delete item;
  return sent;
}

class VolumeDesize : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    device = open(kDataNvme);
    ASSERT_TRUE(device);
    std::list<qel::zazorucore::VolumeInfo> infos;
    ASSERT_EQ(qel::zazorucore::OSUtils::GetAllVolumes(infos, qel::zazorucore::SilentLog), 0);
    QList<Volume> all;
    for (const auto& info : infos) all.append(Volume::fromRecord(info));
    device->refreshVolumes(all);
    ASSERT_EQ(device->volumes().size(), 1);
  }
  Volume data() const { return device->volumes().front(); }
  Sent request(ProvCommand command, const char* mib, const char* volume = "D", QSharedPointer<Factory> factory = {}) {
    return run(new WorkItemVolumeDesize(device, QString::fromLatin1(volume), QString::fromLatin1(mib), command, factory));
  }
  // The next run of diskpart ends at once with this code and output.
  void armDiskpart(uint32_t exitCode, const char* output) {
    sim::Machine::Current().Modify([&](sim::Json& m) {
      m["programs"]["diskpart"]["failures"].push_back({{"exitCode", exitCode}, {"output", output}, {"count", 1}});
    });
  }
  size_t armedDiskpartRuns() {
    return sim::Machine::Current().Read([](const sim::Json& m) {
      return m.contains("programs") && m["programs"].contains("diskpart") ? m["programs"]["diskpart"]["failures"].size() : 0;
    });
  }

  MutableDevice device;
};

TEST_F(VolumeDesize, QueryShrinkAndExtendChangeTheVolumeAndTheSpaceAfterIt) {
  const uint64_t total = data().totalBytes(), free = data().freeBytes(), after = data().freeBytesAfterPartition();
  ASSERT_GT(free, 100 * kGiB);

  // The stand-in can take all the free space: its reply is that many whole GiB.
  Sent sent = request(ProvCommand::QueryShrinkMax, "0");
  EXPECT_EQ(sent.order(), "max:D:" + std::to_string(free / kGiB));
  EXPECT_EQ(sent.answeredFor, Device(device));  // the answer names its drive and volume

  sent = request(ProvCommand::Shrink, "10240");
  EXPECT_EQ(sent.order(), "start:Processing Over provisioning...|update:0|capacities:1|complete:0|update:100|stop");
  EXPECT_EQ(sent.message, QStringLiteral("Over Provisioning completed successfully"));
  EXPECT_EQ(data().totalBytes(), total - 10 * kGiB);
  EXPECT_EQ(data().freeBytes(), free - 10 * kGiB);
  EXPECT_EQ(data().freeBytesAfterPartition(), after + 10 * kGiB);

  sent = request(ProvCommand::Expand, "4096");
  EXPECT_EQ(sent.status, noError());
  EXPECT_TRUE(sent.lines.contains(QStringLiteral("capacities:1")));
  EXPECT_EQ(data().totalBytes(), total - 6 * kGiB);
  EXPECT_EQ(data().freeBytesAfterPartition(), after + 6 * kGiB);
}

// diskpart's own reason reaches the user, with the run's error rather than a general one.
TEST_F(VolumeDesize, AFailedQueryKeepsDiskpartsReason) {
  Sent sent = request(ProvCommand::QueryShrinkMax, "0", "Q");
  EXPECT_EQ(sent.order(), "complete:42");
  EXPECT_EQ(sent.status, ErrorCondition(42, TrestanCategory()));
  EXPECT_EQ(sent.message, QStringLiteral("The over provisioning on this drive cannot be modified. diskpart: "
                                         "The volume you selected is not valid or does not exist."));

  // A run that ends before diskpart says anything keeps the plain message.
  armDiskpart(0x80042574u, "");
  sent = request(ProvCommand::QueryShrinkMax, "0");
  EXPECT_EQ(sent.status, ErrorCondition(43, TrestanCategory()));
  EXPECT_EQ(sent.message, QStringLiteral("The over provisioning on this drive cannot be modified "));

  // Only a drive letter goes into the script: nothing is run for anything else.
  armDiskpart(0, "");
  for (const char* volume : {"D:\\", "D\nclean", "", "1"}) {
    sent = request(ProvCommand::QueryShrinkMax, "0", volume);
    EXPECT_EQ(sent.status, ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category())) << volume;
    sent = request(ProvCommand::Shrink, "1024", volume);
    EXPECT_EQ(sent.status, ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category())) << volume;
  }
  EXPECT_EQ(armedDiskpartRuns(), 1u) << "diskpart was started";
}

// A command that claims success without resizing the volume, while someone else fills it
// (so its free space moves by whole GiB all the same).
class ClaimsSuccess : public Command {
 public:
  ClaimsSuccess() : Command(std::chrono::milliseconds(1000)) {}
  ErrorCondition execute(QString&) override {
    sim::Machine::Current().Modify([](sim::Json& m) {
      for (sim::Json& v : m["volumes"])
        if (v.contains("mountPoints") && v["mountPoints"].front() == "D:\\")
          v["usedBytes"] = v.value("usedBytes", uint64_t{0}) + 3 * kGiB;
    });
    return noError();
  }
};

class ClaimingFactory : public WindowsFactory {
 public:
  QSharedPointer<Command> shrink(const QString&, const QString&, const QString&) override {
    return QSharedPointer<Command>(new ClaimsSuccess);
  }
  QSharedPointer<Command> expand(const QString&, const QString&, const QString&) override {
    return QSharedPointer<Command>(new ClaimsSuccess);
  }
};

TEST_F(VolumeDesize, AChangeThatDidNotResizeTheVolumeIsNotASuccess) {
  const uint64_t total = data().totalBytes();
  const QSharedPointer<Factory> claiming(new ClaimingFactory);
  Sent sent = request(ProvCommand::Shrink, "10240", "D", claiming);
  EXPECT_EQ(sent.status, ErrorCondition(31, TrestanCategory()));
  EXPECT_EQ(sent.message, QStringLiteral("Over Provisioning was unsuccessful"));
  sent = request(ProvCommand::Expand, "10240", "D", claiming);
  EXPECT_EQ(sent.status, ErrorCondition(32, TrestanCategory()));

  // diskpart itself ending well without doing anything.
  armDiskpart(0, "DiskPart successfully shrunk the volume by:  10240 MB\n");
  sent = request(ProvCommand::Shrink, "10240");
  EXPECT_EQ(sent.status, ErrorCondition(31, TrestanCategory()));
  EXPECT_EQ(data().totalBytes(), total);

  // A refused change passes diskpart's error on and ends the progress all the same.
  sent = request(ProvCommand::Expand, "1024");
  EXPECT_EQ(sent.order(), "start:Processing Over provisioning...|update:0|complete:42|update:100|stop");
  EXPECT_EQ(sent.message, QStringLiteral("Over Provisioning was unsuccessful"));
}

}  // namespace
