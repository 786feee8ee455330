/*
 * Defines the shared texts that the header declares extern. That header has to be included here: a
 * namespace-scope const without an earlier extern declaration would be local to this file.
 */
#include "widgets/GuiConstants.h"

#include <QtGlobal>

namespace qel::trestan {

// QStringLiteral keeps these free of allocation, so they are usable during static
// initialisation.
const QString messageBoxStyle = QStringLiteral(
    "QDialog { background: white; }"
    "QLabel { color: black; font-size: 8pt ; font-weight: normal; }"
    "* {font-family: \"NotoSansCJKsc-Regular\"}");
const QString percentText = QStringLiteral("%");
const QString noResultText = QStringLiteral("---");
// QT_TRANSLATE_NOOP only marks the text for translation; the constant stays the source text and is
// translated where it is used. Context and text together are the lookup key, so changing either
// one loses the existing translations.
const char* const capacityDefinitionHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<p><p>Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, <br>a gigabyte (GB) as "
    "1,000,000,000 bytes and <br>a terabyte (TB) as 1,000,000,000,000 bytes.  <p>A computer operating system, "
    "however, reports storage capacity using powers of 2 for the definition of 1GB = 2<sup>30</sup> = "
    "1,073,741,824 bytes and therefore shows less storage capacity. <br>A kibibyte (KiB) means 2<sup>10</sup>, or "
    "1,024 bytes, <br>a mebibyte (MiB) means 2<sup>20</sup>, or 1,048,576 bytes, <br>a gibibyte (GiB) means "
    "2<sup>30</sup>, or 1,073,741,824 bytes and <br>a tebibyte (TiB) is 2<sup>40</sup> or 1,099,511,627,776 "
    "bytes.<p>");

}  // namespace qel::trestan
