#pragma once
// The drives whose password setup began, in this run or an earlier one, and did not tell
// that it ended, kept in the settings store ("UnfinishedPasswordSetups": a list of drive
// keys, nothing of a password). Once a setup has activated the drive's Locking SP, the drive
// reports locking enabled also when its range never locks, so the password pages show such
// a drive's state as unknown until it is seen locked or without a password, or the setup
// is undone or the password removed.
#include "device/Device.h"

namespace qel::trestan {

class UnfinishedPasswordSetups {
 public:
  static bool contains(const Device& device);
  // Marks or clears the drive; a drive without a serial number is never recorded.
  static void set(const Device& device, bool unfinished);
  // The drive answered a query with its security state (the pages' numbers): locked (1), it
  // has shown that its range locks; without a password (0, 7), nothing of a setup is left.
  // Either ends the record. Only an answer tells: until the first, the drive's state word
  // holds its initial 7, which is no answer.
  static void driveAnswered(const Device& device, int state);
};

}  // namespace qel::trestan
