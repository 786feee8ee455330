#pragma once
// The log callbacks handed to the device core library, the update-server client and the
// host-information component. Each record is written at debug level whatever the
// caller's level, which survives as a tag in front of every line ("LOG_WARNING: ...").

namespace qel::trestan {

const char* libraryLevelPrefix(int level);

void corelibLogCallback(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void libnetLogCallback(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void hostlibLogCallback(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace qel::trestan
