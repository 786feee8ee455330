#pragma once
#include <fmt/format.h>

namespace qel::trestan {

// Stands in a log record for a password, PSID or key. It keeps nothing of the value it
// is built from, so the secret cannot reach a log record, a sink or a log file:
//   TRESTAN_LOG(logger, info, "Unlocking {0} with {1}", serial, SecretText(password));
//   LogStream(3) << "PSID " << SecretText(psid);
class SecretText {
 public:
  template <typename T>
  explicit SecretText(const T&) noexcept {}

  static constexpr const char* mask() { return "********"; }
};

}  // namespace qel::trestan

template <>
struct fmt::formatter<qel::trestan::SecretText> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const qel::trestan::SecretText&, FormatContext& context) const {
    return fmt::formatter<fmt::string_view>::format(qel::trestan::SecretText::mask(), context);
  }
};
