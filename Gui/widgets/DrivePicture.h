#pragma once
// Which of the drive pictures compiled into the program shows a given drive model.
#include <QString>
#include <QStringList>

namespace qel::trestan {

// The folder of the drive pictures and the picture shown for a drive no other one fits.
inline constexpr const char* kDrivePictureFolder = ":/ssdpell_images/drives";
inline constexpr const char* kDefaultDrivePicture = "qel.png";

// The resource path of the picture for a model (trimmed, as the drive reports it): the
// picture whose base name is the longest case-insensitive prefix of the model without the
// makers' prefixes and blanks, without extension; else the default picture in full.
QString getClosestDriveFilename(QString model);

// The rule itself over a list of picture file names, in list order: the chosen name
// (without ".png"), or kDefaultDrivePicture.
QString closestDrivePictureName(const QString& model, const QStringList& pictureNames);

}  // namespace qel::trestan
