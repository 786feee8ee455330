#include "app/QFileErrorCategoryImpl.h"

#include <QCoreApplication>
#include <iterator>

#include "app/ErrorCategories.h"

namespace qel::trestan {

namespace {

constinit const QFileErrorCategoryImpl kInstance;

constexpr const char* kContext = "qel::trestan::QFileErrorCategoryImpl";

// Indexed by QFileDevice::FileError; Qt's UnspecifiedError (8) has no row of its own.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "No error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File read error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File write error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "Fatal file error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File Resource error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File open error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File abort error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File timeout error"),
    nullptr,
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File remove error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File rename error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File Position error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File resize error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File permissions error"),
    QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "File copy error"),
};

constexpr const char* kUnspecified = QT_TRANSLATE_NOOP("qel::trestan::QFileErrorCategoryImpl", "Unspecified file error");

}  // namespace

const ErrorCategory& QFileErrorCategory() { return kInstance; }

const char* QFileErrorCategoryImpl::name() const { return "QFileError"; }

QString QFileErrorCategoryImpl::message(int code) const {
  const auto index = static_cast<unsigned>(code);
  const char* text = index < std::size(kTexts) && kTexts[index] ? kTexts[index] : kUnspecified;
  return QCoreApplication::translate(kContext, text);
}

}  // namespace qel::trestan
