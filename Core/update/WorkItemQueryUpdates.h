#pragma once
// The update queries: the newest firmware of one drive (asked when a page shows it), of
// every supported drive (the background check, which asks for firmware only), a given
// firmware question, and the newest version of the program itself (the tools).
#include <QList>
#include <QString>

#include "app/ErrorCondition.h"
#include "app/MutableDeviceWorkItem.h"
#include "app/WorkItemAllDevices.h"
#include "device/Device.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class DriverList;
class HostProperties;
class Progress;

// Whether a result of the update client means the server could not be reached (network
// connection error 6 or 7, time-out 28).
bool isServerUnreachable(const ErrorCondition& error);

class WorkItemQueryUpdates : public MutableDeviceWorkItem {
  Q_OBJECT

 public:
  explicit WorkItemQueryUpdates(MutableDevice device) : MutableDeviceWorkItem(std::move(device)) {}

 signals:
  void result(qel::trestan::FirmwareSpecifier specifier);
  void fail(qel::trestan::ErrorCondition error, QString msg);
  void updateServerStatus(bool isServerAvailable);
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
};

// The drive's newest firmware: from the answer the drive object holds, else from the
// server. A newer version seen for the first time is announced to the whole application.
class WorkItemQueryFirmwareUpdates : public WorkItemQueryUpdates {
  Q_OBJECT

 public:
  using WorkItemQueryUpdates::WorkItemQueryUpdates;

 protected:
  void doWork() override;
};

// Puts one given firmware question to the server, unchanged.
class VantorDownloadQuery : public WorkItem {
  Q_OBJECT

 public:
  VantorDownloadQuery(const char* fileName, const char* version, const char* model, const char* serial,
                      const char* dir = nullptr)
      : m_question(fileName, version, model, serial, dir) {}

 signals:
  void result(qel::trestan::FirmwareSpecifier specifier);
  void fail(qel::trestan::ErrorCondition error, QString message);

 protected:
  void doWork() override;

 private:
  FirmwareSpecifier m_question;
};

class FirmwareDownloadQuery : public VantorDownloadQuery {
  Q_OBJECT

 public:
  using VantorDownloadQuery::VantorDownloadQuery;
};

// The question for the program's own newest version: its name and installed version.
struct ToolsQuery {
  QString name;
  QString version;
  // Asks the server; the answer goes to specifier only on success (libnet category result).
  ErrorCondition query(SoftwareSpecifier& specifier, HostProperties& host, Progress& progress) const;
};

// "x86_64" when the host's architecture text contains "64", else "i386".
QString serverArchitecture(HostProperties& host);

class WorkItemQueryToolsUpdates : public WorkItem {
  Q_OBJECT

 public:
  // The host collector is the core's and outlives the item.
  WorkItemQueryToolsUpdates(HostProperties& host, ToolsQuery query) : m_host(host), m_query(std::move(query)) {}

 signals:
  void result(qel::trestan::SoftwareSpecifier specifier);
  void fail(qel::trestan::ErrorCondition error, QString msg);
  void updateServerStatus(bool isServerAvailable);
  void toolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);

 protected:
  void doWork() override;

 private:
  HostProperties& m_host;
  ToolsQuery m_query;
};

// The background check of every supported drive's newest firmware, on the worker queue.
class WorkItemQueryAllUpdates : public WorkItemAllDevices {
  Q_OBJECT

 public:
  // The host collector and the driver list are the core's and outlive the item.
  WorkItemQueryAllUpdates(HostProperties& host, QList<Device> devices, DriverList& drivers)
      : WorkItemAllDevices(std::move(devices)), m_host(host), m_drivers(drivers) {}

 signals:
  void updateServerStatus(bool isServerAvailable);
  // Never emitted: the background check tells no page of a failure.
  void fail(qel::trestan::ErrorCondition error, QString msg);
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  // Never emitted: the background check asks only for firmware.
  void driverUpdateAvailable(qel::trestan::Device device, qel::trestan::SoftwareSpecifier specifier, bool restartRequired);
  void libnetConnectionRestored(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void checkForToolsUpdate();

 protected:
  void doWork() override;

 private:
  // Handed over by the core; the firmware question needs neither.
  [[maybe_unused]] HostProperties& m_host;
  [[maybe_unused]] DriverList& m_drivers;
};

}  // namespace qel::trestan
