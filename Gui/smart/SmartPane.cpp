#include "smart/SmartPane.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSet>
#include <algorithm>

#include "device/DeviceImpl.h"
#include "device/SmartAttributes.h"
#include "ui_SmartPane.h"
#include "widgets/ShownColumnsModel.h"
#include "widgets/ShownTextHeader.h"

namespace qel::trestan {

namespace {

constexpr int kCurrentColumn = 4;
constexpr int kWorstColumn = 5;
constexpr int kThresholdColumn = 6;
constexpr int kStatusColumn = 3;
constexpr int kNameColumn = 2;
// Rows shown before the table scrolls, counting the header as one.
constexpr int kVisibleRows = 14;

const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>SMART  </h2><p>Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help "
    "you decide whether there is a problem with an SSD. <p>The SMART attribute types include:<p><ul><li><li>endurance "
    "- items that indicate or affect the lifetime of the SSD </li><li>functionality - general SSD operation while the "
    "SSD is being used </li><li>information - the environment that the SSD is being used in</li></ul></li>Select one "
    "of: <p><ul><li><li>Decimal - identifiers and all values are given in decimal form</li><li>Hexadecimal - "
    "identifiers and all values are given in hexadecimal form</li></ul></li>To view the current value or state for an "
    "attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the "
    "attribute. <p>");

// The same drive: the same handle object, the same drive object, or an equal unique id.
bool isShown(const Device& shown, const Device& other) {
  return &shown == &other || shown.data() == other.data() || shown->uniqueId() == other->uniqueId();
}

}  // namespace

SmartPane::SmartPane(QWidget* parent) : QWidget(parent), ui(new Ui_SmartPane) {
  ui->setupUi(this);
  ui->header->setTitle(tr("SMART"));
  QTableView* table = ui->tableViewAttributes;
  table->setAccessibleName(ui->header->title());
  // The table shows the drive's SMART table through a model that leaves out the columns not
  // shown, so that a screen reader meets exactly the columns on screen; its header draws the
  // texts as the table gives them, the words without their blanks being what is read.
  auto* header = new ShownTextHeader(table);
  header->setMinimumSectionSize(table->horizontalHeader()->minimumSectionSize());
  header->setStretchLastSection(true);
  table->setHorizontalHeader(header);
  m_columns = new ShownColumnsModel(this);
  m_columns->setLeftOut({kStatusColumn});
  table->setModel(m_columns);
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SmartPane::attributeSelected);
  // Rows the drive reports later (a refresh brings a new attribute) get room too.
  connect(m_columns, &QAbstractItemModel::rowsInserted, this, &SmartPane::fixTableHeight);
  ui->header->setTranslatedHelpText(kHelp);
  connect(ui->header, &HeaderWithHelp::clicked, this, &SmartPane::displayHelp);
  connect(ui->tableViewAttributes->horizontalHeader(), &QHeaderView::sectionResized, this,
          &SmartPane::onColumnResize);
}

SmartPane::~SmartPane() {
  // The model belongs to the drive object and may outlive the page: let go of it first.
  m_columns->setSourceModel(nullptr);
  delete ui;
}

void SmartPane::deviceSelected(Device device, QString) {
  QTableView* table = ui->tableViewAttributes;
  SmartAttributes* model = &device->smartAttributes();
  if (m_columns->sourceModel() != model) m_columns->setSourceModel(model);
  m_device = device;
  m_lifeLeftKnown = m_device->lifeLeft() >= 0;
  model->hexDisplay(ui->radioButtonHex->isChecked());

  const bool nvme = m_device->isNVMe() || m_device->identity().isUsbNvmeBridge;
  if (nvme) {
    ui->radioButtonHex->hide();
    ui->radioButtonDecimal->setChecked(true);
  } else {
    ui->radioButtonHex->show();
  }
  // The Status column is never shown; an NVMe drive has no normalized values.
  QSet<int> leftOut{kStatusColumn};
  if (nvme)
    for (int column : {kCurrentColumn, kWorstColumn, kThresholdColumn}) leftOut.insert(column);
  m_columns->setLeftOut(leftOut);

  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  updateGeometry();
  updateTableVisibility();
  fitColumnsToContents();
  fixTableHeight();
}

void SmartPane::on_radioButtonHex_toggled(bool checked) {
  QTableView* table = ui->tableViewAttributes;
  table->clearSelection();
  if (auto* model = qobject_cast<SmartAttributes*>(m_columns->sourceModel())) model->hexDisplay(checked);
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  fitColumnsToContents();
}

void SmartPane::lifeLeftChanged(Device device, int lifeLeftPercent) {
  if (!isShown(m_device, device)) return;
  m_lifeLeftKnown = lifeLeftPercent >= 0;
  updateTableVisibility();
}

void SmartPane::attributeSelected(const QItemSelection& selected, const QItemSelection&) {
  if (selected.isEmpty()) return;
  const QAbstractItemModel* model = m_columns->sourceModel();
  if (model == nullptr) return;
  const int row = m_columns->mapToSource(selected.first().topLeft()).row();
  QString text = model->data(model->index(row, 0), Qt::UserRole).toString();
  const QString title = model->data(model->index(row, kNameColumn), Qt::DisplayRole).toString();
  if (text.isEmpty()) text = title;
  emit displaySMARTDescription(text, title);
}

void SmartPane::onColumnResize(int, int, int) {
  // Setting the policy again re-lays the scroll area, so the bar follows the columns.
  ui->tableViewAttributes->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void SmartPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateTableVisibility();
  ui->tableViewAttributes->horizontalHeader()->setStretchLastSection(true);
}

void SmartPane::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit hideSMARTDescription();
}

void SmartPane::updateTableVisibility() {
  // A supported drive whose life left is unknown shows no table; other makers' drives do.
  const bool visible = m_lifeLeftKnown || !m_device->isSupported();
  QTableView* table = ui->tableViewAttributes;
  if (visible == !table->isHidden()) return;
  table->setHidden(!visible);
  ui->frameDecHex->setHidden(!visible);
  table->clearSelection();
}

void SmartPane::fitColumnsToContents() {
  QHeaderView* header = ui->tableViewAttributes->horizontalHeader();
  for (int section = 0; section < header->count(); ++section) header->setSectionResizeMode(section, QHeaderView::ResizeToContents);
}

void SmartPane::fixTableHeight() {
  // Room for the header and up to 13 rows; more rows scroll. The header is measured, not
  // taken as one more row: in some languages its font is taller than a row's.
  QTableView* table = ui->tableViewAttributes;
  const QAbstractItemModel* model = table->model();
  const int rows = model ? model->rowCount() : 0;
  const int rowHeight = rows > 0 ? table->rowHeight(0) : 0;
  const int header = table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->sizeHint().height();
  const int height = header + rowHeight * std::min(rows, kVisibleRows - 1) + 2 * table->frameWidth();
  table->setMinimumHeight(height);
  table->setMaximumHeight(height);
}

}  // namespace qel::trestan
