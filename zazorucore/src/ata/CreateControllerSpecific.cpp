/*
 * Maps a drive's controller type to a newly made family object, returned as a shared pointer to
 * the common interface. Types 3 and 4 are built with the device path, the others without
 * arguments; the identify block and the log play no part in the choice.
 */
#include "ata/CreateControllerSpecific.h"

#include "models/BrenmorGP855ControllerSpecific.h"
#include "models/BrenmorWEVL2ControllerSpecific.h"
#include "models/BrenmorZQ755ControllerSpecific.h"
#include "usb/ScbdrjControllerSpecific.h"
#include "models/UQ6JControllerSpecific.h"

namespace qel::zazorucore {

// Types 0 and 1 have no case of their own and, like negative or unlisted numbers, end in the
// default family, so the result is never null.
std::shared_ptr<ControllerSpecific> CreateControllerSpecific(std::shared_ptr<DevicePath> path, const uint8_t*,
                                                             int controllerType, LogCallback) {
  switch (controllerType) {
    case 2: return std::make_shared<BrenmorControllerSpecific>();
    case 3: return std::make_shared<UQ6JControllerSpecific>(std::move(path));
    case 4: return std::make_shared<BrenmorWEVL2ControllerSpecific>(std::move(path));
    case 5: return std::make_shared<BrenmorZQ755ControllerSpecific>();
    case 6: return std::make_shared<BrenmorGP855ControllerSpecific>();
    case 7: return std::make_shared<BrenmorGH655ControllerSpecific>();
    case 8: return std::make_shared<BrenmorQJ355ControllerSpecific>();
    case 9: return std::make_shared<ScbdrjControllerSpecific>();
    default: return std::make_shared<DefaultControllerSpecific>();
  }
}

}  // namespace qel::zazorucore
