#include "AtaSecurity.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <string>

#include "AtaCapacity.h"
#include "HexText.h"

namespace sim {
namespace {

Json& SecurityEntry(Json& drive) {
  if (!drive.contains("security") || !drive["security"].is_object()) drive["security"] = Json::object();
  return drive["security"];
}

// Commands a locked drive still runs: identification, the unlock and erase path, power
// management, SMART and the logs.
bool AllowedWhileLocked(uint8_t command) {
  switch (command) {
    case 0xEC:  // IDENTIFY DEVICE
    case 0xF2:  // SECURITY UNLOCK
    case 0xF3:  // SECURITY ERASE PREPARE
    case 0xF4:  // SECURITY ERASE UNIT
    case 0xE0:  // STANDBY IMMEDIATE
    case 0xE1:  // IDLE IMMEDIATE
    case 0xE5:  // CHECK POWER MODE
    case 0xE7:  // FLUSH CACHE
    case 0xEA:  // FLUSH CACHE EXT
    case 0xB0:  // SMART
    case 0x2F:  // READ LOG EXT
    case 0x47:  // READ LOG DMA EXT
    case 0x27:  // READ NATIVE MAX ADDRESS EXT
    case 0x00:  // NOP
      return true;
    default:
      return false;
  }
}

}  // namespace

AtaSecurity::AtaSecurity(Json& drive, const std::string& driveId) : sec_(SecurityEntry(drive)), driveId_(driveId) {}

bool AtaSecurity::Supported() const { return sec_.value("supported", true); }

uint16_t AtaSecurity::IdentifyWord128() const {
  if (!Supported()) return 0;
  uint16_t w = 0x0001;
  if (Enabled()) w |= 0x0002;
  if (Locked()) w |= 0x0004;
  if (Frozen()) w |= 0x0008;
  if (Expired()) w |= 0x0010;
  if (EnhancedEraseSupported()) w |= 0x0020;
  if (Enabled() && MaximumLevel()) w |= 0x0100;
  return w;
}

bool AtaSecurity::Allows(uint8_t command) const { return !Locked() || AllowedWhileLocked(command); }

std::string AtaSecurity::PasswordDigest(const std::string& driveId, const uint8_t* password32) {
  // Salted with the drive's id, so equal passwords of two drives differ on file.
  std::string salt = "ata-security:" + driveId + ":";
  std::string input = salt;
  input.append(reinterpret_cast<const char*>(password32), 32);
  uint8_t out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(input.data(), input.size(), out, &n, EVP_sha256(), nullptr);
  return ToHex(out, n);
}

bool AtaSecurity::CarriesPassword(uint8_t command) {
  return command == 0xF1 || command == 0xF2 || command == 0xF4 || command == 0xF6;
}

void AtaSecurity::JournalPasswordBlock(Json& entry, const std::string& driveId, const uint8_t* data, uint32_t length) {
  // A block shorter than the field still holds part of the password: pad it, never show it.
  const uint32_t kept = std::min<uint32_t>(length, 512);
  std::vector<uint8_t> copy(std::max<uint32_t>(kept, 34), 0);
  std::memcpy(copy.data(), data, kept);
  entry["password"] = PasswordDigest(driveId, copy.data() + 2);
  std::memset(copy.data() + 2, 0, 32);
  copy.resize(kept);
  entry["data"] = ToHex(copy);
}

bool AtaSecurity::Matches(const char* key, const uint8_t* password32) const {
  if (sec_.contains(key) && sec_[key].is_string()) return sec_[key].get<std::string>() == Digest(password32);
  // A drive as it leaves the factory: no user password, a master password of zeros.
  if (std::string(key) == "master") {
    static const uint8_t zeros[32] = {};
    return Digest(password32) == Digest(zeros);
  }
  return false;
}

bool AtaSecurity::FailedAttempt() {
  int left = sec_.value("attemptsLeft", kAttempts);
  if (left > 0) sec_["attemptsLeft"] = left - 1;
  return false;
}

bool AtaSecurity::ReadBlock(AtaRequest& r, const uint8_t** block) {
  if (!r.ExpectPio(AtaDirection::Out) || !r.NeedBytes(512)) return false;
  r.SetTransferred(512);
  *block = r.Data();
  return true;
}

void AtaSecurity::SetPassword(AtaRequest& r) {
  const uint8_t* b = nullptr;
  if (!Supported()) return r.Abort();
  if (!ReadBlock(r, &b)) return;
  if (Frozen() || Locked()) return r.Abort();
  const bool master = b[0] & 0x01;
  const bool maximum = b[1] & 0x01;
  if (master) {
    sec_["master"] = Digest(b + 2);
    const uint16_t id = static_cast<uint16_t>(b[34] | b[35] << 8);
    if (id != 0x0000 && id != 0xFFFF) sec_["masterId"] = id;
  } else {
    sec_["user"] = Digest(b + 2);
    sec_["enabled"] = true;
    sec_["locked"] = false;
    sec_["level"] = maximum ? "maximum" : "high";
  }
  r.Complete();
}

void AtaSecurity::Unlock(AtaRequest& r) {
  const uint8_t* b = nullptr;
  if (!Supported()) return r.Abort();
  if (!ReadBlock(r, &b)) return;
  if (Frozen() || Expired()) return r.Abort();
  if (!Enabled()) return r.Complete();  // nothing to unlock
  const bool master = b[0] & 0x01;
  // At Maximum level the master password erases the drive but does not unlock it.
  const bool ok = master ? (!MaximumLevel() && Matches("master", b + 2)) : Matches("user", b + 2);
  if (!ok) {
    FailedAttempt();
    return r.Abort();
  }
  sec_["locked"] = false;
  r.Complete();
}

void AtaSecurity::ErasePrepare(AtaRequest& r) {
  if (!Supported() || !r.ExpectNonData()) return r.Abort();
  if (Frozen()) return r.Abort();
  r.Complete();
}

void AtaSecurity::EraseUnit(AtaRequest& r) {
  const uint8_t* b = nullptr;
  if (!Supported()) return r.Abort();
  if (!ReadBlock(r, &b)) return;
  if (r.Previous() != 0xF3 || Frozen() || Expired()) return r.Abort();
  const bool master = b[0] & 0x01;
  const bool enhanced = b[0] & 0x02;
  if (enhanced && !EnhancedEraseSupported()) return r.Abort();
  // Without a user password only the master password can be checked.
  const bool ok = master ? Matches("master", b + 2) : (Enabled() && Matches("user", b + 2));
  if (!ok) {
    FailedAttempt();
    return r.Abort();
  }
  AtaCapacity capacity(r.Drive());
  const uint64_t bytes = capacity.NativeSectors() * capacity.LogicalSectorSize();
  if (!r.Image().Erase(0, bytes)) return r.Abort();
  // A finished erase leaves the feature set disabled; the master password stays.
  sec_.erase("user");
  sec_["enabled"] = false;
  sec_["locked"] = false;
  sec_["level"] = "high";
  // Last: a new key of the drive's entry moves its members (the security entry among them).
  r.Drive()["mediaErased"] = true;
  r.Complete();
}

void AtaSecurity::FreezeLock(AtaRequest& r) {
  if (!Supported() || !r.ExpectNonData()) return r.Abort();
  if (Locked()) return r.Abort();
  sec_["frozen"] = true;
  r.Complete();
}

void AtaSecurity::DisablePassword(AtaRequest& r) {
  const uint8_t* b = nullptr;
  if (!Supported()) return r.Abort();
  if (!ReadBlock(r, &b)) return;
  if (Frozen() || Locked()) return r.Abort();
  if (!Enabled()) return r.Complete();
  const bool master = b[0] & 0x01;
  const bool ok = master ? (!MaximumLevel() && Matches("master", b + 2)) : Matches("user", b + 2);
  if (!ok) return r.Abort();
  sec_.erase("user");
  sec_["enabled"] = false;
  sec_["level"] = "high";
  r.Complete();
}

void AtaSecurity::PowerCycle() {
  sec_["attemptsLeft"] = kAttempts;
  sec_["frozen"] = sec_.value("freezeAtPowerOn", false);
  sec_["locked"] = Enabled();
}

void AtaSecurity::Resumed() { sec_["frozen"] = sec_.value("freezeOnResume", false); }

void AtaSecurity::SetUserPassword(const std::array<uint8_t, 32>& password, bool maximum) {
  sec_["user"] = Digest(password.data());
  sec_["enabled"] = true;
  sec_["level"] = maximum ? "maximum" : "high";
}

}  // namespace sim
