#pragma once
// What the stand-in programs share: console output as Windows programs write it, and files
// read through the Windows-shaped layer (so Windows names of the machine work as well).
#include <optional>
#include <string>

namespace standin {

// Writes text to standard output (or error) with every "\n" as CR LF.
void Out(const std::string& text);
void Err(const std::string& text);
// The bytes of a file; empty when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);
// One line of standard input (the answer to a question), without its line end; empty at
// the end of the input.
std::string ReadAnswer();

}  // namespace standin
