// The over-provisioning page connected to the real core as whoever shows it connects it (the
// main window does not hold it): its query and its Apply go through the core to diskpart on
// the machine, and what the machine did comes back to the page.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/ProgressListener.h"
#include "erase/OverProvisioning.h"
#include "support/CoreOnMachine.h"

namespace qel::trestan {
namespace {

using testing_support::waitUntil;
constexpr uint64_t kGiB = 1ULL << 30;

void connectToCore(OverProvisioning& page, TrestanCore& core) {
  QObject::connect(&page, &OverProvisioning::VolumeDesize, &core, &TrestanCore::VolumeDesize);
  QObject::connect(&core, &TrestanCore::queryMaxResponse, &page, &OverProvisioning::queryMaxResponse);
  QObject::connect(&core, &TrestanCore::volumesCapacitiesUpdated, &page, &OverProvisioning::volumesCapacitiesUpdated);
}

class OverProvisioningOnCore : public testing_support::CoreOnMachine {
 protected:
  uint64_t partitionLength() {
    return machine->machine().Read([](const sim::Json& m) {
      for (const sim::Json& d : m["devices"])
        if (d.value("drive", std::string()) == "sata-maker") return d["layout"]["partitions"][0]["length"].get<uint64_t>();
      return uint64_t{0};
    });
  }
  QString text(OverProvisioning& page, const char* name) {
    auto* label = page.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no label)");
  }
};

TEST_F(OverProvisioningOnCore, TheQueryAndApplyGoThroughTheCoreToTheMachine) {
  OverProvisioning page;
  connectToCore(page, *core);
  auto* listener = page.findChild<ProgressListener*>();
  ASSERT_TRUE(listener);
  QStringList results;
  QObject::connect(listener, &ProgressListener::taskComplete, &page,
                   [&](QString message, ErrorCondition, QString) { results << message; });
  page.deviceSelected(drive, QString());
  page.show();
  // The query's answer sets the page's upper limit: the drive's 30 % (diskpart would give
  // nearly all of the almost empty volume).
  ASSERT_TRUE(waitUntil([&] { return text(page, "maxOverProLabel") == QStringLiteral("143 GiB"); }, kHangGuard))
      << text(page, "maxOverProLabel").toStdString();
  EXPECT_EQ(text(page, "overProvisioningLabel"), QStringLiteral("Over Provisioning: 0 GiB"));
  EXPECT_TRUE(results.isEmpty()) << results.join(QLatin1Char('|')).toStdString();

  const uint64_t length = partitionLength();
  auto* spin = page.findChild<QSpinBox*>(QStringLiteral("newProvSpinBox"));
  auto* apply = page.findChild<QPushButton*>(QStringLiteral("pushButtonApply"));
  ASSERT_TRUE(spin && apply);
  spin->setValue(10);
  ASSERT_TRUE(apply->isEnabled());
  QTest::mouseClick(apply, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, kHangGuard)) << "Apply was not answered";
  EXPECT_EQ(results, QStringList{QStringLiteral("Over Provisioning completed successfully")});
  EXPECT_EQ(partitionLength(), length - 10 * kGiB) << "the machine's volume shrank";
  EXPECT_TRUE(waitUntil([&] { return text(page, "overProvisioningLabel") == QStringLiteral("Over Provisioning: 10 GiB"); },
                        kHangGuard))
      << text(page, "overProvisioningLabel").toStdString();
  EXPECT_TRUE(waitUntil([&] { return page.isEnabled(); }, kHangGuard));
}

}  // namespace
}  // namespace qel::trestan
