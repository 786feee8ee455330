#pragma once
#include <cstdint>

namespace qel::trestan {

// One transfer, in blocks of the drive's block size.
struct BlockAccess {
  uint64_t offset = 0;
  uint32_t length = 0;
};

// Where the benchmark's next request goes, request by request, for one pass.
class AccessGenerator {
 public:
  virtual ~AccessGenerator() = default;
  // The next access of the pass; false when the pass is complete.
  virtual bool next(BlockAccess& access) = 0;
  // Back to the start of a pass.
  virtual void reset() = 0;
  // How far the current pass is, 0 to 100; a pass with nothing to do is done.
  virtual int percentDone() const = 0;
};

}  // namespace qel::trestan
