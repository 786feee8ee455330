#pragma once
#include <QString>
#include <cstdint>

#include "smart/SmartAttributeRecord.h"

namespace qel::trestan {

// One row of a drive's SMART table, built from the device library's attribute record.
struct SmartAttributeRow {
  SmartAttributeRow() = default;
  SmartAttributeRow(const zazorucore::SmartAttributeRecord& record, uint8_t threshold, bool hasThreshold);
  // Every field given; the icon, category text and explanation follow from category and kind.
  SmartAttributeRow(int id, const QString& name, int category, int kind, const QString& valueText, int current,
                    int worst, int threshold, int status, const QString& rawText, bool hasThreshold);
  // A value without the ATA fields: only its name and raw text.
  SmartAttributeRow(const QString& name, const QString& rawText, bool noId);

  // The record's value in words (its kind's display template filled in).
  static QString displayText(const zazorucore::SmartAttributeRecord& record);
  // 2 endurance, 3 functionality, 1 information, 0 none.
  static int iconKind(const zazorucore::SmartAttributeRecord& record);
  static int iconKindOf(int category);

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
  QString rawText;       // the raw value as the drive's formatter printed it
  bool online = false;
  bool preFailure = false;
  bool noId = true;
  bool hasThreshold = false;
};

}  // namespace qel::trestan
