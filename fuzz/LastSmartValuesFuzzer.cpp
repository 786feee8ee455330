// "lastSmartValues.csv" as the program reads it: records of this program under drive keys
// and of earlier files under run-together keys; what was read is written and read back
// the same, and the interface CRC count never comes from the file.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "alerts/CSVReadWriter.h"
#include "device/DriveKey.h"

using qel::trestan::CSVReadWriter;
using qel::trestan::DriveKey;
using qel::trestan::LastSmartValues;
using qel::trestan::LastSmartValuesFile;

namespace fuzzing {

namespace {
void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}
}  // namespace

void WriteSeeds(const std::filesystem::path& dir) {
  LastSmartValuesFile values;
  values.byKey.insert(DriveKey::of(QStringLiteral("QEL SSD, 512GB"), QStringLiteral("S/N \"1\"")),
                      LastSmartValues{40, 0, 7, 3, 95, 0, 0, 0});
  values.byKey.insert(DriveKey::of(QStringLiteral("M\n2"), QStringLiteral("日本\\")), LastSmartValues{});
  values.byLegacyKey.insert(QStringLiteral("AB12"), LastSmartValues{41, 1, -1, 2, 9, 1, 1, 1});
  Seed(dir, "written", CSVReadWriter::lastValuesText(values));
  Seed(dir, "earlier", "1,AB12,40,0,7,3,95,0,0,0\n2,A/B12,41,0,7,3,94,0,0,0\n1,short,1,2\r\n");
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  LastSmartValuesFile first;
  int skipped = 0;
  CSVReadWriter::parseLastValues(bytes, first, &skipped);
  if (skipped < 0) std::abort();
  for (const auto* map : {&first.byKey, &first.byLegacyKey})
    for (const LastSmartValues& v : *map)
      if (v.crcErrorCount != -1) std::abort();

  LastSmartValuesFile second;
  int skippedAgain = 0;
  CSVReadWriter::parseLastValues(CSVReadWriter::lastValuesText(first), second, &skippedAgain);
  if (skippedAgain != 0 || second.byKey != first.byKey || second.byLegacyKey != first.byLegacyKey) std::abort();

  // A stored key gives back its earlier run-together form or nothing; a key made of any
  // two texts gives back the two run together.
  for (auto it = first.byKey.cbegin(); it != first.byKey.cend(); ++it) (void)DriveKey::legacyOf(it.key());
  for (auto it = first.byLegacyKey.cbegin(); it != first.byLegacyKey.cend(); ++it) {
    const QString half = it.key().left(it.key().size() / 2);
    const QString rest = it.key().mid(half.size());
    if (DriveKey::legacyOf(DriveKey::of(half, rest)) != it.key()) std::abort();
  }
  return 0;
}
