#pragma once
// What the device-list tests share: a machine of a few drives, a recorder of the device
// model's signals on the GUI thread, and a capture of the core log.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HangGuard.h"
#include "device/Device.h"
#include "device/MutableDevice.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace qel::trestan {
class ActiveDeviceList;
class WorkItem;
class WorkItemVolumeCapacityPoll;
}  // namespace qel::trestan

namespace devices_test {

// The default machine with three of the maker's drives (a SATA drive, a portable drive on
// a USB bridge, an NVMe drive on the maker's driver with one namespace) and their volumes;
// the other drives are unplugged.
std::string threeDriveMachine();
// The default machine with the models the tests count as the maker's supported ones.
std::string defaultMachine();

// Records, as text, what the device model tells the GUI thread, and whether every signal
// arrived there.
class Recorder : public QObject {  // no own signals or slots: lambdas only

 public:
  void watch(qel::trestan::ActiveDeviceList* list);
  void watch(qel::trestan::WorkItem* item);
  void watch(qel::trestan::WorkItemVolumeCapacityPoll* poll);

  // Runs the event loop until `count` more records have arrived (or the time is up: by
  // default only a guard against a hang, HangGuard.h) and returns them.
  QStringList take(int count, std::chrono::milliseconds limit = testing_support::hangGuard());
  // Runs the event loop until a record equal to `last` has arrived (or the time is up)
  // and returns the records up to it.
  QStringList takeUntil(const QString& last, std::chrono::milliseconds limit = testing_support::hangGuard());
  // Runs the event loop for a while and returns whatever arrived.
  QStringList settle(std::chrono::milliseconds time = std::chrono::milliseconds(300));
  bool allOnGuiThread() const { return m_offThread == 0; }
  int initialScansFinished() const { return m_initialScans; }
  int workItemsFinished() const { return m_finished; }
  // Drives of the records, by the text they were recorded with (serial number).
  qel::trestan::Device last(const QString& record) const;

  static QString name(const qel::trestan::Device& device);

 private:
  void record(const QString& text, const qel::trestan::Device& device = qel::trestan::Device());

  QStringList m_records;
  std::vector<std::pair<QString, qel::trestan::Device>> m_devices;
  int m_taken = 0;
  int m_offThread = 0;
  int m_initialScans = 0;
  int m_finished = 0;
};

// The records of a logger ("core_log" unless named) while it lives.
class CoreLogCapture {
 public:
  explicit CoreLogCapture(const char* name = "core_log");
  ~CoreLogCapture();
  QStringList lines() const;
  bool contains(const QString& text) const;

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink<std::mutex>> m_sink;
  std::shared_ptr<spdlog::logger> m_previous;
  std::string m_name;
};

}  // namespace devices_test
