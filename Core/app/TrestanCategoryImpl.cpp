#include "app/TrestanCategoryImpl.h"

#include "app/ErrorCategories.h"
#include "app/ErrorHandler.h"

namespace qel::trestan {

namespace {
constinit const TrestanCategoryImpl kInstance;
}

const ErrorCategory& TrestanCategory() { return kInstance; }

const char* TrestanCategoryImpl::name() const { return "drivesteward"; }

QString TrestanCategoryImpl::message(int code) const { return ErrorHandler::errorString(code); }

}  // namespace qel::trestan
