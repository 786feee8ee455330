#pragma once
// Everything the program can write to a drive or install: firmware from the update server,
// from a folder on it, from a local package or raw image file, and software packages (a
// driver, the tools). Pages and work items pass them around as shared pointers to
// BinaryUpdate. Used by one thread at a time; no lock.
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ErrorCondition.h"
#include "device/Device.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class Progress;

// NoChange is up to date; every other value offers the update.
enum VersionState { Upgrade = 0, NoChange = 1, Downgrade = 2, NotKnown = 3 };

// A path below the update server's base made of texts the server gave: each part between
// slashes is percent-encoded, so no text can add a query, a fragment or a folder; false
// (nothing to fetch) for a "." or ".." part or an empty last part.
bool serverFilePath(const QString& path, QString& encoded);

// The rule every update shares, on the two version texts (compared as firmware versions).
// The status word of the rule that decided goes to *word when given.
VersionState versionStateOf(const QString& current, const QString& proposed, const char** word = nullptr);

// The same rule for the version a drive's parser read from a firmware image: the version is
// first written in the form of the drive's revision (several families' images carry it in
// another form, which would compare as older than every revision); one whose form cannot be
// ordered against the revision is NotKnown ("not known").
VersionState imageVersionStateOf(const QString& current, const QString& imageVersion, const char** word = nullptr);

class BinaryUpdate {
 public:
  virtual ~BinaryUpdate() = default;
  virtual ErrorCondition verify() = 0;
  virtual VersionState getVersionState() const = 0;
  virtual ErrorCondition fetch(Progress& progress) = 0;
  virtual const std::vector<uint8_t>& data() const = 0;
  virtual bool isDestructive() const = 0;
  virtual bool isIntermediate() const = 0;
  virtual QString currentVersion() const = 0;
  virtual void setFilePath(const QString& path) = 0;
  virtual QString filePath() const = 0;
  virtual QString newVersion() const = 0;
  virtual Device device() const = 0;
  virtual ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) = 0;
};

class AbstractUpdate : public BinaryUpdate {
 public:
  explicit AbstractUpdate(Device device) : m_device(std::move(device)) {}

  ErrorCondition verify() override { return noError(); }
  VersionState getVersionState() const override;
  // Downloads when the image is empty, then lets the drive prepare it (once).
  ErrorCondition fetch(Progress& progress) override;
  QString currentVersion() const override;
  const std::vector<uint8_t>& data() const override { return m_image; }
  void setFilePath(const QString& path) override { m_filePath = path; }
  QString filePath() const override { return m_filePath; }
  Device device() const override { return m_device; }

  // Downloads into the image when it is empty; a failure leaves it empty.
  ErrorCondition downloadIfEmpty(Progress& progress);
  // Lets the drive's firmware file parser accept the image once (prepared, and its version
  // readable: an image of another model is refused); done receives what the drive's
  // preparation reported (whether the update is destructive), when given.
  ErrorCondition prepareImage(bool* done);
  ErrorCondition prepareImage() { return prepareImage(nullptr); }

 protected:
  // The version text the comparison uses; newVersion() unless a variant shows another.
  virtual QString comparedVersion() const { return newVersion(); }
  // The rule that decides on the two texts: versionStateOf unless a variant needs another.
  virtual VersionState stateOf(const QString& current, const QString& proposed, const char** word) const {
    return versionStateOf(current, proposed, word);
  }

  Device m_device;
  std::vector<uint8_t> m_image;
  bool m_prepared = false;
  QString m_filePath;
};

// Firmware the update server offers for a drive.
class FirmwareUpdate : public AbstractUpdate {
 public:
  FirmwareUpdate(Device device, FirmwareSpecifier specifier) : AbstractUpdate(std::move(device)), m_spec(std::move(specifier)) {}
  bool isDestructive() const override { return m_spec.isDestructive(); }
  bool isIntermediate() const override { return m_spec.isIntermediate(); }
  QString newVersion() const override { return m_spec.version(); }
  // "firmware/" + the offer's folder + "/" + the offer's file name.
  ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) override;
  const FirmwareSpecifier& specifier() const { return m_spec; }

 private:
  FirmwareSpecifier m_spec;
};

