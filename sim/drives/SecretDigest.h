#pragma once
// The security-protocol payloads a drive is sent (TCG ComPackets with their PINs, passwords
// of vendor security protocols) are secrets: the journals keep a digest of them, never the
// bytes, as they keep ATA security passwords.
#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

// SHA-256, salted with the drive's id, as hex.
std::string SecretDigest(const std::string& driveId, const uint8_t* data, size_t length);

// NVMe Security Send (admin 0x81).
inline bool NvmeCarriesSecret(bool admin, uint8_t opcode) { return admin && opcode == 0x81; }
// SCSI SECURITY PROTOCOL OUT (0xB5).
inline bool ScsiCarriesSecret(uint8_t operationCode) { return operationCode == 0xB5; }
// ATA TRUSTED SEND and TRUSTED SEND DMA (0x5E, 0x5F).
inline bool AtaCarriesSecret(uint8_t command) { return command == 0x5E || command == 0x5F; }

}  // namespace sim
