#include "widgets/GuiConstants.h"

namespace qel::trestan {

// QStringLiteral keeps these free of allocation, so they are usable during static
// initialisation.
const QString messageBoxStyle = QStringLiteral(
    "QDialog { background: white; }"
    "QLabel { color: black; font-size: 8pt ; font-weight: normal; }"
    "* {font-family: \"NotoSansCJKsc-Regular\"}");
const QString percentText = QStringLiteral("%");
const QString noResultText = QStringLiteral("---");

}  // namespace qel::trestan
