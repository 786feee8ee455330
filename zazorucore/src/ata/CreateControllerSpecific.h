#pragma once
#include <memory>

#include "ata/ControllerSpecific.h"

namespace qel::zazorucore {

// The controller family object of a SATA drive of the given controller type (0..9);
// DefaultControllerSpecific for a type no family has.
std::shared_ptr<ControllerSpecific> CreateControllerSpecific(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                                             int controllerType, LogCallback log);

}  // namespace qel::zazorucore
