/*
 * Holds one failure per thread: a newer one overwrites an unread one, and taking it empties the
 * slot for the next command.
 */
#include "common/AtaFailure.h"

namespace qel::zazorucore {
namespace {
thread_local std::optional<AtaFailure> lastFailure;
}  // namespace

void NoteAtaFailure(uint8_t command, uint8_t status, uint8_t error) {
  lastFailure = AtaFailure{command, status, error};
}

std::optional<AtaFailure> TakeAtaFailure() {
  std::optional<AtaFailure> taken = lastFailure;
  lastFailure.reset();
  return taken;
}

}  // namespace qel::zazorucore
