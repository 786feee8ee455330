#pragma once
// Identify (opcode 06h): controller, namespace and the lists of namespaces and controllers
// (the lists as the controller's revision has them: active from 1.1, the others from 1.2).
#include <cstdint>

#include "NvmeContext.h"

namespace sim::nvme {

class NvmeIdentify {
 public:
  static uint16_t Execute(NvmeContext& ctx);
  static Bytes Controller(NvmeContext& ctx);
  // Identify Namespace data of `ns`; null gives the capabilities common to all namespaces.
  static Bytes Namespace(NvmeContext& ctx, const Json* ns);
};

}  // namespace sim::nvme
