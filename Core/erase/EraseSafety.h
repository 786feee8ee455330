#pragma once
// What every erase checks for itself before it touches a drive, whatever the page that
// asked has checked already: the drive (or namespace) must not hold the operating system
// or its page file.
#include <QString>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "device/QELProgress.h"

namespace qel::trestan {

class DeviceImpl;

// Success when the whole drive may be erased; otherwise the application error 9 ("Drive
// contains the Operating System"), or the error of a query that gave no answer (a drive
// that cannot be told safe is not erased).
ErrorCondition checkDriveSafeToErase(const DeviceImpl& device);
// The same for one namespace (every namespace for the all-ones id). A namespace of the
// drive's list that Windows shows no disk for cannot be asked about the volumes on it; it
// is refused with the library's "Namespace not visible" (-42), not as the system's.
ErrorCondition checkNamespaceSafeToErase(const DeviceImpl& device, uint32_t nsid);
// Whether the drive's list holds this namespace without a disk of Windows for it.
bool namespaceHasNoDisk(const DeviceImpl& device, uint32_t nsid);

// After an ATA erase that did not finish: reads the drive's security word again, stores it
// in the drive object and returns a sentence (with a leading blank) saying what state the
// drive was left in when its password protection is still on; empty otherwise.
QString ataStateAfterFailedErase(DeviceImpl& device);

// The drive's own secure erase (DeviceImpl::secureErase) with its entry in EraseRecords for
// an ATA drive: made before the erase may set its password, removed once the drive is known
// not to hold it (the erase finished, or failed before or after the password).
int recordedSecureErase(DeviceImpl& device, zazorucore::QELProgress* progress);

}  // namespace qel::trestan
