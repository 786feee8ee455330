#pragma once
// The ATA security commands, each with its 512-byte data block built from the password
// (which is wiped as soon as the command was sent).
#include <cstdint>

#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "device/QELProgress.h"

namespace qel::zazorucore::AtaSecurityCommands {

// `maximum`: the user password is set at level Maximum (the master password then only
// erases the drive).
int SecuritySetPassword(DevicePath* path, const char* password, bool master, bool maximum, LogCallback log);
int SecurityDisablePassword(DevicePath* path, const char* password, bool master, LogCallback log);
int SecurityUnlock(DevicePath* path, const char* password, bool master, LogCallback log);
// SECURITY ERASE PREPARE and SECURITY ERASE UNIT down one open handle, so that no other
// command comes between them; the time-out follows the drive's erase time.
int SecureEraseSequence(DevicePath* path, const uint8_t* identify, const char* password, bool master, bool enhanced,
                        QELProgress* progress, LogCallback log);

}  // namespace qel::zazorucore::AtaSecurityCommands
