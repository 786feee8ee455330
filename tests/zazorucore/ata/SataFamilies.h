#pragma once
// The SATA drives of the sata-families machine, one per controller family, built as the
// factory builds them (family object, download policy and parser of the drive's type).
#include <functional>
#include <memory>
#include <string>

#include "Machine.h"
#include "ata/SataStorageDeviceImpl.h"

namespace sata_families {

struct Family {
  const char* drive;     // the drive's id in the machine
  int controllerType;
  bool vendorDrive;
  bool masterIdentifier;  // erase and disable by the master identifier (as the family asks)
  bool generalLogs;       // the family reads and writes the general purpose logs (the hint)
  const char* configId;   // what the properties carry as CONFIG_ID, or "" for none
};

const Family kFamilies[] = {
    {"foreign", 0, false, true, false, ""},
    {"maker", 0, true, true, false, ""},
    {"uq6j", 3, true, true, true, "UQ6JX4_0107"},
    {"wevl2", 4, true, false, true, "WL2_0TTG1"},
    {"zq755", 5, true, false, false, "WB4_UCSQ2"},
    {"gp855", 6, true, false, false, "ZB7_JYAM"},
    {"gh655", 7, true, false, false, "ZB0j_JYAE"},
    {"qj355", 8, true, true, true, "QJ3_JYAE"},
    {"scbdrj", 9, true, true, true, "FB8N_JYAE"},
};

// The drive's platform path: the USB-bridged drive through SAT, the others through ATA
// pass-through.
std::shared_ptr<qel::zazorucore::DevicePath> PathOf(const Family& family);
// The drive object, with every pause shortened to nothing.
std::shared_ptr<qel::zazorucore::SataStorageDeviceImpl> MakeDevice(const Family& family);
std::shared_ptr<qel::zazorucore::SataStorageDeviceImpl> MakeDevice(
    const Family& family, std::shared_ptr<qel::zazorucore::DevicePath> path);

// The drive's own entry in the machine (a copy).
sim::Json DriveEntry(const std::string& drive);
void ModifyDrive(const std::string& drive, const std::function<void(sim::Json&)>& change);
void PowerCycle(const std::string& drive);

}  // namespace sata_families
