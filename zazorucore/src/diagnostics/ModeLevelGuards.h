#pragma once
// The 32-byte keys with which the NVMe diagnostic families reach their mode levels. They are
// constants of the drive firmware and live in the machine's configuration (the registry
// values below), never in the program; they are never logged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

class ModeLevelGuards {
 public:
  static constexpr size_t kKeyBytes = 32;
  using Key = std::array<uint8_t, kKeyBytes>;

  // HKEY_LOCAL_MACHINE key holding the REG_BINARY values "<family>ModeLevel<level>"
  // ("QN7ModeLevel1", "QN4ModeLevel1048", ...).
  static constexpr const char* kRegistryKey = "SOFTWARE\\VEDRIX\\Drive Steward\\Diagnostics";

  // The key of `family` for mode level 1 or 1048: 0, or -27 when the configuration has
  // no 32-byte value for it.
  static int Load(const char* family, uint16_t level, Key& key, LogCallback log);

  // The 512-byte block that carries a key: bytes 0-1 zero, the key at 2, zeros after it.
  static std::vector<uint8_t> Block(const Key& key);
  // Overwrites a key or block once it has gone out.
  static void Wipe(uint8_t* bytes, size_t length);
};

}  // namespace qel::zazorucore
