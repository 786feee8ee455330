#include "nvme/NVMeModelTags.h"

#include <iterator>

#include "device/IdentityFields.h"
#include "common/Status.h"

namespace qel::zazorucore::NVMeModelTags {
namespace {

struct Rule {
  const char* marker;
  const char* tag;
};

// Rules are tried in order; the first whose marker occurs anywhere in the revision wins.
const char* FirstMatch(const std::string& revision, const Rule* rules, size_t count, const char* fallback) {
  for (size_t i = 0; i < count; ++i)
    if (revision.find(rules[i].marker) != std::string::npos) return rules[i].tag;
  return fallback;
}

bool Contains(const std::string& text, const char* marker) { return text.find(marker) != std::string::npos; }

constexpr Rule kHS755Rules[] = {
    {"TSAE86", "VB8_"}, {"TSAE87", "VB6_"},  {"TSAE83", "VB9_"},  {"TPAE58", "VB2_"},
    {"TZAEU8", "VB4_"}, {"TZAEGH", "ZS9S_"}, {"TZAEVH", "ZS92_"}, {"E8HE", "JY8S_"},
};

struct FamilyRule {
  const char* marker;
  const char* tag;  // null: chosen by capacity
  bool inBoxOnly;
};

constexpr FamilyRule kHN755Rules[] = {
    {"TSAE85", "KB8_", false},  {"TSAE88", "KB8w_", false}, {"TSAE89", "KB6w_", false}, {"TOAE85", "KB2_", false},
    {"TZAEGH", "ZS9S_", false}, {"TZAEVH", "ZS92_", false}, {"E8HE", "JY8S_", false},   {"EMHE", "ZT6S_", false},
    {"EMME", "ZT6S_", false},   {"EUHE2", "QB3_", false},
    // Only the in-box driver's classes hand a TZAEU8 drive the VB4 image parser, so only
    // there does it get the VB4 tag: tag and parser must name the same firmware line.
    {"TZAEU8", "VB4_", true},   {"ELHE2", nullptr, false},
};

}  // namespace

std::string HS755Family(const std::string& revision) {
  const std::string tag = FirstMatch(revision, kHS755Rules, std::size(kHS755Rules), "VB8q_");
  if (tag == "VB4_" && Contains(revision, "TZAEU8Fb")) return "VB4ipn_";
  return tag;
}

int HN755Family(const std::string& revision, bool inBoxDriver, const std::function<int(uint64_t*)>& totalCapacity,
                std::string* tag) {
  for (const FamilyRule& rule : kHN755Rules) {
    if ((rule.inBoxOnly && !inBoxDriver) || !Contains(revision, rule.marker)) continue;
    if (rule.tag) {
      *tag = rule.tag;
      return STATUS_SUCCESS;
    }
    uint64_t capacity = 0;
    const int status = totalCapacity(&capacity);
    if (status != STATUS_SUCCESS) return status;
    *tag = capacity > kLargeELHE2Capacity ? "QB3f2_" : "QB3f6_";
    return STATUS_SUCCESS;
  }
  *tag = "KB8q_";
  return STATUS_SUCCESS;
}

void SetConfigId(PropertyMap* map, const std::string& tag, const std::string& revision) {
  const std::string id = IdentityFields::FileNameSafe(tag + revision.substr(0, 4));
  (*map)[PROPERTY_CONFIG_ID] = id;
  (*map)[PROPERTY_FIRMWARE_FILENAME] = id;
}

}  // namespace qel::zazorucore::NVMeModelTags
