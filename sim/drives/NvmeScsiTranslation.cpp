#include "NvmeScsiTranslation.h"

#include "MachineDrives.h"
#include "NvmeFirmware.h"
#include "NvmeNamespaceDisk.h"
#include "NvmeNamespaceIds.h"
#include "NvmeState.h"

namespace sim {
namespace {

constexpr uint8_t kIllegalRequest = 0x05, kNotReady = 0x02;
constexpr uint8_t kInvalidOpcode = 0x20, kInvalidFieldInCdb = 0x24, kMediumNotPresent = 0x3A;

void PutText(uint8_t* p, size_t n, const std::string& s) {
  for (size_t i = 0; i < n; ++i) p[i] = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
}

Json DriveOf(const DriverNode& node) {
  return node.machine->Read([&](const Json& m) {
    const Json* drive = FindDrive(m, node.driveId);
    return drive ? *drive : Json::object();
  });
}

void Inquiry(const DriverNode& node, ScsiTransfer& t) {
  const Json drive = DriveOf(node);
  uint8_t page[96] = {};
  const std::string serial = nvme::NvmeState::Text(drive, "serial", "SIM00000000000000001");
  if (t.cdb[1] & 1) {
    switch (t.cdb[2]) {
      case 0x00: {
        const uint8_t pages[] = {0x00, 0x00, 0x00, 0x03, 0x00, 0x80, 0x83};
        return t.Return(pages, sizeof pages);
      }
      case 0x80:
        page[1] = 0x80;
        page[3] = 20;
        PutText(page + 4, 20, serial);
        return t.Return(page, 24);
      case 0x83: {  // the namespace's EUI-64 as a binary designator
        auto ns = nvme::NvmeState::NamespaceCopy(drive, node.Nsid());
        const nvme::Bytes eui = ns ? nvme::NvmeNamespaceIds::Eui64(drive, *ns) : nvme::Bytes();
        page[1] = 0x83;
        page[3] = 12;
        page[4] = 0x01;  // binary
        page[5] = 0x02;  // EUI-64
        page[7] = 8;
        for (size_t i = 0; i < eui.size() && i < 8; ++i) page[8 + i] = eui[i];
        return t.Return(page, 16);
      }
      default:
        return t.CheckCondition(kIllegalRequest, kInvalidFieldInCdb);
    }
  }
  page[2] = 0x06;
  page[3] = 0x02;
  page[4] = sizeof page - 5;
  page[7] = 0x02;  // command queueing
  PutText(page + 8, 8, "NVMe");
  PutText(page + 16, 16, nvme::NvmeState::Text(drive, "model", "Simulated NVMe Controller"));
  const std::string revision = nvme::NvmeFirmware::RunningRevision(drive);
  PutText(page + 32, 4, revision.size() > 4 ? revision.substr(revision.size() - 4) : revision);
  t.Return(page, std::min<uint32_t>(sizeof page, t.cdb[4] ? t.cdb[4] : sizeof page));
}

void TemperatureLog(const DriverNode& node, ScsiTransfer& t) {
  if ((t.cdb[2] & 0x3F) != 0x0D) return t.CheckCondition(kIllegalRequest, kInvalidFieldInCdb);
  const Json drive = DriveOf(node);
  const Json smart = drive.contains("smart") ? drive["smart"] : Json::object();
  const uint64_t kelvin = nvme::NvmeState::Number(smart, "temperature", 310);
  const uint8_t celsius = kelvin > 273 ? static_cast<uint8_t>(std::min<uint64_t>(kelvin - 273, 255)) : 0;
  const uint8_t threshold = static_cast<uint8_t>(nvme::NvmeState::Number(drive, "wctemp", 343) - 273);
  // Parameter 0000h: the temperature; 0001h: the reference temperature.
  const uint8_t page[16] = {0x0D, 0, 0, 12, 0, 0, 0x03, 2, 0, celsius, 0, 1, 0x03, 2, 0, threshold};
  t.Return(page, sizeof page);
}

}  // namespace

void NvmeScsiTranslation::ReadCapacity(const DriverNode& node, ScsiTransfer& t) {
  uint32_t size = 0;
  uint64_t blocks = 0;
  if (!NvmeNamespaceDisk::Geometry(node, &size, &blocks) || blocks == 0) return t.CheckCondition(kNotReady, kMediumNotPresent);
  uint8_t d[32] = {};
  const uint64_t last = blocks - 1;
  if (t.cdb[0] == 0x25) {
    const uint32_t last32 = last > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<uint32_t>(last);
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(last32 >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
    return t.Return(d, 8);
  }
  if ((t.cdb[1] & 0x1F) != 0x10) return t.CheckCondition(kIllegalRequest, kInvalidFieldInCdb);
  for (int i = 0; i < 8; ++i) d[i] = static_cast<uint8_t>(last >> (56 - 8 * i));
  for (int i = 0; i < 4; ++i) d[8 + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
  t.Return(d, 32);
}

void NvmeScsiTranslation::Execute(const DriverNode& node, ScsiTransfer& t) {
  switch (t.cdb[0]) {
    case 0x00:
      return;
    case 0x12:
      return Inquiry(node, t);
    case 0x25:
    case 0x9E:
      return ReadCapacity(node, t);
    case 0x4D:
      return TemperatureLog(node, t);
    default:
      return t.CheckCondition(kIllegalRequest, kInvalidOpcode);
  }
}

}  // namespace sim
