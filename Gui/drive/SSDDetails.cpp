#include "drive/SSDDetails.h"

#include <QHeaderView>

#include "app/UnitFormats.h"
#include "device/DeviceImpl.h"
#include "ui_SSDDetails.h"

namespace qel::trestan {

namespace {

const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>SSD details </h2><p>Shows details about your SSD, which may be needed when requesting help from VEDRIX "
    "Customer Support. <p>");
const char* const kCapacityHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<p><p>Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, <br>a gigabyte (GB) as "
    "1,000,000,000 bytes and <br>a terabyte (TB) as 1,000,000,000,000 bytes.  <p>A computer operating system, "
    "however, reports storage capacity using powers of 2 for the definition of 1GB = 2<sup>30</sup> = "
    "1,073,741,824 bytes and therefore shows less storage capacity. <br>A kibibyte (KiB) means 2<sup>10</sup>, or "
    "1,024 bytes, <br>a mebibyte (MiB) means 2<sup>20</sup>, or 1,048,576 bytes, <br>a gibibyte (GiB) means "
    "2<sup>30</sup>, or 1,073,741,824 bytes and <br>a tebibyte (TiB) is 2<sup>40</sup> or 1,099,511,627,776 "
    "bytes.<p>");
// A table row's frame adds 2 pixels to the rows' heights.
constexpr int kTableFrame = 2;

}  // namespace

const char* SSDDetails::firstGenerationPortableSuffix() { return "ZIDU Portable"; }

SSDDetails::SSDDetails(QWidget* parent) : QWidget(parent), ui(new Ui_SSDDetails) {
  ui->setupUi(this);
  ui->tableHeaderWidget->setTitle(tr("SSD Details "));
  ui->tableWidgetDriveDetails->setAccessibleName(ui->tableHeaderWidget->title().trimmed());
  // The header is hidden, but a screen reader names each cell by its column: the form's
  // placeholders would read "1" and "2".
  ui->tableWidgetDriveDetails->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
  ui->tableHeaderWidget->setTranslatedHelpText(kHelp, kCapacityHelp);
  connect(ui->tableHeaderWidget, &HeaderWithHelp::clicked, this, &SSDDetails::displayHelp);
}

SSDDetails::~SSDDetails() { delete ui; }

void SSDDetails::deviceSelected(Device device, QString) {
  m_device = device;
  if (isVisible()) refresh();
}

void SSDDetails::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void SSDDetails::addRow(int& row, const QString& label, const QString& value) {
  if (value.isEmpty()) return;
  QTableWidget* table = ui->tableWidgetDriveDetails;
  table->setRowCount(row + 1);
  table->setItem(row, 0, new QTableWidgetItem(label));
  table->setItem(row, 1, new QTableWidgetItem(value));
  ++row;
}

void SSDDetails::refresh() {
  QTableWidget* table = ui->tableWidgetDriveDetails;
  table->setColumnCount(2);
  table->setRowCount(0);
  int row = 0;
  const DeviceImpl& d = *m_device;
  const QString model = d.model();
  const auto capacity = static_cast<qint64>(d.totalCapacity());
  addRow(row, tr("Model"), model);
  addRow(row, tr("Formatted capacity"), formatBinaryUnits(capacity, tr("B"), 2, true));
  addRow(row, tr("Raw capacity"), formatDecimalUnits(capacity, tr("B"), 2, true));
  addRow(row, tr("Interface type"), d.interfaceName());
  addRow(row, tr("Config ID"), d.configId());
  addRow(row, tr("Serial number"), d.serialNumber());
  addRow(row, tr("Firmware version"), d.firmwareRevision());
  if (!model.contains(QLatin1String(firstGenerationPortableSuffix())) && !d.isNVMe())
    addRow(row, tr("WWN"), d.wwn());
  addRow(row, tr("Driver name"), d.driverName());
  addRow(row, tr("Driver version"), d.driverVersion());
  addRow(row, tr("RAID array names"), d.raidArrayName());
  // A drive at the end of its life shows 0 %, which matters most; only "not known" (below
  // 0) is left out.
  const int lifeLeft = d.lifeLeft();
  if (lifeLeft >= 0) addRow(row, tr("Lifetime remaining"), QString::number(lifeLeft) + QLatin1Char('%'));
  if (d.hasTemperature()) addRow(row, tr("Temperature"), QString::number(d.temperature()) + QStringLiteral("\u00b0C"));
  table->resizeColumnsToContents();
  // A list to read: no cell starts out marked.
  table->setCurrentItem(nullptr);
  // Every row is as high as the first; the table shows them all and never scrolls.
  const int rowHeight = row > 0 ? table->rowHeight(0) : 0;
  const int height = rowHeight * row + kTableFrame;
  table->setMinimumHeight(height);
  table->setMaximumHeight(height);
}

}  // namespace qel::trestan
