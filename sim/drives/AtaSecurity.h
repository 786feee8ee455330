#pragma once
// The security feature set of an emulated ATA drive, as the ATA command set defines it:
// user and master passwords, High and Maximum level, locked at power-on while a user
// password is set, frozen by FREEZE LOCK (or at power-on where the machine's firmware
// freezes drives), and an attempt counter that allows five wrong passwords per power
// cycle. Passwords are kept only as digests. State lives in the drive's "security" entry.
#include <array>
#include <cstdint>
#include <string>

#include "AtaRequest.h"

namespace sim {

class AtaSecurity {
 public:
  static constexpr int kAttempts = 5;

  AtaSecurity(Json& drive, const std::string& driveId);

  bool Supported() const;
  bool Enabled() const { return sec_.value("enabled", false); }
  bool Locked() const { return Enabled() && sec_.value("locked", false); }
  bool Frozen() const { return sec_.value("frozen", false); }
  bool Expired() const { return sec_.value("attemptsLeft", kAttempts) <= 0; }
  bool MaximumLevel() const { return sec_.value("level", std::string("high")) == "maximum"; }
  bool EnhancedEraseSupported() const { return sec_.value("enhancedErase", true); }
  uint16_t IdentifyWord128() const;
  uint16_t MasterPasswordId() const { return static_cast<uint16_t>(sec_.value("masterId", 0xFFFE)); }
  uint16_t EraseTimeWord() const { return static_cast<uint16_t>(sec_.value("eraseTime", 1)); }
  uint16_t EnhancedEraseTimeWord() const { return static_cast<uint16_t>(sec_.value("enhancedEraseTime", 1)); }

  // May a command outside the feature set run now? A locked drive refuses what touches
  // user data or its configuration.
  bool Allows(uint8_t command) const;

  // The six security commands; each completes or aborts the request.
  void SetPassword(AtaRequest& request);
  void Unlock(AtaRequest& request);
  void ErasePrepare(AtaRequest& request);
  void EraseUnit(AtaRequest& request);
  void FreezeLock(AtaRequest& request);
  void DisablePassword(AtaRequest& request);

  void PowerCycle();
  // After a power cycle that came from a suspend to RAM: the machine's firmware does not
  // run on resume, so the drive comes back unfrozen unless the entry says "freezeOnResume".
  void Resumed();
  // Keeps the digest of the given user password (machine set-up, simctl).
  void SetUserPassword(const std::array<uint8_t, 32>& password, bool maximum);
  // How the drive, and its journal, keep a 32-byte password field: never in the clear.
  static std::string PasswordDigest(const std::string& driveId, const uint8_t* password32);
  // The commands whose data block carries a password field (bytes 2-33).
  static bool CarriesPassword(uint8_t command);
  // Records such a block in a journal entry: the password as its digest ("password"), the
  // block with the field zeroed ("data").
  static void JournalPasswordBlock(Json& entry, const std::string& driveId, const uint8_t* data, uint32_t length);

 private:
  bool ReadBlock(AtaRequest& request, const uint8_t** block);
  std::string Digest(const uint8_t* password32) const { return PasswordDigest(driveId_, password32); }
  bool Matches(const char* key, const uint8_t* password32) const;
  bool FailedAttempt();

  Json& sec_;
  const std::string& driveId_;
};

}  // namespace sim
