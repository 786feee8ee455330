#pragma once
#include <QDir>
#include <QMap>
#include <QString>
#include <mutex>

#include "benchmark/BenchmarkResult.h"
#include "app/ErrorCondition.h"

namespace qel::trestan {

// The latest benchmark result of each drive, kept across runs in "benchmark_results.xml"
// in the application-data folder. The benchmark, the result lookup and the report use it
// from their own threads at the same time; every operation takes the store's lock.
//
// The file is read before the first store as well as before the first fetch, and what
// it holds is kept beside what is stored, so saving never drops another drive's result.
// A file that is there but cannot be read is never written over.
class PersistentStore {
 public:
  PersistentStore();
  PersistentStore(const PersistentStore&) = delete;
  PersistentStore& operator=(const PersistentStore&) = delete;

  // Keeps the result under the drive key (replacing an earlier one) and saves. When the
  // save fails, the result stays in memory and the error is returned.
  ErrorCondition storeResult(const QString& driveKey, const StoredBenchmarkResult& result);
  // The drive's last result; 37 ("No such item") when there is none.
  ErrorCondition fetchResult(const QString& driveKey, StoredBenchmarkResult& result);

  // Reads the file; results stored in this run win over the file's.
  ErrorCondition load();
  // Writes every result, the file's included (reading it first when not yet read).
  ErrorCondition save();

  QString filePath() const;

 private:
  ErrorCondition ensureLoaded();
  ErrorCondition loadLocked();
  ErrorCondition saveLocked();
  void keepUnreadableCopy() const;

  QDir folder;
  QMap<QString, StoredBenchmarkResult> results;
  std::mutex mutex;
  bool loaded = false;
  bool fileDamaged = false;
};

}  // namespace qel::trestan
