#pragma once
// The text form of ATA IDENTIFY DEVICE data (256 little-endian words, following ACS-2)
// that the support package carries for the maker's SATA drives.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace qel::trestan {

// One line per field or bit, lines ended by CR LF. A buffer shorter than 512 bytes is not
// walked (its missing words would be read past its end): the text then says how many
// bytes there were.
QString formatAtaIdentify(const uint8_t* data, size_t size);

}  // namespace qel::trestan
