// INQUIRY data and the vital product data pages 80h and 83h from a SCSI disk or a USB
// disk, read by the SCSI drive class as the program does.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "device/PropertyMap.h"
#include "scsi/ScsiCommand.h"
#include "scsi/ScsiStorageDeviceImpl.h"
#include "paths/WindowsScsiDevicePathImpl.h"

using namespace qel::zazorucore;

namespace {

void Run() {
  auto path = std::make_shared<WindowsScsiDevicePathImpl>(fuzzing::kFuzzedDiskDevInst, fuzzing::kFuzzedDisk,
                                                          fuzzing::kFuzzedDisk);
  ScsiStorageDeviceImpl drive(path, DeviceInfo{}, fuzzing::FormattingLog);
  PropertyMap properties;
  drive.GetProperties(&properties, fuzzing::FormattingLog);
  uint32_t lastBlock, blockLength;
  ScsiCommand::ReadCapacity10(path.get(), &lastBlock, &blockLength, fuzzing::FormattingLog);
}

}  // namespace

namespace fuzzing {

void Setup() { UseMachine("scsi-port", FixtureDrive("sata-stacks", "sas-disk")); }

void WriteSeeds(const std::filesystem::path& dir) {
  struct Source {
    const char* driver;
    const char* fixture;
    const char* drive;
  };
  // A SAS disk, and a SATA drive behind a USB bridge's translation.
  const Source sources[] = {{"scsi-port", "sata-stacks", "sas-disk"}, {"usbstor", "sata-stacks", "sata-usb"}};
  for (const Source& s : sources) {
    UseMachine(s.driver, FixtureDrive(s.fixture, s.drive));
    std::vector<uint8_t> answers;
    RecordAnswers(&answers);
    Run();
    RecordAnswers(nullptr);
    WriteSeed(dir, s.drive, answers);
  }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::SetAnswers(data, size);
  Run();
  return 0;
}
