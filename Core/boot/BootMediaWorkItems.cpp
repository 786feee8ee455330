/*
 * Runs the two jobs that put bootable media on a USB stick and turns their result into one
 * taskComplete signal each. WorkItemCreateMedia picks a BootTools object by which of its own
 * fields are filled, lets writeMedia do the work and words the outcome from the code, the stick
 * state and the stop request. WorkItemCreateBootableSSDPell gets checked payloads first, from a
 * kept image or from the server, and only then passes them to BootTools::createBootableUSB. Both
 * read the stop request from a WorkItemControl, also after the work has ended, because it decides
 * the message or code reported.
 */
#include "boot/BootMediaWorkItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

#include "app/ApplicationProperties.h"
#include "app/CompoundProgress.h"
#include "app/CoreLog.h"
#include "app/DummyWorkItemControl.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/WorkItemControl.h"
#include "boot/BootTools.h"
#include "boot/BootableImageFile.h"
#include "boot/RawUsbWriter.h"
#include "device/DeviceImpl.h"
#include "update/NetQt.h"
#include "update/AbstractUpdate.h"
#include "update/SignatureChecks.h"

namespace qel::trestan {

namespace {
// BootTools' answer when the user's stop ended the creation ("Process aborted by user").
constexpr int kOperationStopped = 41;
}  // namespace

// ---- WorkItemCreateMedia

WorkItemCreateMedia::WorkItemCreateMedia(QList<QSharedPointer<BinaryUpdate>> list, QString dest, WorkItemControl* c)
    : updateList(std::move(list)), destination(std::move(dest)), control(c) {}

WorkItemCreateMedia::WorkItemCreateMedia(QString s, QString dest, WorkItemControl* c)
    : destination(std::move(dest)), serial(std::move(s)), control(c) {}

// The format settings take effect only with a non-empty serial, because doWork tests the serial
// before it looks at formatNVMe.
WorkItemCreateMedia::WorkItemCreateMedia(QString s, uint32_t n, int l, bool m, int p, bool pl, int se, bool su,
                                         QString dest, WorkItemControl* c)
    : destination(std::move(dest)),
      serial(std::move(s)),
      formatNVMe(true),
      nsid(n),
      lbaf(l),
      ms(m),
      pi(p),
      pil(pl),
      ses(se),
      simpleUser(su),
      control(c) {}

// Takes an int that must hold a BootTools::StickState value. Complete leaves the switch and gets
// the last message, as would a number outside the enum.
QString WorkItemCreateMedia::stoppedMessage(int stickState) {
  switch (static_cast<BootTools::StickState>(stickState)) {
    case BootTools::StickState::Untouched:
      return tr("Bootable media creation stopped. The USB drive was not changed.");
    case BootTools::StickState::PartlyWritten:
      return tr("Bootable media creation stopped while the USB drive was being written: what it held is partly "
                "overwritten and it cannot start the computer. Create the media again before using it.");
    case BootTools::StickState::ImageOnly:
      return tr("Bootable media creation stopped after the boot image was written: the USB drive starts the "
                "computer but changes no drive.");
    case BootTools::StickState::Complete: break;
  }
  return tr("The bootable media were complete before the stop could take effect: starting the computer from the "
            "USB drive carries them out.");
}

void WorkItemCreateMedia::doWork() {
  for (const auto& update : updateList)
    logDebug("WorkItemCreateMedia::doWork::process button pressed for %s to file/USB %s\n",
             update->device()->uniqueId().toUtf8().constData(), destination.toUtf8().constData());
  int result = 0;
  {
    // Replaces a missing control, so that the code below can use one reference in both cases. It
    // is declared ahead of progress and tools and is therefore destroyed after them.
    DummyWorkItemControl runToTheEnd;
    WorkItemControl& stop = control ? *control : runToTheEnd;
    WorkItemProgress progress(this, tr("Creating bootable media"), &stop);
    std::unique_ptr<BootTools> tools;
    // An empty serial means firmware updates; otherwise formatNVMe separates a format from a
    // secure erase. The last argument of writeMedia below repeats the serial test and has to agree
    // with this choice.
    if (serial.isEmpty()) tools = std::make_unique<BootTools>(updateList);
    else if (formatNVMe) tools = std::make_unique<BootTools>(serial, nsid, lbaf, ms, pi, pil, ses, simpleUser);
    else tools = std::make_unique<BootTools>(serial);
    result = tools->writeMedia(destination, progress, stop, !serial.isEmpty());
    const int state = static_cast<int>(tools->stickState());
    // The order of the tests matters: 41 is also non-zero and would otherwise be reported as a
    // plain failure. A zero result with a stop request means the stop came too late, so the state
    // is Complete and the item reports success with the message that says so.
    if (result == kOperationStopped)
      emit taskComplete(stoppedMessage(state), ErrorCondition(result, TrestanCategory()), QString());
    else if (result != 0)
      emit taskComplete(tr("Failed to create bootable media"), ErrorCondition(result, TrestanCategory()), QString());
    else if (stop.isAbortRequested())
      emit taskComplete(stoppedMessage(state), noError(), QString());
    else
      emit taskComplete(tr("Bootable media created successfully"), noError(), QString());
    logDebug("WorkItemCreateMedia::doWork:: taskComplete bootToolsStatus = %d\n", result);
  }
}


// ---- WorkItemCreateBootableSSDPell

WorkItemCreateBootableSSDPell::WorkItemCreateBootableSSDPell(QString image, QString usb, bool save,
                                                             WorkItemControl& control)
    : imageFilePath(std::move(image)), destinationUSB(std::move(usb)), saveFile(save), workItemControl(keptControl(control)) {}

// Stops at the first part that fails, leaving the earlier ones in both lists, so callers use the
// lists only on success. Entry i of signedParts and entry i of payloads come from the same
// download.
ErrorCondition WorkItemCreateBootableSSDPell::downloadImageParts(Progress& progress, QList<QByteArray>& signedParts,
                                                                std::vector<std::vector<uint8_t>>& payloads) {
  const QString concat = appPropertyString(AppProperty::PRODUCT_CONCAT_NAME);
  const QString version = QCoreApplication::applicationVersion();
  signedParts.clear();
  payloads.clear();
  for (int i = 1; i <= BootableImageFile::kPartCount; ++i) {
    QByteArray bytes;
    const int status = NetQt::instance().getFile(BootableImageFile::partPath(concat, version, i), bytes, &progress);
    // Transfer errors keep their own code in the Libnet category; an empty reply or a failed check
    // gives 1 in the application's category.
    if (status != 0) return ErrorCondition(status, LibnetCategory());
    if (bytes.isEmpty()) return ErrorCondition(1, TrestanCategory());
    std::vector<uint8_t> payload;
    if (!checkDownloadedBlob(bytes.constData(), static_cast<int>(bytes.size()), nullptr, &payload).succeeded() ||
        payload.empty())
      return ErrorCondition(1, TrestanCategory());
    // The signed bytes are what compose puts into a kept image, so that verify can check them
    // again later; the payloads are what goes to the stick.
    signedParts << bytes;
    payloads.push_back(std::move(payload));
  }
  return noError();
}

void WorkItemCreateBootableSSDPell::doWork() {
  logDebug("WorkItemCreateBootableSSDPell::doWork::process button pressed to transfer %s to file/USB %s\n",
           imageFilePath.toUtf8().constData(), destinationUSB.toUtf8().constData());
  const QString product = appPropertyString(AppProperty::BOOTABLE_PRODUCT_NAME);
  WorkItemProgress itemProgress(this, tr("Creating %1").arg(product), workItemControl.get());
  const bool existed = QFileInfo::exists(imageFilePath);
  // With an image file present only the write to the stick remains; without one, nine part
  // downloads come before the write, which makes 10.
  CompoundProgress progress(&itemProgress, existed ? 1 : 10);
  ErrorCondition status = noError();
  bool made = false;
  std::vector<std::vector<uint8_t>> payloads;
  if (existed) {
    // A kept or chosen image is checked again now, part by part, before it is used.
    QFile file(imageFilePath);
    // An image that exists but cannot be opened ends in an error; it does not lead to a download.
    if (!file.open(QIODevice::ReadOnly)) {
      status = ErrorCondition(15, TrestanCategory());
    } else {
      status = BootableImageFile::verify(file.readAll(), payloads);
      if (!status.succeeded())
        LogStream(3) << "WorkItemCreateBootableSSDPell::doWork:: " << imageFilePath << " is refused: "
                     << status.message() << "\n";
    }
  } else {
    QList<QByteArray> parts;
    status = downloadImageParts(progress, parts, payloads);
    // Keeping the image is optional: if it fails, status stays successful and the stick is still
    // written from the payloads in memory. made becomes true only after commit(), since QSaveFile
    // puts nothing at the final path before that.
    if (status.succeeded() && saveFile) {
      QDir().mkpath(QFileInfo(imageFilePath).absolutePath());
      QSaveFile file(imageFilePath);
      const QByteArray bytes = BootableImageFile::compose(parts);
      if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        made = true;
      else
        LogStream(3) << "WorkItemCreateBootableSSDPell::doWork:: the image could not be kept in " << imageFilePath
                     << "\n";
    }
  }
  // Sent on each run, also when the image was already there or the download failed, so it marks
  // the end of this phase and not its success.
  emit downloadFinished();

  bool abortedBeforeWrite = false;
  if (workItemControl->isAbortRequested()) {
    LogStream(3) << "WorkItemCreateBootableSSDPell::doWork:: Process aborted by user prior to writing data to USB\n";
    // True only if everything had gone well up to the stop. After an earlier failure it stays
    // false, and the failure branch below handles the stop.
    abortedBeforeWrite = status.succeeded();
  } else if (status.succeeded()) {
    // The image is joined from the payloads in part order; the file is not read again, so the
    // bytes written are the ones that were checked.
    MemoryImageSource image(imageFilePath.toStdString());
    for (const auto& p : payloads) image.append(p.data(), p.size());
    status = ErrorCondition(BootTools::createBootableUSB(image, progress, destinationUSB, *workItemControl),
                            TrestanCategory());
  }

  QString message;
  if (abortedBeforeWrite) {
    // The stick is untouched; the request still did not do what was asked.
    message = tr("%1 aborted by user").arg(product);
    status = ErrorCondition(41, TrestanCategory());
  } else if (!status.succeeded()) {
    message = tr("Failed to create %1").arg(product);
    // A failure together with a stop request is reported as the stop. For example, a write halted
    // between blocks comes back from createBootableUSB as 35 and leaves here as 41, though the
    // message still speaks of a failure.
    if (workItemControl->isAbortRequested()) {
      status = ErrorCondition(41, TrestanCategory());
      // Only a file this run made is removed.
      if (made) QFile::remove(imageFilePath);
    }
  } else {
    // Also reached when the stop was requested after the write had finished: the stick is
    // complete, so the item reports success.
    message = tr("%1 created successfully").arg(product);
  }
  LogStream(3) << "WorkItemCreateBootableSSDPell::doWork:: " << status.message() << "\n";
  emit taskComplete(message, status, QString());
}

}  // namespace qel::trestan
