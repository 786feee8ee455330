// Every text the password pages and their pop-ups show, in each view, is translated in
// each of the five languages: built once in English and once per language, no text may
// stay English (a few words are the same in both).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QTranslator>
#include <functional>
#include <memory>

#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "security/ChangePasswordPopUp.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "security/PasswordStringFeedPopUp.h"
#include "security/RemovePasswordPopUp.h"
#include "security/TCGPasswordProtectionPane.h"
#include "widgets/HeaderWithHelp.h"

using namespace qel::trestan;

namespace {

using Texts = QMap<QString, QString>;

// Files each text under its view and the widget's object name, such as "ata279/title", so the same
// widget can be compared across languages. Hidden widgets are collected too, as findChildren does
// not look at visibility. Widgets that share a name within one view share a key, and the last one
// found stays.
void collect(QWidget* root, const QString& view, Texts& out) {
  out[view + "/title"] = root->windowTitle();
  for (QLabel* l : root->findChildren<QLabel*>()) out[view + "/" + l->objectName()] = l->text();
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) out[view + "/" + b->objectName()] = b->text();
  for (HeaderWithHelp* h : root->findChildren<HeaderWithHelp*>()) out[view + "/help"] = h->helpText();
}

// Every page in every view it draws from a drive's state, and every pop-up in its states.
Texts everyText() {
  Texts texts;
  {
    PasswordProtectionPane ata;
    // The words are written in hex but the keys carry them in decimal, so 0x0117 files its texts
    // under "ata279".
    for (ushort word : {0x0001, 0x0117, 0x0107, 0x0103, 0x0009}) {
      MutableDevice(ata.device())->setAtaSecurityStatus(word);
      // The page is redrawn after the new state is set and before its texts are read; otherwise
      // they would be filed under the wrong state.
      ata.refresh();
      collect(&ata, QStringLiteral("ata%1").arg(word), texts);
    }
    ata.removePasswordPopUp.prepare();
    collect(&ata.removePasswordPopUp, "remove-ata", texts);
  }
  {
    TCGPasswordProtectionPane tcg;
    for (int state : {1, 2, 4, 5, 7}) {
      MutableDevice(tcg.device())->setTcgSecurityState(state);
      tcg.refresh();
      collect(&tcg, QStringLiteral("tcg%1").arg(state), texts);
    }
    tcg.removePasswordPopUp.prepare();
    collect(&tcg.removePasswordPopUp, "remove-tcg", texts);
    collect(&tcg.changePasswordPopUp, "change", texts);
    tcg.progressPopUp.startSetPassword();
    // A view name for each state keeps both sets of texts: under one name the failure texts
    // collected next would replace these.
    collect(&tcg.progressPopUp, "progress-set", texts);
    tcg.progressPopUp.removePasswordFailed();
    collect(&tcg.progressPopUp, "progress-remove-failed", texts);
  }
  {
    NVMePasswordProtectionPane nvme;
    for (int state : {0, 1, 2, 4, 5}) {
      MutableDevice(nvme.device())->setNvmeSecurityState(state);
      nvme.refresh();
      collect(&nvme, QStringLiteral("nvme%1").arg(state), texts);
    }
    nvme.masterRemovePopUp.setPsidTexts();
    nvme.masterRemovePopUp.showFailure();
    collect(&nvme.masterRemovePopUp, "master-remove", texts);
    nvme.masterRemovePopUp.showRetriesExceeded();
    collect(&nvme.masterRemovePopUp, "master-remove-retries", texts);
    nvme.masterPasswordPopUp.onPushButtonCloseClicked();
    collect(&nvme.masterPasswordPopUp, "master", texts);
  }
  return texts;
}

// Texts without a letter, such as an empty title or a bare number, have nothing to translate and
// are left out of the comparison.
bool hasLetters(const QString& text) {
  for (QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

TEST(PasswordPageTranslations, EveryShownTextIsTranslatedInEveryLanguage) {
  const Texts english = everyText();
  // Guards against a collection that came out nearly empty, for which the loop below would pass
  // with little compared.
  ASSERT_GT(english.size(), 100);
  // Words that are the same in a language as in English.
  const QStringList same{"OK", "Dialog", "Error"};
  for (const char* language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ru_RU"}) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("ssdpell_") + QLatin1String(language), QStringLiteral(":/")));
    // Installed before the widgets are built, because everyText() makes new ones that pick up
    // their texts as they are built and refreshed. It is removed again so that the next language
    // runs with its own translator alone.
    QCoreApplication::installTranslator(&translator);
    const Texts translated = everyText();
    QCoreApplication::removeTranslator(&translator);
    for (auto it = english.begin(); it != english.end(); ++it) {
      // Whole texts are matched: "Error" alone is let through, while a longer text containing that
      // word is still compared.
      if (!hasLetters(it.value()) || same.contains(it.value())) continue;
      if (it.key().endsWith("/labelMessage") || it.key().contains("/labelWhyNoTextMatch")) continue;
      EXPECT_NE(translated.value(it.key()), it.value()) << language << " " << it.key().toStdString() << ": "
                                                        << it.value().toStdString();
    }
  }
}

}  // namespace
