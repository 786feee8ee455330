#pragma once
// The identity tags of the maker's NVMe models: the configuration id and firmware file name
// that the update server knows a drive by. The same rules serve the models on every NVMe
// driver.
#include <cstdint>
#include <functional>
#include <string>

#include "device/PropertyMap.h"

namespace qel::zazorucore::NVMeModelTags {

// Above this total capacity an "ELHE2" drive is the larger model.
inline constexpr uint64_t kLargeELHE2Capacity = 2050000000000ull;

// The tag of the HS755 family (HS755, VB2, VB4, RB8, TB3h) for a firmware revision.
std::string HS755Family(const std::string& revision);
// The tag of the HN755 family (HN755, KB2, QB3, QB85h). Only an "ELHE2" revision needs the
// drive's total capacity, which `totalCapacity` reads; when that read fails its status is
// returned and no tag is chosen, since a guessed capacity would pick the other model's
// firmware (the drive's properties then carry no tag at all). The in-box driver's classes
// know one revision line more (`inBoxDriver`).
int HN755Family(const std::string& revision, bool inBoxDriver, const std::function<int(uint64_t*)>& totalCapacity,
                std::string* tag);
// Sets CONFIG_ID and FIRMWARE_FILENAME to the tag and the first four characters of the
// revision, reduced to file-name characters (the text names files and server paths).
void SetConfigId(PropertyMap* map, const std::string& tag, const std::string& revision);

}  // namespace qel::zazorucore::NVMeModelTags
