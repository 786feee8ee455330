// The USB-to-NVMe bridge's answers to the tunnelled NVMe admin commands (Identify,
// SMART / Health log, firmware slot log, firmware download and commit) and its SCSI identity, read by the portable
// drive class as the program does.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "usb/JMicronStorageDeviceImpl.h"
#include "device/PropertyMap.h"
#include "paths/WindowsScsiDevicePathImpl.h"

using namespace qel::zazorucore;

namespace {

void Run() {
  auto path = std::make_shared<WindowsScsiDevicePathImpl>(fuzzing::kFuzzedDiskDevInst, fuzzing::kFuzzedDisk,
                                                          fuzzing::kFuzzedDisk);
  JMicronStorageDeviceImpl drive(path, DeviceInfo{}, fuzzing::FormattingLog);
  PropertyMap properties;
  drive.GetProperties(&properties, fuzzing::FormattingLog);
  std::vector<SmartAttributeRecord> records;
  drive.GetSmartAttributes(&records, fuzzing::FormattingLog);
  std::vector<uint8_t> identify(4096);
  if (drive.IdentifyController(identify.data(), fuzzing::FormattingLog) == 0) {
    std::list<std::string> lines;
    drive.ParseIdentifyControllerData(identify.data(), static_cast<uint32_t>(identify.size()), &lines,
                                      fuzzing::FormattingLog);
  }
  // A firmware update reads the slot log and the commit's completion status.
  const std::vector<uint8_t> image(64, 0x5A);
  int resetAction = 0;
  drive.DownloadFirmware(image.data(), static_cast<uint32_t>(image.size()), &resetAction, nullptr,
                         fuzzing::FormattingLog);
}

}  // namespace

namespace fuzzing {

void Setup() { UseMachine("jmicron", FixtureDrive("nvme", "nvme3"), sim::Json{{"nsid", 1}}); }

void WriteSeeds(const std::filesystem::path& dir) {
  Setup();
  std::vector<uint8_t> answers;
  RecordAnswers(&answers);
  Run();
  RecordAnswers(nullptr);
  WriteSeed(dir, "portable", answers);
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::SetAnswers(data, size);
  Run();
  return 0;
}
