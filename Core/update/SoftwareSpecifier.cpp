/*
 * Keeps one software record behind a mutex and compares its version with what is installed. Text
 * setters write one field and assign() replaces the whole record, while the getters decode a field
 * from a snapshot. Copies of a specifier point to the same record, so a change made through one
 * shows in the others. Each getter locks on its own, so code that needs matching fields should
 * take one snapshot() instead of calling several getters.
 */
#include "update/SoftwareSpecifier.h"

#include <QCoreApplication>
#include <cstring>

#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "firmware/FirmwareVersion.h"
#include "update/TextField.h"

namespace qel::trestan {

SoftwareSpecifier::SoftwareSpecifier() : shared_(std::make_shared<Shared>()) {}

SoftwareSpecifier::SoftwareSpecifier(const char* name, const char* version, const char* os, const char* osRelease,
                                     const char* arch, const char* dir)
    : SoftwareSpecifier() {
  set(&LibNetSoftwareInfoX::name, name);
  set(&LibNetSoftwareInfoX::ver, version);
  set(&LibNetSoftwareInfoX::os, os);
  set(&LibNetSoftwareInfoX::osRelease, osRelease);
  set(&LibNetSoftwareInfoX::arch, arch);
  if (dir) set(&LibNetSoftwareInfoX::dir, dir);
}

template <size_t N>
void SoftwareSpecifier::set(char (LibNetSoftwareInfoX::*field)[N], const char* text) {
  // Leaves at least two zero bytes at the end: with N = 8, "abcdefgh" is stored as "abcdef" and
  // two zeros. A null text gives length 0 and so clears the field.
  const size_t length = Utf8FieldLength(text, N - 2);
  const std::lock_guard lock(shared_->mutex);
  char* target = shared_->record.*field;
  if (length) std::memcpy(target, text, length);
  // Clears the whole rest, so nothing of a longer earlier text stays in the record.
  std::memset(target + length, 0, N - length);
}

template <size_t N>
QString SoftwareSpecifier::get(char (LibNetSoftwareInfoX::*field)[N]) const {
  const LibNetSoftwareInfoX record = snapshot();
  const char* value = record.*field;
  // The search for the NUL is bounded by N because a record stored by assign() is not checked for
  // one.
  return QString::fromUtf8(value, static_cast<qsizetype>(strnlen(value, N)));
}

void SoftwareSpecifier::setSecondText(const char* text) { set(&LibNetSoftwareInfoX::dir, text); }
void SoftwareSpecifier::setInvocation(const char* text) { set(&LibNetSoftwareInfoX::invocation, text); }

LibNetSoftwareInfoX SoftwareSpecifier::snapshot() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->record;
}

// Replacing the record under one lock means a snapshot holds either the old answer or the new one,
// never a mix.
void SoftwareSpecifier::assign(const LibNetSoftwareInfoX& record) {
  const std::lock_guard lock(shared_->mutex);
  shared_->record = record;
}

QString SoftwareSpecifier::name() const { return get(&LibNetSoftwareInfoX::name); }
QString SoftwareSpecifier::dir() const { return get(&LibNetSoftwareInfoX::dir); }
QString SoftwareSpecifier::fileName() const { return get(&LibNetSoftwareInfoX::fileName); }
QString SoftwareSpecifier::version() const { return get(&LibNetSoftwareInfoX::ver); }
QString SoftwareSpecifier::os() const { return get(&LibNetSoftwareInfoX::os); }
QString SoftwareSpecifier::osRelease() const { return get(&LibNetSoftwareInfoX::osRelease); }
QString SoftwareSpecifier::architecture() const { return get(&LibNetSoftwareInfoX::arch); }
QString SoftwareSpecifier::invocation() const { return get(&LibNetSoftwareInfoX::invocation); }
QString SoftwareSpecifier::releaseNotes() const { return get(&LibNetSoftwareInfoX::releaseNotes); }
QString SoftwareSpecifier::category() const { return get(&LibNetSoftwareInfoX::category); }

namespace {

zazorucore::FirmwareVersion VersionOf(const QString& text) {
  // The byte array needs a name so that the pointer stays valid while the version is built.
  const QByteArray utf8 = text.toUtf8();
  return zazorucore::FirmwareVersion(utf8.constData());
}

}  // namespace

bool SoftwareSpecifier::installedVersion(const Device& device, bool forDriver, QString& installed) const {
  if (!forDriver) {
    installed = QCoreApplication::applicationVersion();
    return true;
  }
  // The driver's file name up to its first dot names the software ("stornvme.sys").
  const QString driver = device->driverName().section(QLatin1Char('.'), 0, 0);
  // Leaves installed untouched; both callers test the result first and so never compare the empty
  // string.
  if (driver != name()) return false;
  installed = device->driverVersion();
  return true;
}

// False here and from isNewerThanInstalled() together does not prove an older offer: the drive may
// use another driver.
bool SoftwareSpecifier::isInstalledVersion(const Device& device, bool forDriver) const {
  QString installed;
  return installedVersion(device, forDriver, installed) && VersionOf(version()) == VersionOf(installed);
}

bool SoftwareSpecifier::isNewerThanInstalled(const Device& device, bool forDriver) const {
  QString installed;
  return installedVersion(device, forDriver, installed) && VersionOf(version()) > VersionOf(installed);
}

bool SoftwareSpecifier::isNewerThanApplication() const {
  return VersionOf(version()) > VersionOf(QCoreApplication::applicationVersion());
}

// Versions are compared as text, so "1.0" and "1.00" differ here. The two records are locked one
// after the other, never together, so comparing a with b and b with a on two threads cannot
// deadlock.
bool SoftwareSpecifier::operator==(const SoftwareSpecifier& other) const {
  if (shared_ == other.shared_) return true;
  return name() == other.name() && version() == other.version();
}

}  // namespace qel::trestan
