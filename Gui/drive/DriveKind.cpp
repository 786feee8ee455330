/*
 * Sorts a drive into one of four kinds from its own flags, and derives from that kind which lock
 * applies and which picture resource shows it. The lock test and the two pictures chosen by kind
 * switch on the answer of driveKindOf, so a change in its order of tests moves them all. Nothing
 * is kept between calls: each answer reflects what the device object reports at that moment.
 * lockedPictureOfModel stands apart and goes by the model text alone.
 */
#include "drive/DriveKind.h"

#include "device/DeviceImpl.h"
#include "security/SecurityInfo.h"
#include "widgets/DrivePicture.h"

namespace qel::trestan {

namespace {

// The TCG and the NVMe state are both compared with this value; the ATA status word is decoded by
// SecurityInfo instead.
constexpr uint16_t kStateLocked = 1;

const char* const kGen2Picture = ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable.png";
const char* const kGen2Locked = ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSG2Portable_Locked.png";
const char* const kNvmePortablePicture = ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable.png";
const char* const kNvmePortableLocked = ":/ssdpell_images/drives/VEDRIX-VANDERAPLUSPortable_Locked.png";
const char* const kBrandedQj355Locked = ":/ssdpell_images/drives/VEDRIX-VANDERAQJ355_Locked.png";
const char* const kQj355Locked = ":/ssdpell_images/drives/QJ355_Locked.png";

}  // namespace

DriveKind driveKindOf(const Device& device) {
  if (device->isPortableGen2()) return DriveKind::PortableGen2;
  const zazorucore::DeviceInfo identity = device->identity();
  // A drive that reports both bridge flags counts as NVMe, because this test comes first.
  if (identity.isUsbNvmeBridge) return DriveKind::PortableNvme;
  if (identity.isUsbSataBridge) return DriveKind::PortableAta;
  return DriveKind::Internal;
}

bool ataWordLocked(uint16_t word) {
  SecurityInfo info;
  info.setFromWord(word);
  // A locked mark without security support does not count as locked.
  return info.isSupported() && info.isLocked();
}

LockKind lockKindOf(const Device& device) {
  switch (driveKindOf(device)) {
    case DriveKind::PortableGen2: return device->tcgSecurityState() == kStateLocked ? LockKind::Tcg : LockKind::None;
    case DriveKind::PortableNvme: return device->nvmeSecurityState() == kStateLocked ? LockKind::Nvme : LockKind::None;
    case DriveKind::PortableAta: return ataWordLocked(device->ataSecurityStatus()) ? LockKind::Ata : LockKind::None;
    case DriveKind::Internal: break;
  }
  // Internal drives get here through the break, with no security state read.
  return LockKind::None;
}

QString unlockedPictureOf(const Device& device) {
  switch (driveKindOf(device)) {
    case DriveKind::PortableGen2: return QString::fromLatin1(kGen2Picture);
    case DriveKind::PortableNvme: return QString::fromLatin1(kNvmePortablePicture);
    default: return getClosestDriveFilename(device->model());
  }
}

QString lockedPictureOfKind(const Device& device) {
  switch (driveKindOf(device)) {
    case DriveKind::PortableGen2: return QString::fromLatin1(kGen2Locked);
    case DriveKind::PortableNvme: return QString::fromLatin1(kNvmePortableLocked);
    case DriveKind::PortableAta:
      return QString::fromLatin1(device->model().contains(QLatin1String("VEDRIX-VANDERA QJ355")) ? kBrandedQj355Locked
                                                                                                 : kQj355Locked);
    case DriveKind::Internal: break;
  }
  return getClosestDriveFilename(device->model());
}

QString lockedPictureOfModel(const QString& model) {
  struct Rule {
    const char* modelPart;
    const char* picture;
  };
  static const Rule kRules[] = {
      {"VEDRIX-VANDERA QJ355", kBrandedQj355Locked},
      {"BRENMOR-QJ355", kQj355Locked},
      {"VEDRIX-VANDERA ZIDU Portable", kNvmePortableLocked},
      {"VEDRIX-VANDERA ZIDU G2 Portable", kGen2Locked},
  };
  QString picture;
  // The match is on part of the name, case included. "VEDRIX-VANDERA ZIDU G2 Portable 1TB" fits
  // only the last rule, since "G2" splits the text the third rule looks for.
  for (const Rule& rule : kRules)
    if (model.contains(QLatin1String(rule.modelPart))) picture = QString::fromLatin1(rule.picture);
  return picture;
}

}  // namespace qel::trestan
