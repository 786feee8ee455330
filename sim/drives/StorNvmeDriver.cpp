#include "StorNvmeDriver.h"

#include <cmath>
#include <cstring>

#include "MachineDrives.h"
#include "MiniportRequest.h"
#include "NvmeControllerEntry.h"
#include "NvmeCommandEffects.h"
#include "NvmeFirmware.h"
#include "NvmeState.h"
#include "ntddscsi.h"
#include "winioctl.h"

namespace sim {
namespace {

using nvme::NvmeState;

// Log pages this driver reads for a program: the standard ones it knows and the vendor range.
bool LogPageAllowed(uint32_t lid) { return (lid >= 0x01 && lid <= 0x08) || (lid >= 0xC0 && lid <= 0xFF); }

Json DriveCopy(Machine& machine, const std::string& id) {
  return machine.Read([&](const Json& m) {
    const Json* drive = FindDrive(m, id);
    return drive ? *drive : Json::object();
  });
}

// A structure from the caller's bytes; `n` bytes of it when the caller sends only its head.
template <class T>
T Load(const void* p, size_t n = sizeof(T)) {
  T v{};
  std::memcpy(&v, p, std::min(n, sizeof v));
  return v;
}

uint32_t ReplyDescriptor(IoRequest& r, const void* descriptor, uint32_t size) {
  if (r.outLength < sizeof(STORAGE_DESCRIPTOR_HEADER)) return ERROR_INSUFFICIENT_BUFFER;
  const uint32_t n = std::min(r.outLength, size);
  std::memcpy(r.out, descriptor, n);
  r.returned = n;
  return ERROR_SUCCESS;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

uint32_t DeviceDescriptor(IoRequest& r, const Json& drive) {
  const std::string strings[] = {"NVMe", Trimmed(NvmeState::Text(drive, "model", "Simulated NVMe Controller")),
                                 nvme::NvmeFirmware::RunningRevision(drive),
                                 Trimmed(NvmeState::Text(drive, "serial", "SIM00000000000000001"))};
  std::vector<uint8_t> b(sizeof(STORAGE_DEVICE_DESCRIPTOR), 0);
  DWORD offsets[4];
  for (int i = 0; i < 4; ++i) {
    offsets[i] = static_cast<DWORD>(b.size());
    b.insert(b.end(), strings[i].begin(), strings[i].end());
    b.push_back(0);
  }
  STORAGE_DEVICE_DESCRIPTOR d{};
  d.Version = sizeof d;
  d.Size = static_cast<DWORD>(b.size());
  d.CommandQueueing = TRUE;
  d.VendorIdOffset = offsets[0];
  d.ProductIdOffset = offsets[1];
  d.ProductRevisionOffset = offsets[2];
  d.SerialNumberOffset = offsets[3];
  d.BusType = BusTypeNvme;
  std::memcpy(b.data(), &d, offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties));
  return ReplyDescriptor(r, b.data(), static_cast<uint32_t>(b.size()));
}

uint32_t AdapterDescriptor(IoRequest& r, const Json& drive) {
  STORAGE_ADAPTER_DESCRIPTOR a{};
  a.Version = a.Size = sizeof a;
  a.MaximumTransferLength = 4096u << NvmeState::Number(drive, "mdts", 5);
  a.MaximumPhysicalPages = a.MaximumTransferLength / 4096 + 1;
  a.AlignmentMask = 3;
  a.CommandQueueing = TRUE;
  a.BusType = BusTypeNvme;
  a.BusMajorVersion = static_cast<WORD>(NvmeState::Number(drive, "version", 0x10300) >> 16);
  a.BusMinorVersion = static_cast<WORD>((NvmeState::Number(drive, "version", 0x10300) >> 8) & 0xFF);
  a.SrbType = 1;
  return ReplyDescriptor(r, &a, sizeof a);
}

uint32_t TrimDescriptor(IoRequest& r, const Json& drive) {
  DEVICE_TRIM_DESCRIPTOR t{};
  t.Version = t.Size = sizeof t;
  t.TrimEnabled = (NvmeState::Number(drive, "oncs", 0x04) & 0x04) ? TRUE : FALSE;
  return ReplyDescriptor(r, &t, sizeof t);
}

}  // namespace

uint32_t StorNvmeDriver::Ioctl(IoRequest& r) {
  switch (r.code) {
    case IOCTL_STORAGE_QUERY_PROPERTY:
      return QueryProperty(r);
    case IOCTL_STORAGE_PROTOCOL_COMMAND:
      return ProtocolCommand(r);
    case IOCTL_SCSI_MINIPORT:
      return Firmware(r);
    case IOCTL_STORAGE_DEVICE_POWER_CAP:
      return PowerCap(r);
    default:
      return NvmeNamespaceDisk::Ioctl(r);
  }
}

uint32_t StorNvmeDriver::QueryProperty(IoRequest& r) {
  if (!r.in || r.inLength < offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters)) return ERROR_INVALID_PARAMETER;
  const auto q = Load<STORAGE_PROPERTY_QUERY>(r.in, offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters));
  const bool disk = Node().HasNamespace();
  const Json drive = DriveCopy(*Node().machine, Drive());
  const bool mine = q.PropertyId == StorageAdapterProperty || q.PropertyId == StorageAdapterProtocolSpecificProperty ||
                    (disk && (q.PropertyId == StorageDeviceProperty || q.PropertyId == StorageDeviceTrimProperty ||
                              q.PropertyId == StorageDeviceProtocolSpecificProperty));
  if (!mine || q.QueryType > PropertyExistsQuery) return ERROR_INVALID_FUNCTION;
  if (q.QueryType == PropertyExistsQuery) return ERROR_SUCCESS;
  switch (q.PropertyId) {
    case StorageAdapterProperty:
      return AdapterDescriptor(r, drive);
    case StorageDeviceProperty:
      return DeviceDescriptor(r, drive);
    case StorageDeviceTrimProperty:
      return TrimDescriptor(r, drive);
    default:
      return ProtocolQuery(r, q.PropertyId == StorageDeviceProtocolSpecificProperty);
  }
}

