#pragma once
// The state of an emulated NVMe controller as the machine file keeps it (its "drives"
// entry), with the defaults that let a description name only what it cares about.
//
//   "type": "nvme", "capacityBytes": total NVM capacity (the image size),
//   "vendorId", "subsystemVendorId", "serial", "model", "firmware" (the running revision),
//   "ieeeOui" (the maker's IEEE OUI, which also names its namespaces: NvmeNamespaceIds),
//   "controllerId", "controllers" (ids in the subsystem), "version", "oacs", "frmw", "lpa",
//   "oncs", "fna", "apsta", "hmpre", "hmmin", "maxNamespaces", "mdts", "wctemp", "cctemp",
//   "powerStates": [{"maxPowerWatts", "nonOperational", "entryLatency", "exitLatency"}],
//   "lbaFormats": [{"dataSize", "metadataSize", "relativePerformance"}], "dpc",
//   "namespaces": [{"nsid", "blocks", "capacity", "format", "extended", "dps", "nmic",
//                   "controllers": [ids], "extents": [[offset, bytes]], "eui64", "nguid",
//                   "usedBytes" (what the host's files take, at least)}],
//   "namespacesCreated" (how many namespaces the host has created),
//   "usedBytes" (the same for the one namespace of a drive that lists none),
//   "features", "smart", "errorLog", "telemetry", "firmwareSlots", "vendorLogs", "vendor".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Machine.h"

namespace sim::nvme {

class NvmeState {
 public:
  static uint64_t Number(const Json& j, const char* key, uint64_t fallback);
  static std::string Text(const Json& j, const char* key, const std::string& fallback);

  static uint16_t ControllerId(const Json& drive);
  // Every controller of the subsystem (this one first).
  static std::vector<uint16_t> Controllers(const Json& drive);
  static uint32_t MaxNamespaces(const Json& drive);
  static uint64_t TotalCapacity(const Json& drive);
  static uint64_t AllocatedCapacity(const Json& drive);
  static bool NamespaceManagement(const Json& drive) { return Number(drive, "oacs", 0x0E) & 0x08; }

  // The namespace list; a drive described without one gets a single namespace over the
  // whole capacity in LBA format 0, attached to this controller.
  static Json& Namespaces(Json& drive);
  static Json* FindNamespace(Json& drive, uint32_t nsid);
  // A copy of a namespace, without changing the drive (for readers under the machine's read lock).
  static std::optional<Json> NamespaceCopy(const Json& drive, uint32_t nsid);
  static bool IsAttached(const Json& ns, uint16_t controllerId);
  static bool IsActive(const Json& drive, const Json& ns) { return IsAttached(ns, ControllerId(drive)); }

  static Json LbaFormats(const Json& drive);
  static Json PowerStates(const Json& drive);
  static uint32_t DataSize(const Json& drive, const Json& ns);
  static uint32_t MetadataSize(const Json& drive, const Json& ns);
  // Bytes one logical block takes of the capacity (data and metadata).
  static uint32_t BlockFootprint(const Json& drive, const Json& ns);
  static uint64_t NamespaceBytes(const Json& ns);
};

}  // namespace sim::nvme
