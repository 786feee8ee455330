#pragma once
// A drop-down whose separators hold places (the drive list: position i is disk i, with a
// separator where no drive is), as a screen reader reads its list. Qt reads every row of a
// drop-down's list as a list item, so a separator was read as an unnamed entry; the list of
// such a drop-down reads a separator as a separator (hidden where the list does not draw
// it) and an entry as an entry that its action chooses, as Qt's own entries do. Rows keep
// their positions, so the list's focus and selection events still name the right child.
class QComboBox;
class QModelIndex;

namespace qel::trestan {

void readSeparatorsAsSeparators(QComboBox* list);

// A row a combo box made with insertSeparator.
bool isSeparatorRow(const QModelIndex& index);

}  // namespace qel::trestan
