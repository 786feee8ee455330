#pragma once
#include <QList>

#include "widgets/BarSegment.h"

namespace qel::trestan {

// One stacked bar: its box in widget pixels and its segments, left to right.
struct BarSegments {
  BarSegments(int left, int top, int width, int height) : left(left), top(top), width(width), height(height) {}
  void add(const BarSegment& segment) {
    segments.append(segment);
    total += segment.value;
  }

  int left;
  int top;
  int width;
  int height;
  int total = 0;
  QList<BarSegment> segments;
};

}  // namespace qel::trestan
