#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include "support/GuiTest.h"

namespace {

using ResourcesTest = testing_support::GuiTest;

// Every picture the manifest lists is in the resources, in its format and size, and
// drawn (not an empty canvas).
TEST_F(ResourcesTest, EveryListedPictureIsCompiledInAtItsSize) {
  QFile manifest(QStringLiteral(TRESTAN_SOURCE_ROOT "/resources/images/images.txt"));
  ASSERT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&manifest);
  int pictures = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList f = line.split(QLatin1Char('|'));
    const QString path = QStringLiteral(":/ssdpell_images/") + f[0];
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(f[2].toInt(), f[3].toInt())) << path.toStdString();
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << path.toStdString();
    ++pictures;
  }
  EXPECT_GT(pictures, 0);
}

TEST_F(ResourcesTest, BulletsAreTransparentAroundTheirShape) {
  const QImage bullet(QStringLiteral(":/ssdpell_images/help/GreenBullet.gif"));
  ASSERT_FALSE(bullet.isNull());
  EXPECT_EQ(qAlpha(bullet.pixel(0, 0)), 0);
  EXPECT_EQ(bullet.pixelColor(6, 6).rgb() & 0xF8F8F8, QColor(0x6B, 0xC0, 0x47).rgb() & 0xF8F8F8);
}

}  // namespace
