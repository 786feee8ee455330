#pragma once
// Texts of the user interface shared by several pages and widgets.
#include <QString>

namespace qel::trestan {

// Style sheet of every program message box: white dialog, black 8pt labels, the CJK font
// family registered at start-up.
extern const QString messageBoxStyle;
// Unit of the life-left gauge.
extern const QString percentText;
// Shown in a result field that has no value.
extern const QString noResultText;
// The help note on decimal and binary capacity units that the drive pages add to their
// help text (translated in the help texts' context, qel::trestan::HelpContent).
extern const char* const capacityDefinitionHelp;

}  // namespace qel::trestan
