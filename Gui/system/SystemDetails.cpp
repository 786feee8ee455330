/*
 * Shows the host's facts and the drives passed in as other devices as a two-column tree that is
 * filled anew for each answer. A showing sends a request through getSystemDetails unless an
 * earlier one is still waiting within its time limit, and receivePropertiesMap rebuilds the tree
 * and ends the wait. The pending flag and the request timer link these two steps. Progress and
 * results take a separate path, from the listener's signals to the status label.
 */
#include "system/SystemDetails.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTreeWidgetItem>
#include <algorithm>

#include "app/CoreLog.h"
#include "app/ProgressListener.h"
#include "ui_SystemDetails.h"

namespace qel::trestan {

namespace {
constexpr const char* kReportContext = "qel::trestan::Report";

// The number a drive's key starts with (its first disk number); keys without one go last.
qulonglong leadingNumber(const QString& key) {
  // Stopping at 18 digits keeps the value below 10^18, which fits in 64 bits, so the conversion
  // cannot overflow and return 0.
  qsizetype digits = 0;
  while (digits < key.size() && key.at(digits).isDigit() && digits < 18) ++digits;
  return digits == 0 ? ~0ULL : key.left(digits).toULongLong();
}
}  // namespace

SystemDetails::SystemDetails(QWidget* parent)
    : QWidget(parent), ui(new Ui_SystemDetails), m_listener(new ProgressListener(this)) {
  // The generated setupUi names the widget only when it has no name yet, so this name has to be
  // set first.
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__SystemDetails"));
  ui->setupUi(this);
  connect(m_listener, &ProgressListener::startProgress, this, &SystemDetails::startBackgroundTask);
  connect(m_listener, &ProgressListener::stopProgress, this, &SystemDetails::stopBackgroundTask);
  connect(m_listener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { taskComplete(message, status); });
}

SystemDetails::~SystemDetails() {
  // Deleting the listener first cuts its connections, so none of its signals can reach a slot that
  // writes to the status label after ui is gone.
  delete m_listener;
  delete ui;
}

// A text without a translation comes back unchanged, so keys that the translations do not know
// still show as they came.
QString SystemDetails::reportText(const QString& text) {
  return QCoreApplication::translate(kReportContext, text.toUtf8().constData());
}

void SystemDetails::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A request that never answered (its item lost, the core busy elsewhere) must not keep
  // the page empty for good: after the time limit a new showing asks again.
  if (m_requestPending && !isRequestOverdue()) return;
  // Flag, timer and empty tree are ready before the signal goes out: a directly connected receiver
  // may answer inside the emit, and setting the flag afterwards would then leave it stuck on.
  m_requestPending = true;
  m_requestAge.start();
  ui->treeWidget->clear();
  ui->treeWidget->setColumnCount(2);
  ui->treeWidget->setHeaderLabels({QString(), QString()});
  emit getSystemDetails(m_listener);
}

void SystemDetails::addRows(QTreeWidgetItem* section, const QVariantMap& rows) {
  // Every entry as it came, blank ones included: the page shows what the host gave.
  for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::DisplayRole, reportText(it.key()));
    row->setData(1, Qt::DisplayRole, it.value().toString());
    section->addChild(row);
  }
}

void SystemDetails::receivePropertiesMap(QVariantMap propertiesMap, QVariantMap otherDevices) {
  // An answer always shows on an empty tree, also one that arrives after a newer request.
  ui->treeWidget->clear();
  for (auto it = propertiesMap.cbegin(); it != propertiesMap.cend(); ++it) {
    const QString& name = it.key();
    if (name == QLatin1String("Network Info") || name == QLatin1String("Machine Info")) continue;
    auto* section = new QTreeWidgetItem(ui->treeWidget);
    section->setData(0, Qt::DisplayRole, reportText(name));
    // This section's value is a list with one map per processor. Their rows go one after another
    // under a single section, so two maps of four entries give eight rows. List items that are no
    // map are skipped.
    if (name == QLatin1String("Processor Info")) {
      for (const QVariant& processor : it.value().toList()) {
        if (processor.canConvert<QVariantMap>()) addRows(section, processor.toMap());
      }
    } else {
      addRows(section, it.value().toMap());
    }
  }

  auto* others = new QTreeWidgetItem(ui->treeWidget);
  others->setData(0, Qt::DisplayRole, reportText(QStringLiteral("Other Drives")));
  for (auto outer = otherDevices.cbegin(); outer != otherDevices.cend(); ++outer) {
    const QVariantMap drives = outer.value().toMap();
    // By disk number, as the drive selector lists them: the map's text order would put
    // disk 10 before disk 2.
    QStringList keys = drives.keys();
    // Keys "10", "x" and "2" come out as "2", "10", "x". Equal numbers fall back to text order,
    // which puts "02" before "2".
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
      const qulonglong left = leadingNumber(a);
      const qulonglong right = leadingNumber(b);
      return left != right ? left < right : a < b;
    });
    for (const QString& key : keys) {
      const QString label = reportText(QStringLiteral("Drive :")) + key;
      QStringList parts;
      const QVariantMap entries = drives.value(key).toMap();
      // Entries Model=A and Size=1 become the single cell "Model:A  Size:1".
      for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        parts << reportText(entry.key()) + QLatin1Char(':') + entry.value().toString();
      auto* row = new QTreeWidgetItem;
      row->setData(0, Qt::DisplayRole, reportText(label));
      row->setData(1, Qt::DisplayRole, parts.join(QStringLiteral("  ")));
      others->addChild(row);
    }
  }
  if (otherDevices.isEmpty()) {
    auto* none = new QTreeWidgetItem;
    none->setData(0, Qt::DisplayRole, reportText(QStringLiteral("None")));
    none->setData(1, Qt::DisplayRole, QString());
    others->addChild(none);
  }

  // Expanding comes first because the column width is measured on the rows laid out, and collapsed
  // children would not count.
  ui->treeWidget->expandAll();
  for (int column = 0; column < ui->treeWidget->columnCount(); ++column) ui->treeWidget->resizeColumnToContents(column);
  m_requestPending = false;
}

void SystemDetails::startBackgroundTask(QString operation) { ui->status->setText(operation); }

void SystemDetails::stopBackgroundTask() { ui->status->setText(QString()); }

void SystemDetails::taskComplete(QString message, ErrorCondition status) {
  QString text = message;
  if (!status.succeeded()) {
    // The text is passed as an argument to "%s", so a percent sign in a message is not read as a
    // format.
    logInfo("%s", QStringLiteral("taskComplete message: %1 error message: %2\n")
                      .arg(message, status.message())
                      .toUtf8()
                      .constData());
    // Message "Read" with status text "Timeout" shows as "Error: Read - Timeout".
    text = tr("Error: ") + message + QStringLiteral(" - ") + status.message();
  }
  ui->status->setText(text);
}

}  // namespace qel::trestan
