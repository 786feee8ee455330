#pragma once
// Lets fmt "{0}" placeholders take Qt strings (written as UTF-8).
#include <fmt/format.h>

#include <QString>

template <>
struct fmt::formatter<QString> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const QString& text, FormatContext& context) const {
    const QByteArray bytes = text.toUtf8();
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(bytes.constData(), bytes.size()), context);
  }
};
