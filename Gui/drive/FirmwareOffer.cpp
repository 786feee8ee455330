#include "drive/FirmwareOffer.h"

#include <QByteArray>
#include <string>

#include "device/DeviceImpl.h"
#include "firmware/FirmwareVersion.h"

namespace qel::trestan {

namespace {

// The specifier's texts are read through these, whichever text type its accessors return.
QString asText(const std::string& text) { return QString::fromStdString(text); }
[[maybe_unused]] QString asText(const QString& text) { return text; }

template <class Spec>
QString serialOf(const Spec& specifier) {
  if constexpr (requires { specifier.serial(); }) {
    return asText(specifier.serial());
  } else {
    return asText(specifier.serialNumber());
  }
}

}  // namespace

QString FirmwareOffer::version(const FirmwareSpecifier& specifier) { return asText(specifier.version()); }

QString FirmwareOffer::model(const FirmwareSpecifier& specifier) { return asText(specifier.model()); }

QString FirmwareOffer::serial(const FirmwareSpecifier& specifier) { return serialOf(specifier); }

bool FirmwareOffer::isNewerFor(const FirmwareSpecifier& specifier, const Device& device) {
  if (model(specifier) != device->model() || serial(specifier) != device->serialNumber()) return false;
  const QByteArray offered = version(specifier).toUtf8();
  if (offered.trimmed().isEmpty()) return false;
  const QByteArray installed = device->firmwareRevision().toUtf8();
  return zazorucore::FirmwareVersion(offered.constData()) > zazorucore::FirmwareVersion(installed.constData());
}

}  // namespace qel::trestan
