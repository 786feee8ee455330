/*
 * Names the bits of the security word, lowest first; the fields must add up to 16 bits, because
 * GetSecurityWord copies the word over them.
 */
#pragma once
#include <cstdint>

namespace qel::zazorucore {

// IDENTIFY word 128, bits 0-11.
struct AtaSecurityWord {
  uint16_t SecuritySupported : 1;
  uint16_t SecurityEnabled : 1;
  uint16_t SecurityLocked : 1;
  uint16_t SecurityFrozen : 1;
  uint16_t SecurityCountExpired : 1;
  uint16_t EnhancedSecurityEraseSupported : 1;
  uint16_t Reserved0 : 2;
  uint16_t SecurityLevel : 1;
  uint16_t Reserved1 : 3;
  uint16_t : 4;  // bits 12-15 read as 0
};

}  // namespace qel::zazorucore
