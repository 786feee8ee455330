// The shared widgets, charts, formats and pictures, as the pages will show them.
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ScreenRegistry.h"
#include "widgets/BarChartBase.h"
#include "widgets/BarChartWidget.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DrivePicture.h"
#include "widgets/FlowLayout.h"
#include "widgets/FreeWidget.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/OverProvision.h"
#include "widgets/PasswordBox.h"
#include "widgets/PieChartWidget.h"
#include "widgets/QELComboBox.h"
#include "app/UnitFormats.h"
#include "widgets/UsedWidget.h"

using namespace qel::trestan;

namespace {

// The size in bytes needs 64 bits. The capacity bar, the legend amounts and the format samples all
// derive from this one value, so they describe the same drive.
constexpr qint64 kFourTerabytes = 4000787030016LL;
constexpr int kPageWidth = 1010;

// A capacity bar as the over-provisioning page draws it: used, free and reserved space of
// a 4 TB drive, in MiB.
class CapacityBar : public BarChartBase {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Counting in MiB keeps the amounts within an int, which the byte count would overflow:
    // 4000787030016 / 1048576 gives 3815447, with the fraction dropped.
    const int total = int(kFourTerabytes / 1048576);
    BarSegments bar(0, 0, width(), height());
    // Dividing before multiplying keeps the product small: 3815447 / 100 is 38154, and times 62
    // that gives 2365548 MiB of used space.
    bar.add({usedColour, total / 100 * 62});
    bar.add({freeColour, total / 100 * 31});
    // The reserved part is the remainder rather than 7 shares of 38154, so the rounding loss lands
    // here and the three parts add up to the total exactly: 3815447 - 3548322 = 267125.
    bar.add({overProvisionColour(), total - total / 100 * 93});
    drawStackedBar(painter, bar);
  }
};

// The parent only ties the header's lifetime to the page; the caller still has to add it to a
// layout. The title doubles as the help text.
QWidget* header(const QString& title, QWidget* parent) {
  auto* h = new HeaderWithHelp(parent);
  h->setTitle(title);
  h->setHelpText(title);
  return h;
}

QLabel* caption(const QString& text) {
  auto* label = new QLabel(text);
  label->setStyleSheet(QStringLiteral("color: rgb(93, 102, 109); font-size: 8pt;"));
  return label;
}

// Builds a captioned chart and lets the callback put it into the state to be shown. The box comes
// back without a parent, so the caller must add it to a layout that ends up on a page, or nobody
// deletes it.
QWidget* gauge(const std::function<void(BarChartWidget&)>& set, const QString& text) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* chart = new BarChartWidget;
  chart->setFixedSize(220, 40);
  set(*chart);
  layout->addWidget(caption(text));
  layout->addWidget(chart);
  return box;
}

// Takes over the square: adding it to the row's layout makes the row its parent. The trailing
// stretch keeps the square and its text together at the left.
QWidget* legendRow(BarChartBase* square, const QString& text) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  square->setFixedSize(30, 30);
  layout->addWidget(square);
  layout->addWidget(new QLabel(text));
  layout->addStretch();
  return row;
}

// A picture on a tile with its name below, at its own size.
QWidget* pictureTile(const QPixmap& pixmap, const QString& name, QColor background) {
  auto* tile = new QWidget;
  // A plain child widget does not paint its palette's window colour by itself; without this the
  // page would show through and the background argument would have no effect.
  tile->setAutoFillBackground(true);
  QPalette palette = tile->palette();
  palette.setColor(QPalette::Window, background);
  tile->setPalette(palette);
  auto* layout = new QVBoxLayout(tile);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* picture = new QLabel;
  picture->setPixmap(pixmap);
  picture->setAlignment(Qt::AlignCenter);
  // The stretch factor gives spare height to the picture, so the name stays at the bottom when a
  // tile is taller than its content needs.
  layout->addWidget(picture, 1);
  auto* text = caption(name);
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  return tile;
}

// A narrow fade as a style sheet repeats it across a widget: tiled sideways, here scaled
// down to a swatch.
QWidget* backgroundTile(const QString& path, const QString& name) {
  const QPixmap strip(path);
  QPixmap swatch(160, 120);
  // A new pixmap starts with undefined content. The fill also decides what shows when the picture
  // cannot be loaded: an empty swatch on the white tile, still with its name.
  swatch.fill(Qt::transparent);
  if (!strip.isNull()) {
    QPainter painter(&swatch);
    // The strip keeps its width and is stretched or shrunk to the swatch's 120 pixels of height,
    // so it repeats only sideways. The painter ends with this block, before the swatch is copied
    // into a label.
    painter.drawTiledPixmap(swatch.rect(), strip.scaled(strip.width(), swatch.height()));
  }
  return pictureTile(swatch, name, Qt::white);
}

