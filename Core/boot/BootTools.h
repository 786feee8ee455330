#pragma once
// Bootable USB media. The static members find the removable drives and write an image raw
// over one of them (RawUsbWriter does the Windows side); an object builds one medium: the
// signed Linux boot image from the update server, written raw, then on the stick's new file
// system the folder "_support_packages_" with "run.sh", the commands the boot-time drive
// tool carries out, and for firmware media one package file per drive.
//
// The verified image is written from memory, never read back from a file another program
// could have replaced in between; so are the firmware packages. run.sh is written once,
// whole, after every package is on the stick. Every value in it is checked against a
// strict set of characters and quoted.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <set>

namespace qel::trestan {

class BinaryUpdate;
class ImageSource;
class Progress;
class WorkItemControl;

class BootTools {
 public:
  // Firmware-update media for each update.
  explicit BootTools(QList<QSharedPointer<BinaryUpdate>> updateList);
  // Secure-erase media for the drive with this serial number.
  explicit BootTools(QString serial);
  // NVMe-format media.
  BootTools(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser);

  // What a creation left on the stick; read after writeMedia, above all after a stop.
  enum class StickState {
    Untouched,       // nothing was written to it
    PartlyWritten,   // the image's write was cut short: the stick holds neither its old data nor media
    ImageOnly,       // the image is on it but no run.sh: it starts the computer and changes no drive
    Complete,        // finished media
  };
  StickState stickState() const { return stickState_; }

  // Where the signed Linux image lies on the update server.
  static constexpr const char* kLinuxImagePath = "bootmedia/021/bootable_drelk.dd.signed";
  static constexpr const char* kStickFolder = "/_support_packages_";

  // The entry of the media work item: 4 when no removable drive exists (nothing is
  // downloaded), else the erase or firmware media. The control stops a creation at its
  // next safe point, answering 41: before or during the download, between two blocks of the
  // raw write, or after the image and before the stick's files; stickState() then says what
  // the stick holds.
  int writeMedia(const QString& destination, Progress& progress, WorkItemControl& control, bool erase);
  int createBootMedia(const QString& destination, Progress& progress, WorkItemControl& control);
  int createBootMediaErase(const QString& destination, Progress& progress, WorkItemControl& control);
  // Downloads and checks the Linux image; true when it failed.
  bool fetchLinuxImage(Progress& progress);
  // Downloads and checks a signed file; its payload goes to payload. 0 on success.
  static int downloadVerifiedFile(const QString& serverPath, Progress& progress, QByteArray& payload);

  // The run.sh lines, each value quoted; false (and no line) when a value is not a plain
  // serial number, file name or number. ses outside 0..2 gives 44 through formatLine.
  static bool firmwareLine(const QString& firmwareFileName, const QString& serial, QString& line);
  static bool secureEraseLine(const QString& serial, QString& line);
  static int formatLine(const QString& serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                        QString& line);
  // Letters, digits, '.', '_' and '-' only, 1 to 64 of them, not starting with '-' or '.'.
  static bool isPlainValue(const QString& value);

  // ---- removable drives and the raw write

  // The removable drives as (drive name "E:", label), in drive-letter order, without the
  // disks that may never be written: the running system's and the protected ones.
  static QList<QPair<QString, QString>> usbStickList();
  static bool hasUSBStick();
  // \\.\PhysicalDriveN of a drive name, or empty.
  static QString GetUSBDrivePathFromVolume(const QString& volume);
  // The disk number of a drive name, or -1.
  static int diskNumberOfDrive(const QString& driveName);
  // Writes an image file, or image bytes, raw over the stick of destinationUSB ("E:").
  static int createBootableUSB(const QString& imageFilePath, Progress& progress, const QString& destinationUSB,
                               WorkItemControl& control);
  static int createBootableUSB(ImageSource& image, Progress& progress, const QString& destinationUSB,
                               WorkItemControl& control);

  // The disks the writer refuses besides the system's: the core names the disks of the
  // maker's drives. Any thread may call the source; it is replaced or cleared (empty).
  static void setProtectedDiskSource(std::function<std::set<int>()> source, const void* owner = nullptr);
  // Clears the source only while it is still owner's: a core that ends after the next one
  // has started (a language change builds the new window first) leaves the new one's.
  static void releaseProtectedDiskSource(const void* owner);
  static std::set<int> protectedDisks();

 private:
  // Writes one file into the stick folder from memory; false on any failure (the partial
  // file is removed).
  static bool writeStickFile(const QString& path, const QByteArray& bytes);
  // Writes the verified image over the stick, with the safe points before and after the
  // write; 41 when it stopped there.
  int writeImage(const QString& destination, Progress& progress, WorkItemControl& control);
  // Waits for the stick's new file system and its folder; the folder's path.
  static QString waitForStickFolder(const QString& destination, bool retry);

  QList<QSharedPointer<BinaryUpdate>> updateList_;
  QByteArray linuxImage_;  // the verified payload of the Linux image
  StickState stickState_ = StickState::Untouched;
  QString serial_;
  bool formatNVMe_ = false;
  uint32_t nsid_ = 0;
  int lbaf_ = 0;
  bool ms_ = false;
  int pi_ = 0;
  bool pil_ = false;
  int ses_ = 0;
  bool simpleUser_ = false;
};

}  // namespace qel::trestan
