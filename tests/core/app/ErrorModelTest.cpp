#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <QFileDevice>
#include <QSet>
#include <QVariant>
#include <QString>
#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

#include "ContextTranslator.h"
#include "app/ErrorCategories.h"
#include "app/CorelibStatusTexts.h"
#include "common/Status.h"
#include "app/ErrorCondition.h"
#include "LibNet.h"
#include "app/LibnetCategoryImpl.h"

using namespace qel::trestan;

namespace {

// The update client's texts as it gives them; null for codes it does not know.
const char* fakeLibnetText(int code) {
  switch (code) {
    case 0: return "Success";
    case 6:
    case 7: return "Network connection error";
    case 28: return "Connection timed out";
    case 78: return "No additional updates available";
    default: return nullptr;
  }
}

class LibnetTexts : public testing::Test {
 protected:
  void SetUp() override { setLibnetErrorText(&fakeLibnetText); }
  void TearDown() override { setLibnetErrorText(&LibNet_strerror); }
};

struct CategoryText {
  const char* label;
  const ErrorCategory& (*category)();
  int code;
  const char* english;
  // The context the text is translated in; null for categories that are not translated.
  const char* context;
};

void PrintTo(const CategoryText& row, std::ostream* out) { *out << row.label; }

const CategoryText kCategoryTexts[] = {
    {"app_success", TrestanCategory, 0, "Success", "qel::trestan::ErrorHandler"},
    {"app_firmware", TrestanCategory, 13, "Firmware update failed", "qel::trestan::ErrorHandler"},
    {"app_no_such_item", TrestanCategory, 37, "No such item", "qel::trestan::ErrorHandler"},
    {"app_last_row", TrestanCategory, 44, "Unexpected format NVMe parameter", "qel::trestan::ErrorHandler"},
    {"file_none", QFileErrorCategory, QFileDevice::NoError, "No error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_read", QFileErrorCategory, QFileDevice::ReadError, "File read error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_timeout", QFileErrorCategory, QFileDevice::TimeOutError, "File timeout error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_unspecified", QFileErrorCategory, QFileDevice::UnspecifiedError, "Unspecified file error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_remove", QFileErrorCategory, QFileDevice::RemoveError, "File remove error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_copy", QFileErrorCategory, QFileDevice::CopyError, "File copy error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_beyond", QFileErrorCategory, 15, "Unspecified file error", "qel::trestan::QFileErrorCategoryImpl"},
    {"file_negative", QFileErrorCategory, -1, "Unspecified file error", "qel::trestan::QFileErrorCategoryImpl"},
    {"corelib_success", CorelibCategory, 0, "Success", "qel::zazorucore"},
    {"corelib_unsupported", CorelibCategory, -7, "Operation not supported by device", "qel::zazorucore"},
    {"corelib_no_filesystems", CorelibCategory, -40, "No filesystems mounted on device", "qel::zazorucore"},
    {"corelib_no_text", CorelibCategory, -12, "Unknown error", "qel::zazorucore"},
    {"corelib_nvme_generic", CorelibCategory, 0x0002, "Invalid field in command", "qel::zazorucore"},
    {"corelib_nvme_do_not_retry", CorelibCategory, 0x4002, "Invalid field in command", "qel::zazorucore"},
    {"corelib_nvme_media", CorelibCategory, 0x0280, "Write fault", "qel::zazorucore"},
    {"corelib_nvme_vendor", CorelibCategory, 0x07C1, "Invalid authentication key", "qel::zazorucore"},
    {"win32_fallback", Win32Category, 424242, "Unknown win32 error", "qel::trestan::ErrorCategory"},
    {"generic_enoent", GenericCategory, ENOENT, "No such file or directory", nullptr},
    {"generic_eacces", GenericCategory, EACCES, "Permission denied", nullptr},
    {"generic_unknown", GenericCategory, 99999, "Unknown error 99999", nullptr},
    {"openssl_full_code", OpenSslCategory, static_cast<int>(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_BAD_DECRYPT)), "bad decrypt", nullptr},
    {"openssl_reason_only", OpenSslCategory, static_cast<int>(ERR_PACK(ERR_LIB_PEM, 0, ERR_R_MALLOC_FAILURE)), "malloc failure", nullptr},
    {"openssl_system_error", OpenSslCategory, static_cast<int>(0x80000002u), "", nullptr},
    {"openssl_unknown", OpenSslCategory, static_cast<int>(ERR_PACK(ERR_LIB_EVP, 0, 4000)), "", nullptr},
};

