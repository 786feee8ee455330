#pragma once
#include <string>

#include "smart/SmartAttributeRecord.h"

namespace qel::zazorucore::SmartAttribute {

// The text shown for a record: its kind's template with the placeholders filled in and
// every number grouped by thousands (1,234,567).
std::string FormatValue(const SmartAttributeRecord& record);
// The same expansion over any template text.
std::string ExpandTemplate(const std::string& text, const SmartAttributeRecord& record);

}  // namespace qel::zazorucore::SmartAttribute
