/*
 * Keeps benchmark results in a map guarded by one mutex and mirrors them to an XML file. The
 * public operations take the lock and then work through the Locked helpers, which expect it held;
 * the mutex is not recursive, so a helper must not call load() or save(). Reading is put off until
 * a fetch or save needs it, and merges the file into the map. Two flags record how that went and
 * decide whether a save may replace the file.
 */
#include "benchmark/PersistentStore.h"

#include <QFile>
#include <QStandardPaths>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "benchmark/XmlReaderWriter.h"

namespace qel::trestan {

namespace {
constexpr int kNoSuchItem = 37;
const QString kFileName = QStringLiteral("benchmark_results.xml");

// The file is there but is not a results file we can read whole: written over on the
// next save, after a copy of it is put aside.
bool isDamagedFile(const ErrorCondition& e) { return e.category == &TrestanCategory(); }
}  // namespace

PersistentStore::PersistentStore() : folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {
  LogStream(2) << "PersistentStore using " << folder.absolutePath() << "\n";
  if (!folder.exists()) folder.mkpath(QStringLiteral("."));
}

QString PersistentStore::filePath() const { return folder.filePath(kFileName); }

ErrorCondition PersistentStore::storeResult(const QString& driveKey, const StoredBenchmarkResult& result) {
  std::lock_guard<std::mutex> g(mutex);
  // Inserted before the file is read, so the merge in loadLocked() finds the key taken and keeps
  // this newer result.
  results.insert(driveKey, result);
  return saveLocked();
}

ErrorCondition PersistentStore::fetchResult(const QString& driveKey, StoredBenchmarkResult& result) {
  std::lock_guard<std::mutex> g(mutex);
  const ErrorCondition loadError = ensureLoaded();
  // Looked up even after a failed load, as a result stored in this run or read before the failure
  // can still answer.
  auto it = results.constFind(driveKey);
  if (it != results.cend()) {
    result = it.value();
    return noError();
  }
  if (!loadError.succeeded()) return loadError;
  return ErrorCondition(kNoSuchItem, TrestanCategory());
}

ErrorCondition PersistentStore::load() {
  std::lock_guard<std::mutex> g(mutex);
  return loadLocked();
}

ErrorCondition PersistentStore::save() {
  std::lock_guard<std::mutex> g(mutex);
  return saveLocked();
}

// A failed load leaves the flag unset, so the next operation tries the file again.
ErrorCondition PersistentStore::ensureLoaded() { return loaded ? noError() : loadLocked(); }

ErrorCondition PersistentStore::loadLocked() {
  QMap<QString, StoredBenchmarkResult> fromFile;
  const ErrorCondition e = XmlReaderWriter::readBenchmarkResults(fromFile, filePath());
  // What could be read is kept; a result stored in this run is newer than the file's.
  for (auto it = fromFile.cbegin(); it != fromFile.cend(); ++it)
    if (!results.contains(it.key())) results.insert(it.key(), it.value());
  loaded = e.succeeded();
  fileDamaged = isDamagedFile(e);
  return e;
}

ErrorCondition PersistentStore::saveLocked() {
  const ErrorCondition loadError = ensureLoaded();
  // Any failure other than damage stops the save here, since writing now could wipe out results
  // that were never merged.
  if (!loadError.succeeded() && !fileDamaged) {
    LogStream(0) << "Benchmark results not saved: " << filePath() << " cannot be read, " << loadError.message() << "\n";
    return loadError;
  }
  if (fileDamaged) keepUnreadableCopy();
  const ErrorCondition e = XmlReaderWriter::writeBenchmarkResults(results, filePath());
  if (e.succeeded()) {
    // The file now holds the whole map, so it need not be read again.
    loaded = true;
    fileDamaged = false;
  }
  return e;
}

void PersistentStore::keepUnreadableCopy() const {
  const QString copy = filePath() + QStringLiteral(".bad");
  // QFile::copy does not overwrite, so an earlier copy has to go first.
  QFile::remove(copy);
  if (QFile::copy(filePath(), copy))
    LogStream(1) << "Unreadable benchmark results kept as " << copy << "\n";
}

}  // namespace qel::trestan
