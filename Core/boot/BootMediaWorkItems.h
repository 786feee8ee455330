#pragma once
// The two boot-media work items, each run on a thread of its own.
//
// WorkItemCreateMedia builds firmware-update, secure-erase or NVMe-format media (BootTools).
// Given the page's control it stops at the next safe point the user asks for, and its
// message then says what the stick holds; without one it runs to its end.
//
// WorkItemCreateBootableSSDPell puts the bootable image of the application on a stick: the
// image comes in nine signed parts from the update server. A kept image file holds those
// signed parts as they came (BootableImageFile), so every later use checks them again
// before a byte reaches a stick; an image file that does not pass is refused and left
// alone. The item deletes only a file it made itself.
#include <memory>
#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"
#include "app/WorkItem.h"
#include "boot/BootableImageFile.h"

namespace qel::trestan {

class BinaryUpdate;
class Progress;
class WorkItemControl;

class WorkItemCreateMedia : public WorkItem {
  Q_OBJECT

 public:
  WorkItemCreateMedia(QList<QSharedPointer<BinaryUpdate>> updateList, QString destination,
                      WorkItemControl* control = nullptr);
  WorkItemCreateMedia(QString serial, QString destination, WorkItemControl* control = nullptr);
  WorkItemCreateMedia(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser,
                      QString destination, WorkItemControl* control = nullptr);

  // The completion message of a creation that stopped at the user's request, by what it
  // left on the stick (a BootTools::StickState).
  static QString stoppedMessage(int stickState);

 protected:
  void doWork() override;

 private:
  QList<QSharedPointer<BinaryUpdate>> updateList;
  QString destination;
  QString serial;
  bool formatNVMe = false;
  uint32_t nsid = 0;
  int lbaf = 0;
  bool ms = false;
  int pi = 0;
  bool pil = false;
  int ses = 0;
  bool simpleUser = false;
  WorkItemControl* control = nullptr;  // the page's; it outlives the item
};

class WorkItemCreateBootableSSDPell : public WorkItem {
  Q_OBJECT

 public:
  WorkItemCreateBootableSSDPell(QString imageFilePath, QString destinationUSB, bool saveFile,
                                WorkItemControl& workItemControl);

  // Downloads and checks the nine parts; signedParts and payloads receive them in order.
  ErrorCondition downloadImageParts(Progress& progress, QList<QByteArray>& signedParts,
                                    std::vector<std::vector<uint8_t>>& payloads);

 signals:
  void downloadFinished();

 protected:
  void doWork() override;

 private:
  QString imageFilePath;
  QString destinationUSB;
  bool saveFile;
  // Kept, not referred to: the page that handed it over may close while the item runs.
  std::shared_ptr<WorkItemControl> workItemControl;
};

}  // namespace qel::trestan
