/*
 * Turns vendor command blocks into readable log lines. WordsOf converts raw bytes to the 16-bit
 * words that Words prints, while NandRecord filters by action code and logs the text built by
 * NandRecordText. Values in a block are little-endian.
 */
#include "diagnostics/DiagnosticCommandLog.h"

#include <algorithm>
#include <cstdio>

namespace qel::zazorucore::DiagnosticCommandLog {
namespace {

constexpr uint16_t kNandAction = 0xF001;

struct NandField {
  const char* name;
  size_t offset;
  size_t bytes;
};

// Bytes 22-23 and 26-27 of the record are unused.
const NandField kNandFields[] = {
    {"ActionCode", 0, 2},     {"FuncCode", 2, 2},      {"Lba", 4, 6},           {"Channel", 10, 2},
    {"CE", 12, 2},            {"RowAddress", 14, 4},   {"PlaneBitmap", 18, 2},  {"CapacityMode", 20, 2},
    {"ReadMode", 24, 2},      {"BypassMode", 28, 2},   {"ScramblerMode", 30, 2}, {"ShiftARead", 32, 2},
    {"ShiftBRead", 34, 2},    {"ShiftCRead", 36, 2},   {"ShiftDRead", 38, 2},   {"ShiftERead", 40, 2},
    {"ShiftFRead", 42, 2},    {"ShiftGRead", 44, 2},   {"ShiftpSLCRead", 46, 2}, {"ECCMode", 48, 2},
};

}  // namespace

void Words(const char* prefix, const std::vector<uint16_t>& words, LogCallback log) {
  // Missing code words are shown as 0, so an empty vector can be logged too.
  const uint16_t action = words.size() > 0 ? words[0] : 0;
  const uint16_t function = words.size() > 1 ? words[1] : 0;
  log(LOG_LEVEL_ERROR, "%s: smart write actionCode = 0x%04X, functionCode = 0x%04X, cmdWords.size() = %zd\n", prefix,
      action, function, words.size());
  // Set while a run's "*" line is already out. With words[2..6] = 5, 5, 5, 5, 7 the output is word
  // 2, one "*" line, then word 6.
  bool starred = false;
  for (size_t i = 2; i < words.size(); ++i) {
    const bool edge = i == 2 || i + 1 == words.size();
    if (edge || words[i] != words[i - 1]) {
      log(LOG_LEVEL_ERROR, "%s: smart write cmdWords[%d] = 0x%04X\n", prefix, static_cast<int>(i), words[i]);
      starred = false;
    } else if (!starred) {
      log(LOG_LEVEL_ERROR, "%s: smart write          *      *\n", prefix);
      starred = true;
    }
  }
}

std::vector<uint16_t> WordsOf(const uint8_t* block, size_t length) {
  // An odd last byte is dropped: 7 bytes give 3 words, and 600 bytes give 256.
  std::vector<uint16_t> words(std::min<size_t>(length, 512) / 2);
  for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint16_t>(block[2 * i] | block[2 * i + 1] << 8);
  return words;
}

std::string NandRecordText(const uint8_t* record) {
  std::string text;
  for (const NandField& f : kNandFields) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "%-20s0x", f.name);
    // Goes from the highest byte down, so bytes 01 F0 print as F001. The record needs at least 50
    // bytes, as the last field ends there.
    for (size_t i = f.bytes; i-- > 0;) n += std::snprintf(line + n, sizeof line - n, "%02X", record[f.offset + i]);
    text += line;
    text += '\n';
  }
  return text;
}

void NandRecord(const uint8_t* record, LogCallback log) {
  const uint16_t action = static_cast<uint16_t>(record[0] | record[1] << 8);
  // Records with another action code have a different layout, so nothing is printed for them.
  if (action != kNandAction) return;
  log(LOG_LEVEL_DEBUG, "ActionCode = 0x%X, FuncCode = 0x%X\n", action, record[2] | record[3] << 8);
  log(LOG_LEVEL_DEBUG, "%s", NandRecordText(record).c_str());
}

}  // namespace qel::zazorucore::DiagnosticCommandLog