uint32_t StorNvmeDriver::ProtocolQuery(IoRequest& r, bool deviceScope) {
  constexpr size_t kSpecificAt = offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters);
  constexpr size_t kDescriptorData = offsetof(STORAGE_PROTOCOL_DATA_DESCRIPTOR, ProtocolSpecificData);
  if (r.inLength < kSpecificAt + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA)) return ERROR_INVALID_PARAMETER;
  auto psd = Load<STORAGE_PROTOCOL_SPECIFIC_DATA>(static_cast<const uint8_t*>(r.in) + kSpecificAt);
  if (psd.ProtocolType != ProtocolTypeNvme) return ERROR_INVALID_PARAMETER;
  const uint32_t length = psd.ProtocolDataLength;
  if (length && psd.ProtocolDataOffset < sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA)) return ERROR_INVALID_PARAMETER;
  const uint64_t dataAt = kDescriptorData + (length ? psd.ProtocolDataOffset : sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA));
  if (r.outLength < sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR) || r.outLength < dataAt + length) return ERROR_INSUFFICIENT_BUFFER;
  uint32_t cdw[16] = {};
  const uint32_t nsidOfDisk = deviceScope ? Node().Nsid() : 0xFFFFFFFF;
  switch (psd.DataType) {
    case NVMeDataTypeIdentify:
      if (length < 4096) return ERROR_INVALID_PARAMETER;
      if (psd.ProtocolDataRequestValue == 1) {
        cdw[0] = 0x06;
        cdw[10] = 1;
      } else if (psd.ProtocolDataRequestValue == 0) {
        cdw[0] = 0x06;
        cdw[1] = deviceScope ? Node().Nsid() : psd.ProtocolDataRequestSubValue;
      } else {
        return ERROR_NOT_SUPPORTED;
      }
      break;
    case NVMeDataTypeLogPage: {
      if (!LogPageAllowed(psd.ProtocolDataRequestValue)) return ERROR_NOT_SUPPORTED;
      if (length == 0 || length % 4) return ERROR_INVALID_PARAMETER;
      const uint32_t numd = length / 4 - 1;
      const uint32_t lsp = (psd.ProtocolDataRequestSubValue4 >> 1) & 0x0F, rae = psd.ProtocolDataRequestSubValue4 & 1;
      cdw[0] = 0x02;
      cdw[1] = nsidOfDisk;
      cdw[10] = (psd.ProtocolDataRequestValue & 0xFF) | (lsp << 8) | (rae << 15) | ((numd & 0xFFFF) << 16);
      cdw[11] = numd >> 16;
      cdw[12] = psd.ProtocolDataRequestSubValue;
      cdw[13] = psd.ProtocolDataRequestSubValue2;
      break;
    }
    case NVMeDataTypeFeature:
      cdw[0] = 0x0A;
      cdw[1] = deviceScope ? Node().Nsid() : 0;
      cdw[10] = psd.ProtocolDataRequestValue & 0xFF;
      cdw[11] = psd.ProtocolDataRequestSubValue;
      break;
    default:
      return ERROR_INVALID_PARAMETER;
  }
  std::vector<uint8_t> data(length, 0);
  Json via = {{"driver", "stornvme"}, {"request", "query"}, {"dataType", psd.DataType},
              {"value", psd.ProtocolDataRequestValue}, {"subValue", psd.ProtocolDataRequestSubValue},
              {"scope", deviceScope ? "device" : "adapter"}};
  NvmeOutcome o = ExecuteNvmeCommand(*Node().machine, Drive(), NvmeQueue::Admin, cdw, length ? data.data() : nullptr,
                                     length, via);
  if (o.windowsError) return o.windowsError;
  if (o.completion.Status()) return ERROR_IO_DEVICE;
  STORAGE_PROTOCOL_DATA_DESCRIPTOR d{};
  d.Version = d.Size = sizeof d;
  d.ProtocolSpecificData = psd;
  d.ProtocolSpecificData.ProtocolDataOffset = length ? psd.ProtocolDataOffset : 0;
  d.ProtocolSpecificData.FixedProtocolReturnData = o.completion.Result();
  auto* out = static_cast<uint8_t*>(r.out);
  std::memset(out, 0, dataAt + length);
  std::memcpy(out, &d, sizeof d);
  if (length) std::memcpy(out + dataAt, data.data(), length);
  r.returned = static_cast<uint32_t>(dataAt + length);
  return ERROR_SUCCESS;
}

