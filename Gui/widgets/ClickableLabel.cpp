#include "widgets/ClickableLabel.h"

namespace qel::trestan {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent*) { emit clicked(); }

}  // namespace qel::trestan
