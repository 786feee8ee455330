#pragma once
// What the diagnostic classes print about the vendor commands they send.
#include <cstdint>
#include <string>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore::DiagnosticCommandLog {

// The action and function code, then the parameter words; a run of words equal to the one
// before them is printed as one "*" line (the first and the last word always print).
void Words(const char* prefix, const std::vector<uint16_t>& words, LogCallback log);

// The words of a 512-byte command block (or of as much of it as there is).
std::vector<uint16_t> WordsOf(const uint8_t* block, size_t length);

// The fields of a physical NAND command record (action code F001h), one per line.
std::string NandRecordText(const uint8_t* record512);
void NandRecord(const uint8_t* record512, LogCallback log);

}  // namespace qel::zazorucore::DiagnosticCommandLog
