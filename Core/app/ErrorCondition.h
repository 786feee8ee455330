#pragma once
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "app/ErrorCategory.h"

namespace qel::trestan {

// The outcome of an operation of the application layer: a code and the category that
// gives it its meaning. Copied freely across threads by value.
class ErrorCondition {
 public:
  // Success in the application's own category, the same as noError().
  ErrorCondition();
  ErrorCondition(int32_t code, const ErrorCategory& category);

  // Code 0 means success in every category. Equality compares the category too, so a
  // success of another category is not equal to noError(): ask this instead.
  bool succeeded() const { return code == 0; }

  // Same category object and same code.
  bool operator==(const ErrorCondition& other) const {
    return category == other.category && code == other.code;
  }

  QString message() const { return category->message(code); }

  int32_t code;
  const ErrorCategory* category;  // never null
};

// The canonical success value: code 0 in the application's category.
ErrorCondition noError();
// A code of the application's own message table.
ErrorCondition appError(int32_t code);

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::ErrorCondition)
