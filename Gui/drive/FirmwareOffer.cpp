/*
 * Reads the version, model and serial number out of a firmware specifier as QString. Overloads and
 * a compile-time test adapt to the text type and to the name of the serial accessor.
 */
#include "drive/FirmwareOffer.h"

#include <string>

namespace qel::trestan {

namespace {

// The specifier's texts are read through these, whichever text type its accessors return.
[[maybe_unused]] QString asText(const std::string& text) { return QString::fromStdString(text); }
[[maybe_unused]] QString asText(const QString& text) { return text; }

// This must stay a template: only there does if constexpr discard the branch whose accessor
// FirmwareSpecifier lacks.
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

}  // namespace qel::trestan