uint32_t StorNvmeDriver::ProtocolCommand(IoRequest& r) {
  constexpr size_t kCommandAt = offsetof(STORAGE_PROTOCOL_COMMAND, Command);
  if (!r.in || r.inLength < kCommandAt + STORAGE_PROTOCOL_COMMAND_LENGTH_NVME || !r.out) return ERROR_INVALID_PARAMETER;
  std::vector<uint8_t> b(std::max(r.inLength, r.outLength), 0);
  std::memcpy(b.data(), r.in, r.inLength);
  auto h = Load<STORAGE_PROTOCOL_COMMAND>(b.data());
  auto bounded = [&](uint64_t offset, uint64_t length, uint64_t limit) { return length == 0 || offset + length <= limit; };
  if (h.Version != STORAGE_PROTOCOL_STRUCTURE_VERSION || h.Length != sizeof(STORAGE_PROTOCOL_COMMAND) ||
      h.ProtocolType != ProtocolTypeNvme || h.CommandLength != STORAGE_PROTOCOL_COMMAND_LENGTH_NVME ||
      !bounded(h.ErrorInfoOffset, h.ErrorInfoLength, b.size()) ||
      !bounded(h.DataToDeviceBufferOffset, h.DataToDeviceTransferLength, r.inLength) ||
      !bounded(h.DataFromDeviceBufferOffset, h.DataFromDeviceTransferLength, r.outLength))
    return ERROR_INVALID_PARAMETER;
  const bool admin = h.CommandSpecific == STORAGE_PROTOCOL_SPECIFIC_NVME_ADMIN_COMMAND;
  if (!admin && h.CommandSpecific != STORAGE_PROTOCOL_SPECIFIC_NVME_NVM_COMMAND) return ERROR_INVALID_PARAMETER;
  if (admin && !(h.Flags & STORAGE_PROTOCOL_COMMAND_FLAG_ADAPTER_REQUEST)) return ERROR_INVALID_PARAMETER;
  uint32_t cdw[16];
  std::memcpy(cdw, b.data() + kCommandAt, sizeof cdw);
  const uint8_t opcode = static_cast<uint8_t>(cdw[0]);
  // Only vendor-specific commands pass, and only those the drive lists as supported.
  const Json drive = DriveCopy(*Node().machine, Drive());
  const bool listed = (NvmeState::Number(drive, "lpa", 0x0F) & 0x02) &&
                      ((admin ? nvme::NvmeCommandEffects::Admin(drive, opcode) : nvme::NvmeCommandEffects::Io(drive, opcode)) & 1);
  if (opcode < (admin ? 0xC0 : 0x80) || !listed) return ERROR_INVALID_FUNCTION;
  const uint32_t length = std::max(h.DataToDeviceTransferLength, h.DataFromDeviceTransferLength);
  std::vector<uint8_t> data(length, 0);
  if (h.DataToDeviceTransferLength)
    std::memcpy(data.data(), b.data() + h.DataToDeviceBufferOffset, h.DataToDeviceTransferLength);
  Json via = {{"driver", "stornvme"},  {"request", "protocol command"},
              {"flags", h.Flags},      {"timeout", h.TimeOutValue},
              {"toDevice", h.DataToDeviceTransferLength}, {"fromDevice", h.DataFromDeviceTransferLength}};
  NvmeOutcome o = ExecuteNvmeCommand(*Node().machine, Drive(), admin ? NvmeQueue::Admin : NvmeQueue::Io, cdw,
                                     length ? data.data() : nullptr, length, via);
  if (o.windowsError) return o.windowsError;
  const uint16_t status = o.completion.Status();
  h.ReturnStatus = status ? STORAGE_PROTOCOL_STATUS_ERROR : STORAGE_PROTOCOL_STATUS_SUCCESS;
  h.ErrorCode = status;
  h.FixedProtocolReturnData = o.completion.Result();
  std::memcpy(b.data(), &h, kCommandAt);
  if (h.DataFromDeviceTransferLength && !status)
    std::memcpy(b.data() + h.DataFromDeviceBufferOffset, data.data(), h.DataFromDeviceTransferLength);
  if (h.ErrorInfoLength && status)
    std::memcpy(b.data() + h.ErrorInfoOffset, o.completion.dw, std::min<size_t>(h.ErrorInfoLength, sizeof o.completion.dw));
  std::memcpy(r.out, b.data(), r.outLength);
  r.returned = r.outLength;
  return status ? ERROR_IO_DEVICE : ERROR_SUCCESS;
}

