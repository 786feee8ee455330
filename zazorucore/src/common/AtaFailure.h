#pragma once
// The registers of the last ATA command a drive completed with an error on this thread.
// A status code says only that the drive failed a command; these say what the drive said,
// so that the user can be told the drive's own reason. Kept per thread because a command
// and the caller that reads its outcome run on the same thread.
#include <cstdint>
#include <optional>

namespace qel::zazorucore {

struct AtaFailure {
  uint8_t command = 0;
  uint8_t status = 0;
  uint8_t error = 0;
};

// Records a failed command (the pass-through layers call it).
void NoteAtaFailure(uint8_t command, uint8_t status, uint8_t error);
// The last recorded failure of this thread, which is then forgotten.
std::optional<AtaFailure> TakeAtaFailure();

}  // namespace qel::zazorucore
