#pragma once
#include <QMetaType>
#include <QSharedPointer>
#include <string>

namespace qel::trestan {

// The update server's firmware record of one drive: the texts of the request (file
// family, version or "latest", current revision, model, serial number) and those of the
// answer. A shared handle: copies share the record, clone() makes a record of its own.
// Each text holds at most 255 bytes, as the update client's fixed fields do.
class FirmwareSpecifier {
 public:
  static constexpr size_t kTextLimit = 255;

  FirmwareSpecifier();
  FirmwareSpecifier(const char* fileFamily, const char* version, const char* currentRevision, const char* model,
                    const char* serialNumber);

  FirmwareSpecifier clone() const;

  // The file family used for server paths.
  std::string fileName() const { return m_record->fileName; }
  std::string version() const { return m_record->version; }
  std::string currentRevision() const { return m_record->currentRevision; }
  std::string model() const { return m_record->model; }
  std::string serialNumber() const { return m_record->serialNumber; }

  void setVersion(const char* text);
  void setThirdText(const char* text);

  // The model first, then the version and the other texts.
  bool operator==(const FirmwareSpecifier& other) const;
  bool operator!=(const FirmwareSpecifier& other) const { return !(*this == other); }

 private:
  struct Record {
    std::string fileName;
    std::string version;
    std::string currentRevision;
    std::string model;
    std::string serialNumber;
  };
  static std::string bounded(const char* text);

  QSharedPointer<Record> m_record;
};

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::FirmwareSpecifier)