class CategoryTexts : public testing::TestWithParam<CategoryText> {};

}  // namespace

TEST(ErrorCondition, DefaultIsNoErrorAndSucceeds) {
  EXPECT_EQ(ErrorCondition(), noError());
  EXPECT_TRUE(ErrorCondition().succeeded());
  EXPECT_EQ(noError().category, &TrestanCategory());
}

TEST(ErrorCondition, EqualityNeedsTheSameCategoryObject) {
  const ErrorCondition windowsSuccess(0, Win32Category());
  EXPECT_FALSE(windowsSuccess == noError());
  EXPECT_FALSE(ErrorCondition(5, Win32Category()) == ErrorCondition(5, GenericCategory()));
  EXPECT_EQ(ErrorCondition(5, Win32Category()), ErrorCondition(5, Win32Category()));
  EXPECT_FALSE(ErrorCondition(5, Win32Category()) == ErrorCondition(6, Win32Category()));
}

TEST(ErrorCondition, SuccessIsCodeZeroInEveryCategory) {
  for (const auto category : {Win32Category, LibnetCategory, CorelibCategory, GenericCategory, OpenSslCategory,
                              TrestanCategory, QFileErrorCategory}) {
    EXPECT_TRUE(ErrorCondition(0, category()).succeeded()) << category().name();
    EXPECT_FALSE(ErrorCondition(-1, category()).succeeded()) << category().name();
    EXPECT_FALSE(ErrorCondition(1, category()).succeeded()) << category().name();
  }
}

TEST(ErrorCondition, TravelsThroughQVariant) {
  const ErrorCondition sent(-7, CorelibCategory());
  const QVariant carried = QVariant::fromValue(sent);
  EXPECT_EQ(carried.value<ErrorCondition>(), sent);
}

TEST(ErrorCategory, Names) {
  EXPECT_STREQ(Win32Category().name(), "win32");
  EXPECT_STREQ(LibnetCategory().name(), "libnet");
  EXPECT_STREQ(CorelibCategory().name(), "zazorucore");
  EXPECT_STREQ(GenericCategory().name(), "generic");
  EXPECT_STREQ(OpenSslCategory().name(), "openssl");
  EXPECT_STREQ(TrestanCategory().name(), "drivesteward");
  EXPECT_STREQ(QFileErrorCategory().name(), "QFileError");
}

TEST_P(CategoryTexts, EnglishText) {
  const CategoryText& row = GetParam();
  EXPECT_EQ(ErrorCondition(row.code, row.category()).message(), QString::fromUtf8(row.english));
}

