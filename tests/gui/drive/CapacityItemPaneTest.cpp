/*
 * Checks how a capacity pane turns byte counts into three visible results: the stretch factors of
 * its bar segments, the warning colour of the used part, and the details text. Most checks go
 * through setCapacity and then read the child widgets back by object name, so those names must
 * match the pane's own. The scaling limits are checked directly on the static stretchesFor. The
 * fixture's pane is already shown, because isVisible is false for a child of a hidden parent.
 */
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include "app/UnitFormats.h"
#include "drive/CapacityItemPane.h"

namespace qel::trestan {
namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;
constexpr uint64_t kMiB = uint64_t{1} << 20;

class CapacityItemPaneTest : public testing::Test {
 protected:
  CapacityItemPane item_;

  void SetUp() override {
    item_.resize(400, 64);
    item_.setTitle(QStringLiteral("C:"));
    item_.show();
  }
  QLabel* details() { return item_.findChild<QLabel*>(QStringLiteral("labelCapacityDetails")); }
  QLabel* title() { return item_.findChild<QLabel*>(QStringLiteral("labelVolume")); }
  QFrame* segment(const char* name) { return item_.findChild<QFrame*>(QString::fromLatin1(name)); }
  // Looks the factor up by the segment's position in the bar layout, so the result doesn't depend
  // on segment order.
  int stretch(const char* name) {
    auto* bar = item_.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    return bar->stretch(bar->indexOf(segment(name)));
  }
  // Expected texts come from the formatter itself, so the tests fix the wording around the
  // figures, not the number format. The cast limits values to below 2^63.
  static QString bytes(uint64_t value) { return formatBinaryUnits(static_cast<qint64>(value), QStringLiteral("B"), 2, true); }
};

TEST_F(CapacityItemPaneTest, VolumesFromEmptyToFullAndBeyond) {
  struct Case {
    const char* what;
    uint64_t capacity, free;
    int usedStretch, freeStretch;
    bool red;
    QString text;
  };
  // Stretches count whole MiB: 400 GiB gives 400 * 1024. Exactly 90 percent used stays normal and
  // 91 is red, which pins the boundary as exclusive.
  const Case cases[] = {
      {"empty", 400 * kGiB, 400 * kGiB, 0, 400 * 1024, false, bytes(400 * kGiB) + " free of " + bytes(400 * kGiB)},
      {"90 percent", 100 * kGiB, 10 * kGiB, 90 * 1024, 10 * 1024, false, bytes(10 * kGiB) + " free of " + bytes(100 * kGiB)},
      {"91 percent", 100 * kGiB, 9 * kGiB, 91 * 1024, 9 * 1024, true, bytes(9 * kGiB) + " free of " + bytes(100 * kGiB)},
      {"full", 400 * kGiB, 0, 400 * 1024, 0, true, bytes(0) + " free of " + bytes(400 * kGiB)},
      // More free than capacity (a stale answer): all free, never a wrapped-round used count.
      {"over-full", 100 * kGiB, 150 * kGiB, 0, 100 * 1024, false, bytes(100 * kGiB) + " free of " + bytes(100 * kGiB)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh pane for each case keeps the colour or text of one from leaking into the next.
    CapacityItemPane item;
    item.show();
    item.setCapacity(c.capacity, c.free, 0, 0);
    auto* bar = item.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    EXPECT_EQ(bar->stretch(0), c.usedStretch);
    EXPECT_EQ(bar->stretch(1), c.freeStretch);
    EXPECT_EQ(bar->itemAt(0)->widget()->objectName(), QStringLiteral("lineUsed"));
    EXPECT_EQ(item.findChild<QFrame*>(QStringLiteral("lineUsed"))->property("ninetyUsed").toBool(), c.red);
    // The palette is checked besides the property, since the property alone would not prove that
    // the line changes colour.
    const QColor colour = item.findChild<QFrame*>(QStringLiteral("lineUsed"))->palette().color(QPalette::WindowText);
    EXPECT_EQ(colour, c.red ? QColor(Qt::red) : QColor(1, 84, 138));
    EXPECT_EQ(item.findChild<QLabel*>(QStringLiteral("labelCapacityDetails"))->text(), c.text);
  }
}

TEST_F(CapacityItemPaneTest, UnallocatedSpaceGetsItsOwnLine) {
  item_.setCapacity(400 * kGiB, 100 * kGiB, 50 * kGiB, 2 * kGiB);
  EXPECT_EQ(details()->text(), bytes(100 * kGiB) + " free of " + bytes(400 * kGiB) + "\n" + bytes(50 * kGiB) + " unallocated");
  // Unallocated space is passed separately from the capacity; the 2 GiB of other space gets a
  // segment but no text.
  EXPECT_EQ(stretch("lineUnallocated"), 50 * 1024);
  EXPECT_EQ(stretch("lineOther"), 2 * 1024);
  EXPECT_TRUE(details()->isVisible());

  // A drive with nothing but unallocated space.
  CapacityItemPane blank;
  blank.show();
  // Zero capacity drops the "free of" line, leaving no leading line break.
  blank.setCapacity(0, 0, 50 * kGiB, 0);
  EXPECT_EQ(blank.findChild<QLabel*>(QStringLiteral("labelCapacityDetails"))->text(), bytes(50 * kGiB) + " unallocated");
  EXPECT_TRUE(blank.findChild<QLabel*>(QStringLiteral("labelVolume"))->isVisible());
}

TEST_F(CapacityItemPaneTest, NothingToTellLeavesOnlyTheBar) {
  item_.setCapacity(0, 0, 0, 0);
  EXPECT_FALSE(details()->isVisible());
  EXPECT_FALSE(title()->isVisible());
  EXPECT_TRUE(segment("lineUsed")->parentWidget()->isVisible());
  item_.hideDriveOnlySegments();
  EXPECT_FALSE(segment("lineOther")->isVisible());
  EXPECT_FALSE(segment("lineUnallocated")->isVisible());
  EXPECT_TRUE(segment("lineFree")->isVisible());
}

TEST_F(CapacityItemPaneTest, StretchesStayInProportionForHugeDrives) {
  // Below a MiB a segment gets nothing.
  EXPECT_EQ(CapacityItemPane::stretchesFor(kMiB - 1, kMiB, 0, 0).used, 0);
  // Sizes round down: 1048575 bytes give 0, 1048576 give 1.
  EXPECT_EQ(CapacityItemPane::stretchesFor(kMiB - 1, kMiB, 0, 0).free, 1);
  // 8 PiB used and 8 PiB free: whole MiB would not fit an int; the halves stay halves.
  const uint64_t eightPiB = uint64_t{8} << 50;
  // 8 PiB is 2^33 MiB, beyond a 32-bit int, so all segments must shrink by a common factor.
  const auto huge = CapacityItemPane::stretchesFor(eightPiB, eightPiB, eightPiB / 2, 0);
  EXPECT_GT(huge.used, 0);
  EXPECT_EQ(huge.used, huge.free);
  EXPECT_EQ(huge.unallocated, huge.used / 2);
  // Summed in 64 bits so that the check itself cannot overflow.
  EXPECT_LE(int64_t{huge.used} + huge.free + huge.unallocated, int64_t{1} << 24);
  // The largest counts the bar can be given.
  const auto most = CapacityItemPane::stretchesFor(UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX);
  EXPECT_GT(most.used, 0);
  EXPECT_EQ(most.used, most.other);
  // 128 PiB with 32 free leaves 96 used, hence 3 to 1.
  item_.setCapacity(16 * eightPiB, 4 * eightPiB, 0, 0);
  EXPECT_EQ(stretch("lineUsed"), 3 * stretch("lineFree"));
  EXPECT_TRUE(segment("lineUsed")->property("ninetyUsed").isValid());
}

}  // namespace
}  // namespace qel::trestan
