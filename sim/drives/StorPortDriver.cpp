// The storage port layer of an adapter node: the adapter property and the inquiry data of
// the adapter's disks. Miniport requests and pass-through go on down to the node's driver.
#include <cstddef>
#include <cstring>
#include <vector>

#include "DeviceTree.h"
#include "StorageDescriptors.h"
#include "StorageDrivers.h"
#include "ntddscsi.h"
#include "winerror.h"
#include "winioctl.h"

namespace sim {
namespace {

class StorPortDriver : public DeviceFile {
 public:
  explicit StorPortDriver(const OpenContext& ctx) : machine_(*ctx.machine), node_(ctx.deviceIndex) {}

  uint32_t Ioctl(IoRequest& r) override {
    switch (r.code) {
      case IOCTL_STORAGE_QUERY_PROPERTY:
        // The miniport's own answer, when it has one.
        if (Lower()) {
          if (uint32_t e = Lower()->Ioctl(r); e != ERROR_INVALID_FUNCTION) return e;
          r.returned = 0;
          r.answeredBelow = true;
        }
        return machine_.Read([&](const Json& m) { return StorageDescriptors::QueryAdapterProperty(m, node_, r); });
      case IOCTL_SCSI_GET_INQUIRY_DATA:
        return machine_.Read([&](const Json& m) { return InquiryData(m, r); });
      // ---- the adapter's own address
      case IOCTL_SCSI_GET_ADDRESS:
        return machine_.Read([&](const Json& m) { return AdapterAddress(m, r); });
      // ---- end the adapter's own address
      default: return ERROR_INVALID_FUNCTION;
    }
  }

 private:
  // ---- the adapter's own address
  // Windows 10 1809 (build 17763) and later give an adapter's port number to a request on
  // the adapter itself; earlier versions refuse it.
  uint32_t AdapterAddress(const Json& m, IoRequest& r) {
    const Json& d = m["devices"][node_];
    if (!d.contains("scsiPort")) return ERROR_INVALID_FUNCTION;
    if (m.contains("os") && (m["os"].value("major", 10) < 10 || m["os"].value("build", 19045) < 17763))
      return ERROR_INVALID_FUNCTION;
    if (!r.out || r.outLength < sizeof(SCSI_ADDRESS)) return ERROR_INSUFFICIENT_BUFFER;
    SCSI_ADDRESS a{};
    a.Length = sizeof a;
    a.PortNumber = static_cast<UCHAR>(d["scsiPort"].get<int>());
    std::memcpy(r.out, &a, sizeof a);
    r.returned = sizeof a;
    return ERROR_SUCCESS;
  }
  // ---- end the adapter's own address

  // SCSI_ADAPTER_BUS_INFO, one bus per path id up to the highest, then one SCSI_INQUIRY_DATA
  // per present child disk, chained by NextInquiryDataOffset within its bus.
  uint32_t InquiryData(const Json& m, IoRequest& r) {
    std::vector<std::vector<size_t>> buses(1);
    for (size_t c : DeviceTree::Children(m, node_)) {
      if (!DeviceTree::IsPresent(m, c)) continue;
      const Json& d = m["devices"][c];
      uint8_t path = d.contains("scsiAddress") ? d["scsiAddress"].value("path", uint8_t{0}) : 0;
      if (path >= buses.size()) buses.resize(path + 1);
      buses[path].push_back(c);
    }
    const size_t head = offsetof(SCSI_ADAPTER_BUS_INFO, BusData) + buses.size() * sizeof(SCSI_BUS_DATA);
    const size_t entry = (offsetof(SCSI_INQUIRY_DATA, InquiryData) + 36 + 3) & ~size_t(3);
    size_t disks = 0;
    for (const auto& b : buses) disks += b.size();
    const size_t needed = ((head + 3) & ~size_t(3)) + disks * entry;
    if (!r.out || r.outLength < needed) return ERROR_INSUFFICIENT_BUFFER;
    std::vector<uint8_t> bytes(needed, 0);
    bytes[0] = static_cast<uint8_t>(buses.size());
    size_t at = (head + 3) & ~size_t(3);
    for (size_t b = 0; b < buses.size(); ++b) {
      SCSI_BUS_DATA bus{};
      bus.NumberOfLogicalUnits = static_cast<UCHAR>(buses[b].size());
      bus.InitiatorBusId = 7;
      bus.InquiryDataOffset = buses[b].empty() ? 0 : static_cast<ULONG>(at);
      std::memcpy(bytes.data() + offsetof(SCSI_ADAPTER_BUS_INFO, BusData) + b * sizeof bus, &bus, sizeof bus);
      for (size_t k = 0; k < buses[b].size(); ++k) {
        const Json& d = m["devices"][buses[b][k]];
        const Json a = d.contains("scsiAddress") ? d["scsiAddress"] : Json::object();
        SCSI_INQUIRY_DATA q{};
        q.PathId = static_cast<UCHAR>(b);
        q.TargetId = a.value("target", uint8_t{0});
        q.Lun = a.value("lun", uint8_t{0});
        q.DeviceClaimed = TRUE;
        q.InquiryDataLength = 36;
        q.NextInquiryDataOffset = k + 1 < buses[b].size() ? static_cast<ULONG>(at + entry) : 0;
        std::memcpy(bytes.data() + at, &q, offsetof(SCSI_INQUIRY_DATA, InquiryData));
        StorageDescriptors::InquiryData(m, buses[b][k], bytes.data() + at + offsetof(SCSI_INQUIRY_DATA, InquiryData));
        at += entry;
      }
    }
    std::memcpy(r.out, bytes.data(), needed);
    r.returned = static_cast<uint32_t>(needed);
    return ERROR_SUCCESS;
  }

  Machine& machine_;
  size_t node_;
};

}  // namespace

void RegisterStorPortDriver() {
  RegisterDriver("storport", [](const OpenContext& ctx) { return std::make_unique<StorPortDriver>(ctx); });
}

}  // namespace sim
