#pragma once
// The erase and format page: a header with help over three sub-pages, one shown at a time:
// the Format NVM page for NVMe drives, the secure erase page for every other drive, and the
// boot-media page. It erases nothing itself: it relays the sub-pages' requests
// outward under its own signals and the core's notifications inward. While boot media are
// being created, the boot-media page stays in view whatever drive is chosen, since their
// Cancel and their result are shown there.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"
#include "app/WorkItemControl.h"
#include "device/Device.h"

class QFrame;

namespace qel::trestan {

class BootmediaErasePane;
class FormatNVMPane;
class HeaderWithHelp;
class SecureErasePane;

class SecureEraseOrFormatPane : public QWidget {
  Q_OBJECT

 public:
  explicit SecureEraseOrFormatPane(QWidget* parent = nullptr);
  ~SecureEraseOrFormatPane() override;

  // The help texts the header carries (untranslated sources, in the help context).
  static const char* const kFormatNvmEnterpriseHelp;
  static const char* const kFormatNvmHelp;
  static const char* const kCapacityNote;
  static const char* const kPortableGen2Help;
  static const char* const kSecureEraseHelp;

  HeaderWithHelp* header;
  QFrame* line;
  FormatNVMPane* formatNVM;
  SecureErasePane* secureErase;
  BootmediaErasePane* bootmediaErase;

 signals:
  void requestSecureErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void requestPSIDRevert(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void requestOverwriteMedia(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& control);
  void suspendResumeErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void requestFormatNVM(qel::trestan::Device device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                        bool simpleUser, qel::trestan::ProgressListener* progressListener);
  void displayHelp(QString text);
  void setControlAbortTrue();
  void requestSecurityData(qel::trestan::Device device);
  void requestNVMeSecurityData(qel::trestan::Device device);
  void requestTCGSecurityData(qel::trestan::Device device);
  void createMediaFormatNVMe(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                             bool simpleUser, QString destination, qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& workItemControl);
  void createMediaSecureErase(QString serial, QString destination, qel::trestan::ProgressListener* progressListener,
                              qel::trestan::WorkItemControl& workItemControl);
  void receiveNVMeSecurityData(ushort data);
  void cancelRevert(qel::trestan::Device device);
  void PSIDRevert(qel::trestan::Device device, QString password);
  void revertTCGPasswordComplete();
  void revertTCGPasswordError(QString error);
  void storageDeviceRemoved(qel::trestan::Device device);
  void rescanDrives(int retries);
  // The boot-media hand-overs, for the boot-media page: the seven format values, or the erase.
  void bootmediaFormatNVMChosen(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser);
  void bootmediaSecureEraseChosen();

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void storageDeviceUpdated(qel::trestan::Device device);
  void changeToBootmediaFormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser);
  void changeToBootmediaSecureErase();
  void cancelBootmedia();
  void triggerSecureEraseClicked();
  void disableFormatButtonOnPortable(bool locked);

 private:
  Device device;
  QString description;
};

}  // namespace qel::trestan
