#include "app/GenericCategoryImpl.h"

#include <string.h>

#include "app/ErrorCategories.h"

namespace qel::trestan {

namespace {

constinit const GenericCategoryImpl kInstance;

// strerror_r comes in two flavours: the XSI one fills the buffer and returns a status,
// the GNU one returns the text (which may or may not be the buffer).
[[maybe_unused]] const char* errorText(int status, const char* buffer) { return status == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* errorText(const char* text, const char*) { return text; }

}  // namespace

const ErrorCategory& GenericCategory() { return kInstance; }

const char* GenericCategoryImpl::name() const { return "generic"; }

QString GenericCategoryImpl::message(int code) const {
  // strerror shares one buffer between threads; messages are looked up from work-item
  // threads and the GUI thread at the same time.
  char buffer[256] = {};
  const char* text = errorText(strerror_r(code, buffer, sizeof buffer), buffer);
  return text ? QString::fromUtf8(text) : QString();
}

}  // namespace qel::trestan
