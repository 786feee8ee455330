/*
 * Supplies a SATA fuzz target with a simulated machine on the storahci driver model and with a
 * device path to its disk. The two share nothing but the disk's name and device node number, so
 * the path reaches whichever machine is in use.
 */
#include "AtaPaths.h"

#include <fstream>
#include <sstream>

#include "FuzzedDrive.h"
#include "paths/WindowsAta12ViaScsiDevicePathImpl.h"
#include "paths/WindowsAtaViaScsiDevicePathImpl.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"

namespace fuzzing {
namespace {
constexpr const char* kDisk = kFuzzedDisk;
constexpr int kDevInst = kFuzzedDiskDevInst;
}  // namespace

std::shared_ptr<qel::zazorucore::DevicePath> MakeAtaPath(uint8_t kind) {
  using namespace qel::zazorucore;
  // The modulo lets a raw input byte choose the path: 7 gives 7 % 3 = 1, the 16-byte form.
  switch (kind % kAtaPathKinds) {
    case 0: return std::make_shared<WindowsNativeAtaDevicePathImpl>(kDevInst, kDisk, kDisk);
    case 1: return std::make_shared<WindowsAtaViaScsiDevicePathImpl>(kDevInst, kDisk, kDisk);
    default: return std::make_shared<WindowsAta12ViaScsiDevicePathImpl>(kDevInst, kDisk, kDisk);
  }
}

sim::Json SataDrive(const std::string& model, const std::string& firmware) {
  sim::Json drive = FixtureDrive("sata-stacks", "sata-ahci");
  if (!model.empty()) drive["model"] = model;
  if (!firmware.empty()) drive["firmware"] = firmware;
  return drive;
}

void UseSataMachine(const sim::Json& drive) { UseMachine("storahci", drive); }

}  // namespace fuzzing
