#include "report/WorkItemSaveReport.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <memory>

#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "report/ReportFormatter.h"
#include "report/ReportKeys.h"
#include "report/ReportText.h"

namespace qel::trestan {

using namespace ReportKeys;

namespace {

constexpr int kFailedToWriteFile = 18;
constexpr qint64 kLogPiece = 64 * 1024;

QString str(const char* key) { return QString::fromLatin1(key); }

// One zip archive being written into a file of its own. The writer hears of no failure of
// the file: its writes are taken whole, the first error of the file is kept and the rest
// is dropped, so the writer always finishes and frees what it holds. Any failure, of the
// writer or of the file, makes the save a failure.
class ZipWriter {
 public:
  ZipWriter() : m_archive(archive_write_new()) {}
  ~ZipWriter() {
    if (m_archive) archive_write_free(m_archive);
    if (m_fd >= 0) ::close(m_fd);
  }
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  bool open(const QString& path) {
    if (!m_archive) return fail(ENOMEM);
    if (archive_write_set_format_zip(m_archive) != ARCHIVE_OK) return failFromArchive();
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) return fail(errno);
    if (archive_write_open2(m_archive, this, nullptr, &ZipWriter::writeCallback, nullptr, nullptr) != ARCHIVE_OK)
      return failFromArchive();
    return true;
  }

  bool addEntry(const QString& name, const QByteArray& data, time_t when) {
    if (!beginEntry(name, data.size(), when)) return false;
    return writeData(data.constData(), data.size()) && finishEntry();
  }

  // A file's bytes as an entry of the size it has now, copied a line at a time: the whole
  // file is never held. The logger may append to it meanwhile; what comes after the size
  // declared is left out. Should the file come up short (started again under us), the rest
  // is zeros, so the entry still holds the size it declared.
  bool addFileEntry(const QString& name, QFile& file, time_t when) {
    const qint64 size = file.size();
    if (!beginEntry(name, size, when)) return false;
    qint64 done = 0;
    while (done < size) {
      const QByteArray line = file.readLine(std::min(kLogPiece, size - done) + 1);
      if (line.isEmpty()) break;
      if (!writeData(line.constData(), line.size())) return false;
      done += line.size();
    }
    const QByteArray zeros(static_cast<qsizetype>(std::min(kLogPiece, std::max<qint64>(size - done, 0))), '\0');
    while (done < size) {
      const qint64 piece = std::min<qint64>(zeros.size(), size - done);
      if (!writeData(zeros.constData(), piece)) return false;
      done += piece;
    }
    return finishEntry();
  }

  // Writes the archive's directory and closes the file; a full disk may show only now.
  bool close() {
    if (m_archive) {
      if (archive_write_close(m_archive) != ARCHIVE_OK) failFromArchive();
      archive_write_free(m_archive);
      m_archive = nullptr;
    }
    if (m_fd >= 0) {
      if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) fileFailed(errno);
      if (::close(m_fd) != 0) fileFailed(errno);
      m_fd = -1;
    }
    return m_error.succeeded();
  }

  ErrorCondition error() const { return m_error; }

 private:
  bool beginEntry(const QString& name, qint64 size, time_t when) {
    if (!m_error.succeeded()) return false;
    std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), archive_entry_free);
    if (!entry) return fail(ENOMEM);
    archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_atime(entry.get(), when, 0);
    archive_entry_set_ctime(entry.get(), when, 0);
    archive_entry_set_mtime(entry.get(), when, 0);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    if (archive_write_header(m_archive, entry.get()) != ARCHIVE_OK) return failFromArchive();
    return true;
  }
  bool writeData(const char* data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
      const la_ssize_t written = archive_write_data(m_archive, data + done, static_cast<size_t>(length - done));
      if (written <= 0) return failFromArchive();
      done += written;
    }
    return true;
  }
  bool finishEntry() {
    if (archive_write_finish_entry(m_archive) != ARCHIVE_OK) return failFromArchive();
    return true;
  }

  static la_ssize_t writeCallback(struct archive*, void* self, const void* buffer, size_t length) {
    auto* writer = static_cast<ZipWriter*>(self);
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (writer->m_error.succeeded() && done < length) {
      const ssize_t written = ::write(writer->m_fd, bytes + done, length - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        writer->fileFailed(written < 0 ? errno : ENOSPC);
        break;
      }
      done += static_cast<size_t>(written);
    }
    return static_cast<la_ssize_t>(length);
  }
  void fileFailed(int code) { fail(code); }
  bool fail(int code) {
    if (m_error.succeeded()) m_error = code > 0 ? ErrorCondition(code, GenericCategory()) : appError(kFailedToWriteFile);
    return false;
  }
  bool failFromArchive() { return fail(m_archive ? archive_errno(m_archive) : 0); }

  struct archive* m_archive;
  int m_fd = -1;
  ErrorCondition m_error = noError();
};

}  // namespace

WorkItemSaveReport::WorkItemSaveReport(Report report, QString filePath)
    : report(std::move(report)), filePath(std::move(filePath)) {}

QString WorkItemSaveReport::safeNamePart(const QString& text) { return ReportText::safeNamePart(text); }

QString WorkItemSaveReport::logEntryName() {
  return appPropertyString(AppProperty::PRODUCT_NAME).toLower().remove(QLatin1Char(' ')) + QStringLiteral(".log");
}

void WorkItemSaveReport::doWork() {
  const time_t when = static_cast<time_t>(QDateTime::currentSecsSinceEpoch());
  const QString operation = QCoreApplication::translate("qel::trestan::WorkItemSaveReport", "Saving report");
  ErrorCondition status = noError();
  {
    WorkItemProgress progress(this, operation);

    HTMLReportFormatter formatter;
    formatter.format(report, false);

    ZipWriter zip;
    if (zip.open(filePath)) {
      zip.addEntry(QStringLiteral("report.htm"), formatter.output(), when);
      const QVariantMap ssds = report.ssds();
      PackageEntryNames names;
      for (auto it = ssds.cbegin(); it != ssds.cend(); ++it) {
        const QVariantMap drive = it.value().toMap();
        const QVariantMap attributes = drive.value(str(kSsdAttributes)).toMap();
        const QString base = names.driveBase(attributes.value(str(kModelName)).toString(),
                                             attributes.value(str(kSerialNumber)).toString());
        zip.addEntry(QStringLiteral("identify_") + base + QStringLiteral(".txt"),
                     drive.value(str(kIdentifyData)).toString().toUtf8(), when);
        if (drive.contains(str(kOperationLogs)))
          zip.addEntry(QStringLiteral("oplog_") + base + QStringLiteral(".bin"),
                       drive.value(str(kOperationLogs)).toByteArray(), when);
      }
      // Opened as it is, without any line-end conversion; a log that does not open is left out.
      QFile log(report.applicationLog());
      if (!report.applicationLog().isEmpty() && log.open(QIODevice::ReadOnly)) zip.addFileEntry(logEntryName(), log, when);
    }
    zip.close();
    status = zip.error();

    emit updateProgress(100);
    if (status.succeeded()) {
      emit taskComplete(QCoreApplication::translate("qel::trestan::WorkItemSaveReport", "Report saved"), status, QString());
    } else {
      emit taskComplete(QCoreApplication::translate("qel::trestan::WorkItemSaveReport", "Failed to save report"), status, QString());
    }
  }
}

}  // namespace qel::trestan