uint32_t StorNvmeDriver::Firmware(IoRequest& r) {
  MiniportRequest m;
  if (!m.Parse(r)) return ERROR_INVALID_PARAMETER;
  if (m.Signature() != "FIRMWARE" || m.ControlCode() != IOCTL_SCSI_MINIPORT_FIRMWARE) return ERROR_INVALID_FUNCTION;
  if (auto fault = TakeRequestFault(*Node().machine, Drive(), "miniport:FIRMWARE")) return FaultError(*fault);
  auto& b = m.Buffer();
  constexpr size_t kBlockAt = sizeof(SRB_IO_CONTROL);
  if (b.size() < kBlockAt + sizeof(FIRMWARE_REQUEST_BLOCK)) return ERROR_INVALID_PARAMETER;
  const auto block = Load<FIRMWARE_REQUEST_BLOCK>(b.data() + kBlockAt);
  if (block.Version != FIRMWARE_REQUEST_BLOCK_STRUCTURE_VERSION || block.Size != sizeof(FIRMWARE_REQUEST_BLOCK) ||
      uint64_t(block.DataBufferOffset) + block.DataBufferLength > b.size())
    return ERROR_INVALID_PARAMETER;
  uint8_t* area = b.data() + block.DataBufferOffset;
  const Json via = {{"driver", "stornvme"}, {"request", "FIRMWARE"}, {"function", block.Function}, {"flags", block.Flags},
                    {"timeout", m.Timeout()}};
  uint32_t cdw[16] = {};
  NvmeOutcome o;
  switch (block.Function) {
    case FIRMWARE_FUNCTION_GET_INFO: {
      std::vector<uint8_t> log(512, 0);
      cdw[0] = 0x02;
      cdw[1] = 0xFFFFFFFF;
      cdw[10] = 0x03 | (127u << 16);
      o = ExecuteNvmeCommand(*Node().machine, Drive(), NvmeQueue::Admin, cdw, log.data(), 512, via);
      if (o.windowsError) return o.windowsError;
      if (o.completion.Status()) break;
      const Json drive = DriveCopy(*Node().machine, Drive());
      const uint8_t frmw = nvme::NvmeFirmware::Frmw(drive);
      const uint8_t slots = (frmw >> 1) & 7;
      std::vector<uint8_t> info(offsetof(STORAGE_FIRMWARE_INFO, Slot) + slots * sizeof(STORAGE_FIRMWARE_SLOT_INFO), 0);
      STORAGE_FIRMWARE_INFO head{};
      head.Version = STORAGE_FIRMWARE_INFO_STRUCTURE_VERSION;
      head.Size = static_cast<ULONG>(info.size());
      head.UpgradeSupport = (NvmeState::Number(drive, "oacs", 0x0E) & 0x04) ? TRUE : FALSE;
      head.SlotCount = slots;
      head.ActiveSlot = log[0] & 7;
      head.PendingActivateSlot = (log[0] >> 4) & 7 ? (log[0] >> 4) & 7 : STORAGE_FIRMWARE_INFO_INVALID_SLOT;
      std::memcpy(info.data(), &head, offsetof(STORAGE_FIRMWARE_INFO, Slot));
      for (uint8_t s = 0; s < slots; ++s) {
        STORAGE_FIRMWARE_SLOT_INFO slot{};
        slot.SlotNumber = s + 1;
        slot.ReadOnly = (s == 0 && (frmw & 1)) ? TRUE : FALSE;
        std::memcpy(slot.Revision.Info, log.data() + 8 + 8 * s, 8);
        std::memcpy(info.data() + offsetof(STORAGE_FIRMWARE_INFO, Slot) + s * sizeof slot, &slot, sizeof slot);
      }
      std::memcpy(area, info.data(), std::min<size_t>(info.size(), block.DataBufferLength));
      m.SetReturnCode(info.size() > block.DataBufferLength ? FIRMWARE_STATUS_OUTPUT_BUFFER_TOO_SMALL : FIRMWARE_STATUS_SUCCESS);
      m.Reply(r);
      return ERROR_SUCCESS;
    }
    case FIRMWARE_FUNCTION_DOWNLOAD: {
      constexpr size_t kImageAt = offsetof(STORAGE_FIRMWARE_DOWNLOAD, ImageBuffer);
      if (block.DataBufferLength < kImageAt) return ERROR_INVALID_PARAMETER;
      const auto dl = Load<STORAGE_FIRMWARE_DOWNLOAD>(area, kImageAt);
      if (dl.Version != STORAGE_FIRMWARE_DOWNLOAD_STRUCTURE_VERSION || dl.BufferSize == 0 || dl.BufferSize % 4 ||
          dl.Offset % 4 || kImageAt + dl.BufferSize > block.DataBufferLength) {
        m.SetReturnCode(FIRMWARE_STATUS_INVALID_PARAMETER);
        m.Reply(r);
        return ERROR_SUCCESS;
      }
      cdw[0] = 0x11;
      cdw[10] = static_cast<uint32_t>(dl.BufferSize / 4 - 1);
      cdw[11] = static_cast<uint32_t>(dl.Offset / 4);
      o = ExecuteNvmeCommand(*Node().machine, Drive(), NvmeQueue::Admin, cdw, area + kImageAt,
                             static_cast<uint32_t>(dl.BufferSize), via);
      break;
    }
    case FIRMWARE_FUNCTION_ACTIVATE: {
      if (block.DataBufferLength < sizeof(STORAGE_FIRMWARE_ACTIVATE)) return ERROR_INVALID_PARAMETER;
      const auto act = Load<STORAGE_FIRMWARE_ACTIVATE>(area);
      const Json drive = DriveCopy(*Node().machine, Drive());
      uint32_t action = (nvme::NvmeFirmware::Frmw(drive) & 0x10) ? 3 : 1;
      if (block.Flags & FIRMWARE_REQUEST_FLAG_SWITCH_TO_EXISTING_FIRMWARE) action = 2;
      cdw[0] = 0x10;
      cdw[10] = (act.SlotToActivate & 7) | (action << 3);
      o = ExecuteNvmeCommand(*Node().machine, Drive(), NvmeQueue::Admin, cdw, nullptr, 0, via);
      break;
    }
    default:
      m.SetReturnCode(FIRMWARE_STATUS_ILLEGAL_REQUEST);
      m.Reply(r);
      return ERROR_SUCCESS;
  }
  if (o.windowsError) return o.windowsError;
  // The controller's answer travels in the return code, as its status field.
  m.SetReturnCode(o.completion.Status() & 0x7FF);
  m.Reply(r);
  return ERROR_SUCCESS;
}

