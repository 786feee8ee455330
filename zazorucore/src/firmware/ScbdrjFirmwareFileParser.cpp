/*
 * Borrows the static header reader of an NVMe parser for the version and the ATA base's helpers
 * for padding, adding log lines of its own.
 */
#include "firmware/ScbdrjFirmwareFileParser.h"

#include "firmware/HS755FirmwareFileParser.h"
#include "common/Status.h"

namespace qel::zazorucore {

int ScbdrjFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  // The static reader needs just 29 bytes; the 64 KiB size and visible-character tests in that
  // parser's GetVersion do not apply here.
  const int status = HS755FirmwareFileParser::ReadHeaderVersion(image, size, version);
  if (status == STATUS_SUCCESS) log(LOG_LEVEL_INFO, "Scbdrj: Version = %s\n", version->c_str());
  return status;
}

int ScbdrjFirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "ScbdrjFirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", log);
}

int ScbdrjFirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  log(LOG_LEVEL_INFO, "Scbdrj: PreProcess\n");
  PadVectorImage(image, "ScbdyrjFirmwareFileParser::PreProcess: paddingSize = %lu\n", log);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
