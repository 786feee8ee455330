/*
 * Gathers the pieces streamed into one object and writes them as a single core log record when it
 * is destroyed.
 */
#include "app/LogStream.h"

#include "app/CoreLog.h"
#include "app/LogRecord.h"

namespace qel::trestan {

// m_stream writes into m_text through a pointer, so m_text must stay declared before it.
LogStream::LogStream(int level, std::source_location where) : m_level(level), m_where(where), m_stream(&m_text) {}

LogStream::~LogStream() {
  m_stream.flush();
  writeRecord(coreLogger(), spdlog::source_loc{m_where.file_name(), static_cast<int>(m_where.line()), m_where.function_name()},
              levelFromIndex(m_level), m_text);
}

LogStream& LogStream::operator<<(const char* text) {
  append(text);
  return *this;
}

LogStream& LogStream::operator<<(const QString& text) {
  m_stream << text;
  return *this;
}

LogStream& LogStream::operator<<(const std::string& text) {
  m_stream << QString::fromStdString(text);
  return *this;
}

LogStream& LogStream::operator<<(const SecretText&) {
  m_stream << SecretText::mask();
  return *this;
}

// A null pointer adds nothing; other text is read as UTF-8.
void LogStream::append(const char* text) {
  if (text) m_stream << QString::fromUtf8(text);
}

}  // namespace qel::trestan
