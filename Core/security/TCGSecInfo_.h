#pragma once

namespace qel::trestan {

// The TCG Opal security state of a drive, as the query sends it.
enum class TCGSecInfo_ : int {
  NoSecurity = 0,
  SecuritySetLocked = 1,
  SecuritySetNotLocked = 2,
  PasswordSetNoLocking = 4,
  NotSet = 7,
  // sedutil-cli is missing, or it could not tell the drive's state: the drive's state is
  // unknown, so nothing may be offered on it.
  NotQueried = 8,
  // Never sent by a query; pages use them for drives locked out by failed attempts.
  RetriesExceeded = 16,
  UnlockRetriesExceeded = 17,
};

}  // namespace qel::trestan
