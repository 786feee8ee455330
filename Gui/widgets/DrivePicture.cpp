/*
 * Maps a drive model to a picture path: the model is normalised, compared with each file name in
 * the resource folder, and the best match is appended to the folder's path.
 */
#include "widgets/DrivePicture.h"

#include <spdlog/spdlog.h>

#include <QDir>
#include <QRegularExpression>

#include "app/LogRecord.h"
#include "app/LoggerNames.h"

namespace qel::trestan {
namespace {

std::shared_ptr<spdlog::logger> guiLog() { return spdlog::get(LoggerNames::kGui); }

QString normalisedModel(QString model) {
  static const QRegularExpression makerPrefixes(QStringLiteral("qel-|qel_|qel |brenmor-|brenmor_|brenmor"),
                                                QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression blank(QStringLiteral(" "));
  // Prefixes go before blanks because one of them ends in a blank: "QEL P5 Plus" becomes "P5
  // Plus", then "P5Plus".
  model.remove(makerPrefixes);
  model.remove(blank);
  return model;
}

}  // namespace

QString closestDrivePictureName(const QString& model, const QStringList& pictureNames) {
  const QString normalised = normalisedModel(model);
  QString best = QLatin1String(kDefaultDrivePicture);
  qsizetype bestLength = 0;
  for (const QString& entry : pictureNames) {
    const QString name = QString(entry).remove(QStringLiteral(".png"));
    // The strict comparison lets the first of equally long names win and keeps an empty name from
    // matching everything. For "P5Plus", P5 (2 characters) gives way to P5Plus (6), in whichever
    // order they are listed.
    if (name.size() > bestLength && normalised.startsWith(name, Qt::CaseInsensitive)) {
      best = name;
      bestLength = name.size();
    }
  }
  TRESTAN_LOG(guiLog(), spdlog::level::debug, "getClosestDrive for model {0} is {1}", normalised.toStdString(),
              best.toStdString());
  return best;
}

QString getClosestDriveFilename(QString model) {
  // An empty record: it carries only the place it was written.
  if (auto log = guiLog()) log->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::trace, "");
  const QDir folder{QLatin1String(kDrivePictureFolder)};
  return folder.path() + QLatin1Char('/') + closestDrivePictureName(model, folder.entryList());
}

}  // namespace qel::trestan
