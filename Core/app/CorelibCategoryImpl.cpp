#include "app/CorelibCategoryImpl.h"

#include <QCoreApplication>

#include "app/ErrorCategories.h"
#include "common/Status.h"

namespace qel::trestan {

namespace {
constinit const CorelibCategoryImpl kInstance;
}

const ErrorCategory& CorelibCategory() { return kInstance; }

const char* CorelibCategoryImpl::name() const { return "zazorucore"; }

QString CorelibCategoryImpl::message(int code) const {
  // Positive statuses are NVMe completion statuses travelling in the same integer.
  const char* text = code <= 0 ? zazorucore::StatusToString(code)
                               : zazorucore::NVMeStatusToString(static_cast<unsigned>(code));
  return QCoreApplication::translate("qel::zazorucore", text);
}

}  // namespace qel::trestan
