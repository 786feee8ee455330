/*
 * Builds a SATA device object for one row of the family table and gives tests a direct way to the
 * emulated drive behind it. MakeDevice reads the identify sector through the drive's path, then
 * picks the controller object, download control, firmware parser and SMART table from that sector
 * and the row. DriveEntry, ModifyDrive and PowerCycle go to the current sim::Machine instead, so
 * they reach the drive's state without passing through the device object.
 */
#include "ata/SataFamilies.h"

#include <vector>

#include "smart/AtaSmartTable.h"
#include "ata/AtaUtil.h"
#include "ata/CreateControllerSpecific.h"
#include "DrivePower.h"
#include "firmware/FirmwareFileParsers.h"
#include "firmware/GP855FirmwareDownloadControl.h"
#include "MachinePaths.h"

using namespace qel::zazorucore;

namespace sata_families {

std::shared_ptr<DevicePath> PathOf(const Family& family) {
  const std::string node = std::string("disk-") + family.drive;
  return machine_paths::DiskPath(family.controllerType == 9 ? "ATA_SCSI" : "ATA", node);
}

std::shared_ptr<SataStorageDeviceImpl> MakeDevice(const Family& family, std::shared_ptr<DevicePath> path) {
  std::vector<uint8_t> identify(512, 0);
  AtaUtil::Identify(path.get(), identify.data(), SilentLog);
  DeviceInfo info;
  info.isVendorDrive = family.vendorDrive;
  info.cryptoEraseSupported = 1;
  info.blockEraseSupported = 1;
  info.isUsbSataBridge = family.controllerType == 9;
  // A drive that is not the vendor's becomes type 0 whatever its row says. This one value picks
  // the download control, controller object and parser, so the three stay in agreement; type 6
  // alone gets its own download control.
  const int type = family.vendorDrive ? family.controllerType : 0;
  std::shared_ptr<FirmwareDownloadControl> download =
      type == 6 ? std::make_shared<GP855FirmwareDownloadControl>() : std::make_shared<StandardFirmwareDownloadControl>();
  auto device = std::make_shared<SataStorageDeviceImpl>(
      path, identify.data(), info, CreateControllerSpecific(path, identify.data(), type, SilentLog), download,
      CreateAtaFirmwareFileParser(type), family.vendorDrive ? SelectAtaSmartTable(identify.data(), SilentLog) : nullptr,
      type, SilentLog);
  device->SetPauses(AtaOperationPauses{std::chrono::milliseconds(0), std::chrono::milliseconds(0),
                                       std::chrono::milliseconds(0), 20});
  return device;
}

std::shared_ptr<SataStorageDeviceImpl> MakeDevice(const Family& family) { return MakeDevice(family, PathOf(family)); }

sim::Json DriveEntry(const std::string& drive) {
  return sim::Machine::Current().Read([&](const sim::Json& m) { return m["drives"][drive]; });
}

// The callback changes the machine's own entry in place, whereas a change to what DriveEntry
// returns is lost.
void ModifyDrive(const std::string& drive, const std::function<void(sim::Json&)>& change) {
  sim::Machine::Current().Modify([&](sim::Json& m) { change(m["drives"][drive]); });
}

void PowerCycle(const std::string& drive) { sim::PowerCycleDrive(sim::Machine::Current(), drive); }

}  // namespace sata_families
