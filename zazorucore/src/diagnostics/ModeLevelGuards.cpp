/*
 * Reads a drive family's 32-byte key from the registry, lays it out in a 512-byte block and
 * overwrites such buffers after use; Load leaves the caller's key untouched unless the value has
 * the right type and length.
 */
#include "diagnostics/ModeLevelGuards.h"

#include <cstdio>
#include <cstring>

#include "common/Status.h"
#include "windows.h"

namespace qel::zazorucore {

int ModeLevelGuards::Load(const char* family, uint16_t level, Key& key, LogCallback log) {
  char name[48];
  std::snprintf(name, sizeof name, "%sModeLevel%u", family, static_cast<unsigned>(level));
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRegistryKey, 0, KEY_READ, &h) != ERROR_SUCCESS) {
    log(LOG_LEVEL_ERROR, "ModeLevelGuards: no diagnostics configuration for %s\n", name);
    return STATUS_NOT_AVAILABLE;
  }
  // A 33-byte value still fits here and then fails the size test; a longer one makes the query
  // itself fail.
  uint8_t value[kKeyBytes + 1] = {};
  DWORD type = 0, size = sizeof value;
  const LONG result = RegQueryValueExA(h, name, nullptr, &type, value, &size);
  RegCloseKey(h);
  const bool ok = result == ERROR_SUCCESS && type == REG_BINARY && size == kKeyBytes;
  if (ok) std::memcpy(key.data(), value, kKeyBytes);
  Wipe(value, sizeof value);
  if (!ok) {
    log(LOG_LEVEL_ERROR, "ModeLevelGuards: %s is not configured as %zu bytes\n", name, kKeyBytes);
    return STATUS_NOT_AVAILABLE;
  }
  return STATUS_SUCCESS;
}

std::vector<uint8_t> ModeLevelGuards::Block(const Key& key) {
  std::vector<uint8_t> block(512, 0);
  std::memcpy(block.data() + 2, key.data(), kKeyBytes);
  return block;
}

void ModeLevelGuards::Wipe(uint8_t* bytes, size_t length) {
  // Volatile stores stay even when the compiler sees that the buffer is not read again.
  volatile uint8_t* p = bytes;
  for (size_t i = 0; i < length; ++i) p[i] = 0;
}

}  // namespace qel::zazorucore
