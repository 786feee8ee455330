/*
 * Names the entries of the nested maps that make up a report, from its top level down to one
 * drive, namespace, SMART row, volume or alert. A value is found by its exact key text, case
 * included, so writer and reader must use the same constant. A key that does not match raises no
 * error: the lookup gives an empty value that converts to an empty string or map. Changing a text
 * here therefore also loses the matching values in reports stored under the old one.
 */
#pragma once
// The key texts of the host report: shared by the report builder, the HTML formatter, the
// support package and the system details work item. They are stored data, not user texts:
// labels are translated where they are shown (context "qel::trestan::Report").
namespace qel::trestan::ReportKeys {

// Top level of a report.
inline constexpr const char* kHostInformation = "Host Information";
inline constexpr const char* kSsds = "SSDs";
inline constexpr const char* kThirdPartyDevices = "Third-party Devices";
// Written as one word, unlike its neighbours; the text has to stay so to match what is stored.
inline constexpr const char* kApplicationLog = "ApplicationLog";
inline constexpr const char* kActiveAlerts = "Active ALerts";  // spelled so in stored reports
inline constexpr const char* kAlertsHistory = "Alerts History";

// One drive's entry.
inline constexpr const char* kSsdKey = "SSD key";
// Holds a map of its own. Saving a package opens it first, because the model and serial that name
// the drive's files lie inside it and not beside it.
inline constexpr const char* kSsdAttributes = "SSD Attributes";
inline constexpr const char* kNamespaces = "Namespaces";
inline constexpr const char* kSmartData = "SMART Data";
// Read as a string and saved as UTF-8 text. The package gets this entry for every drive, so a
// missing value leads to an empty file and not to a left-out one.
inline constexpr const char* kIdentifyData = "Identify data";
// Here the presence of the key decides: without it the package has no such file for the drive,
// while a key with an empty byte array still gives a file of zero bytes.
inline constexpr const char* kOperationLogs = "Operation logs (encrypted)";
inline constexpr const char* kBenchmarkResult = "Benchmark Result";
inline constexpr const char* kVolumes = "Volumes";

// A drive's attributes.
inline constexpr const char* kModelName = "Model Name";
inline constexpr const char* kCapacity = "Capacity";
inline constexpr const char* kInterfaceType = "Interface Type";
inline constexpr const char* kConfigId = "Config ID";
// Joined to the model name to form the base of the drive's file names; a blank serial is allowed
// there.
inline constexpr const char* kSerialNumber = "Serial Number";
inline constexpr const char* kFirmwareRevision = "Firmware Revision";
inline constexpr const char* kWwn = "WWN";
inline constexpr const char* kDriverName = "Driver Name";
inline constexpr const char* kDriverRevision = "Driver Revision";
inline constexpr const char* kHmbMinimum = "HMB Minimum";
inline constexpr const char* kHmbPreferred = "HMB Preferred";
inline constexpr const char* kHmbAllocated = "HMB Allocated";
inline constexpr const char* kRaidArrayNames = "RAID array name(s)";
inline constexpr const char* kLifeLeft = "Life Left (Percent)";
inline constexpr const char* kTemperature = "Temperature Celsius";
inline constexpr const char* kPowerState = "Power state";
inline constexpr const char* kSecurityStatus = "Security Status";

// A namespace.
inline constexpr const char* kNsid = "NSID";
inline constexpr const char* kEuid = "EUID";
inline constexpr const char* kBlockCount = "Block count";
inline constexpr const char* kBlockSize = "Block size";
inline constexpr const char* kBlockUtilisation = "Block utilisation";
inline constexpr const char* kLbaf = "LBAF";
inline constexpr const char* kDriveName = "Drive name";
inline constexpr const char* kAttached = "Attached";
inline constexpr const char* kPiType = "Protection information type";
inline constexpr const char* kPiLocation = "Protection information location";
inline constexpr const char* kMetadataLocation = "Metadata location";

// A SMART row.
inline constexpr const char* kSmartId = "id";
// Differs from a volume's "ID" only in case, so the two constants cannot stand in for each other.
inline constexpr const char* kSmartName = "name";
inline constexpr const char* kSmartFlags = "flags";
inline constexpr const char* kSmartValue = "value";
inline constexpr const char* kSmartWorst = "worst";
inline constexpr const char* kSmartThreshold = "threshold";
inline constexpr const char* kSmartRaw = "raw";

// The stored benchmark result.
inline constexpr const char* kBenchDevicePath = "Device path";
// Lower-case "path" here, but "Device Path" for a volume: two distinct keys.
inline constexpr const char* kBenchVolumePath = "Volume path";
inline constexpr const char* kBenchTimestamp = "Timestamp";
inline constexpr const char* kSeqRead = "Sequential Read";
inline constexpr const char* kSeqWrite = "Sequential Write";
inline constexpr const char* kRanRead = "Random Read";
inline constexpr const char* kRanReadIops = "Random Read IOPS";
inline constexpr const char* kRanWrite = "Random Write";
inline constexpr const char* kRanWriteIops = "Random Write IOPS";
inline constexpr const char* kLatMin = "Minimum latency";
inline constexpr const char* kLatAvg = "Average latency";

// A volume.
inline constexpr const char* kMountPoint = "Mount point";
inline constexpr const char* kVolumeDevicePath = "Device Path";
inline constexpr const char* kType = "Type";
inline constexpr const char* kId = "ID";
inline constexpr const char* kFreeSpace = "Free Space";
inline constexpr const char* kTotalSpace = "Total Space";

// An alert.
inline constexpr const char* kModel = "Model";
// An alert uses the short "Serial", whereas a drive's attributes use "Serial Number".
inline constexpr const char* kSerial = "Serial";
inline constexpr const char* kDateTime = "DateTime";
inline constexpr const char* kGroup = "Group";
inline constexpr const char* kDescription = "Description";
inline constexpr const char* kAction = "Action";

}  // namespace qel::trestan::ReportKeys
