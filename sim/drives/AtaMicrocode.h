#pragma once
// DOWNLOAD MICROCODE (and its DMA form) of an emulated ATA drive: subcommand 07h takes a
// whole image in one command, 03h takes it in segments with offsets (segments in order,
// each within the block limits IDENTIFY words 234/235 report; COUNT answers 01h while
// more is expected and 02h when the image is complete), 0Eh the same with deferred
// activation, 0Fh activates a deferred image. A valid image becomes the running
// firmware after the next power cycle, or at once where the drive's "microcode" entry
// says "activation": "immediate"; an invalid one is refused and leaves the drive as it
// was.
#include <cstdint>

#include "AtaRequest.h"

namespace sim {

class AtaMicrocode {
 public:
  explicit AtaMicrocode(const Json& drive) : drive_(drive) {}
  bool Supported() const;
  // Takes segments (subcommand 03h); "segmented": false leaves only whole images.
  bool Segmented() const;
  uint16_t MinBlocks() const;
  uint16_t MaxBlocks() const;

  static void Execute(AtaRequest& request);
  static void PowerCycle(Json& drive);

 private:
  const Json& Config() const;
  const Json& drive_;
};

}  // namespace sim
