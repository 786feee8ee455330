/*
 * Hands the whole version read to the RB8 family's static header reader, including its size check.
 */
#include "firmware/VB4FirmwareFileParser.h"

#include "firmware/RB8FirmwareFileParser.h"

namespace qel::zazorucore {

int VB4FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return RB8FirmwareFileParser::ReadHeaderVersion(image, size, version);
}

}  // namespace qel::zazorucore
