#include "app/ErrorHandler.h"

#include <QCoreApplication>
#include <iterator>

namespace qel::trestan {

namespace {

constexpr const char* kContext = "qel::trestan::ErrorHandler";

// Each text is its own translation key.
constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Success"),  // 0
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't download bootable image file"),  // 1
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't download drelk utility"),  // 2
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't download firmware"),  // 3
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't write to USB media"),  // 4
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't write ISO file"),  // 5
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't write temporary file"),  // 6
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Don't recognise this device"),  // 7
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't connect to server"),  // 8
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Drive contains the Operating System"),  // 9
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Secure erase failed"),  // 10
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Trim failed"),  // 11
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Power-loss test failed"),  // 12
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Firmware update failed"),  // 13
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "File path is empty"),  // 14
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't open file for reading"),  // 15
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Couldn't open file for writing"),  // 16
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to read file"),  // 17
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to write file"),  // 18
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "No temperature attribute"),  // 19
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "No lifetime remaining attribute"),  // 20
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to enable or disable the boot GUI screen"),  // 21
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to enable or disable hibernate"),  // 22
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to set virtual memory"),  // 23
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to enable or disable pre/super-fetch"),  // 24
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Unknown error"),  // 25
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to unmount"),  // 26
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Operation not supported by operating system"),  // 27
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Registry operation failed"),  // 28
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "File system operation failed"),  // 29
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Subprocess failed"),  // 30
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Could not shrink volume"),  // 31
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Could not extend volume"),  // 32
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Tools update failed"),  // 33
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Benchmark failed to create a suitable temporary file"),  // 34
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Operation cancelled"),  // 35
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Invalid file"),  // 36
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "No such item"),  // 37
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "The downloaded file failed security checks"),  // 38
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Firmware update is supported only when in AHCI mode"),  // 39
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Failed to interpret the drive format"),  // 40
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Process aborted by user"),  // 41
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Unexpected error, please send a support package"),  // 42
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Shrink size too big, try a smaller adjustment"),  // 43
    QT_TRANSLATE_NOOP("qel::trestan::ErrorHandler", "Unexpected format NVMe parameter"),  // 44
};

}  // namespace

QString ErrorHandler::errorString(int code) {
  // Taken as unsigned, so every negative code falls to the last row as well.
  const auto index = static_cast<unsigned>(code);
  if (index < std::size(kMessages)) return QCoreApplication::translate(kContext, kMessages[index]);
  return QCoreApplication::translate("qel::trestan::ErrorHandler", "Error code: ") + QString::number(code);
}

}  // namespace qel::trestan
