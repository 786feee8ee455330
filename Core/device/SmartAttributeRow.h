#pragma once
#include <QString>
#include <cstdint>

#include "smart/SmartAttributeRecord.h"

namespace qel::trestan {

// One row of a drive's SMART table, built from the device library's attribute record.
struct SmartAttributeRow {
  SmartAttributeRow() = default;
  SmartAttributeRow(const zazorucore::SmartAttributeRecord& record, uint8_t threshold, bool hasThreshold);

  int id = -1;           // -1 for attributes without an ATA id (NVMe health values)
  QString name;
  int iconCategory = 0;  // 2 endurance, 3 functionality, 1 information, 0 none
  int category = 0;      // 1 endurance, 2 functionality, 3 information
  QString categoryText;
  int kind = 0;
  QString explanationText;
  QString valueText;
  int current = 0;
  int worst = 0;
  int threshold = 0;
  int status = 0;        // the attribute's flags word
  QString rawText;
  bool online = false;
  bool preFailure = false;
  bool noId = true;
  bool hasThreshold = false;
};

}  // namespace qel::trestan
