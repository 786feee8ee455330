/*
 * A section header with a title and a help button that hands the stored help text to whoever
 * listens to clicked(). Help text is translated first, then has its product name filled in, then
 * is kept until the button is pressed. Each title change also renews the accessible names built
 * from it.
 */
#include "widgets/HeaderWithHelp.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "app/ApplicationProperties.h"
#include "ui_HeaderWithHelp.h"

namespace qel::trestan {
namespace {
const char* const kHelpContentContext = "qel::trestan::HelpContent";
const char* const kTransparentIcon = ":/ssdpell_images/helpTransparent.png";
}  // namespace

HeaderWithHelp::HeaderWithHelp(QWidget* parent) : QWidget(parent), ui(new Ui_HeaderWithHelp) {
  ui->setupUi(this);
  ui->helpButton->setIcon(QIcon(QLatin1String(kTransparentIcon)));
  // Tab reaches the help as every other control; a click still leaves the focus where it was.
  ui->helpButton->setFocusPolicy(Qt::TabFocus);
  nameHelpButton();
}

void HeaderWithHelp::nameHelpButton() {
  const QString title = ui->title->text();
  ui->helpButton->setAccessibleName(title.isEmpty() ? tr("Help") : tr("Help: %1").arg(title));
  ui->helpButton->setAccessibleDescription(tr("Shows the help text of this section"));
  // The toggle is optional and lies outside this header's own form; until nameSectionToggle has
  // been called there is none to name.
  if (sectionToggle) sectionToggle->setAccessibleName(tr("Show or hide %1").arg(title));
}

void HeaderWithHelp::nameSectionToggle(QAbstractButton* toggle) {
  sectionToggle = toggle;
  nameHelpButton();
}

HeaderWithHelp::~HeaderWithHelp() { delete ui; }

QString HeaderWithHelp::title() const { return ui->title->text(); }

void HeaderWithHelp::setTitle(const QString& title) {
  ui->title->setText(title);
  nameHelpButton();
}

QString HeaderWithHelp::helpText() const { return help; }

void HeaderWithHelp::setHelpText(const QString& text) {
  help = text;
  const QString placeholder = appPropertyString(AppProperty::PRODUCT_NAME_REPLACE);
  // The check matters: replacing an empty string would insert the product name between all the
  // characters.
  if (!placeholder.isEmpty()) help.replace(placeholder, appPropertyString(AppProperty::PRODUCT_NAME));
}

void HeaderWithHelp::setTranslatedHelpText(const char* text, const char* extra) {
  QString translated = QCoreApplication::translate(kHelpContentContext, text);
  // The extra text is looked up on its own and then appended, so a note shared by several sections
  // needs just one translation. The placeholder is replaced after this, so translations can
  // contain it too.
  if (extra) translated += QCoreApplication::translate(kHelpContentContext, extra);
  setHelpText(translated);
}

QSize HeaderWithHelp::sizeHint() const {
  const QSize button = ui->helpButton->sizeHint();
  const QSize label = ui->title->sizeHint();
  return QSize(button.width() + label.width(), std::max(button.height(), label.height()));
}

// The name follows Qt's on_object_signal pattern for automatic connection; renaming the button or
// the slot alone would break that match.
void HeaderWithHelp::on_helpButton_clicked() { emit clicked(help); }

void HeaderWithHelp::on_helpButton_released() { ui->helpButton->setIcon(QIcon(QLatin1String(kTransparentIcon))); }

}  // namespace qel::trestan
