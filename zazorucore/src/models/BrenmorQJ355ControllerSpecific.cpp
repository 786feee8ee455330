/*
 * Chooses the configuration id by the revision's sixth character alone, without the company id
 * check its base class makes, and routes log reads and writes through the extended log calls.
 * Enhanced erase and the default serial lookup are inherited from GH655.
 */
#include "models/BrenmorQJ355ControllerSpecific.h"


#include "common/Status.h"

namespace qel::zazorucore {

namespace {

struct FamilyRow {
  char marker;  // the revision's sixth character
  const char* format;
};

// Differs from the GH655 table: '2' has a row here, while '7' to 'b' have none, so such revisions
// keep QJ3_%.4s.
const FamilyRow kFamilies[] = {
    {'2', "ZB3_%.4s"}, {'3', "ZB3jy7_%.4s"}, {'5', "ZB0_%.4s"}, {'6', "ZB0je_%.4s"},
};

}  // namespace

int BrenmorQJ355ControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  const std::string revision = FirmwareRevision(identify);
  const char* format = "QJ3_%.4s";
  for (const FamilyRow& row : kFamilies)
    if (revision[5] == row.marker) format = row.format;
  *out = Tag(format, revision);
  return STATUS_SUCCESS;
}

int BrenmorQJ355ControllerSpecific::ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                  std::vector<uint8_t>* out, LogCallback log) {
  return ReadLogExt(path, logAddress, page, sectors, out, log);
}

int BrenmorQJ355ControllerSpecific::WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors,
                   std::vector<uint8_t>* data, LogCallback log) {
  return WriteLogExt(path, logAddress, page, sectors, data, log);
}

bool BrenmorQJ355ControllerSpecific::UseMasterIdentifier() { return true; }

}  // namespace qel::zazorucore
