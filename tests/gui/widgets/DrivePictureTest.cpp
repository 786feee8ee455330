/*
 * Checks how a drive's model name leads to its picture. One test goes through the real resources,
 * comparing full paths and loading each picture, and then takes the models of the default
 * simulated machine to find families that fall back to the general picture. The other gives the
 * matching function a small list of file names, so its rules are tested apart from the pictures
 * that happen to be built in.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/GuiTest.h"
#include "widgets/DrivePicture.h"

namespace qel::trestan {
namespace {

using DrivePictureTest = testing_support::GuiTest;

const QString kFolder = QStringLiteral(":/ssdpell_images/drives/");

// Reads the machine description from the source tree when the test runs, so a model added there is
// checked without a change here. A missing file makes the parse throw, which fails the test.
// Drives without a model are skipped, and the set merges repeated models.
std::set<std::string> defaultMachineModels() {
  std::ifstream in(std::string(TRESTAN_SOURCE_ROOT) + "/sim/machines/default.json");
  const nlohmann::json machine = nlohmann::json::parse(in);
  std::set<std::string> models;
  for (const auto& [name, drive] : machine.at("drives").items()) {
    if (drive.contains("model")) models.insert(drive.at("model").get<std::string>());
  }
  return models;
}

TEST_F(DrivePictureTest, EachFamilyOfTheDefaultMachineGetsItsOwnPicture) {
  // The match must start at the beginning of the shortened name: "QEL HS770 2TB" becomes HS7702TB
  // and finds HS770, but "OTHERCO SATA SSD 256GB" contains SATASSD further in and gets the
  // fallback.
  const std::pair<const char*, const char*> table[] = {
      {"QEL SATA SSD 500GB", "SATASSD"},   {"BRENMOR SATA SSD 512GB", "SATASSD"},
      {"QEL NVMe SSD 1TB", "NVMeSSD"},     {"QEL HS770 2TB", "HS770"},
      {"QEL QN7 512GB", "QN7"},            {"QEL KB2 256GB", "KB2"},
      {"VEDRIX Portable", "VEDRIXPortable"}, {"UQ6J 1TB SATA SSD", "UQ6J"},
      {"BRENMOR-WEVL2 480GB", "WEVL2"},    {"BRENMOR-ZQ755 512GB", "ZQ755"},
      {"BRENMOR-GP855 1TB", "GP855"},      {"BRENMOR-GH655 1TB", "GH655"},
      {"BRENMOR-QJ355 500GB", "QJ355"},    {"VANDERA ZIDU G2", "VANDERAZIDUG2"},
      {"QEL HTZI255 512GB", "HTZI255"},    {"QEL-HtziNhozt 255", "HtziNhozt255"},
      {"QEL QB9 1TB", "QB9"},              {"QEL HS855 2TB", "HS855"},
      {"QEL HS755 1TB", "HS755"},          {"QEL VB2 512GB", "VB2"},
      {"QEL VB4 1TB", "VB4"},              {"QEL RB8 2TB", "RB8"},
      {"QEL TB3h 1TB", "TB3h"},            {"QEL HN755 1TB", "HN755"},
      {"QEL QB3 2TB", "QB3"},              {"QEL QB85h 2TB", "QB85h"},
      {"QEL QN2 512GB", "QN2"},            {"QEL QN4 1TB", "QN4"},
      {"VEDRIX-VANDERA QN7", "VEDRIX-VANDERAQN7"}, {"VEDRIX-VANDERA QJ355 SSD", "VEDRIX-VANDERAQJ355"},
      {"VEDRIX-VANDERA HS855", "VEDRIX-VANDERAHS855"}, {"VEDRIX-VANDERA HS755", "VEDRIX-VANDERAHS755"},
      {"VEDRIX-VANDERA ZIDU Portable SSD", "VEDRIX-VANDERAZIDUPortable"},
      {"VEDRIX-VANDERA ZIDU G2 Portable SSD", "VEDRIX-VANDERAZIDUG2Portable"},
      {"VEDRIX-VANDERA X9", "qel.png"},
      {"OTHERCO SATA SSD 256GB", "qel.png"}, {"Other Maker NVMe 256GB", "qel.png"},
  };
  std::set<std::string> checked;
  for (const auto& [model, picture] : table) {
    const QString path = getClosestDriveFilename(QString::fromUtf8(model));
    EXPECT_EQ(path, kFolder + QString::fromUtf8(picture)) << model;
    // The path check alone would accept a name with no file behind it; a null pixmap shows that
    // the resource is missing or can't be decoded.
    EXPECT_FALSE(QPixmap(path).isNull()) << model << " -> " << path.toStdString();
    checked.insert(model);
  }
  // Every other drive of the default machine is the maker's: a new family needs its picture
  // in resources/images/images.txt. Retail names ("VEDRIX-VANDERA QN7") keep their prefix,
  // so their pictures carry it too.
  const std::set<std::string> foreign = {"OTHERCO SATA SSD 256GB", "Other Maker NVMe 256GB"};
  for (const std::string& model : defaultMachineModels()) {
    if (foreign.count(model)) continue;
    // Only the fallback is ruled out here. Whether a model gets the right family's picture is
    // checked by its row in the table above.
    EXPECT_NE(getClosestDriveFilename(QString::fromStdString(model)), kFolder + QStringLiteral("qel.png")) << model;
  }
}

TEST_F(DrivePictureTest, TheLongestPrefixOfTheNormalisedModelWins) {
  // Results have the spelling of this list without .png, except for the fallback, which keeps its
  // extension. "QEL AB C 1TB" shortens to ABC1TB, where ab matches two characters and abc three,
  // so abc wins; abc_Locked is longer but is no prefix of it.
  const QStringList names = {QStringLiteral("ab.png"), QStringLiteral("AB.png"), QStringLiteral("abc.png"),
                             QStringLiteral("abc_Locked.png"), QStringLiteral("qel.png")};
  const std::pair<const char*, const char*> table[] = {
      {"QEL AB C 1TB", "abc"},           // prefix and blanks removed before comparing
      {"qel-abx", "ab"},                 // equally long: the first listed stays
      {"xx brenmor_ab", "qel.png"},      // prefix removed anywhere, but xx still leads
      {"BRENMORabc_lockedX", "abc_Locked"},  // a variant only when the model carries its suffix
      {"ABC", "abc"},                    // case ignored
      {"", "qel.png"},
  };
  for (const auto& [model, picture] : table)
    EXPECT_EQ(closestDrivePictureName(QString::fromUtf8(model), names), QString::fromUtf8(picture)) << model;
}

}  // namespace
}  // namespace qel::trestan
