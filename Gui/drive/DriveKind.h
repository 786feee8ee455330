#pragma once
// The kinds of drive the drive pages tell apart, their lock state and their pictures.
#include <QString>

#include "device/Device.h"

namespace qel::trestan {

// The second-generation portable also carries the portable ATA flag: every test of the
// kinds asks for it first.
enum class DriveKind { PortableGen2, PortableNvme, PortableAta, Internal };
// Which password page a locked drive needs.
enum class LockKind { None, Ata, Nvme, Tcg };

DriveKind driveKindOf(const Device& device);
// The drive's lock as its last security answer left it; None for an unlocked or an
// internal drive.
LockKind lockKindOf(const Device& device);
// The decoded ATA security word says locked.
bool ataWordLocked(uint16_t word);

// The picture of the drive's model.
QString unlockedPictureOf(const Device& device);
// The locked picture of the drive's kind; the model's own picture for an internal drive.
QString lockedPictureOfKind(const Device& device);
// The locked picture named by the model ("...QJ355", "...ZIDU Portable", ...); the last
// matching rule wins. Empty when no rule names the model.
QString lockedPictureOfModel(const QString& model);

}  // namespace qel::trestan
