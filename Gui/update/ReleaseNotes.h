#pragma once
// The importance of a firmware release as the update server classifies it (optional,
// recommended, important), as the link shown beside the release-notes button.
#include <QString>

class QAbstractButton;

namespace qel::trestan {

class FirmwareSpecifier;

class ReleaseNotes {
 public:
  // Gives the button the release-notes picture; the link of the category's label (1
  // "Optional", 2 "Recommended", 3 "Important"), empty for any other category.
  static QString importanceText(QAbstractButton* button, int category);
  // The link of an answer that names release notes (empty otherwise); shows the button
  // exactly when it does.
  static QString firmwareImportance(QAbstractButton* button, const FirmwareSpecifier& specifier);
};

}  // namespace qel::trestan
