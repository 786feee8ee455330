#include "OpalState.h"

#include <openssl/evp.h>

#include <cstdio>

namespace sim {

namespace {
Json& OpalEntry(Json& drive) {
  if (!drive.contains("opal") || !drive["opal"].is_object()) drive["opal"] = Json::object();
  return drive["opal"];
}
}  // namespace

OpalState::OpalState(Json& drive, const std::string& driveId)
    : opal_(OpalEntry(drive)), serial_(drive.value("serial", std::string())), driveId_(driveId) {}

std::string OpalState::Msid() const { return opal_.value("msid", "MSID" + serial_); }

// A label carries 32 upper-case letters and digits; each drive's own follow from its serial
// number, so a machine file need not list them and two drives never share one.
std::string OpalState::DefaultPsid(const std::string& serial) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string input = "psid:" + serial;
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(input.data(), input.size(), out, &n, EVP_sha256(), nullptr);
  std::string psid;
  for (unsigned i = 0; i < n && psid.size() < kPsidLength; ++i) psid += kAlphabet[out[i] % 36];
  return psid;
}

std::string OpalState::Digest(const std::string& pin) const {
  // Salted with the drive so that equal PINs of two drives do not look alike.
  const std::string input = "opal:" + driveId_ + ":" + pin;
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(input.data(), input.size(), out, &n, EVP_sha256(), nullptr);
  std::string hex;
  char b[3];
  for (unsigned i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02x", out[i]);
    hex += b;
  }
  return hex;
}

int OpalState::Authenticate(const char* authority, const std::string& pin) {
  Json& tries = opal_["tries"];
  if (!tries.is_object()) tries = Json::object();
  const int used = tries.value(authority, 0);
  if (used >= opal_.value("tryLimit", kTryLimit)) return kLockedOut;
  std::string expected;
  const std::string key = authority;
  if (key == "sid") {
    expected = opal_.contains("sid") ? opal_["sid"].get<std::string>() : Digest(Msid());
  } else if (key == "psid") {
    expected = opal_.contains("psid") ? opal_["psid"].get<std::string>() : Digest(DefaultPsid(serial_));
  } else {
    if (!LockingActive()) return kInvalidParameter;  // no session to an inactive SP
    expected = opal_.value("admin1", std::string());
  }
  if (Digest(pin) == expected) {
    tries[authority] = 0;
    return kSuccess;
  }
  tries[authority] = used + 1;
  return kNotAuthorized;
}

// The Locking feature's "locking enabled" bit tells that the Locking SP has been activated,
// whether or not any range has its locks enabled: a drive owned and activated but whose
// range never locks reads as enabled and unlocked.
bool OpalState::LockingEnabled() const { return LockingActive(); }

bool OpalState::Locked() const {
  return LockingActive() && ((opal_.value("readLockEnabled", false) && opal_.value("readLocked", false)) ||
                             (opal_.value("writeLockEnabled", false) && opal_.value("writeLocked", false)));
}

int OpalState::TakeOwnership(const std::string& newSid) {
  // Ownership is taken by proving the MSID is still the SID's PIN.
  if (int s = Authenticate("sid", Msid())) return s;
  opal_["sid"] = Digest(newSid);
  return kSuccess;
}

int OpalState::InitialSetup(const std::string& pin) {
  if (int s = TakeOwnership(pin)) return s;
  return ActivateLockingSp(pin);
}

namespace {
bool RangeRefuses(const Json& drive, const char* enabled, const char* locked) {
  if (!OpalState::IsOpal(drive)) return false;
  const Json& o = drive["opal"];
  return o.value("lockingSP", std::string("inactive")) == "active" && o.value(enabled, false) && o.value(locked, false);
}
}  // namespace

bool OpalState::RefusesRead(const Json& drive) { return RangeRefuses(drive, "readLockEnabled", "readLocked"); }
bool OpalState::RefusesWrite(const Json& drive) { return RangeRefuses(drive, "writeLockEnabled", "writeLocked"); }

