#pragma once
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "volumes/VolumeInfo.h"

namespace qel::trestan {

// The shared record behind every handle on one mounted volume. The capacities are
// rewritten in place by the capacity poll while pages read them, so each is atomic; the
// rest is fixed when the record is built.
struct VolumeData {
  explicit VolumeData(std::shared_ptr<const zazorucore::VolumeInfo> record) : volumeRecord(std::move(record)) {}

  const std::shared_ptr<const zazorucore::VolumeInfo> volumeRecord;
  std::atomic<uint64_t> freeBytes{0};
  std::atomic<uint64_t> totalBytes{0};
  QString displayName;  // mount path, a blank, the label
  std::atomic<uint64_t> freeBytesAfterPartition{0};
};

}  // namespace qel::trestan
