#pragma once
// A button that opens a page of the window: the drive's pages (Summary, Firmware Update,
// SMART, ...) and the window's own (Disk Information, System, Settings, Help). It is a
// checkable push button, checked while its page shows. A screen reader meets it as a page
// tab, selected while its page shows, whose action presses it as a click does: as a plain
// checkable button it was read as a check box, and the check box's toggle action checked it
// without opening its page.
//
// Of a row of page tabs Tab reaches one, the checked one, and the arrow keys the others.
// Qt leaves the Tab stop on the tab that last had the focus, which may be a tab the next
// drive has not (parked out of view): the row then had no Tab stop at all.
#include <QPushButton>

namespace qel::trestan {

class PageTabButton : public QPushButton {
  Q_OBJECT
 public:
  explicit PageTabButton(QWidget* parent = nullptr);

  // This tab becomes the Tab stop of its row: the other checkable buttons of its group
  // (or its auto-exclusive siblings) give up Tab focus, as Qt does when one of them takes
  // the focus.
  void takeTabStop();
};

}  // namespace qel::trestan
