#pragma once
#include <QString>

#include "device/PowerStateDescriptor.h"

namespace qel::trestan {

// One NVMe power state of a drive as the pages list it.
struct PowerStateEntry {
  zazorucore::PowerStateDescriptor descriptor;
  QString text;  // "0 :  Power (8.25W )"

  int id() const { return descriptor.index; }
};

}  // namespace qel::trestan
