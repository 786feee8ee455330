#pragma once
// Everything the host report and the support package show: the host's property tables,
// one entry per drive of the maker, a short entry per drive of other makers, the trace
// log's path and the alerts. One implicitly shared map (keys in ReportKeys.h): copies are
// cheap and a copy handed on is never changed by a later build.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>

#include "alerts/Alert.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Device.h"

namespace qel::trestan {

class Report {
 public:
  // "Host Information", "SSDs" and "Third-party Devices", each an empty map.
  Report();
  // A report of the given map, as another report's map() gives it.
  explicit Report(QVariantMap map) : m_map(std::move(map)) {}

  // ---- building (the report generator)
  void setHostInformation(const QVariantMap& tables);
  void addSsd(const Device& device, const std::vector<uint8_t>& identify, const std::vector<uint8_t>& operationLogs,
              const StoredBenchmarkResult& benchmark);
  void addThirdPartyDevice(const Device& device);
  void setApplicationLog(const QString& path);
  void setActiveAlerts(const QList<Alert>& alerts);
  void setAlertHistory(const QList<Alert>& alerts);

  // ---- reading: a missing key or a value of another type gives the empty value
  QVariantMap hostInformation() const;
  QVariantMap ssds() const;
  QVariantMap thirdPartyDevices() const;
  QVariantList activeAlerts() const;
  QVariantList alertHistory() const;
  QString applicationLog() const;
  const QVariantMap& map() const { return m_map; }

  // The drive's identify data as text: the device library's field list for NVMe drives
  // (also behind the maker's USB bridge), the ATA IDENTIFY layout for the others.
  static QString identifyText(const std::vector<uint8_t>& identify, const Device& device);
  // The text of a TCG or NVMe security state; "Unknown" outside 0..8.
  static QString securityStateText(int state);
  // The model-name fragment of the maker's portable drives whose WWN the report leaves out.
  static const char* portableModelFragment();

 private:
  QVariantMap m_map;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::Report)
