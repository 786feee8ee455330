#include "StorageDescriptors.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "DeviceTree.h"
#include "MachineDrives.h"
#include "StorageModel.h"
#include "winerror.h"
#include "winioctl.h"

namespace sim::StorageDescriptors {
namespace {

struct BusName {
  const char* name;
  uint8_t type;
};
const BusName kBusNames[] = {{"scsi", BusTypeScsi}, {"ata", BusTypeAta},   {"usb", BusTypeUsb},
                             {"raid", BusTypeRAID}, {"sas", BusTypeSas},   {"sata", BusTypeSata},
                             {"nvme", BusTypeNvme}, {"sd", BusTypeSd},     {"virtual", BusTypeVirtual}};

std::optional<uint8_t> BusTypeField(const Json& d) {
  if (!d.contains("busType")) return std::nullopt;
  const Json& b = d["busType"];
  if (b.is_number_unsigned()) return static_cast<uint8_t>(b.get<uint64_t>());
  if (b.is_string())
    for (const auto& n : kBusNames)
      if (EqualsNoCase(b.get<std::string>(), n.name)) return n.type;
  return std::nullopt;
}

const Json* DriveOf(const Json& m, const Json& d) {
  if (!d.contains("drive")) return nullptr;
  return FindDrive(m, d["drive"].get<std::string>());
}

std::string Text(const Json& obj, const char* key, const Json* drive, const char* driveKey) {
  if (obj.contains(key) && obj[key].is_string()) return obj[key].get<std::string>();
  if (drive && driveKey && drive->contains(driveKey) && (*drive)[driveKey].is_string())
    return (*drive)[driveKey].get<std::string>();
  return {};
}

// The property and query type as the caller's numbers: the enumerations name only some.
struct Query {
  DWORD PropertyId = 0, QueryType = 0;
};

bool ParseQuery(const IoRequest& r, Query& q) {
  if (!r.in || r.inLength < offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters)) return false;
  std::memcpy(&q.PropertyId, static_cast<const uint8_t*>(r.in) + offsetof(STORAGE_PROPERTY_QUERY, PropertyId), 4);
  std::memcpy(&q.QueryType, static_cast<const uint8_t*>(r.in) + offsetof(STORAGE_PROPERTY_QUERY, QueryType), 4);
  return true;
}

// A descriptor is cut to the caller's buffer; its header says how big it is.
uint32_t PutDescriptor(const std::vector<uint8_t>& bytes, IoRequest& r) {
  if (!r.out || r.outLength < sizeof(STORAGE_DESCRIPTOR_HEADER)) return ERROR_INSUFFICIENT_BUFFER;
  size_t n = bytes.size() < r.outLength ? bytes.size() : r.outLength;
  std::memcpy(r.out, bytes.data(), n);
  r.returned = static_cast<uint32_t>(n);
  return ERROR_SUCCESS;
}

template <class T>
std::vector<uint8_t> Bytes(const T& value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  return std::vector<uint8_t>(p, p + sizeof(T));
}

std::vector<uint8_t> DeviceDescriptor(const Json& m, size_t node) {
  const Json& d = m["devices"][node];
  Identity id = IdentityOf(m, node);
  std::vector<uint8_t> bytes(offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties), 0);
  auto append = [&](const std::string& s) -> DWORD {
    if (s.empty()) return 0;
    DWORD at = static_cast<DWORD>(bytes.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return at;
  };
  STORAGE_DEVICE_DESCRIPTOR h{};
  h.Version = sizeof(STORAGE_DEVICE_DESCRIPTOR);
  h.DeviceType = static_cast<BYTE>(d.value("scsiDeviceType", 0));
  h.RemovableMedia = d.value("removable", false);
  h.CommandQueueing = TRUE;
  h.VendorIdOffset = append(id.vendorId);
  h.ProductIdOffset = append(id.productId);
  h.ProductRevisionOffset = append(id.productRevision);
  h.SerialNumberOffset = append(id.serialNumber);
  h.BusType = static_cast<STORAGE_BUS_TYPE>(BusTypeOf(m, node));
  h.Size = static_cast<DWORD>(bytes.size());
  std::memcpy(bytes.data(), &h, offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties));
  return bytes;
}

