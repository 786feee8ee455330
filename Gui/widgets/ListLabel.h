#pragma once
// A name for a drop-down list as screen readers on this desktop take it. A combo box is read
// by the entry it shows (its accessible name is its value here), and what it is for comes
// from the label it is the buddy of: a list without a label of its own on screen (the drive
// list, the language list under its section header) gets a hidden one.
class QComboBox;
class QString;

namespace qel::trestan {

// Names the list: its accessible name, and the hidden label beside it whose buddy it is. A
// later call (a new language) changes the label's text.
void labelList(QComboBox* list, const QString& name);

}  // namespace qel::trestan
