#pragma once
// The kept bootable image: "QELBIMG1", the number of parts (u32 LE), then each signed part
// as its length (u32 LE) and its bytes. The parts stay signed as they came from the update
// server, so every use of the file checks them again.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"

namespace qel::trestan::BootableImageFile {

inline constexpr int kPartCount = 9;
QByteArray compose(const QList<QByteArray>& signedParts);
// The parts' checked payloads, in order; 36 "Invalid file" when the file is not such an
// image, 38 when a part fails its check, and no payload at all after either.
ErrorCondition verify(const QByteArray& file, std::vector<std::vector<uint8_t>>& payloads);
// "software/release/tools/VEDRIX<C>/<V>/Bootable_<C>_v<V>.dmg.00<i>.signed"
QString partPath(const QString& concatName, const QString& version, int part);

}  // namespace qel::trestan::BootableImageFile
