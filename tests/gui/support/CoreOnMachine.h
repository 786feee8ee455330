#pragma once
// The real core started on a machine of the test's own, for the pages the main window does
// not hold: a test connects a page to it as whoever shows the page does, and acts on the
// page. The machine has the maker's SATA drive GH655 alone, whose S: ("Archive", disk 12)
// spans the whole drive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <chrono>
#include <functional>
#include <memory>

#include "HangGuard.h"
#include "Machine.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "device/DeviceImpl.h"
#include "mainwindow/MainWindowFixture.h"

namespace testing_support {

class CoreOnMachine : public testing::Test {
 protected:
  static constexpr const char* kGh655 = "SIMF0101";
  // Only a guard against a hang: the tests wait for what the page shows, not for a time.
  static inline const std::chrono::milliseconds kHangGuard = hangGuard();

  void SetUp() override {
    sim::Json m = sim::Json::parse(defaultMachineWith({"sata-maker"}, {}));
    const uint64_t capacity = m["drives"]["sata-maker"]["sectors"].get<uint64_t>() * 512;
    for (sim::Json& node : m["devices"])
      if (node.value("drive", std::string()) == "sata-maker")
        node["layout"]["partitions"][0]["length"] = capacity - 2 * (uint64_t{1} << 20);
    machine = std::make_unique<TestMachine>(m.dump());
    core = std::make_unique<qel::trestan::TrestanCore>();
    bool scanned = false;
    const QMetaObject::Connection heard =
        QObject::connect(core.get(), &qel::trestan::TrestanCore::initialScanFinished, [&] { scanned = true; });
    core->startup();
    const bool ended = waitUntil([&] { return scanned; }, kHangGuard);
    QObject::disconnect(heard);
    ASSERT_TRUE(ended) << "no end of the initial scan";
    for (const qel::trestan::MutableDevice& d : core->snapshot())
      if (d->serialNumber() == QLatin1String(kGh655)) drive = qel::trestan::Device(d);
    ASSERT_TRUE(drive.data()) << "the GH655 is announced";
    ASSERT_EQ(drive->volumes().size(), 1);
  }
  void TearDown() override {
    if (core) core->onShutDown();
    core.reset();
    machine.reset();
  }

  std::unique_ptr<TestMachine> machine;
  std::unique_ptr<qel::trestan::TrestanCore> core;
  qel::trestan::Device drive;
};

}  // namespace testing_support