// Puts a header over the wrapped tiles and fixes the page to the size they need. The page takes
// the tiles over, so they must not be used for a second page.
std::unique_ptr<QWidget> flowPage(const QString& title, const QList<QWidget*>& tiles, int width = kPageWidth) {
  auto page = std::make_unique<QWidget>();
  // Only the page itself: the tiles keep their own backgrounds.
  page->setObjectName(QStringLiteral("pictureGallery"));
  page->setStyleSheet(QStringLiteral("#pictureGallery { background: white; }"));
  auto* column = new QVBoxLayout(page.get());
  column->addWidget(header(title, page.get()));
  auto* holder = new QWidget;
  auto* flow = new FlowLayout(holder, 0, 8, 8);
  for (QWidget* tile : tiles) flow->addWidget(tile);
  column->addWidget(holder);
  page->setFixedWidth(width);
  const QMargins m = column->contentsMargins();
  // The number of rows depends on the width, so the height is worked out for the width left
  // between the margins. The sum follows the column from top to bottom, with 34 in the header's
  // place; anything added to the column must be added here too.
  page->setFixedHeight(m.top() + 34 + column->spacing() + flow->heightForWidth(width - m.left() - m.right()) +
                       m.bottom());
  return page;
}

}  // namespace

TRESTAN_SCREEN("widget-gallery") {
  auto page = std::make_unique<QWidget>();
  page->setObjectName(QStringLiteral("widgetGallery"));
  // The black text applies to labels without a colour of their own; the captions and the link set
  // one in their own style sheets, which take precedence over the page's.
  page->setStyleSheet(QStringLiteral("#widgetGallery { background: white; } QLabel { color: black; }"));
  page->setFixedWidth(kPageWidth);
  auto* column = new QVBoxLayout(page.get());

  column->addWidget(header(QStringLiteral("Inputs"), page.get()));
  // This row has no parent yet. Its widgets become children of the page only when the row is added
  // to the column below, so leaving out that step would both hide and leak them.
  auto* inputs = new QHBoxLayout;
  auto* combo = new QELComboBox;
  combo->addItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Español"),
                   QStringLiteral("Français"), QStringLiteral("日本語"), QStringLiteral("Русский")});
  inputs->addWidget(combo);
  auto* password = new PasswordBox;
  password->setEchoMode(QLineEdit::Password);
  password->setText(QStringLiteral("secret12"));
  password->setMaxLength(32);
  inputs->addWidget(password);
  auto* link = new ClickableLabel;
  link->setText(QStringLiteral("<u>www.vedrix.example/support</u>"));
  link->setStyleSheet(QStringLiteral("color: rgb(28, 132, 183);"));
  inputs->addWidget(link);
  inputs->addStretch();
  column->addLayout(inputs);

  column->addWidget(header(QStringLiteral("Temperature and life left"), page.get()));
  auto* gauges = new QGridLayout;
  // The first row takes a temperature below both limits, one between them, one above both, and -1
  // for a missing reading. The second row steps the life left down from 96 to 6.
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setTemperature(38, 70, 80); }, QStringLiteral("38 of 70/80")), 0, 0);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setTemperature(74, 70, 80); }, QStringLiteral("74 of 70/80")), 0, 1);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setTemperature(85, 70, 80); }, QStringLiteral("85 of 70/80")), 0, 2);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setTemperature(-1, 70, 80); }, QStringLiteral("no value")), 0, 3);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setLifeLeft(96); }, QStringLiteral("96 %")), 1, 0);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setLifeLeft(18); }, QStringLiteral("18 %")), 1, 1);
  gauges->addWidget(gauge([](BarChartWidget& g) { g.setLifeLeft(6); }, QStringLiteral("6 %")), 1, 2);
  column->addLayout(gauges);

  column->addWidget(header(QStringLiteral("Capacity of a 4 TB drive"), page.get()));
  auto* capacity = new QHBoxLayout;
  auto* bars = new QVBoxLayout;
  auto* bar = new CapacityBar;
  bar->setFixedSize(600, 24);
  bars->addWidget(bar);
  const QString b = QStringLiteral("B");
  // The legend uses the same 62, 31 and 7 shares as the bar, but of the byte count, in 64-bit
  // arithmetic.
  bars->addWidget(legendRow(new UsedWidget, formatBinaryUnits(kFourTerabytes / 100 * 62, b, 2, true)));
  bars->addWidget(legendRow(new FreeWidget, formatBinaryUnits(kFourTerabytes / 100 * 31, b, 2, true)));
  bars->addWidget(legendRow(new OverProvision, formatBinaryUnits(kFourTerabytes / 100 * 7, b, 2, true)));
  capacity->addLayout(bars);
  auto* pie = new PieChartWidget;
  pie->setFixedSize(130, 130);
  // Never shown; it exists only so that its colour members can be read for the pie, which then
  // matches the bar.
  BarChartBase palette;
  pie->setData({62, 31, 7}, {palette.usedColour, palette.freeColour, BarChartBase::overProvisionColour()}, 2);
  capacity->addWidget(pie);
  capacity->addStretch();
  column->addLayout(capacity);

  column->addWidget(header(QStringLiteral("Formats"), page.get()));
  // The LL suffix matters: 3500 * 1048576 is 3670016000, more than a 32-bit int can hold.
  const QString formats = QStringList{formatBinaryUnits(kFourTerabytes, b, 2, true),
                                      formatDecimalUnits(kFourTerabytes, b, 1, true),
                                      formatThroughput(3500LL * 1048576, true), formatIops(999999, true),
                                      formatIops(85000, true), formatLatency(125)}
                              .join(QStringLiteral("    "));
  column->addWidget(new QLabel(formats));

  column->addWidget(header(QStringLiteral("Buttons in a flow layout"), page.get()));
  auto* buttons = new QWidget;
  auto* flow = new FlowLayout(buttons, 0, 1, 1);
  for (const char* text : {"Overview", "Details", "SMART", "Firmware", "Security", "Erase", "Namespaces"}) {
    auto* button = new QPushButton(QString::fromLatin1(text));
    button->setStyleSheet(QStringLiteral("background: rgb(26, 188, 239); color: black; padding: 6px 18px;"));
    flow->addWidget(button);
  }
  // The flow is measured at 986 pixels, a little narrower than the page, to allow for the column's
  // margins. Measured too wide, it could count too few rows and cut off the last buttons.
  buttons->setFixedHeight(flow->heightForWidth(kPageWidth - 24));
  column->addWidget(buttons);
  column->addStretch();
  return page;
}

