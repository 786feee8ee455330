#pragma once
// Drives of the machine with every NVMe model on the maker's driver (fixture
// "nvme-models"): their paths, the admin commands that reached each emulated controller,
// and drive objects built the way the factory builds them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "device/DeviceInfo.h"
#include "paths/DevicePath.h"
#include "Machine.h"
#include "common/Status.h"

namespace nvme_models {

// One admin command as the emulated controller journalled it.
struct Sent {
  int opcode = 0;
  uint32_t nsid = 0;
  std::array<uint32_t, 16> cdw{};
  uint32_t length = 0;
  std::string dataOut;  // hex, for commands that carry data to the drive
  int status = 0;
  uint32_t timeout = 0;
  uint32_t direction = 0;  // 1 to the drive, 2 from it
};

// The maker's-driver path of drive `drive` (its adapter is "<drive>-ctrl").
std::shared_ptr<qel::zazorucore::DevicePath> MakersPath(const std::string& drive);
// The Intel RST path of the fixture's "rst-nvme" disk.
std::shared_ptr<qel::zazorucore::DevicePath> RstPath();
// The 4096 bytes of Identify Controller, read through the path as the factory reads them.
std::vector<uint8_t> IdentifyThrough(qel::zazorucore::DevicePath* path);

std::vector<Sent> Commands(const std::string& drive);
void ClearCommands(const std::string& drive);
void AddFault(const std::string& drive, const sim::Json& fault);
// Sets a field of the drive's entry.
void SetDrive(const std::string& drive, const std::string& key, const sim::Json& value);
sim::Json DriveEntry(const std::string& drive);

// A drive object of class T on `drive`, with the journal cleared after construction.
template <class T>
std::unique_ptr<T> Make(const std::string& drive, qel::zazorucore::DeviceInfo info = {},
                        qel::zazorucore::LogCallback log = qel::zazorucore::SilentLog) {
  auto path = drive == "rst-hs755" ? RstPath() : MakersPath(drive);
  const std::vector<uint8_t> identify = IdentifyThrough(path.get());
  auto made = std::make_unique<T>(path, identify.data(), info, log);
  ClearCommands(drive);
  return made;
}

}  // namespace nvme_models