// A software package from the update server: a signed update file whose payload is kept
// as the image.
class SoftwareUpdate : public AbstractUpdate {
 public:
  SoftwareUpdate(Device device, SoftwareSpecifier specifier) : AbstractUpdate(std::move(device)), m_spec(std::move(specifier)) {}
  // Downloads when the image is empty; the image is never handed to a drive.
  ErrorCondition fetch(Progress& progress) override { return downloadIfEmpty(progress); }
  bool isDestructive() const override { return false; }
  bool isIntermediate() const override { return false; }
  QString newVersion() const override { return m_spec.version(); }
  // "software/" + the offer's folder + "/" + its file name; only the payload of a signed
  // file that passed every check reaches out.
  ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) override;
  const SoftwareSpecifier& specifier() const { return m_spec; }
  // The name the signed file carried (a plain file name), empty until downloaded. It is not
  // covered by the signature: the installers tell it in the log and save under their own.
  QString fileName() const { return m_fileName; }

 private:
  SoftwareSpecifier m_spec;
  QString m_fileName;
};

// The program's own package: its current version is the program's.
class ToolsUpdate : public SoftwareUpdate {
 public:
  using SoftwareUpdate::SoftwareUpdate;
  QString currentVersion() const override;
};

// The three firmware variants that come from no server answer. Each is verified (fetched,
// accepted by the drive's parser, its version read) before it is shown.
class LocalFirmwareUpdate : public AbstractUpdate {
 public:
  using AbstractUpdate::AbstractUpdate;
  ErrorCondition verify() override;
  bool isDestructive() const override { return m_destructive; }
  bool isIntermediate() const override { return false; }
  QString newVersion() const override { return m_imageVersion; }

 protected:
  VersionState stateOf(const QString& current, const QString& proposed, const char** word) const override {
    return imageVersionStateOf(current, proposed, word);
  }
  virtual Progress& verifyProgress();
  bool m_destructive = false;
  QString m_imageVersion;
};

// Firmware from a folder on the update server that support staff name. The location is
// one or more plain folder names ([A-Za-z0-9_.-], no "." or ".." part), "/" between them;
// anything else is refused (37) before a request is made.
class LocFirmwareUpdate : public LocalFirmwareUpdate {
 public:
  // The progress is shared, so it lives as long as this update may download with it.
  LocFirmwareUpdate(Device device, QString location, std::shared_ptr<Progress> progress);
  ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) override;
  static bool isPlainLocation(const QString& location);

 protected:
  Progress& verifyProgress() override;

 private:
  QString m_location;
  std::shared_ptr<Progress> m_progress;
};

// Firmware out of a local package file.
class PkgFirmwareUpdate : public LocalFirmwareUpdate {
 public:
  PkgFirmwareUpdate(Device device, QString packagePath)
      : LocalFirmwareUpdate(std::move(device)), m_packagePath(std::move(packagePath)) {}
  ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) override;

 private:
  QString m_packagePath;
};

// Firmware from a local raw image file. An image whose version the drive's parser cannot
// read shows its file name as the new version, and is still compared as "unknown" (offered
// as an upgrade).
class RawFirmwareUpdate : public LocalFirmwareUpdate {
 public:
  RawFirmwareUpdate(Device device, QString imagePath)
      : LocalFirmwareUpdate(std::move(device)), m_imagePath(std::move(imagePath)) {}
  ErrorCondition verify() override;
  ErrorCondition download(std::vector<uint8_t>& out, Progress& progress) override;

 protected:
  QString comparedVersion() const override { return m_parsedVersion; }

 private:
  QString m_imagePath;
  QString m_parsedVersion;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(QSharedPointer<qel::trestan::BinaryUpdate>)
Q_DECLARE_METATYPE(QList<QSharedPointer<qel::trestan::BinaryUpdate>>)
