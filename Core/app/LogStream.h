#pragma once
#include <QString>
#include <QTextStream>
#include <source_location>
#include <string>
#include <type_traits>

#include "app/SecretText.h"

namespace qel::trestan {

// Collects a text piece by piece and writes it to "core_log" when it goes out of scope:
//   LogStream(2) << "PersistentStore using " << path << "\n";
// The text is written as it is, never used as a format; line breaks split it into one
// record per line. Records carry the source location of the LogStream's construction.
class LogStream {
 public:
  // Level index as for coreLog: 0 error, 1 warning, 2 info, 3 debug, 4 trace, 5 critical.
  explicit LogStream(int level, std::source_location where = std::source_location::current());
  ~LogStream();
  LogStream(const LogStream&) = delete;
  LogStream& operator=(const LogStream&) = delete;

  LogStream& operator<<(const char* text);
  LogStream& operator<<(const QString& text);
  LogStream& operator<<(const std::string& text);
  LogStream& operator<<(const SecretText& secret);

  template <typename Number>
    requires std::is_arithmetic_v<Number>
  LogStream& operator<<(Number value) {
    m_stream << value;
    return *this;
  }

  void append(const char* text);

 private:
  int m_level;
  std::source_location m_where;
  QString m_text;
  QTextStream m_stream;
};

}  // namespace qel::trestan
