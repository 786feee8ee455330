#include "diagnostics/VendorCommandPolicy.h"

#include "common/Status.h"

namespace qel::zazorucore::VendorCommandPolicy {
namespace {

struct Code {
  uint16_t action;
  uint16_t function;
};

const Code kReserved[] = {
    {0xF001, 0x0003},  // physical NAND write
    {0xF001, 0x0004},  // physical NAND erase
    {0xD006, 0x0001},  // firmware root pointer clear
    {0xD002, 0x0001},  // statistics erase
    {0xD002, 0x0006},  // dump data erase
    {0xD000, 0x0001},  // manufacturing data write
    {0x0006, 0x0001},  // mode level 1
    {0x0006, 0x1048},  // mode level 1048
    {0xD00B, 0x0002},  // erase count modifier write
    {0xD00B, 0x0003},  // POS modifier set
    {0xF002, 0x0002},  // vendor address write
};

}  // namespace

bool IsReserved(const std::vector<uint16_t>& words) {
  if (words.size() < 2) return false;
  for (const Code& c : kReserved)
    if (words[0] == c.action && words[1] == c.function) return true;
  return false;
}

int CheckFreeForm(const char* operation, const std::vector<uint16_t>& words, LogCallback log) {
  if (!IsReserved(words)) return STATUS_SUCCESS;
  log(LOG_LEVEL_ERROR, "%s: actionCode = 0x%04X, functionCode = 0x%04X goes only through its own operation\n",
      operation, words[0], words[1]);
  return STATUS_BAD_ARGUMENT;
}

}  // namespace qel::zazorucore::VendorCommandPolicy
