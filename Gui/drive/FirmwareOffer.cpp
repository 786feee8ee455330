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
QString serialOf(const Spec& spec) {
  if constexpr (requires { spec.serial(); }) {
    return asText(spec.serial());
  } else {
    return asText(spec.serialNumber());
  }
}

}  // namespace

QString FirmwareOffer::version(const FirmwareSpecifier& spec) { return asText(spec.version()); }

QString FirmwareOffer::model(const FirmwareSpecifier& spec) { return asText(spec.model()); }

QString FirmwareOffer::serial(const FirmwareSpecifier& spec) { return serialOf(spec); }

bool FirmwareOffer::isNewerFor(const FirmwareSpecifier& spec, const Device& device) {
  if (model(spec) != device->model() || serial(spec) != device->serialNumber()) return false;
  const QByteArray offered = version(spec).toUtf8();
  if (offered.trimmed().isEmpty()) return false;
  const QByteArray installed = device->firmwareRevision().toUtf8();
  return zazorucore::FirmwareVersion(offered.constData()) > zazorucore::FirmwareVersion(installed.constData());
}

}  // namespace qel::trestan
