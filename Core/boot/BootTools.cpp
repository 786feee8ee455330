/*
 * Builds bootable sticks: a Linux image written raw to the disk, then files copied into a folder
 * of the new file system, with run.sh holding the drelk command lines to run. writeMedia leads to
 * createBootMedia for firmware updates or createBootMediaErase for erase and format; both prepare
 * lines and downloads first, then go through writeImage, waitForStickFolder and writeStickFile,
 * moving stickState_ forward as the stick changes. The static part lists the sticks on offer and
 * writes images, leaving out disks named by a process-wide source that one mutex guards.
 */
#include "boot/BootTools.h"

#include <windows.h>

#include <QCryptographicHash>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <memory>

#include "app/CoreLog.h"
#include "app/LogStream.h"
#include "app/Progress.h"
#include "app/WorkItemControl.h"
#include "boot/RawUsbWriter.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"
#include "update/AbstractUpdate.h"
#include "update/SignatureChecks.h"

namespace qel::trestan {

namespace {

// The device library's progress on top of the application's.
class ProgressShim : public zazorucore::QELProgress {
 public:
  // Borrows the progress object, which must outlive the shim.
  explicit ProgressShim(Progress* p) : progress(p) {}
  // The answer is true each time, so a stop does not travel this way; it goes through the
  // WorkItemControl.
  bool SetProgress(float percent) override {
    progress->update(percent);
    return true;
  }

