#include "ata/AtaSecurityBlock.h"

#include <cstring>

namespace qel::zazorucore {

AtaSecurityBlock::AtaSecurityBlock(const char* password, bool master) {
  if (master) bytes[0] |= 0x01;
  if (password) std::memcpy(bytes + 2, password, strnlen(password, kPasswordBytes));
}

AtaSecurityBlock::~AtaSecurityBlock() {
  // Through a volatile pointer, so the wipe is not dropped as a dead store.
  volatile uint8_t* p = bytes;
  for (size_t i = 0; i < kSize; ++i) p[i] = 0;
}

}  // namespace qel::zazorucore