uint32_t StorNvmeDriver::PowerCap(IoRequest& r) {
  if (!r.in || r.inLength < sizeof(STORAGE_DEVICE_POWER_CAP)) return ERROR_INVALID_PARAMETER;
  if (!r.out || r.outLength < sizeof(STORAGE_DEVICE_POWER_CAP)) return ERROR_INSUFFICIENT_BUFFER;
  auto cap = Load<STORAGE_DEVICE_POWER_CAP>(r.in);
  if (cap.Version != STORAGE_DEVICE_POWER_CAP_VERSION_V1 || cap.Size != sizeof cap) return ERROR_INVALID_PARAMETER;
  const Json states = NvmeState::PowerStates(DriveCopy(*Node().machine, Drive()));
  auto milliwatts = [&](size_t i) { return static_cast<uint64_t>(std::llround(states[i].value("maxPowerWatts", 1.0) * 1000)); };
  uint64_t limit = cap.MaxPower;
  if (cap.Units == StorageDevicePowerCapUnitsPercent) limit = milliwatts(0) * std::min<uint64_t>(cap.MaxPower, 100) / 100;
  else if (cap.Units != StorageDevicePowerCapUnitsMilliwatts) return ERROR_INVALID_PARAMETER;
  // The fastest operational state within the cap; the most frugal one when none is.
  int chosen = -1, frugal = -1;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].value("nonOperational", false)) continue;
    if (chosen < 0 && milliwatts(i) <= limit) chosen = static_cast<int>(i);
    if (frugal < 0 || milliwatts(i) < milliwatts(frugal)) frugal = static_cast<int>(i);
  }
  if (chosen < 0) chosen = frugal;
  uint32_t cdw[16] = {};
  cdw[0] = 0x09;
  cdw[10] = 0x02;
  cdw[11] = static_cast<uint32_t>(chosen);
  NvmeOutcome o = ExecuteNvmeCommand(*Node().machine, Drive(), NvmeQueue::Admin, cdw, nullptr, 0,
                                     Json{{"driver", "stornvme"}, {"request", "power cap"}, {"maxPower", cap.MaxPower}, {"units", cap.Units}});
  if (o.windowsError) return o.windowsError;
  if (o.completion.Status()) return ERROR_IO_DEVICE;
  cap.Units = StorageDevicePowerCapUnitsMilliwatts;
  cap.MaxPower = milliwatts(chosen);
  std::memcpy(r.out, &cap, sizeof cap);
  r.returned = sizeof cap;
  return ERROR_SUCCESS;
}

void StorNvmeDriver::Register() {
  RegisterDriver("stornvme", [](const OpenContext& ctx) { return std::make_unique<StorNvmeDriver>(DriverNode::Load(ctx)); });
}

}  // namespace sim
