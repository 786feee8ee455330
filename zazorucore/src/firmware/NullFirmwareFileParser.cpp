/*
 * Answers each parser operation with the not-supported status and touches none of its arguments,
 * so a derived parser gains an operation by overriding it.
 */
#include "firmware/NullFirmwareFileParser.h"

#include "common/Status.h"

namespace qel::zazorucore {

int NullFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return STATUS_DEVICE_NOT_SUPPORTED;
}

int NullFirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return STATUS_DEVICE_NOT_SUPPORTED;
}

int NullFirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  return STATUS_DEVICE_NOT_SUPPORTED;
}

}  // namespace qel::zazorucore
