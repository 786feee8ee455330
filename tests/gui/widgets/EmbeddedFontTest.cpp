// The CJK font is built into the program and Qt takes it: the pages' Chinese, Japanese and
// Korean texts do not depend on the fonts of the host.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>

#include "EmbeddedFont.h"

namespace qel::trestan {
namespace {

TEST(EmbeddedFont, IsBuiltInAndRegistersOnceWithItsSimplifiedChineseFace) {
  const QStringList families = registerEmbeddedFont();
  const QResource resource(QString::fromLatin1(kEmbeddedFontPath));
  ASSERT_TRUE(resource.isValid()) << "the font is not built in";
  EXPECT_GT(resource.size(), 1 << 20);
  ASSERT_FALSE(families.isEmpty()) << "Qt did not take the embedded font";
  EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK SC"))) << families.join(QLatin1Char(',')).toStdString();

  // A second start of the window (a language change) registers nothing again.
  const QStringList all = QFontDatabase::families();
  EXPECT_EQ(registerEmbeddedFont(), families);
  EXPECT_EQ(QFontDatabase::families(), all);

  // The font's own data draws the texts: the CJK ideograph "中" and kana "あ".
  const QRawFont raw(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                             static_cast<qsizetype>(resource.size())),
                     12);
  ASSERT_TRUE(raw.isValid());
  EXPECT_TRUE(raw.supportsCharacter(QChar(0x4E2D)));
  EXPECT_TRUE(raw.supportsCharacter(QChar(0x3042)));
}

}  // namespace
}  // namespace qel::trestan
