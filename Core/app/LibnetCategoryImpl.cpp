#include "app/LibnetCategoryImpl.h"

#include <QCoreApplication>
#include <atomic>

#include "LibNet.h"
#include "app/ErrorCategories.h"

namespace qel::trestan {

namespace {
constinit const LibnetCategoryImpl kInstance;
// The client library's own table unless a caller installs another one.
constinit std::atomic<LibnetErrorText> g_errorText{&LibNet_strerror};
}  // namespace

const ErrorCategory& LibnetCategory() { return kInstance; }

void setLibnetErrorText(LibnetErrorText function) { g_errorText.store(function); }

const char* LibnetCategoryImpl::name() const { return "libnet"; }

QString LibnetCategoryImpl::message(int code) const {
  const LibnetErrorText errorText = g_errorText.load();
  const char* text = errorText ? errorText(code) : nullptr;
  // The client has no text for codes it does not know: an empty message, not a crash.
  if (text == nullptr || *text == '\0') return QString();
  return QCoreApplication::translate("qel::libnet", text);
}

}  // namespace qel::trestan
