#pragma once
// The TCG Opal state of an emulated drive, kept in its "opal" entry: the Admin SP's SID
// (its PIN is the MSID until someone takes ownership), the Locking SP (inactive or active)
// with Admin1, the global range's lock enables, lock state and LockOnReset (a power cycle,
// as the Locking SP comes at its activation), the shadow MBR (enabled,
// done), the PSID authority, a try counter per authority that locks it out until the next
// power cycle, the data generation a revert erases, and the power-cycle epoch that
// relocks the range. Every PIN is kept only as a digest. Methods answer with the TCG
// method status the standard defines (0 success, 1 NOT_AUTHORIZED, 12 INVALID_PARAMETER,
// 18 AUTHORITY_LOCKED_OUT, 63 FAIL).
#include <string>

#include "Machine.h"

namespace sim {

class OpalState {
 public:
  enum Status { kSuccess = 0, kNotAuthorized = 1, kInvalidParameter = 12, kLockedOut = 18, kFail = 63 };
  static constexpr int kTryLimit = 5;
  static constexpr size_t kPsidLength = 32;

  // `drive` is the drive's entry; without an "opal" entry the drive is no Opal drive.
  OpalState(Json& drive, const std::string& driveId);
  static bool IsOpal(const Json& drive) { return drive.contains("opal") && drive["opal"].is_object(); }

  // The published MSID and the PSID printed on the drive's label (32 upper-case letters and
  // digits), unless the description sets its own.
  std::string Msid() const;
  static std::string DefaultPsid(const std::string& serial);

  int TakeOwnership(const std::string& newSid);
  // Ownership with `pin`, the Locking SP activated (Admin1 takes the same PIN) and the
  // global range open; its locking is not enabled yet. Stops at the first failing part,
  // keeping what the parts before it did.
  int InitialSetup(const std::string& pin);
  int ActivateLockingSp(const std::string& sid);
  int EnableLockingRange(int range, const std::string& admin1);
  // "RW", "RO" or "LK".
  int SetLockingRange(int range, const std::string& mode, const std::string& admin1);
  int SetMbrEnable(bool enable, const std::string& admin1);
  int SetMbrDone(bool done, const std::string& admin1);
  int SetAdmin1Password(const std::string& oldPin, const std::string& newPin);
  int SetSidPassword(const std::string& oldPin, const std::string& newPin);
  // Locking SP back to inactive, keeping the global range's key and so the data.
  int RevertNoErase(const std::string& admin1);
  // The TPer back to factory state with the SID; erases the data when the Locking SP was active.
  int RevertTPer(const std::string& sid);
  int PsidRevert(const std::string& psid);

  bool LockingActive() const { return opal_.value("lockingSP", std::string("inactive")) == "active"; }
  // What the Locking feature descriptor reports: LockingEnabled once the Locking SP is
  // active; Locked while a range's enabled lock holds.
  bool LockingEnabled() const;
  bool Locked() const;
  bool MbrEnabled() const { return opal_.value("mbrEnabled", false); }
  bool MbrDone() const { return opal_.value("mbrDone", false); }
  bool SidChanged() const { return opal_.contains("sid"); }
  bool LockingSupported() const { return opal_.value("lockingSupported", true); }
  // Whether the global range refuses the host's reads / writes now: what the drive's
  // media path asks of an entry it only reads.
  static bool RefusesRead(const Json& drive);
  static bool RefusesWrite(const Json& drive);
  // True once when a revert erased the data; the caller erases the image.
  bool TakeEraseRequest();

  // Power-on: the range relocks where it locks on reset, MBR done clears, tries restart.
  void PowerCycle();
  std::string Digest(const std::string& pin) const;

 private:
  // Checks `pin` against an authority ("sid", "admin1", "psid"), counting a wrong try.
  int Authenticate(const char* authority, const std::string& pin);
  void ClearLockingSp();
  void EraseData();

  Json& opal_;
  const std::string serial_;
  const std::string driveId_;
};

}  // namespace sim
