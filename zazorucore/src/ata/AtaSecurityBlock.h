#pragma once
#include <cstddef>
#include <cstdint>

namespace qel::zazorucore {

// The 512-byte data block of the ATA security commands: word 0 holds the identifier
// (bit 0 master), the erase mode (bit 1 enhanced) and the security level (bit 8
// Maximum); bytes 2..33 the password, zero-padded. The block holds a password, so it is
// wiped when it goes and never copied.
class AtaSecurityBlock {
 public:
  static constexpr size_t kSize = 512;
  static constexpr size_t kPasswordBytes = 32;

  // A null password is 32 zero bytes; a longer one is cut at 32 bytes.
  AtaSecurityBlock(const char* password, bool master);
  ~AtaSecurityBlock();
  AtaSecurityBlock(const AtaSecurityBlock&) = delete;
  AtaSecurityBlock& operator=(const AtaSecurityBlock&) = delete;

  void SetEnhancedErase() { bytes[0] |= 0x02; }
  void SetMaximumLevel() { bytes[1] |= 0x01; }
  // DISABLE PASSWORD: the same bit (reserved there) marks a given password.
  void MarkPasswordGiven() { bytes[1] |= 0x01; }
  uint8_t* Data() { return bytes; }

 private:
  uint8_t bytes[kSize] = {};
};

}  // namespace qel::zazorucore
