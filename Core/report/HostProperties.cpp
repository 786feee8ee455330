/*
 * Fetches facts about the host through hostlib calls and keeps them as named tables of label and
 * text. A public getter hands value() a table name, a label and a fill function; table() runs that
 * function while the table is not yet filled and stores the result. The processor and network
 * tables take another path: each refresh queries again and stores its result through replace().
 * The mutex guards tables_ and filled_ and is held neither during a hostlib call nor while
 * toolPresent_ runs. allProperties() goes through both paths and then copies the whole map.
 */
#include "HostProperties.h"

#include <QMutexLocker>
#include <QVariantList>

#include "HostLib.h"
#include "app/CoreLog.h"
#include "app/GlobalSettings.h"
#include "app/LibraryLogCallbacks.h"
#include "app/UnitFormats.h"

namespace qel::trestan {
namespace {

// These names are the keys of tables_ and also reach the report, where ReportFormatter::hostTables
// compares some of them as literals; a changed name must be changed there as well.
const QString kOsInfo = QStringLiteral("OS Info");
const QString kMachineInfo = QStringLiteral("Machine Info");
const QString kNetworkInfo = QStringLiteral("Network Info");
const QString kMemoryInfo = QStringLiteral("Memory Info");
const QString kBiosInfo = QStringLiteral("BIOS Info");
const QString kMotherboardInfo = QStringLiteral("Motherboard Info");
const QString kManufacturerInfo = QStringLiteral("Manufacturer Info");
const QString kProcessorInfo = QStringLiteral("Processor Info");

// Going through c_str() ends the text at the first NUL, so bytes a string holds after one do not
// reach the table.
QString text(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()); }

QString orDash(const std::string& utf8) { return utf8.empty() ? QStringLiteral("-") : text(utf8); }

}  // namespace

HostProperties::HostProperties() : HostProperties(&isSuspendResumeToolPresent) {}

HostProperties::HostProperties(std::function<bool()> suspendResumeToolPresent)
    : toolPresent_(std::move(suspendResumeToolPresent)) {
  // Processor Info is not among these: its value is a list, and its key first appears with
  // refreshProcessorInfo().
  for (const QString& name :
       {kOsInfo, kMachineInfo, kNetworkInfo, kMemoryInfo, kBiosInfo, kMotherboardInfo, kManufacturerInfo})
    tables_.insert(name, QVariantMap());
}

// Looks up, fills and looks up again, with the lock released in between. Two callers can therefore
// both run the fill of one table; if the first one succeeded, the second finds the name in
// filled_, returns the stored table and drops its own.
QVariantMap HostProperties::table(const QString& name, const Fill& fill) const {
  {
    QMutexLocker lock(&mutex_);
    if (filled_.contains(name)) return tables_.value(name).toMap();
  }
  QVariantMap fresh;
  const int status = fill(fresh);
  QMutexLocker lock(&mutex_);
  // Another caller may have filled it meanwhile; the first good fill stays.
  if (filled_.contains(name)) return tables_.value(name).toMap();
  // A failed fill is stored and returned too, with whatever texts it got, but stays out of
  // filled_, so the next caller queries again.
  tables_.insert(name, fresh);
  if (status == hostlib::kSuccess) filled_.insert(name);
  return fresh;
}

// A label the table does not hold gives an empty string.
QString HostProperties::value(const QString& tableName, const QString& label, const Fill& fill) const {
  return table(tableName, fill).value(label).toString();
}

// Leaves filled_ alone, so this suits tables that have no Fill; one that table() also serves would
// be overwritten by its next fill unless it was already marked as filled.
void HostProperties::replace(const QString& tableName, const QVariant& table) const {
  QMutexLocker lock(&mutex_);
  tables_.insert(tableName, table);
}

HostProperties::Fill HostProperties::osFill() const {
  return [](QVariantMap& t) {
    hostlib::OSInfo info;
    const int status = hostlib::GetOSInfo(info, hostlibLogCallback);
    t.insert(QStringLiteral("Operating System"), text(info.description));
    t.insert(QStringLiteral("Operating System Version"), text(info.version));
    t.insert(QStringLiteral("Operating System Architecture"), text(info.architecture));
    t.insert(QStringLiteral("User Locale"), text(info.userLocale));
    t.insert(QStringLiteral("System Locale"), text(info.systemLocale));
    return status;
  };
}

HostProperties::Fill HostProperties::biosFill() const {
  // Captures this to reach toolPresent_, so the returned function must not outlive the object.
  return [this](QVariantMap& t) {
    hostlib::BIOSInfo info;
    const int status = hostlib::GetBIOSInfo(info, hostlibLogCallback);
    t.insert(QStringLiteral("BIOS Name"), text(info.name));
    t.insert(QStringLiteral("BIOS Version"), text(info.version));
    t.insert(QStringLiteral("BIOS Date"), text(info.releaseDate));
    bool uefi = false;
    // The mode query has a status of its own, which does not enter the returned one: the table can
    // count as filled with no BIOS Mode row. The tool is asked about only after the mode query
    // succeeded.
    if (hostlib::GetBIOSMode(uefi, hostlibLogCallback) == hostlib::kSuccess && !toolPresent_())
      t.insert(QStringLiteral("BIOS Mode"), uefi ? QStringLiteral("UEFI") : QStringLiteral("Legacy"));
    return status;
  };
}

HostProperties::Fill HostProperties::motherboardFill() const {
  return [](QVariantMap& t) {
    hostlib::MotherboardInfo info;
    const int status = hostlib::GetMotherboardInfo(info, hostlibLogCallback);
    t.insert(QStringLiteral("Motherboard Product"), text(info.product));
    t.insert(QStringLiteral("Motherboard Manufacturer"), text(info.manufacturer));
    return status;
  };
}

