#include "device/SmartAttributeRow.h"

#include "smart/SmartAttribute.h"
#include "smart/SmartAttributeCatalog.h"

namespace qel::trestan {

namespace {

int iconCategoryOf(int category) {
  switch (category) {
    case zazorucore::SMART_CATEGORY_ENDURANCE: return 2;
    case zazorucore::SMART_CATEGORY_FUNCTIONALITY: return 3;
    case zazorucore::SMART_CATEGORY_INFORMATION: return 1;
    default: return 0;
  }
}

QString rawTextOf(const zazorucore::SmartAttributeRecord& record) {
  if (record.rawHigh != 0) {
    return QStringLiteral("0x%1%2").arg(record.rawHigh, 0, 16).arg(record.raw, 16, 16, QLatin1Char('0'));
  }
  return QString::number(record.raw);
}

}  // namespace

SmartAttributeRow::SmartAttributeRow(const zazorucore::SmartAttributeRecord& record, uint8_t thresholdByte,
                                     bool withThreshold)
    : id(record.id),
      name(QString::fromStdString(record.name)),
      iconCategory(iconCategoryOf(record.category)),
      category(record.category),
      categoryText(QString::fromUtf8(zazorucore::SmartAttributeCategoryName(record.category))),
      kind(record.kind),
      explanationText(QString::fromUtf8(zazorucore::SmartAttributeExplanation(record.kind))),
      valueText(QString::fromStdString(zazorucore::SmartAttribute::FormatValue(record))),
      current(record.normalized),
      worst(record.worst),
      threshold(thresholdByte),
      status(record.flags),
      rawText(rawTextOf(record)),
      online(record.id != -1 && (record.flags & 0x2) != 0),
      preFailure(record.id != -1 && (record.flags & 0x1) != 0),
      noId(record.id == -1),
      hasThreshold(withThreshold) {}

}  // namespace qel::trestan
