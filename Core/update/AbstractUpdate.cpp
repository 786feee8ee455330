/*
 * Gets an update's bytes into memory, has the drive accept firmware, and rates the update against
 * the installed version. Firmware goes through downloadIfEmpty, which calls the variant's download
 * to fill m_image, and then prepareImage, which hands the bytes to the device; software stops
 * after the download. The local variants run both steps in verify, which must succeed before their
 * version texts mean anything. m_image and m_prepared remember finished steps, so a fetch after a
 * successful verify neither downloads nor prepares again.
 */
#include "update/AbstractUpdate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <optional>
#include <string>

#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/NullProgress.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "firmware/FirmwareVersion.h"
#include "firmware/ImageVersionForm.h"
#include "update/NetQt.h"
#include "update/SignatureChecks.h"

namespace qel::trestan {

namespace {

// These codes go to appError, while Libnet wraps update client results in a category of their own,
// so the same number has a different text in each. 17 is also a result of getFileFromPackage,
// where the switch passes it on unchanged.
constexpr int kCouldNotDownloadFirmware = 3;
constexpr int kFailedToReadFile = 17;
constexpr int kInvalidFile = 36;
constexpr int kNoSuchItem = 37;
constexpr int kCannotOpenForReading = 15;
constexpr int kOperationCancelled = 35;

ErrorCondition Libnet(int code) { return ErrorCondition(code, LibnetCategory()); }

std::vector<uint8_t> Bytes(const QByteArray& a) { return std::vector<uint8_t>(a.begin(), a.end()); }

zazorucore::FirmwareVersion VersionOf(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return zazorucore::FirmwareVersion(utf8.constData());
}

}  // namespace

// Splitting before encoding keeps the slashes as separators while everything inside a part is
// escaped: "firmware/a b/x?.bin" becomes "firmware/a%20b/x%3F.bin". On false, encoded is left
// untouched.
bool serverFilePath(const QString& path, QString& encoded) {
  QStringList parts = path.split(QLatin1Char('/'));
  if (parts.isEmpty() || parts.last().isEmpty()) return false;
  for (QString& part : parts) {
    if (part == QLatin1String(".") || part == QLatin1String("..")) return false;
    part = QString::fromLatin1(QUrl::toPercentEncoding(part));
  }
  encoded = parts.join(QLatin1Char('/'));
  return true;
}

// The order of the tests matters: a proposed "unknown" wins even over a current "Unavailable" and
// gives Upgrade, and neither text may reach the version comparison. NotKnown is what remains when
// none of less, greater and equal holds between the two versions. The words are string literals,
// so *word stays valid after the return.
VersionState versionStateOf(const QString& current, const QString& proposed, const char** word) {
  struct Decision {
    VersionState state;
    const char* word;
  };
  const Decision d = [&]() -> Decision {
    if (proposed == QLatin1String("unknown")) return {Upgrade, "unknown device"};
    if (current == QLatin1String("Unavailable")) return {NoChange, "unavailable"};
    const zazorucore::FirmwareVersion now = VersionOf(current), offered = VersionOf(proposed);
    if (offered < now) return {Downgrade, "downgrade"};
    if (offered > now) return {Upgrade, "upgrade"};
    if (offered == now) return {NoChange, "no change"};
    return {NotKnown, "not known"};
  }();
  if (word) *word = d.word;
  return d.state;
}

// Only the comparison uses the rewritten form; newVersion and the log line in getVersionState keep
// the image's own text. Like versionStateOf, it sets *word on each path when word is given, which
// getVersionState relies on when it logs the word.
VersionState imageVersionStateOf(const QString& current, const QString& imageVersion, const char** word) {
  // "unknown" and "Unavailable" are no versions: their rules stay as they are.
  if (imageVersion == QLatin1String("unknown") || current == QLatin1String("Unavailable"))
    return versionStateOf(current, imageVersion, word);
  const std::optional<std::string> inDriveForm =
      zazorucore::ImageVersionForm::AsRevision(imageVersion.toStdString(), current.toStdString());
  if (!inDriveForm) {
    if (word) *word = "not known";
    return NotKnown;
  }
  return versionStateOf(current, QString::fromStdString(*inDriveForm), word);
}

VersionState AbstractUpdate::getVersionState() const {
  LogStream(3) << "AbstractUpdate::getVersionState called\n";
  const QString current = currentVersion();
  const QString proposed = comparedVersion();
  LogStream(3) << "Firmware update for device " << m_device->serialNumber() << ", current version = " << current
               << ", proposed version = " << proposed << "\n";
  const char* word = nullptr;
  // The virtual stateOf picks the rule: server offers compare the texts directly, local images go
  // through imageVersionStateOf first.
  const VersionState state = stateOf(current, proposed, &word);
  LogStream(3) << "The status of this operation is " << word << "\n";
  return state;
}

QString AbstractUpdate::currentVersion() const { return m_device->firmwareRevision(); }

ErrorCondition AbstractUpdate::downloadIfEmpty(Progress& progress) {
  // A filled image counts as downloaded, so this is also what lets verify and a later fetch share
  // one transfer.
  if (!m_image.empty()) return noError();
  const ErrorCondition e = download(m_image, progress);
  // Cleared because a download could have written part of its output before failing, and a
  // non-empty image would be taken as complete by the next call.
  if (!e.succeeded()) m_image.clear();
  return e;
}

ErrorCondition AbstractUpdate::prepareImage(bool* done) {
  // On this early return *done is not written, so a second verify keeps the destructive flag that
  // the first one stored.
  if (m_prepared) return noError();
  bool reported = false;
  const ErrorCondition e = m_device->prepareFirmwareImage(m_image, reported);
  if (done) *done = reported;
  if (!e.succeeded()) return e;
  // Preparing only pads an image; whether it is firmware of this drive at all is what its
  // parser says when it reads the version (an image of another size or layout is refused
  // here, before anything is written), and whether the version is of the drive's own line
  // (a family whose images carry the same header but other letters).
  QString version;
  if (const ErrorCondition read = m_device->firmwareImageVersion(m_image, version); !read.succeeded()) return read;
  // Needs the version just read, so it can only follow firmwareImageVersion. A mismatch ends as an
  // invalid firmware error although the parser accepted the image.
  if (zazorucore::ImageVersionForm::OfAnotherFamily(version.toStdString(), m_device->firmwareRevision().toStdString()))
    return ErrorCondition(zazorucore::STATUS_FIRMWARE_INVALID, CorelibCategory());
  // Set only after preparation, version reading and the family check have all passed; after a
  // failure at any of them the next call runs all three again on the image still held.
  m_prepared = true;
  return e;
}

ErrorCondition AbstractUpdate::fetch(Progress& progress) {
  if (const ErrorCondition e = downloadIfEmpty(progress); !e.succeeded()) return e;
  return prepareImage();
}

ErrorCondition FirmwareUpdate::download(std::vector<uint8_t>& out, Progress& progress) {
  QString path;
  // The folder and file name come from the server's answer, so the joined path is checked and
  // encoded before any request. An offer without a file name leaves an empty last part and is
  // refused here.
  if (!serverFilePath(QStringLiteral("firmware/") + m_spec.dir() + QLatin1Char('/') + m_spec.fileName(), path)) {
    LogStream(0) << "The server named a firmware file outside its folder: " << m_spec.dir() << "/" << m_spec.fileName()
                 << "\n";
    return appError(kInvalidFile);
  }
  QByteArray body;
  const int result = NetQt::instance().getFile(path, body, &progress);
  // A transfer that failed keeps its own code (and so its text); an empty answer is no
  // firmware either.
  if (result != 0) return Libnet(result);
  if (body.isEmpty()) return appError(kCouldNotDownloadFirmware);
  out = Bytes(body);
  return noError();
}

ErrorCondition SoftwareUpdate::download(std::vector<uint8_t>& out, Progress& progress) {
  QString path;
  if (!serverFilePath(QStringLiteral("software/") + m_spec.dir() + QLatin1Char('/') + m_spec.fileName(), path)) {
    LogStream(0) << "The server named a software file outside its folder: " << m_spec.dir() << "/" << m_spec.fileName()
                 << "\n";
    return appError(kInvalidFile);
  }
  QByteArray body;
  const int result = NetQt::instance().getFile(path, body, &progress);
  if (result != 0) return Libnet(result);
  if (body.isEmpty()) return Libnet(1);
  QString name;
  std::vector<uint8_t> payload;
  // The payload goes into a local vector first: out, m_fileName and the file path change only once
  // the check has succeeded, so a rejected file leaves no trace in this object.
  const ErrorCondition checked = checkDownloadedBlob(body.constData(), int(body.size()), &name, &payload);
  if (!checked.succeeded()) return checked;
  m_fileName = name;
  setFilePath(name);
  out = std::move(payload);
  return noError();
}

QString ToolsUpdate::currentVersion() const { return QCoreApplication::applicationVersion(); }

// The one static object lives until the program ends, so the returned reference stays valid for
// every caller.
Progress& LocalFirmwareUpdate::verifyProgress() {
  static NullProgress nobody;
  return nobody;
}

// The version is read again at the end because prepareImage keeps the one it read to itself. Until
// this has succeeded, newVersion is empty and isDestructive says false.
ErrorCondition LocalFirmwareUpdate::verify() {
  if (const ErrorCondition e = downloadIfEmpty(verifyProgress()); !e.succeeded()) return e;
  if (const ErrorCondition e = prepareImage(&m_destructive); !e.succeeded()) return e;
  return m_device->firmwareImageVersion(m_image, m_imageVersion);
}

LocFirmwareUpdate::LocFirmwareUpdate(Device device, QString location, std::shared_ptr<Progress> progress)
    : LocalFirmwareUpdate(std::move(device)), m_location(std::move(location)), m_progress(std::move(progress)) {}

Progress& LocFirmwareUpdate::verifyProgress() {
  return m_progress ? *m_progress : LocalFirmwareUpdate::verifyProgress();
}

// Works part by part: "beta/x1/" splits into "beta", "x1" and an empty end, which is dropped, and
// passes. "a//b" and "/" fail because the pattern needs at least one character in each remaining
// part.
bool LocFirmwareUpdate::isPlainLocation(const QString& location) {
  static const QRegularExpression part(QStringLiteral("^[A-Za-z0-9_.-]+$"));
  if (location.isEmpty()) return false;
  QStringList parts = location.split(QLatin1Char('/'));
  if (parts.size() > 1 && parts.last().isEmpty()) parts.removeLast();  // "folder/" is "folder"
  for (const QString& p : parts)
    if (p == QLatin1String(".") || p == QLatin1String("..") || !part.match(p).hasMatch()) return false;
  return true;
}

ErrorCondition LocFirmwareUpdate::download(std::vector<uint8_t>& out, Progress& progress) {
  // The location is typed by a person: it names folders under "firmware/" and nothing else.
  if (!isPlainLocation(m_location)) {
    LogStream(1) << "Firmware location refused: not a plain folder name\n";
    return appError(kNoSuchItem);
  }
  QString path = QStringLiteral("firmware/") + m_location + QLatin1Char('/') + m_device->firmwareFileName();
  // A location accepted with a trailing slash would otherwise give "firmware/folder//file"; this
  // brings it back to single slashes.
  path.replace(QStringLiteral("//"), QStringLiteral("/"));
  QByteArray body;
  const int result = NetQt::instance().getFile(path, body, &progress);
  if (result != 0) return Libnet(result);
  if (body.isEmpty()) return Libnet(3);
  out = Bytes(body);
  return noError();
}

ErrorCondition PkgFirmwareUpdate::download(std::vector<uint8_t>& out, Progress& progress) {
  QByteArray body;
  const int result = NetQt::instance().getFileFromPackage(m_device, m_packagePath, body, &progress);
  // Translates two kinds of result into one category: the LIBPKG codes are mapped to the program's
  // own, and any other non-zero result is taken as already being one. Success with no bytes counts
  // as a read failure.
  switch (result) {
    case 0:
      if (body.isEmpty()) return appError(kFailedToReadFile);
      out = Bytes(body);
      return noError();
    case kFailedToReadFile:
      return appError(kFailedToReadFile);
    // The package reader's own failures, in words of the program's table.
    case LIBPKG_BAD_FILE:
      return appError(kInvalidFile);
    case LIBPKG_NOT_FOUND:
      return appError(kNoSuchItem);
    case LIBPKG_CANNOT_READ:
      return appError(kCannotOpenForReading);
    case LIBPKG_CANCELLED:
      return appError(kOperationCancelled);
    default:
      return appError(result);
  }
}

ErrorCondition RawFirmwareUpdate::download(std::vector<uint8_t>& out, Progress& progress) {
  QByteArray body;
  // The limit comes from the drive, so the same file can be judged differently for another model.
  const uint64_t largest = m_device->largestFirmwareImage();
  const int result = NetQt::instance().readLocalFile(m_imagePath, body, progress, static_cast<qint64>(largest));
  if (result != 0) return appError(result);
  if (body.isEmpty()) return appError(kFailedToReadFile);
  out = Bytes(body);
  return noError();
}

ErrorCondition RawFirmwareUpdate::verify() {
  const ErrorCondition e = LocalFirmwareUpdate::verify();
  if (!e.succeeded()) return e;
  // Must be saved before the display text replaces it, because comparedVersion returns this copy.
  // For an unreadable version in /tmp/a.bin, newVersion shows "a.bin" while the comparison still
  // sees "unknown" and yields Upgrade. The canonical path resolves links, so the name shown is
  // that of the target file.
  m_parsedVersion = m_imageVersion;
  if (m_imageVersion == QLatin1String("unknown"))
    m_imageVersion = QFileInfo(m_imagePath).canonicalFilePath().split(QLatin1Char('/')).last();
  return noError();
}

}  // namespace qel::trestan
