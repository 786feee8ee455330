#pragma once
// One software item on the update server (the tools, that is this program's installer, or a
// storage driver): the question sent (name, installed version, operating system, release
// text, architecture, wanted release) and, after a query, the answer (folder, file name,
// offered version, invocation, release notes, category). Copies share one record, guarded
// like the firmware specifier's: queries work on a snapshot and store the answer whole.
#include <QMetaType>
#include <QString>
#include <memory>
#include <mutex>

#include "LibNet.h"

namespace qel::trestan {

class Device;

class SoftwareSpecifier {
 public:
  SoftwareSpecifier();
  // Texts are copied plainly, cut at their field's limit (127 or 255 bytes).
  SoftwareSpecifier(const char* name, const char* version, const char* os, const char* osRelease, const char* arch,
                    const char* dir = nullptr);

  void setSecondText(const char* text);  // dir
  void setInvocation(const char* text);

  LibNetSoftwareInfoX snapshot() const;
  void assign(const LibNetSoftwareInfoX& record);

  QString name() const;
  QString dir() const;
  QString fileName() const;
  QString version() const;
  QString os() const;
  QString osRelease() const;
  QString architecture() const;
  QString invocation() const;
  QString releaseNotes() const;
  QString category() const;

  // Name and version equal (exact).
  // Whether the offered version is the installed one, or newer: the installed version is
  // the drive's driver version (forDriver, and only when the driver's name before its first
  // dot is this software's name, exactly) or the program's own.
  bool isInstalledVersion(const Device& device, bool forDriver) const;
  bool isNewerThanInstalled(const Device& device, bool forDriver) const;
  bool isNewerThanApplication() const;

  bool operator==(const SoftwareSpecifier& other) const;
  bool operator!=(const SoftwareSpecifier& other) const { return !(*this == other); }

 private:
  bool installedVersion(const Device& device, bool forDriver, QString& installed) const;
  struct Shared {
    mutable std::mutex mutex;
    LibNetSoftwareInfoX record{};
  };
  template <size_t N>
  void set(char (LibNetSoftwareInfoX::*field)[N], const char* text);
  template <size_t N>
  QString get(char (LibNetSoftwareInfoX::*field)[N]) const;

  std::shared_ptr<Shared> shared_;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::SoftwareSpecifier)
