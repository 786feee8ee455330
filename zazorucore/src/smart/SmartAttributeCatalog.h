#pragma once

namespace qel::zazorucore {

inline constexpr int SMART_ATTRIBUTE_KIND_COUNT = 286;

// The display template of an attribute kind (1..286), the empty text outside that range.
// Placeholders: !0 !1 !2 raw parts, !N normalised, !W worst, !b yes/no of part 0, !! a '!'.
const char* SmartAttributeValueTemplate(int kind);
// The sentence or two shown beside an attribute of that kind; empty outside 1..286.
const char* SmartAttributeExplanation(int kind);

}  // namespace qel::zazorucore
