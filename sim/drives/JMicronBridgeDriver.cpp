#include "JMicronBridgeDriver.h"

#include <cstring>

#include "Journal.h"
#include "MachinePart.h"
#include "NvmeBytes.h"
#include "NvmeControllerEntry.h"
#include "NvmeScsiTranslation.h"
#include "NvmeState.h"
#include "ntddscsi.h"
#include "winioctl.h"

namespace sim {

namespace {

constexpr uint8_t kIllegalRequest = 0x05;
constexpr uint8_t kInvalidOpcode = 0x20, kInvalidFieldInCdb = 0x24, kInvalidFieldInParameters = 0x26,
                  kSequenceError = 0x2C;

Json& Bridge(Json& drive) {
  if (!drive.contains("bridge") || !drive["bridge"].is_object()) drive["bridge"] = Json::object();
  return drive["bridge"];
}

// Runs f(bridge state) as a change of the drive alone: the bridge keeps its state in its drive's.
template <class F>
auto ChangeBridge(Machine& machine, const std::string& drive, F&& f) {
  ChangeWithin own(machine, Json::json_pointer("/drives") / drive);
  return machine.Modify([&](Json& m) { return f(Bridge(m["drives"][drive])); });
}

void PutText(uint8_t* p, size_t n, const std::string& s) {
  for (size_t i = 0; i < n; ++i) p[i] = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
}

}  // namespace

uint32_t JMicronBridgeDriver::Ioctl(IoRequest& r) {
  if (r.code == IOCTL_SCSI_PASS_THROUGH || r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT)
    return ScsiTransfer::Handle(r, r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT, [this](ScsiTransfer& t) { Execute(t); });
  if (r.code == IOCTL_STORAGE_QUERY_PROPERTY && r.in && r.inLength >= 8) {
    STORAGE_PROPERTY_QUERY q;
    std::memcpy(&q, r.in, 8);
    if (q.PropertyId == StorageAdapterProperty && q.QueryType == PropertyStandardQuery) {
      if (r.outLength < sizeof(STORAGE_DESCRIPTOR_HEADER)) return ERROR_INSUFFICIENT_BUFFER;
      STORAGE_ADAPTER_DESCRIPTOR a{};
      a.Version = a.Size = sizeof a;
      a.MaximumTransferLength = 0x20000;
      a.BusType = BusTypeUsb;
      a.BusMajorVersion = 3;
      r.returned = std::min<uint32_t>(r.outLength, sizeof a);
      std::memcpy(r.out, &a, r.returned);
      return ERROR_SUCCESS;
    }
  }
  return NvmeNamespaceDisk::Ioctl(r);
}

void JMicronBridgeDriver::Execute(ScsiTransfer& t) {
  const std::string drive = Node().driveId;
  Journal::Append(*Node().machine, drive,
                  Json{{"scsi", nvme::ToHex(t.cdb, t.cdbLength)}, {"dataIn", t.dataIn}, {"length", t.length}, {"timeout", t.timeout}});
  char name[32];
  std::snprintf(name, sizeof name, "scsi:0x%02X:0x%02X", t.cdb[0], t.cdb[1]);
  if (auto fault = TakeRequestFault(*Node().machine, drive, name)) {
    // A fault either fails the request or has the bridge refuse the command.
    if (fault->value("action", std::string()) == "check-condition") return t.CheckCondition(kIllegalRequest, kSequenceError);
    t.windowsError = FaultError(*fault);
    return;
  }
  switch (t.cdb[0]) {
    case 0x00:
      return;
    case 0x12:
      return Inquiry(t);
    case 0x25:
    case 0x9E:
      return NvmeScsiTranslation::ReadCapacity(Node(), t);
    case 0xA1:
      return Tunnel(t);
    default:
      return t.CheckCondition(kIllegalRequest, kInvalidOpcode);
  }
}

void JMicronBridgeDriver::Inquiry(ScsiTransfer& t) {
  const Json drive = Node().machine->Read([&](const Json& m) { return m["drives"][Node().driveId]; });
  uint8_t page[96] = {};
  if (t.cdb[1] & 1) {
    if (t.cdb[2] == 0x00) {
      const uint8_t pages[] = {0x00, 0x00, 0x00, 0x02, 0x00, 0x80};
      return t.Return(pages, sizeof pages);
    }
    if (t.cdb[2] != 0x80) return t.CheckCondition(kIllegalRequest, kInvalidFieldInCdb);
    const std::string serial = nvme::NvmeState::Text(drive, "usbSerial", nvme::NvmeState::Text(drive, "serial", "0"));
    page[1] = 0x80;
    page[3] = static_cast<uint8_t>(std::min<size_t>(serial.size(), 60));
    PutText(page + 4, page[3], serial);
    return t.Return(page, 4u + page[3]);
  }
  page[2] = 0x06;
  page[3] = 0x02;
  page[4] = sizeof page - 5;
  PutText(page + 8, 8, nvme::NvmeState::Text(drive, "usbVendor", "VEDRIX"));
  PutText(page + 16, 16, nvme::NvmeState::Text(drive, "usbProduct", "Portable SSD"));
  PutText(page + 32, 4, nvme::NvmeState::Text(drive, "usbRevision", "0100"));
  t.Return(page, std::min<uint32_t>(sizeof page, t.cdb[4] ? t.cdb[4] : sizeof page));
}

// The tunnel: the bridge keeps the command between the transfers, as the drive's state.
void JMicronBridgeDriver::Tunnel(ScsiTransfer& t) {
  Machine& machine = *Node().machine;
  const std::string drive = Node().driveId;
  const uint8_t step = t.cdb[1];
  if (step == 0x80) {
    if (t.dataIn != 0 || t.length < 84 || std::memcmp(t.data, "NVME", 4) != 0)
      return t.CheckCondition(kIllegalRequest, kInvalidFieldInParameters);
    const std::string command = nvme::ToHex(t.data + 8, 76);
    ChangeBridge(machine, drive, [&](Json& b) {
      b["command"] = command;
      b.erase("completion");
    });
    return;
  }
  if (step == 0x8F) {
    Json completion = ChangeBridge(machine, drive, [&](Json& b) {
      Json c = b.contains("completion") ? b["completion"] : Json();
      b.erase("completion");
      return c;
    });
    if (completion.is_null()) return t.CheckCondition(kIllegalRequest, kSequenceError);
    uint8_t response[512] = {};
    for (int i = 0; i < 4; ++i) {
      const uint32_t dw = completion[i].get<uint32_t>();
      std::memcpy(response + 4 * i, &dw, 4);
    }
    return t.Return(response, sizeof response);
  }
  if (step != 0x81 && step != 0x82 && step != 0x83) return t.CheckCondition(kIllegalRequest, kInvalidFieldInCdb);
  const std::string command = ChangeBridge(machine, drive, [&](Json& b) {
    std::string c = b.value("command", std::string());
    b.erase("command");
    return c;
  });
  if (command.empty()) return t.CheckCondition(kIllegalRequest, kSequenceError);
  const nvme::Bytes block = nvme::FromHex(command);
  uint32_t cdw[16];
  std::memcpy(cdw, block.data(), sizeof cdw);
  const uint32_t length = step == 0x81 ? 0 : t.length;
  std::vector<uint8_t> data(length, 0);
  if (step == 0x83 && length) std::memcpy(data.data(), t.data, length);
  Json via = {{"driver", "jmicron"}, {"cdb", nvme::ToHex(t.cdb, t.cdbLength)}, {"timeout", t.timeout},
              {"extra", nvme::ToHex(block.data() + 64, 12)}};
  NvmeOutcome o = ExecuteNvmeCommand(machine, drive, NvmeQueue::Admin, cdw, length ? data.data() : nullptr, length, via);
  if (o.executed) {
    ChangeBridge(machine, drive, [&](Json& b) {
      b["completion"] = Json::array({o.completion.dw[0], o.completion.dw[1], o.completion.dw[2], o.completion.dw[3]});
    });
  }
  if (o.windowsError) {
    t.windowsError = o.windowsError;
    return;
  }
  if (step == 0x82) t.Return(data.data(), length);
}

void JMicronBridgeDriver::Register() {
  RegisterDriver("jmicron", [](const OpenContext& ctx) { return std::make_unique<JMicronBridgeDriver>(DriverNode::Load(ctx)); });
}

}  // namespace sim
