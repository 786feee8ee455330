#include "app/ErrorCondition.h"

#include "app/ErrorCategories.h"

namespace qel::trestan {

ErrorCondition::ErrorCondition() : code(0), category(&TrestanCategory()) {}

ErrorCondition::ErrorCondition(int32_t code, const ErrorCategory& category) : code(code), category(&category) {}

ErrorCondition noError() { return ErrorCondition(); }

ErrorCondition appError(int32_t code) { return ErrorCondition(code, TrestanCategory()); }

}  // namespace qel::trestan
