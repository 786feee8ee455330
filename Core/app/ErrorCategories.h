#pragma once
// The seven error categories. Each is one object with static storage duration, usable
// from static initialisation to process exit.
#include "app/ErrorCategory.h"

namespace qel::trestan {

// Windows error codes (GetLastError), as the system words them.
const ErrorCategory& Win32Category();
// Result codes of the update-server client.
const ErrorCategory& LibnetCategory();
// Status codes of the device core library (NVMe completion statuses when positive).
const ErrorCategory& CorelibCategory();
// C library error numbers.
const ErrorCategory& GenericCategory();
// Packed OpenSSL error codes.
const ErrorCategory& OpenSslCategory();
// The application's own message table.
const ErrorCategory& TrestanCategory();
// Values of QFileDevice::FileError.
const ErrorCategory& QFileErrorCategory();

}  // namespace qel::trestan