// The value exists before the translation is installed; its text follows the language in
// force when it is shown.
TEST_P(CategoryTexts, TranslatedWhenShown) {
  const CategoryText& row = GetParam();
  const ErrorCondition error(row.code, row.category());
  const ContextTranslator translation;
  const QString english = QString::fromUtf8(row.english);
  const QString expected =
      row.context && !english.isEmpty() ? QStringLiteral("[%1] %2").arg(QString::fromUtf8(row.context), english) : english;
  EXPECT_EQ(error.message(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllCategories, CategoryTexts, testing::ValuesIn(kCategoryTexts),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ApplicationCategory, CodesOutsideTheTableShowTheCode) {
  EXPECT_EQ(ErrorCondition(45, TrestanCategory()).message(), QStringLiteral("Error code: 45"));
  EXPECT_EQ(ErrorCondition(-1, TrestanCategory()).message(), QStringLiteral("Error code: -1"));
  EXPECT_EQ(ErrorCondition(-3, TrestanCategory()).message(), QStringLiteral("Error code: -3"));
  const ContextTranslator translation;
  EXPECT_EQ(ErrorCondition(45, TrestanCategory()).message(), QStringLiteral("[qel::trestan::ErrorHandler] Error code: 45"));
}

TEST(Win32Category, SystemTextKeptWhole) {
  EXPECT_EQ(ErrorCondition(5, Win32Category()).message(), QStringLiteral("Access is denied.\r\n"));
  EXPECT_EQ(ErrorCondition(0, Win32Category()).message(), QStringLiteral("The operation completed successfully.\r\n"));
}

// A system text with inserts is shown with its inserts, never expanded from arguments the
// caller does not have.
TEST(Win32Category, TextWithInsertsIsNotExpanded) {
  const QString text = ErrorCondition(34, Win32Category()).message();
  EXPECT_TRUE(text.contains(QStringLiteral("%1"))) << text.toStdString();
  EXPECT_TRUE(text.startsWith(QStringLiteral("The wrong diskette is in the drive."))) << text.toStdString();
}

TEST_F(LibnetTexts, ClientTextsTranslatedInTheClientContext) {
  EXPECT_EQ(ErrorCondition(6, LibnetCategory()).message(), QStringLiteral("Network connection error"));
  EXPECT_EQ(ErrorCondition(28, LibnetCategory()).message(), QStringLiteral("Connection timed out"));
  const ContextTranslator translation;
  EXPECT_EQ(ErrorCondition(78, LibnetCategory()).message(), QStringLiteral("[qel::libnet] No additional updates available"));
}

TEST_F(LibnetTexts, UnknownCodeGivesAnEmptyText) {
  const ContextTranslator translation;
  EXPECT_EQ(ErrorCondition(3, LibnetCategory()).message(), QString());
}

TEST(LibnetCategory, EmptyWithoutATextFunction) {
  setLibnetErrorText(nullptr);
  EXPECT_EQ(ErrorCondition(6, LibnetCategory()).message(), QString());
  setLibnetErrorText(&LibNet_strerror);
}

TEST(LibnetCategory, TextsComeFromTheClientLibrary) {
  EXPECT_EQ(ErrorCondition(28, LibnetCategory()).message(), QStringLiteral("Connection timed out"));
  EXPECT_EQ(ErrorCondition(90, LibnetCategory()).message(), QStringLiteral("Invalid server response"));
  EXPECT_EQ(ErrorCondition(91, LibnetCategory()).message(), QString());
}

// The texts marked for translation are exactly those the library gives its statuses: every
// library status (far beyond its table, and the lowest int) and every NVMe status type and
// code (bits 0-10; the library reads no others).
TEST(CorelibCategory, EveryTextOfTheLibraryIsMarkedForTranslation) {
  QSet<QString> listed;
  for (const char* text : corelibStatusTexts()) listed.insert(QString::fromUtf8(text));
  EXPECT_EQ(size_t(listed.size()), corelibStatusTexts().size()) << "a text is listed twice";

  QSet<QString> given;
  testing::internal::CaptureStdout();  // the library prints each code without a text
  given.insert(QString::fromUtf8(qel::zazorucore::StatusToString(INT_MIN)));
  for (int code = -1024; code <= 0; ++code) given.insert(QString::fromUtf8(qel::zazorucore::StatusToString(code)));
  testing::internal::GetCapturedStdout();
  for (unsigned code = 0; code <= 0x7FF; ++code) given.insert(QString::fromUtf8(qel::zazorucore::NVMeStatusToString(code)));

  for (const QString& text : given - listed) ADD_FAILURE() << "not in corelibStatusTexts(): " << text.toStdString();
  for (const QString& text : listed - given) ADD_FAILURE() << "no status gives it: " << text.toStdString();
}
