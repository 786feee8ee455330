#pragma once
// The vendor commands that change or destroy what the drive keeps (NAND contents, the
// firmware root pointer, manufacturing data, mode levels, internal parameters) go out only
// through their named diagnostic operations, which fix the codes and check what they send.
// The free-form vendor commands refuse those codes.
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore::VendorCommandPolicy {

// The action and function code (words 0 and 1) belong to a destructive named operation.
bool IsReserved(const std::vector<uint16_t>& words);

// 0 when `words` may go out as a free-form command; -26 (logged with `operation`) when they
// carry a reserved code.
int CheckFreeForm(const char* operation, const std::vector<uint16_t>& words, LogCallback log);

}  // namespace qel::zazorucore::VendorCommandPolicy
