/*
 * Puts a byte array at a path through QSaveFile, whose commit() swaps the finished temporary file
 * in; every error return except the hook's abort is logged and built by failure().
 */
#include "alerts/AlertFileWriter.h"

#include <QSaveFile>
#include <mutex>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"

namespace qel::trestan {

namespace {

std::mutex g_hookMutex;
AlertFileWriter::BeforeReplace g_beforeReplace;

bool mayReplace(const QString& path) {
  // The hook is copied under the lock and called after its release, so it may itself call
  // setBeforeReplace without deadlock.
  AlertFileWriter::BeforeReplace hook;
  {
    std::lock_guard<std::mutex> g(g_hookMutex);
    hook = g_beforeReplace;
  }
  return !hook || hook(path);
}

ErrorCondition failure(const QString& path, const QSaveFile& file, const char* what) {
  LogStream(3) << what << path << ", " << file.errorString() << "\n";
  // A short write may leave the file's error at NoError; WriteError then stands in, so a failure
  // never carries the no-error code.
  const int code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
  return ErrorCondition(code, QFileErrorCategory());
}

}  // namespace

void AlertFileWriter::setBeforeReplace(BeforeReplace hook) {
  std::lock_guard<std::mutex> g(g_hookMutex);
  g_beforeReplace = std::move(hook);
}

ErrorCondition AlertFileWriter::write(const QString& path, const QByteArray& content, const char* what) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(path, file, what);
  if (file.write(content) != content.size()) return failure(path, file, what);
  if (!mayReplace(path)) {
    file.cancelWriting();
    LogStream(3) << what << path << ", stopped before the file was replaced\n";
    return ErrorCondition(QFileDevice::AbortError, QFileErrorCategory());
  }
  if (!file.commit()) return failure(path, file, what);
  return noError();
}

}  // namespace qel::trestan
