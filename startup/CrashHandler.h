#pragma once
// The crash handler: an unhandled structured exception writes a small dump next to the
// program and tells the user where it is. It runs on the faulting thread, perhaps while
// that thread held the heap's lock, so it uses only fixed buffers of its own.
#include <cstddef>

#include "windows.h"

namespace qel::trestan {

// The top-level filter main installs first thing: the handler, then the system's own
// handling (the process ends).
LONG WINAPI unhandledExceptionFilter(EXCEPTION_POINTERS* exceptionPointers);

// Writes the dump (exception information when the pointers are given), writes out the
// log files' buffers (those whose lock is free: it never waits for one), and shows where the
// dump is.
void crashHandler(EXCEPTION_POINTERS* exceptionPointers);

// Turns the program's path (of `length` characters in a buffer of `capacity`) into the
// dump's path: the last four characters (".exe") give way to the local date and time,
// MMDDYYYY_HHMMSS.dmp. False, with the buffer untouched, when the result does not fit.
bool crashDumpPath(char* path, size_t length, size_t capacity, const SYSTEMTIME& localTime);

}  // namespace qel::trestan