 private:
  Progress* progress;
};

// Guards Source() and SourceOwner() together, since the two must change as a pair. Statics inside
// functions are built on first use, so the order in which source files are initialised does not
// matter.
QMutex& SourceMutex() {
  static QMutex m;
  return m;
}
std::function<std::set<int>()>& Source() {
  static std::function<std::set<int>()> s;
  return s;
}
// Who set the source (null: nobody in particular).
const void*& SourceOwner() {
  static const void* owner = nullptr;
  return owner;
}

std::u16string Wide(const QString& s) { return s.toStdU16String(); }

// Makes one shell word in single quotes. A quote inside closes the string, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
QString Quoted(const QString& value) {
  QString escaped = value;
  escaped.replace(QLatin1Char('\''), QLatin1String("'\\''"));
  return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString NativePath(QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); }

// The application's "Process aborted by user": the creation stopped at the user's request.
constexpr int kStopped = 41;
// The raw writer's answer when it stopped between blocks.
constexpr int kWriteStopped = 35;

}  // namespace

BootTools::BootTools(QList<QSharedPointer<BinaryUpdate>> updateList) : updateList_(std::move(updateList)) {}

BootTools::BootTools(QString serial) : serial_(std::move(serial)) {}

BootTools::BootTools(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser)
    : serial_(std::move(serial)),
      formatNVMe_(true),
      nsid_(nsid),
      lbaf_(lbaf),
      ms_(ms),
      pi_(pi),
      pil_(pil),
      ses_(ses),
      simpleUser_(simpleUser) {}

// ---- run.sh lines

bool BootTools::isPlainValue(const QString& value) {
  // Accepts 1 to 64 ASCII letters, digits, dots, underscores and hyphens. A leading hyphen could
  // be read as an option by the command, and a leading dot would allow names such as "..". Slashes
  // are not in the set, so a firmware file name cannot point outside the stick's folder.
  if (value.isEmpty() || value.size() > 64 || value.front() == QLatin1Char('-') || value.front() == QLatin1Char('.'))
    return false;
  for (QChar c : value) {
    const char16_t u = c.unicode();
    const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
                    u == '_' || u == '-';
    if (!ok) return false;
  }
  return true;
}

// Leaves line untouched when it answers false. FW1.bin and S123 give: drelk --log -fwupd -raw
// 'FW1.bin' -serial 'S123'.
bool BootTools::firmwareLine(const QString& firmwareFileName, const QString& serial, QString& line) {
  if (!isPlainValue(firmwareFileName) || !isPlainValue(serial)) return false;
  line = QStringLiteral("drelk --log %1 -raw ").arg(QStringLiteral("-fwupd")) + Quoted(firmwareFileName) +
         QStringLiteral(" -serial ") + Quoted(serial);
  return true;
}

bool BootTools::secureEraseLine(const QString& serial, QString& line) {
  if (!isPlainValue(serial)) return false;
  line = QStringLiteral("drelk --log --serase --force --serial ") + Quoted(serial);
  return true;
}

// Answers 0 with the line filled in, 44 for an erase setting outside 0 to 2, or 42 for a serial
// that is not plain; if both are wrong, 44 wins because it is tested first. Setting 0 adds only a
// space, which the shell ignores between words.
int BootTools::formatLine(const QString& serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                          QString& line) {
  QString erase;
  switch (ses) {
    case 0: erase = QStringLiteral(" "); break;
    case 1: erase = QStringLiteral(" --serase"); break;
    case 2: erase = QStringLiteral(" --crypto"); break;
    default: return 44;
  }
  if (!isPlainValue(serial)) return 42;
  line = QStringLiteral("drelk --log --nsformat ") + Quoted(QString::number(lbaf)) + QStringLiteral(" --ns ") +
         Quoted(QString::number(nsid)) + erase + QStringLiteral(" --pi ") + Quoted(QString::number(pi)) +
         QStringLiteral(" --ms=") + Quoted(ms ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(" --pil=") +
         Quoted(pil ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(" --serial ") + Quoted(serial);
  return 0;
}

// ---- media

int BootTools::writeMedia(const QString& destination, Progress& progress, WorkItemControl& control, bool erase) {
  // Asks only whether some stick is on offer; the destination name is checked later, in
  // createBootableUSB.
  if (!hasUSBStick()) return 4;
  return erase ? createBootMediaErase(destination, progress, control) : createBootMedia(destination, progress, control);
}

// Answers 0 with the verified content in payload, the transfer's own code, or 1 for an empty
// reply, a failed check or empty content. The payload is emptied first, so a failure leaves
// nothing from an earlier call.
int BootTools::downloadVerifiedFile(const QString& serverPath, Progress& progress, QByteArray& payload) {
  payload.clear();
  QByteArray bytes;
  const int status = NetQt::instance().getFile(serverPath, bytes, &progress);
  if (status != 0) return status;
  if (bytes.isEmpty()) return 1;
  std::vector<uint8_t> verified;
  const ErrorCondition check =
      checkDownloadedBlob(bytes.constData(), static_cast<int>(bytes.size()), nullptr, &verified);
  if (!check.succeeded() || verified.empty()) {
    LogStream(3) << "Signature check failed\n";
    return 1;
  }
  payload = QByteArray(reinterpret_cast<const char*>(verified.data()), static_cast<qsizetype>(verified.size()));
  return 0;
}

// True means failure, the reverse of the usual sense: callers write "if (fetchLinuxImage(...))"
// for their error path. On success linuxImage_ holds the verified image that writeImage uses.
bool BootTools::fetchLinuxImage(Progress& progress) {
  return downloadVerifiedFile(QString::fromLatin1(kLinuxImagePath), progress, linuxImage_) != 0;
}

// Needs linuxImage_ filled by fetchLinuxImage. It translates the raw writer's 35 into the
// application's 41 and records in stickState_ how far the stick got; other error codes pass
// through unchanged.
int BootTools::writeImage(const QString& destination, Progress& progress, WorkItemControl& control) {
  // The last point at which the stick is still as the user left it.
  if (control.isAbortRequested()) return kStopped;
  MemoryImageSource image(kLinuxImagePath);
  image.append(reinterpret_cast<const uint8_t*>(linuxImage_.constData()), static_cast<size_t>(linuxImage_.size()));
  const int code = createBootableUSB(image, progress, destination, control);
  if (code == kWriteStopped) {
    // Stopped between two blocks: what was there is partly overwritten, the image incomplete.
    stickState_ = StickState::PartlyWritten;
    return kStopped;
  }
  if (code != 0) return code;
  stickState_ = StickState::ImageOnly;
  // run.sh is written last, so a stop from here on leaves a stick that starts the computer
  // and changes no drive.
  return control.isAbortRequested() ? kStopped : 0;
}

namespace {

bool FolderExists(const QString& folder) {
  // Opening the folder mounts the stick's new file system.
  const std::u16string wide = Wide(NativePath(folder));
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a directory; without it the call
  // fails even when the folder is there.
  HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(wide.c_str()), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

}  // namespace

// Returns the path whether or not the folder was found, so a caller must test it or let the next
// write fail. The first look comes after 500 ms; with retry a second one follows after another 500
// ms, while without it the second pause still passes but the look is left to the caller.
QString BootTools::waitForStickFolder(const QString& destination, bool retry) {
  const QString folder = destination + QString::fromLatin1(kStickFolder);
  const auto exists = [&] { return FolderExists(folder); };
  QThread::msleep(500);
  if (exists()) {
    LogStream(3) << "BootTools::createBootMedia: dir found absolute path = " << folder << "\n";
    return folder;
  }
  LogStream(3) << "BootTools::createBootMedia: dir NOT found dir name = " << folder << "\n";
  QThread::msleep(500);
  if (!retry) return folder;
  if (exists())
    LogStream(3) << "BootTools::createBootMedia: dir found absolute path = " << folder << "\n";
  else
    LogStream(3) << "BootTools::createBootMedia: retried but dir NOT found \n";
  return folder;
}

// Creates or replaces the file and answers true only if every byte was written and flushed. Empty
// input gives an empty file.
bool BootTools::writeStickFile(const QString& path, const QByteArray& bytes) {
  const std::u16string wide = Wide(NativePath(path));
  HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(wide.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  qsizetype at = 0;
  bool ok = true;
  while (ok && at < bytes.size()) {
    DWORD done = 0;
    // Writes at most 1 MiB at a time, so 2.5 MiB takes three calls when each one writes its full
    // chunk. A call that succeeds with nothing written counts as a failure, or the loop would
    // never end.
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - at, 1 << 20));
    ok = WriteFile(h, bytes.constData() + at, chunk, &done, nullptr) && done > 0;
    at += done;
  }
  // Pushes buffered data out to the stick before success is reported, as the user may pull it out
  // soon after.
  ok = ok && FlushFileBuffers(h);
  CloseHandle(h);
  // The incomplete file goes only after the handle is closed: it was opened without sharing, so
  // deleting it earlier would fail.
  if (!ok) DeleteFileW(reinterpret_cast<LPCWSTR>(wide.c_str()));
  return ok;
}

// Answers 0, 41 for a stop, 42 for a value that is not plain, 1 or 3 for a failed image or package
// download, 16 when the folder or run.sh cannot be opened, 18 for a package that cannot be copied
// or clashes, or a code from writeImage. One refused drive ends the job for all of them.
int BootTools::createBootMedia(const QString& destination, Progress& progress, WorkItemControl& control) {
  // Every line is known, and every package fetched, before the stick is touched.
  QStringList lines;
  for (const auto& update : updateList_) {
    const Device device = update->device();
    QString line;
    if (!firmwareLine(device->firmwareFileName(), device->serialNumber(), line)) {
      LogStream(3) << "BootTools::createBootMedia: refused a drive whose serial number or firmware file name "
                      "is not plain: "
                   << device->serialNumber() << "\n";
      return 42;
    }
    lines << line;
  }
  stickState_ = StickState::Untouched;
  if (control.isAbortRequested()) return kStopped;
  // A transfer ended by the stop looks like any other failure, so the control is asked which of
  // the two it was.
  if (fetchLinuxImage(progress)) return control.isAbortRequested() ? kStopped : 1;
  QList<QByteArray> packages;
  for (const auto& update : updateList_) {
    if (control.isAbortRequested()) return kStopped;
    if (!update->fetch(progress).succeeded()) {
      LogStream(3) << "Failed to get update image\n";
      return control.isAbortRequested() ? kStopped : 3;
    }
    const std::vector<uint8_t>& data = update->data();
    // Adds exactly one entry per update, because the copy loop below pairs packages[i] with
    // updateList_[i]. The QByteArray takes its own copy of the data.
    packages << QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  }
  LogStream(3) << "BootTools::createBootMedia: linuxImage_ = " << linuxImage_.size() << " verified bytes\n";
  if (const int code = writeImage(destination, progress, control)) return code;
  const QString folder = waitForStickFolder(destination, false);
  // run.sh is written last (see writeImage), but a folder that never appeared is the failure
  // to open it, before any package is copied.
  if (!FolderExists(folder)) {
    LogStream(3) << "BootTools::createBootMedia: failed to open = " << folder << "/run.sh\n";
    return 16;
  }

  // One package per firmware file name: the same name twice must carry the same bytes.
  QMap<QString, QByteArray> written;
  for (int i = 0; i < updateList_.size(); ++i) {
    const QString name = updateList_[i]->device()->firmwareFileName();
    // Only the digest is remembered per name. Two drives that share FW1.bin give one copy on the
    // stick and two lines in run.sh; if their packages differ, one file cannot serve both and the
    // job ends with 18.
    const QByteArray digest = QCryptographicHash::hash(packages[i], QCryptographicHash::Sha256);
    if (written.contains(name)) {
      if (written.value(name) != digest) {
        LogStream(3) << "BootTools::createBootMedia: two different packages for " << name << "\n";
        return 18;
      }
      LogStream(3) << "BootTools::createBootMedia: file aready copied\n";
      continue;
    }
    // From here to the end a stop leaves stickState_ at ImageOnly, as set by writeImage, even if
    // some packages are already copied.
    if (control.isAbortRequested()) return kStopped;
    LogStream(3) << "BootTools::createBootMedia: copy to " << folder << "/" << name << "\n";
    if (!writeStickFile(folder + QLatin1Char('/') + name, packages[i])) {
      LogStream(3) << "BootTools::createBootMedia: copy failed\n";
      return 18;
    }
    written.insert(name, digest);
  }
  // One line per drive in the order of updateList_, each ended by a bare newline as a shell script
  // needs; writeStickFile writes the bytes unchanged.
  QByteArray script;
  for (const QString& line : lines) {
    LogStream(3) << "BootTools::createBootMedia: cmdlineDrelk = " << line << "\n";
    script += line.toUtf8() + '\n';
  }
  if (control.isAbortRequested()) return kStopped;
  if (!writeStickFile(folder + QStringLiteral("/run.sh"), script)) {
    LogStream(3) << "BootTools::createBootMedia: failed to open = " << folder << "/run.sh\n";
    return 16;
  }
  // Set only once run.sh is written and flushed, since the stick changes no drive without it.
  stickState_ = StickState::Complete;
  return 0;
}

// Works like createBootMedia for a single drive and without packages. The command line is built
// first, so a bad serial (42) or erase setting (44) is refused before anything is downloaded or
// written.
int BootTools::createBootMediaErase(const QString& destination, Progress& progress, WorkItemControl& control) {
  QString line;
  if (formatNVMe_) {
    if (const int code = formatLine(serial_, nsid_, lbaf_, ms_, pi_, pil_, ses_, line)) return code;
  } else if (!secureEraseLine(serial_, line)) {
    LogStream(3) << "BootTools::createBootMediaErase: the serial number is not plain: " << serial_ << "\n";
    return 42;
  }
  stickState_ = StickState::Untouched;
  if (control.isAbortRequested()) return kStopped;
  // A stop during the download ends the transfer, which asks for it also while no data comes.
  if (fetchLinuxImage(progress)) return control.isAbortRequested() ? kStopped : 1;
  LogStream(3) << "BootTools::createBootMediaErase: linuxImage_ = " << linuxImage_.size() << " verified bytes\n";
  if (const int code = writeImage(destination, progress, control)) return code;
  // Uses the second look and does not test the folder itself: if it is still absent, writing
  // run.sh fails and the answer is 16.
  const QString folder = waitForStickFolder(destination, true);
  if (control.isAbortRequested()) return kStopped;
  LogStream(3) << "BootTools::createBootMedia: cmdlineDrelk = " << line << "\n";
  // One small file: written whole, never cut short.
  if (!writeStickFile(folder + QStringLiteral("/run.sh"), line.toUtf8() + '\n')) {
    LogStream(3) << "BootTools::createBootMedia: failed to open = " << folder << "/run.sh\n";
    return 16;
  }
  stickState_ = StickState::Complete;
  return 0;
}

// ---- removable drives

void BootTools::setProtectedDiskSource(std::function<std::set<int>()> source, const void* owner) {
  QMutexLocker lock(&SourceMutex());
  Source() = std::move(source);
  SourceOwner() = owner;
}

// Does nothing unless the caller is still the current owner. If A sets a source and B then
// replaces it, a late release by A leaves B's source in place.
void BootTools::releaseProtectedDiskSource(const void* owner) {
  QMutexLocker lock(&SourceMutex());
  if (SourceOwner() != owner) return;
  Source() = {};
  SourceOwner() = nullptr;
}

// Copies the function under the lock and calls it after the lock is released, so a slow source
// holds up nobody and one that sets or releases the source does not deadlock. Without a source the
// set is empty.
std::set<int> BootTools::protectedDisks() {
  std::function<std::set<int>()> source;
  {
    QMutexLocker lock(&SourceMutex());
    source = Source();
  }
  return source ? source() : std::set<int>();
}

int BootTools::diskNumberOfDrive(const QString& driveName) {
  const QByteArray volume = (QStringLiteral("\\\\.\\") + driveName).toUtf8();
  return GetPhysicalDeviceNumberForVolume(volume.constData());
}

// Gives the sticks on offer as pairs of drive name and accompanying text. A failed enumeration
// gives an empty list, the same as no stick.
QList<QPair<QString, QString>> BootTools::usbStickList() {
  std::vector<UsbStickSlot> table(256);
  int count = 0;
  QList<QPair<QString, QString>> list;
  if (!GetUSBStickDrives(table.data(), static_cast<int>(table.size()), count)) return list;
  const std::set<int> refused = protectedDisks();
  char16_t system[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryW(reinterpret_cast<LPWSTR>(system), MAX_PATH);
  // Takes the first two characters of the system directory, such as "C:", to find the disk Windows
  // runs from. A length of MAX_PATH or more means the buffer was too small; the result is then -1,
  // which matches none of the disks that pass the test for negative numbers below.
  const int systemDisk = n >= 2 && n < MAX_PATH ? diskNumberOfDrive(QString::fromUtf16(system, 2)) : -1;
  // The table holds two slots per stick, so its 256 slots cover 128 sticks. A count of 4 visits 0
  // and 2; an odd slot at the end is passed over.
  for (int i = 0; i + 1 < count; i += 2) {
    const QString drive = QString::fromUtf8(table[i]);
    const int disk = diskNumberOfDrive(drive);
    if (disk < 0 || disk == systemDisk || refused.count(disk)) {
      LogStream(3) << "BootTools::usbStickList: " << drive << " is not offered (disk " << disk << ")\n";
      continue;
    }
    list.append({drive, QString::fromUtf8(table[i + 1])});
  }
  return list;
}

bool BootTools::hasUSBStick() { return !usbStickList().isEmpty(); }

// Turns a volume into the path of the whole disk beneath it: "E:" on disk 2 gives
// \\.\PhysicalDrive2. An empty string means the disk number could not be found.
QString BootTools::GetUSBDrivePathFromVolume(const QString& volume) {
  const QString volumePath = QStringLiteral("\\\\.\\") + volume;
  LogStream(3) << "BootTools::GetUSBDrivePathFromVolume: volumePath = " << volumePath << "\n";
  const int number = GetPhysicalDeviceNumberForVolume(volumePath.toUtf8().constData());
  const QString result = number == -1 ? QString() : QStringLiteral("\\\\.\\PhysicalDrive") + QString::number(number);
  LogStream(3) << "BootTools::GetUSBDrivePathFromVolume: volume = " << volume << " retVal = " << result << "\n";
  return result;
}

// Both other overloads of the job end here. 29 covers a destination that is not a drive name, such
// as "E:\" with its three characters, and one whose disk cannot be found; other codes come from
// the raw writer, including 35 for a stop.
int BootTools::createBootableUSB(ImageSource& image, Progress& progress, const QString& destinationUSB,
                                 WorkItemControl& control) {
  const QString imageFilePath = QString::fromStdString(image.path());
  LogStream(3) << "BootTools::createBootableUSB: imageFilePath = " << imageFilePath
               << " destinationUSB = " << destinationUSB << "\n";
  ProgressShim shim(&progress);
  // A drive name only: "E:".
  if (destinationUSB.size() != 2 || !destinationUSB[0].isLetter() || destinationUSB[1] != QLatin1Char(':')) {
    LogStream(3) << "BootTools::createBootableUSB: not a drive name: " << destinationUSB << "\n";
    return 29;
  }
  const QString drivePath = GetUSBDrivePathFromVolume(destinationUSB);
  const QString volumePath = QStringLiteral("\\\\.\\") + destinationUSB;
  LogStream(3) << "BootTools::createBootableUSB: imageFilePath = " << imageFilePath
               << " usbVolumePath = " << volumePath << "\n";
  if (drivePath.isEmpty()) {
    LogStream(3) << "BootTools::createBootableUSB: usbDrivePath is empty for " << destinationUSB << "\n";
    return 29;
  }
  // The namespace is spelled out because the member of the same name would hide the free function.
  // protectedDisks() is asked again at this moment, so the writer gets the current set and not the
  // one from when the list was made.
  const int code = qel::trestan::createBootableUSB(image, shim, volumePath.toUtf8().constData(),
                                                   drivePath.toUtf8().constData(), control, protectedDisks());
  LogStream(3) << "BootTools::createBootableUSB: createBootableUSB returned " << code << "\n";
  return code;
}

int BootTools::createBootableUSB(const QString& imageFilePath, Progress& progress, const QString& destinationUSB,
                                 WorkItemControl& control) {
  FileImageSource file(imageFilePath.toStdString());
  return createBootableUSB(file, progress, destinationUSB, control);
}

}  // namespace qel::trestan
