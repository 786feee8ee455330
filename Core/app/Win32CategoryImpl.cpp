#include "app/Win32CategoryImpl.h"

#include <QCoreApplication>

#include "app/ErrorCategories.h"
#include "windows.h"

namespace qel::trestan {

namespace {
constinit const Win32CategoryImpl kInstance;
}

const ErrorCategory& Win32Category() { return kInstance; }

const char* Win32CategoryImpl::name() const { return "win32"; }

QString Win32CategoryImpl::message(int code) const {
  const QString fallback = QCoreApplication::translate("qel::trestan::ErrorCategory", "Unknown win32 error");
  // Some system texts carry inserts (%1); without IGNORE_INSERTS the system would read
  // arguments we do not have.
  const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
  LPWSTR buffer = nullptr;
  const DWORD length = FormatMessageW(flags, nullptr, static_cast<DWORD>(code), LANG_USER_DEFAULT,
                                      reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return fallback;
  const QString text = QString::fromUtf16(buffer, length);
  LocalFree(buffer);
  return text;
}

}  // namespace qel::trestan
