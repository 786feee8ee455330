#pragma once
// A button that opens a page of the window: the drive's pages (Summary, Firmware Update,
// SMART, ...) and the window's own (Disk Information, System, Settings, Help). It is a
// checkable push button, checked while its page shows. A screen reader meets it as a page
// tab, selected while its page shows, whose action presses it as a click does: as a plain
// checkable button it was read as a check box, and the check box's toggle action checked it
// without opening its page.
#include <QPushButton>

namespace qel::trestan {

class PageTabButton : public QPushButton {
  Q_OBJECT
 public:
  explicit PageTabButton(QWidget* parent = nullptr);
};

}  // namespace qel::trestan
