#pragma once
#include "firmware/NullFirmwareFileParser.h"

namespace qel::zazorucore {

class StorageDevice;

// SATA images: the download moves whole 512-byte blocks, so images are padded to them.
// The plain class knows no version layout.
class AtaFirmwareFileParser : public NullFirmwareFileParser {
 public:
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;

  // The SATA device that owns the parser; set by the device, not used by the operations.
  void SetOwner(StorageDevice* device) { owner = device; }
  StorageDevice* GetOwner() const { return owner; }

 protected:
  // The block rule with the caller's log line (its two %lu: new size, padding).
  static int PadHeapImage(uint8_t** image, uint32_t* size, const char* format, LogCallback log);
  // The block rule with the caller's log line (its %lu: padding), logged only when padded.
  static void PadVectorImage(std::vector<uint8_t>& image, const char* format, LogCallback log);

 private:
  StorageDevice* owner = nullptr;
};

}  // namespace qel::zazorucore
