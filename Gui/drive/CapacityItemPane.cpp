/*
 * Turns four byte counts into a segmented bar and a text line. setCapacity limits the free space,
 * lets stretchesFor scale the counts to layout factors, puts the segments back with those factors
 * and then writes the labels.
 */
#include "drive/CapacityItemPane.h"

#include <QHBoxLayout>
#include <QStyle>
#include <algorithm>

#include "app/UnitFormats.h"
#include "ui_CapacityItemPane.h"

namespace qel::trestan {

namespace {

// The layout adds the stretch factors up in an int; keep the sum well inside it.
constexpr uint64_t kMaxStretchSum = uint64_t{1} << 24;
// Shifting right by 20 divides by 1048576, so a part below 1 MiB gets the factor 0.
constexpr int kMiBShift = 20;

QString bytesText(uint64_t bytes) {
  // Capped first, because a larger count would turn negative in the signed type.
  return formatBinaryUnits(static_cast<qint64>(std::min<uint64_t>(bytes, INT64_MAX)),
                           CapacityItemPane::tr("B"), 2, true);
}

}  // namespace

CapacityItemPane::CapacityItemPane(QWidget* parent) : QWidget(parent), ui(new Ui_CapacityItemPane) {
  ui->setupUi(this);
}

// The header just declares the type of ui, so the deletion belongs here, where the type is
// complete.
CapacityItemPane::~CapacityItemPane() { delete ui; }

void CapacityItemPane::setTitle(const QString& title) { ui->labelVolume->setText(title); }

void CapacityItemPane::hideDriveOnlySegments() {
  ui->lineOther->hide();
  ui->lineUnallocated->hide();
}

CapacityItemPane::Stretches CapacityItemPane::stretchesFor(uint64_t used, uint64_t free, uint64_t unallocated,
                                                           uint64_t other) {
  uint64_t parts[] = {used >> kMiBShift, free >> kMiBShift, unallocated >> kMiBShift, other >> kMiBShift};
  const auto sum = [&] {
    // Each part is below 2^44, so the sum cannot wrap.
    return parts[0] + parts[1] + parts[2] + parts[3];
  };
  // All parts are halved together, which keeps their proportions. With 12 TiB used and 8 TiB free
  // the sum is 20971520, above 16777216; one halving gives 6291456 and 4194304.
  while (sum() > kMaxStretchSum) {
    for (uint64_t& part : parts) part >>= 1;
  }
  return {static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2]),
          static_cast<int>(parts[3])};
}

void CapacityItemPane::setCapacity(uint64_t capacity, uint64_t free, uint64_t unallocated, uint64_t other) {
  // A volume can report more free space than its size (a stale or odd file-system answer):
  // it is then all free, never a wrapped-round used count.
  free = std::min(free, capacity);
  const uint64_t used = capacity - free;

  const Stretches stretches = stretchesFor(used, free, unallocated, other);
  // Both arrays share one order, and the index is also the place in the layout.
  QWidget* const segments[] = {ui->lineUsed, ui->lineFree, ui->lineUnallocated, ui->lineOther};
  const int factors[] = {stretches.used, stretches.free, stretches.unallocated, stretches.other};
  for (int i = 0; i < 4; ++i) {
    ui->horizontalLayout_2->removeWidget(segments[i]);
    ui->horizontalLayout_2->insertWidget(i, segments[i], factors[i]);
  }

  if (capacity != 0) {
    // The wide type keeps the product from overflowing. The division rounds down, so 90.9 percent
    // counts as 90 and is not marked.
    const auto percentUsed = static_cast<uint64_t>(static_cast<unsigned __int128>(used) * 100 / capacity);
    ui->lineUsed->setProperty("ninetyUsed", percentUsed > 90);
    // A style sheet does not notice a changed property by itself; repolishing applies it.
    ui->lineUsed->style()->unpolish(ui->lineUsed);
    ui->lineUsed->style()->polish(ui->lineUsed);
    ui->labelCapacityDetails->setText(bytesText(free) + tr(" free of ") + bytesText(capacity));
    ui->labelCapacityDetails->show();
    ui->labelVolume->show();
  } else {
    ui->labelCapacityDetails->hide();
    ui->labelVolume->hide();
  }

  if (unallocated != 0) {
    const QString text = bytesText(unallocated) + tr(" unallocated");
    // The text read back was set above in this same call, so repeated calls do not pile up lines.
    ui->labelCapacityDetails->setText(capacity != 0 ? ui->labelCapacityDetails->text() + tr("\n") + text : text);
    ui->labelCapacityDetails->show();
    ui->labelVolume->show();
  }
}

}  // namespace qel::trestan