HostProperties::Fill HostProperties::manufacturerFill() const {
  return [](QVariantMap& t) {
    hostlib::ManufacturerInfo info;
    const int status = hostlib::GetManufacturerInfo(info, hostlibLogCallback);
    t.insert(QStringLiteral("Manufacturer Name"), text(info.manufacturer));
    t.insert(QStringLiteral("Manufacturer Model"), text(info.model));
    return status;
  };
}

HostProperties::Fill HostProperties::machineFill() const {
  return [](QVariantMap& t) {
    std::string name;
    const int status = hostlib::GetHostName(name, hostlibLogCallback);
    t.insert(QStringLiteral("Computer Name"), text(name));
    logDebug("Machine name     : %s\n", name.c_str());
    return status;
  };
}

HostProperties::Fill HostProperties::memoryFill() const {
  return [](QVariantMap& t) {
    uint64_t bytes = 0;
    const int status = hostlib::GetHostMemory(bytes, hostlibLogCallback);
    t.insert(QStringLiteral("System Memory Size"),
             formatBinaryUnits(static_cast<qint64>(bytes), QStringLiteral("B"), 1, true));
    return status;
  };
}

QString HostProperties::operatingSystem() const { return value(kOsInfo, QStringLiteral("Operating System"), osFill()); }
QString HostProperties::osVersion() const {
  return value(kOsInfo, QStringLiteral("Operating System Version"), osFill());
}
QString HostProperties::osArchitecture() const {
  return value(kOsInfo, QStringLiteral("Operating System Architecture"), osFill());
}
QString HostProperties::userLocale() const { return value(kOsInfo, QStringLiteral("User Locale"), osFill()); }
QString HostProperties::systemLocale() const { return value(kOsInfo, QStringLiteral("System Locale"), osFill()); }
QString HostProperties::computerName() const {
  return value(kMachineInfo, QStringLiteral("Computer Name"), machineFill());
}
QString HostProperties::biosName() const { return value(kBiosInfo, QStringLiteral("BIOS Name"), biosFill()); }
QString HostProperties::biosVersion() const { return value(kBiosInfo, QStringLiteral("BIOS Version"), biosFill()); }
QString HostProperties::biosDate() const { return value(kBiosInfo, QStringLiteral("BIOS Date"), biosFill()); }
QString HostProperties::motherboardProduct() const {
  return value(kMotherboardInfo, QStringLiteral("Motherboard Product"), motherboardFill());
}
QString HostProperties::motherboardManufacturer() const {
  return value(kMotherboardInfo, QStringLiteral("Motherboard Manufacturer"), motherboardFill());
}
QString HostProperties::manufacturerName() const {
  return value(kManufacturerInfo, QStringLiteral("Manufacturer Name"), manufacturerFill());
}
QString HostProperties::manufacturerModel() const {
  return value(kManufacturerInfo, QStringLiteral("Manufacturer Model"), manufacturerFill());
}

// Returns no value; allProperties() calls it for the effect of filling the table.
void HostProperties::systemMemorySize() const { table(kMemoryInfo, memoryFill()); }

void HostProperties::refreshProcessorInfo() const {
  std::vector<hostlib::ProcessorInfo> processors;
  processors.reserve(4);
  hostlib::GetProcessorInfo(processors, hostlibLogCallback);
  // Asked once before the loop, so the processors of one refresh either all have the core count
  // row or all lack it.
  const bool toolPresent = toolPresent_();
  QVariantList list;
  for (const hostlib::ProcessorInfo& p : processors) {
    QVariantMap m;
    m.insert(QStringLiteral("Processor Name"), text(p.name));
    m.insert(QStringLiteral("Processor Architecture"), text(p.architecture));
    m.insert(QStringLiteral("Processor Description"), text(p.description));
    if (!toolPresent) m.insert(QStringLiteral("Processor Number of Cores"), QString::number(p.numberOfCores));
    m.insert(QStringLiteral("Processor Number of Logical Processors"), QString::number(p.numberOfLogicalProcessors));
    list.append(m);
  }
  replace(kProcessorInfo, list);
}

void HostProperties::refreshNetworkInfo() const {
  hostlib::NetworkInfo network;
  network.adapters.reserve(15);
  hostlib::GetNetworkInfo(network, hostlibLogCallback);
  QVariantMap t;
  t.insert(QStringLiteral("Host name"), text(network.hostName));
  QVariantList adapters;
  for (const hostlib::NetworkAdapterInfo& a : network.adapters) {
    // Adapters without a DNS domain get no entry; for the others a missing address shows as a
    // dash.
    if (a.dnsDomain.empty()) continue;
    QVariantMap m;
    m.insert(QStringLiteral("Domain/Workgroup"), text(a.dnsDomain));
    m.insert(QStringLiteral("IPv4"), orDash(a.ipv4));
    m.insert(QStringLiteral("IPv6"), orDash(a.ipv6));
    adapters.append(m);
  }
  t.insert(QStringLiteral("Adapters"), adapters);
  replace(kNetworkInfo, t);
}

// One getter per table is enough, since a fill brings in the labels of its whole table: biosName()
// also brings version and date. A new table filled on first use needs a call here.
QVariantMap HostProperties::allProperties() const {
  operatingSystem();
  computerName();
  systemMemorySize();
  biosName();
  motherboardManufacturer();
  manufacturerName();
  refreshProcessorInfo();
  refreshNetworkInfo();
  // Taken only now, because the calls above lock the same mutex and it is not recursive. The
  // returned map is implicitly shared, so the lock is held only briefly.
  QMutexLocker lock(&mutex_);
  return tables_;
}

}  // namespace qel::trestan