TRESTAN_SCREEN("drive-pictures") {
  QList<QWidget*> tiles;
  // The listing is sorted by name by default, which keeps the tile order steady between runs. An
  // entry that does not load as a picture still gets a tile with its name.
  const QDir folder{QLatin1String(kDrivePictureFolder)};
  for (const QString& name : folder.entryList())
    tiles.append(pictureTile(QPixmap(folder.filePath(name)), name, QColor(246, 247, 248)));
  // Four pictures of 240 pixels to a row, each at its own size.
  return flowPage(QStringLiteral("Drive pictures"), tiles, 1060);
}

TRESTAN_SCREEN("icons") {
  QList<QWidget*> tiles;
  const QDir folder(QStringLiteral(":/ssdpell_images"));
  // Backgrounds and bars are shown elsewhere; the white arrows need a dark tile.
  const QStringList skip = {QStringLiteral("greyFade.png"), QStringLiteral("greyFadeShort.png"),
                            QStringLiteral("FadeBackground.png")};
  // Listing files only leaves out the help subfolder, whose pictures are added separately below on
  // white.
  for (const QString& name : folder.entryList(QDir::Files)) {
    if (skip.contains(name)) continue;
    // The match is case-sensitive: only names containing "White" with a capital get the blue tile.
    const bool light = name.contains(QLatin1String("White"));
    tiles.append(pictureTile(QPixmap(folder.filePath(name)), name, light ? QColor(26, 188, 239) : QColor(246, 247, 248)));
  }
  const QDir help(QStringLiteral(":/ssdpell_images/help"));
  for (const QString& name : help.entryList(QDir::Files))
    tiles.append(pictureTile(QPixmap(help.filePath(name)), name, Qt::white));
  // The names skipped above come last, drawn as repeated strips instead of at their own size.
  for (const QString& name : skip) tiles.append(backgroundTile(folder.filePath(name), name));
  return flowPage(QStringLiteral("Icons, arrows, bullets and backgrounds"), tiles);
}
