#include "update/FirmwareSpecifier.h"

#include <cstring>

namespace qel::trestan {

std::string FirmwareSpecifier::bounded(const char* text) {
  if (text == nullptr) return {};
  return std::string(text, strnlen(text, kTextLimit));
}

FirmwareSpecifier::FirmwareSpecifier() : m_record(new Record) {}

FirmwareSpecifier::FirmwareSpecifier(const char* fileFamily, const char* version, const char* currentRevision,
                                     const char* model, const char* serialNumber)
    : m_record(new Record{bounded(fileFamily), bounded(version), bounded(currentRevision), bounded(model),
                          bounded(serialNumber)}) {}

FirmwareSpecifier FirmwareSpecifier::clone() const {
  FirmwareSpecifier copy;
  *copy.m_record = *m_record;
  return copy;
}

void FirmwareSpecifier::setVersion(const char* text) { m_record->version = bounded(text); }

void FirmwareSpecifier::setThirdText(const char* text) { m_record->currentRevision = bounded(text); }

bool FirmwareSpecifier::operator==(const FirmwareSpecifier& other) const {
  const Record& a = *m_record;
  const Record& b = *other.m_record;
  return a.model == b.model && a.version == b.version && a.fileName == b.fileName &&
         a.currentRevision == b.currentRevision && a.serialNumber == b.serialNumber;
}

}  // namespace qel::trestan