std::vector<uint8_t> AdapterDescriptor(uint8_t busType) {
  STORAGE_ADAPTER_DESCRIPTOR a{};
  a.Version = a.Size = sizeof a;
  a.MaximumTransferLength = 0x20000;
  a.MaximumPhysicalPages = 0x21;
  a.AlignmentMask = 3;
  a.CommandQueueing = TRUE;
  a.AcceleratedTransfer = TRUE;
  a.BusType = busType;
  a.SrbType = 1;
  return Bytes(a);
}

}  // namespace

uint8_t BusTypeOf(const Json& m, size_t node) {
  for (std::optional<size_t> i = node; i; i = DeviceTree::Parent(m, *i))
    if (auto b = BusTypeField(m["devices"][*i])) return *b;
  return BusTypeUnknown;
}

Identity IdentityOf(const Json& m, size_t node) {
  const Json& d = m["devices"][node];
  const Json empty = Json::object();
  const Json& s = d.contains("storage") && d["storage"].is_object() ? d["storage"] : empty;
  const Json* drive = DriveOf(m, d);
  return Identity{Text(s, "vendorId", drive, nullptr), Text(s, "productId", drive, "model"),
                  Text(s, "productRevision", drive, "firmware"), Text(s, "serialNumber", drive, "serial")};
}

uint32_t QueryDiskProperty(const Json& m, size_t node, IoRequest& r) {
  Query q;
  if (!ParseQuery(r, q)) return ERROR_INVALID_PARAMETER;
  const Json& d = m["devices"][node];
  const DiskInfo disk = Storage::DiskOf(m, node);
  std::vector<uint8_t> bytes;
  switch (q.PropertyId) {
    case StorageDeviceProperty: bytes = DeviceDescriptor(m, node); break;
    case StorageAdapterProperty: bytes = AdapterDescriptor(BusTypeOf(m, node)); break;
    case StorageAccessAlignmentProperty: {
      STORAGE_ACCESS_ALIGNMENT_DESCRIPTOR a{};
      a.Version = a.Size = sizeof a;
      a.BytesPerCacheLine = 64;
      a.BytesPerLogicalSector = disk.sectorSize;
      a.BytesPerPhysicalSector = d.value("physicalSectorSize", disk.sectorSize);
      bytes = Bytes(a);
      break;
    }
    case StorageDeviceSeekPenaltyProperty: {
      DEVICE_SEEK_PENALTY_DESCRIPTOR s{};
      s.Version = s.Size = sizeof s;
      s.IncursSeekPenalty = d.value("seekPenalty", false);
      bytes = Bytes(s);
      break;
    }
    case StorageDeviceTrimProperty: {
      DEVICE_TRIM_DESCRIPTOR t{};
      t.Version = t.Size = sizeof t;
      t.TrimEnabled = d.value("trimEnabled", true);
      bytes = Bytes(t);
      break;
    }
    default: return ERROR_INVALID_FUNCTION;  // the port's and miniport's own properties
  }
  if (q.QueryType == PropertyExistsQuery) return ERROR_SUCCESS;
  if (q.QueryType != PropertyStandardQuery) return ERROR_INVALID_PARAMETER;
  return PutDescriptor(bytes, r);
}

uint32_t QueryAdapterProperty(const Json& m, size_t node, IoRequest& r) {
  Query q;
  if (!ParseQuery(r, q)) return ERROR_INVALID_PARAMETER;
  if (q.PropertyId != StorageAdapterProperty) return ERROR_INVALID_FUNCTION;
  if (q.QueryType == PropertyExistsQuery) return ERROR_SUCCESS;
  if (q.QueryType != PropertyStandardQuery) return ERROR_INVALID_PARAMETER;
  return PutDescriptor(AdapterDescriptor(BusTypeOf(m, node)), r);
}

void InquiryData(const Json& m, size_t node, uint8_t out[36]) {
  std::memset(out, ' ', 36);
  const Json& d = m["devices"][node];
  Identity id = IdentityOf(m, node);
  out[0] = static_cast<uint8_t>(d.value("scsiDeviceType", 0));
  out[1] = d.value("removable", false) ? 0x80 : 0x00;
  out[2] = 0x05;
  out[3] = 0x02;
  out[4] = 31;
  out[5] = out[6] = 0;
  out[7] = 0x02;  // command queueing
  auto put = [&](const std::string& s, size_t at, size_t width) {
    for (size_t i = 0; i < width && i < s.size(); ++i) out[at + i] = static_cast<uint8_t>(s[i]);
  };
  put(id.vendorId, 8, 8);
  put(id.productId, 16, 16);
  put(id.productRevision, 32, 4);
}

}  // namespace sim::StorageDescriptors
