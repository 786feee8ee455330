/*
 * Flattens a device library attribute record, or values given one by one, into a display row. The
 * constructors work out icon, texts and flag bits once, through the same small helpers, so rows
 * made either way agree and the table only reads finished fields.
 */
#include "device/SmartAttributeRow.h"

#include "smart/SmartAttribute.h"
#include "smart/SmartAttributeCatalog.h"

namespace qel::trestan {

namespace {

// The formatter's text is the raw value as the drive family wants it read (hexadecimal
// fields, minimum and maximum, Celsius); a record without one gets the plain number.
QString rawTextOf(const zazorucore::SmartAttributeRecord& record) {
  if (!record.valueText.empty()) return QString::fromStdString(record.valueText);
  if (record.rawHigh != 0) {
    // The low half is padded to 16 digits so that the high half keeps its place: high 1 and raw 2
    // give 0x10000000000000002.
    return QStringLiteral("0x%1%2").arg(record.rawHigh, 0, 16).arg(record.raw, 16, 16, QLatin1Char('0'));
  }
  return QString::number(record.raw);
}

QString categoryTextOf(int category) {
  return QString::fromUtf8(zazorucore::SmartAttributeCategoryName(category));
}

QString explanationOf(int kind) { return QString::fromUtf8(zazorucore::SmartAttributeExplanation(kind)); }

}  // namespace

int SmartAttributeRow::iconKindOf(int category) {
  // Indexed by category minus one, so endurance (1) gives icon 2, functionality (2) gives 3 and
  // information (3) gives 1; a category outside that range gives 0.
  static constexpr int kIcons[] = {2, 3, 1};
  return category >= 1 && category <= 3 ? kIcons[category - 1] : 0;
}

int SmartAttributeRow::iconKind(const zazorucore::SmartAttributeRecord& record) {
  return iconKindOf(record.category);
}

QString SmartAttributeRow::displayText(const zazorucore::SmartAttributeRecord& record) {
  return QString::fromStdString(zazorucore::SmartAttribute::FormatValue(record));
}

// Bit 0 of the flags marks a pre-failure attribute and bit 1 an online one. Both are read only
// when the record has an ATA id, so an id of -1 leaves them false whatever the flags hold.
SmartAttributeRow::SmartAttributeRow(const zazorucore::SmartAttributeRecord& record, uint8_t thresholdByte,
                                     bool withThreshold)
    : id(record.id),
      name(QString::fromStdString(record.name)),
      iconCategory(iconKind(record)),
      category(record.category),
      categoryText(categoryTextOf(record.category)),
      kind(record.kind),
      explanationText(explanationOf(record.kind)),
      valueText(displayText(record)),
      current(record.normalized),
      worst(record.worst),
      threshold(thresholdByte),
      status(record.flags),
      rawText(rawTextOf(record)),
      online(record.id != -1 && (record.flags & 0x2) != 0),
      preFailure(record.id != -1 && (record.flags & 0x1) != 0),
      noId(record.id == -1),
      hasThreshold(withThreshold) {}

// Must derive the same fields as the record constructor; a rule changed in one has to be changed
// in the other.
SmartAttributeRow::SmartAttributeRow(int id_, const QString& name_, int category_, int kind_,
                                     const QString& valueText_, int current_, int worst_, int threshold_,
                                     int status_, const QString& rawText_, bool hasThreshold_)
    : id(id_),
      name(name_),
      iconCategory(iconKindOf(category_)),
      category(category_),
      categoryText(categoryTextOf(category_)),
      kind(kind_),
      explanationText(explanationOf(kind_)),
      valueText(valueText_),
      current(current_),
      worst(worst_),
      threshold(threshold_),
      status(status_),
      rawText(rawText_),
      online(id_ != -1 && (status_ & 0x2) != 0),
      preFailure(id_ != -1 && (status_ & 0x1) != 0),
      noId(id_ == -1),
      hasThreshold(hasThreshold_) {}

// Fields not set here keep their header defaults, so the category is 0 and there is no threshold.
// With noId false the id is 0, not -1, which makes the table print numbers instead of dashes.
SmartAttributeRow::SmartAttributeRow(const QString& name_, const QString& rawText_, bool noId_)
    : id(noId_ ? -1 : 0), name(name_), rawText(rawText_), noId(noId_) {}

}  // namespace qel::trestan
