#pragma once
#include <QString>

namespace qel::trestan {

// The application's message table (codes 0 to 44).
class ErrorHandler {
 public:
  // Translated at each call, so the language in force at that moment applies; any code
  // outside the table gives "Error code: " and the code in signed decimal.
  static QString errorString(int code);
};

}  // namespace qel::trestan