int OpalState::ActivateLockingSp(const std::string& sid) {
  if (int s = Authenticate("sid", sid)) return s;
  if (LockingActive()) return kFail;
  opal_["lockingSP"] = "active";
  // On activation Admin1 takes the SID's PIN, and the global range comes as the Locking SP
  // is preconfigured: open, its locks not enabled, locking again at each power cycle.
  opal_["admin1"] = Digest(sid);
  opal_["readLockEnabled"] = false;
  opal_["writeLockEnabled"] = false;
  opal_["readLocked"] = false;
  opal_["writeLocked"] = false;
  opal_["lockOnReset"] = true;
  return kSuccess;
}

int OpalState::EnableLockingRange(int range, const std::string& admin1) {
  if (range != 0) return kInvalidParameter;
  if (int s = Authenticate("admin1", admin1)) return s;
  opal_["readLockEnabled"] = true;
  opal_["writeLockEnabled"] = true;
  return kSuccess;
}

int OpalState::SetLockingRange(int range, const std::string& mode, const std::string& admin1) {
  if (range != 0 || (mode != "RW" && mode != "RO" && mode != "LK")) return kInvalidParameter;
  if (int s = Authenticate("admin1", admin1)) return s;
  opal_["readLocked"] = mode == "LK";
  opal_["writeLocked"] = mode != "RW";
  return kSuccess;
}

int OpalState::SetMbrEnable(bool enable, const std::string& admin1) {
  if (int s = Authenticate("admin1", admin1)) return s;
  opal_["mbrEnabled"] = enable;
  return kSuccess;
}

int OpalState::SetMbrDone(bool done, const std::string& admin1) {
  if (int s = Authenticate("admin1", admin1)) return s;
  opal_["mbrDone"] = done;
  return kSuccess;
}

int OpalState::SetAdmin1Password(const std::string& oldPin, const std::string& newPin) {
  if (int s = Authenticate("admin1", oldPin)) return s;
  opal_["admin1"] = Digest(newPin);
  return kSuccess;
}

int OpalState::SetSidPassword(const std::string& oldPin, const std::string& newPin) {
  if (int s = Authenticate("sid", oldPin)) return s;
  opal_["sid"] = Digest(newPin);
  return kSuccess;
}

void OpalState::ClearLockingSp() {
  for (const char* key : {"admin1", "readLockEnabled", "writeLockEnabled", "readLocked", "writeLocked",
                          "lockOnReset", "mbrEnabled", "mbrDone"})
    opal_.erase(key);
  opal_["lockingSP"] = "inactive";
  if (opal_.contains("tries")) opal_["tries"].erase("admin1");
}

void OpalState::EraseData() {
  opal_["dataGeneration"] = opal_.value("dataGeneration", 0) + 1;
  opal_["eraseRequested"] = true;
}

bool OpalState::TakeEraseRequest() {
  const bool requested = opal_.value("eraseRequested", false);
  opal_.erase("eraseRequested");
  return requested;
}

int OpalState::RevertNoErase(const std::string& admin1) {
  if (int s = Authenticate("admin1", admin1)) return s;
  ClearLockingSp();
  return kSuccess;
}

int OpalState::RevertTPer(const std::string& sid) {
  if (int s = Authenticate("sid", sid)) return s;
  if (LockingActive()) EraseData();
  ClearLockingSp();
  opal_.erase("sid");
  return kSuccess;
}

int OpalState::PsidRevert(const std::string& psid) {
  if (int s = Authenticate("psid", psid)) return s;
  EraseData();
  ClearLockingSp();
  opal_.erase("sid");
  return kSuccess;
}

void OpalState::PowerCycle() {
  opal_["epoch"] = opal_.value("epoch", 0) + 1;
  opal_.erase("tries");
  // A range that locks on reset is locked at power-on; whether that keeps the host out is
  // up to its lock enables.
  if (LockingActive() && opal_.value("lockOnReset", true)) {
    opal_["readLocked"] = true;
    opal_["writeLocked"] = true;
  }
  if (MbrEnabled()) opal_["mbrDone"] = false;
}

}  // namespace sim
