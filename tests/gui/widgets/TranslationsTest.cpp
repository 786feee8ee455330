// The translations as this build made them: each .ts file refreshed from the code (every
// text the sources mark for translation), then compiled. A text of the program without a
// finished translation in every language fails here, whoever added it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/CorelibStatusTexts.h"
#include "support/GuiTest.h"

namespace {

const char* const kLanguages[] = {"de_DE", "es_ES", "fr_FR", "ja_JP", "ru_RU"};

struct Entry {
  QString context;
  QString source;
  QString type;                // "", "unfinished", "vanished" or "obsolete"
  QStringList translations;    // one, or one per plural form
};

struct TsFile {
  QString language;
  QList<Entry> entries;
  QString error;
};

QString refreshedPath(const char* language) {
  return QStringLiteral(TRESTAN_BINARY_ROOT "/resources/translations/ssdpell_%1.ts").arg(QLatin1String(language));
}

TsFile readTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = QStringLiteral("cannot open ") + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      ts.language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      entry = Entry{context, {}, {}, {}};
    } else if (name == QLatin1String("source")) {
      entry.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      entry.type = xml.attributes().value(QLatin1String("type")).toString();
      // Plural forms are children; a plain translation is the element's text.
      QString text;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          entry.translations.append(xml.readElementText());
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
      }
      if (entry.translations.isEmpty()) entry.translations.append(text);
      ts.entries.append(entry);
    }
  }
  if (xml.hasError()) ts.error = path + QStringLiteral(": ") + xml.errorString();
  return ts;
}

// The placeholders %1 to %99 of a text, sorted.
QStringList placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%(\\d{1,2})"));
  QStringList found;
  for (auto it = marker.globalMatch(text); it.hasNext();) found.append(it.next().captured(0));
  found.sort();
  return found;
}

std::string where(const char* language, const Entry& e) {
  return std::string(language) + " [" + e.context.toStdString() + "] \"" + e.source.left(70).toStdString() + "\"";
}

using TranslationsTest = testing_support::GuiTest;

// Every entry of every language is finished, still in the code, and keeps the
// placeholders of its source text.
TEST_F(TranslationsTest, EveryTextIsTranslatedInEveryLanguage) {
  for (const char* language : kLanguages) {
    const TsFile ts = readTs(refreshedPath(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    EXPECT_EQ(ts.language.toStdString(), language);
    EXPECT_FALSE(ts.entries.isEmpty()) << language;
    for (const Entry& e : ts.entries) {
      EXPECT_TRUE(e.type != QLatin1String("unfinished"))
          << where(language, e) << ": not translated; add its translation to resources/translations";
      EXPECT_TRUE(e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete"))
          << where(language, e)
          << ": the code has no such text (mark a text built at run time with QT_TRANSLATE_NOOP, or remove the entry)";
      for (const QString& t : e.translations) {
        EXPECT_FALSE(t.trimmed().isEmpty() && !e.source.trimmed().isEmpty()) << where(language, e) << ": empty";
        EXPECT_TRUE(placeholders(t) == placeholders(e.source)) << where(language, e) << " -> " << t.toStdString();
      }
    }
  }
}

// The five languages hold the same texts.
TEST_F(TranslationsTest, EveryLanguageHoldsTheSameTexts) {
  auto keys = [](const TsFile& ts) {
    QSet<QString> k;
    for (const Entry& e : ts.entries) k.insert(e.context + QChar(0x1f) + e.source);
    return k;
  };
  const QSet<QString> reference = keys(readTs(refreshedPath(kLanguages[0])));
  for (const char* language : kLanguages) {
    const QSet<QString> other = keys(readTs(refreshedPath(language)));
    for (const QString& k : reference - other) ADD_FAILURE() << language << " lacks " << k.toStdString();
    for (const QString& k : other - reference) ADD_FAILURE() << language << " alone has " << k.toStdString();
  }
}

// What the program loads is what was refreshed: each compiled file answers for a text of
// each page family with the refreshed file's translation.
TEST_F(TranslationsTest, CompiledFilesCarryTheRefreshedTranslations) {
  for (const char* language : kLanguages) {
    const TsFile ts = readTs(refreshedPath(language));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/ssdpell_%1.qm").arg(QLatin1String(language)))) << language;
    QSet<QString> contextsChecked;
    for (const Entry& e : ts.entries) {
      if (!e.type.isEmpty() || e.translations.size() != 1 || contextsChecked.contains(e.context)) continue;
      contextsChecked.insert(e.context);
      EXPECT_EQ(translator.translate(e.context.toUtf8().constData(), e.source.toUtf8().constData()).toStdString(),
                e.translations.first().toStdString())
          << where(language, e);
    }
    EXPECT_GT(contextsChecked.size(), 10) << language;
  }
}

// The device library's status texts come to the user inside error messages, looked up at
// run time: each is in every compiled language, under the context its error category uses.
TEST_F(TranslationsTest, EveryDeviceLibraryStatusTextIsTranslated) {
  for (const char* language : kLanguages) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/ssdpell_%1.qm").arg(QLatin1String(language)))) << language;
    for (const char* text : qel::trestan::corelibStatusTexts()) {
      const QString translated = translator.translate("qel::zazorucore", text);
      EXPECT_FALSE(translated.isEmpty()) << language << " \"" << text << "\"";
      EXPECT_NE(translated, QString::fromUtf8(text)) << language << ": left in English";
    }
  }
}

}  // namespace
