/*
 * Holds one firmware offer as a fixed-size record and makes it readable and writable from several
 * threads. Setters copy text into a field under the record's mutex; getters take a snapshot under
 * the same mutex and work on that copy without it. Comparison and isUpdateFor build on these
 * snapshots, so none of them keeps a lock while it works.
 */
#include "update/FirmwareSpecifier.h"

#include <cstring>

#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "firmware/FirmwareVersion.h"
#include "update/TextField.h"

namespace qel::trestan {
namespace {

// Fills all 257 bytes of the field, so a shorter text leaves nothing of a longer one: "XY" over
// "ABCDEF" gives two letters and 255 zero bytes. The length must not exceed 257, or the unsigned
// subtraction wraps to a huge count.
void Copy(char* field, const char* text) {
  const size_t length = Utf8FieldLength(text, FirmwareSpecifier::kTextLimit);
  if (length) std::memcpy(field, text, length);
  std::memset(field + length, 0, 257 - length);
}

}  // namespace

FirmwareSpecifier::FirmwareSpecifier() : shared_(std::make_shared<Shared>()) {}

// The setters are numbered in another order than these parameters: dir comes last here but is the
// second text. A null dir leaves that field as a new record has it.
FirmwareSpecifier::FirmwareSpecifier(const char* fileName, const char* version, const char* model, const char* serial,
                                     const char* dir)
    : FirmwareSpecifier() {
  setFirstText(fileName);
  setThirdText(version);
  setFourthText(model);
  setFifthText(serial);
  if (dir) setSecondText(dir);
}

// The copy gets a record of its own, so later setter calls on either object do not reach the
// other.
FirmwareSpecifier FirmwareSpecifier::clone() const {
  FirmwareSpecifier copy;
  copy.assign(snapshot());
  return copy;
}

// The captureless lambda picks the field, and it is called with the lock held, so the whole write
// happens in one locked step.
void FirmwareSpecifier::setField(char* (*field)(LibNetFirmwareInfoX&), const char* text) {
  const std::lock_guard lock(shared_->mutex);
  Copy(field(shared_->record), text);
}

void FirmwareSpecifier::setFirstText(const char* text) {
  setField([](LibNetFirmwareInfoX& r) { return r.fileName; }, text);
}
void FirmwareSpecifier::setSecondText(const char* text) {
  setField([](LibNetFirmwareInfoX& r) { return r.dir; }, text);
}
void FirmwareSpecifier::setThirdText(const char* text) {
  setField([](LibNetFirmwareInfoX& r) { return r.ver; }, text);
}
void FirmwareSpecifier::setFourthText(const char* text) {
  setField([](LibNetFirmwareInfoX& r) { return r.model; }, text);
}
void FirmwareSpecifier::setFifthText(const char* text) {
  setField([](LibNetFirmwareInfoX& r) { return r.serial; }, text);
}

// Returns the record by value, so a reader sees no half-written text.
LibNetFirmwareInfoX FirmwareSpecifier::snapshot() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->record;
}

void FirmwareSpecifier::assign(const LibNetFirmwareInfoX& record) {
  const std::lock_guard lock(shared_->mutex);
  shared_->record = record;
}

// value points into the local record, so the text must be turned into a QString before this
// returns. strnlen stops at the field's 257 bytes even if no terminator is found.
QString FirmwareSpecifier::text(const char* (*field)(const LibNetFirmwareInfoX&)) const {
  const LibNetFirmwareInfoX record = snapshot();
  const char* value = field(record);
  return QString::fromUtf8(value, static_cast<qsizetype>(strnlen(value, 257)));
}

QString FirmwareSpecifier::fileName() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.fileName; });
}
QString FirmwareSpecifier::dir() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.dir; });
}
QString FirmwareSpecifier::version() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.ver; });
}
QString FirmwareSpecifier::model() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.model; });
}
QString FirmwareSpecifier::serial() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.serial; });
}
QString FirmwareSpecifier::category() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.category; });
}

QString FirmwareSpecifier::releaseNotes() const {
  return text([](const LibNetFirmwareInfoX& r) -> const char* { return r.releaseNotes; });
}

// Without a notes file there is no path, and the result is empty rather than a bare folder. With
// dir "ab" and notes "n.txt" it is "firmware/ab/n.txt", not percent-encoded.
QString FirmwareSpecifier::releaseNotesPath() const {
  const QString notes = releaseNotes();
  if (notes.isEmpty()) return QString();
  return QStringLiteral("firmware/") + dir() + QLatin1Char('/') + notes;
}

bool FirmwareSpecifier::isDestructive() const { return snapshot().flags & LIBNET_FLAG_DESTRUCTIVE; }
bool FirmwareSpecifier::isImportant() const { return snapshot().flags & LIBNET_FLAG_INTERMEDIATE; }

bool FirmwareSpecifier::operator==(const FirmwareSpecifier& other) const {
  // Two handles on one record are equal without copying it.
  if (shared_ == other.shared_) return true;
  // The snapshots are taken one after the other, so the two mutexes are never held together, and a
  // == b on one thread cannot deadlock with b == a on another.
  const LibNetFirmwareInfoX a = snapshot();
  const LibNetFirmwareInfoX b = other.snapshot();
  const auto same = [](const char* x, const char* y) { return std::strncmp(x, y, 257) == 0; };
  // An offer is new when it is another release for the drive: the folder, flags, release
  // notes and category of one release may change on the server without announcing it again.
  return same(a.model, b.model) && same(a.ver, b.ver) && same(a.serial, b.serial);
}

// Model and serial must match the drive exactly, so an offer is not carried over to another drive
// of the same model. The versions are compared as parsed versions, not as text, and a pair that
// cannot be called equal counts as an update.
bool FirmwareSpecifier::isUpdateFor(const Device& device) const {
  if (model() != device->model() || serial() != device->serialNumber()) return false;
  const QByteArray offered = version().toUtf8();
  const QByteArray installed = device->firmwareRevision().toUtf8();
  // Any other version is offered, an older one too: the page asks before it downgrades.
  return !(zazorucore::FirmwareVersion(offered.constData()) == zazorucore::FirmwareVersion(installed.constData()));
}

}  // namespace qel::trestan
