#pragma once
// Update-server answers for the drive pages' tests: a firmware specifier naming a model,
// a serial number and the offered version, and the receiver a page asked with.
#include <QObject>
#include <QPointer>
#include <string>

#include "update/FirmwareSpecReceiver.h"
#include "update/FirmwareSpecifier.h"

namespace testing_support {

// Built through whichever setters or constructor the specifier type offers.
template <class Spec = qel::trestan::FirmwareSpecifier>
Spec FirmwareAnswer(const std::string& model, const std::string& serial, const std::string& version) {
  if constexpr (requires(Spec s) { s.setFourthText(""); }) {
    Spec specifier;
    specifier.setThirdText(version.c_str());
    specifier.setFourthText(model.c_str());
    specifier.setFifthText(serial.c_str());
    return specifier;
  } else {
    return Spec("", version.c_str(), "", model.c_str(), serial.c_str());
  }
}

// Records every newest-firmware request of a page: how many, and the receiver of the last.
struct FirmwareRequests {
  int count = 0;
  QPointer<qel::trestan::FirmwareSpecReceiver> receiver;

  template <class Page>
  void watch(Page* page) {
    QObject::connect(page, &Page::requestLatestUpdate, page,
                     [this](qel::trestan::Device, qel::trestan::FirmwareSpecReceiver& r) {
                       ++count;
                       receiver = &r;
                     });
  }
};

}  // namespace testing_support

// Failure messages show texts as text.
#include <QString>
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
