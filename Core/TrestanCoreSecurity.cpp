// The password requests of the password pages (the security queries are in
// TrestanCore.cpp): each builds its work item, relays the
// item's signals as the core's own and runs it on a thread of its own. A finished password
// operation asks for a fresh security query, which this routing starts in turn (all but the
// TCG change, which relays its outcome only).
#include "TrestanCore.h"

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "security/WorkItemChangeTCGPassword.h"
#include "security/WorkItemPassword.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemQueryTCGPassword.h"
#include "security/WorkItemRemoveNVMePassword.h"
#include "security/WorkItemRemoveTCGPassword.h"
#include "security/WorkItemSetNVMePassword.h"
#include "security/WorkItemSetTCGPassword.h"
#include "security/WorkItemUnlockNVMePassword.h"
#include "security/WorkItemUnlockTCGPassword.h"

namespace qel::trestan {

// ---- ATA security

void TrestanCore::setPassword(Device device, QString password, QString hint, bool isCheck) {
  // Checked before the item is made, so a refused request has allocated nothing and leaves nothing
  // to free. The methods below keep the same order: check, build, connect, run.
  if (m_shuttingDown) return refuse("setPassword");
  // isCheck: unlock with the password, or only read the state when it is empty.
  auto* item = new WorkItemPassword(MutableDevice(device), !isCheck, password, hint, false);
  // Connect before runWorkItem: the item runs on a thread of its own, and a signal it emits before
  // the connect is made is lost, not delivered later.
  connect(item, &WorkItemPassword::SecurityData, this, &TrestanCore::updateSecurityData);
  connect(item, &WorkItemPassword::SecurityError, this, &TrestanCore::securityError);
  runWorkItem(item);
}

// Shares WorkItemPassword with setPassword; the last constructor argument, true here and false
// there, selects removal. isCheck is inverted on the way in: false arrives as true, so the item
// makes the change.
void TrestanCore::removeUserPassword(Device device, QString password, bool isCheck) {
  if (m_shuttingDown) return refuse("removeUserPassword");
  // isCheck as for setPassword: only unlock with the password, remove nothing.
  auto* item = new WorkItemPassword(MutableDevice(device), !isCheck, password, QString(), true);
  connect(item, &WorkItemPassword::SecurityData, this, &TrestanCore::updateSecurityData);
  connect(item, &WorkItemPassword::SecurityError, this, &TrestanCore::securityError);
  runWorkItem(item);
}

// ---- TCG Opal

void TrestanCore::relayTcg(WorkItemTCGPasswordHelper* item, const Device& device) {
  // The wiring shared by set, remove and unlock, connected through the common base class so that
  // each caller adds only its own outcome signals.
  connect(item, &WorkItemTCGPasswordHelper::textUpdate, this, &TrestanCore::updateTCGPasswordText);
  connect(item, &WorkItemTCGPasswordHelper::textUpdateError, this, &TrestanCore::updateTCGPasswordErrorText);
  // The signal's TcgDrive is dropped, since requestTCGSecurityData is called with the Device the
  // request began with. The lambda holds a copy of it, because the reference is to the caller's
  // parameter, which may be gone when the item asks. With the core as context object, the
  // connection ends when the core is destroyed.
  connect(item, &WorkItemTCGPasswordHelper::requestTCGSecurityData, this,
          [this, device](TcgDrive) { requestTCGSecurityData(device); });
}

void TrestanCore::setTCGPassword(Device device, QString passText) {
  // Logged ahead of the shutdown check, so a refused call leaves a trace too. The line carries the
  // method's name only; keep passText out of it.
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "setTCGPassword called");
  if (m_shuttingDown) return refuse("setTCGPassword");
  auto* item = new WorkItemSetTCGPassword(TcgDrive::of(device), passText);
  relayTcg(item, device);
  connect(item, &WorkItemSetTCGPassword::setComplete, this, &TrestanCore::setTCGPasswordComplete);
  connect(item, &WorkItemSetTCGPassword::setFail, this, &TrestanCore::setTCGPasswordError);
  connect(item, &WorkItemSetTCGPassword::setRecover, this, &TrestanCore::setTCGPasswordRecover);
  runWorkItem(item);
}

// Old password first, new one second: both are QString, so a swapped pair still compiles. This is
// the one TCG operation here that does not call relayTcg.
void TrestanCore::changeTCGPassword(Device device, QString oldPwd, QString newPwd) {
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "changeTCGPassword called");
  if (m_shuttingDown) return refuse("changeTCGPassword");
  auto* item = new WorkItemChangeTCGPassword(TcgDrive::of(device), oldPwd, newPwd);
  // Only the outcome: a change streams no text to the page and starts no fresh query by
  // itself (the page rescans the drives after a change).
  connect(item, &WorkItemChangeTCGPassword::changeComplete, this, &TrestanCore::changeTCGPasswordComplete);
  connect(item, &WorkItemChangeTCGPassword::changeFail_1, this, &TrestanCore::changeTCGPassword1Error);
  connect(item, &WorkItemChangeTCGPassword::changeFail_2, this, &TrestanCore::changeTCGPassword2Error);
  runWorkItem(item);
}

void TrestanCore::removeTCGUserPassword(Device device, QString password) {
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "removeTCGUserPassword called");
  if (m_shuttingDown) return refuse("removeTCGUserPassword");
  auto* item = new WorkItemRemoveTCGPassword(TcgDrive::of(device), password);
  relayTcg(item, device);
  connect(item, &WorkItemRemoveTCGPassword::removeComplete, this, &TrestanCore::removeTCGPasswordComplete);
  // The two failure signals stay apart on their way through the core, so a receiver can answer
  // each in its own way.
  connect(item, &WorkItemRemoveTCGPassword::removeFail_1, this, &TrestanCore::removeTCGPassword1Error);
  connect(item, &WorkItemRemoveTCGPassword::removeFail_2, this, &TrestanCore::removeTCGPassword2Error);
  runWorkItem(item);
}

void TrestanCore::unlockTCGUserPassword(Device device, QString userPassword) {
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "unlockTCGUserPassword called");
  if (m_shuttingDown) return refuse("unlockTCGUserPassword");
  auto* item = new WorkItemUnlockTCGPassword(TcgDrive::of(device), userPassword);
  relayTcg(item, device);
  connect(item, &WorkItemUnlockTCGPassword::unlockComplete, this, &TrestanCore::unlockTCGPasswordComplete);
  connect(item, &WorkItemUnlockTCGPassword::unlockFail, this, &TrestanCore::unlockTCGPasswordError);
  runWorkItem(item);
}

// ---- Opal locking of the drives of the NVMe kind

void TrestanCore::relayNvme(WorkItemNVMePasswordHelper* item) {
  connect(item, &WorkItemNVMePasswordHelper::textUpdate, this, &TrestanCore::updateNVMePasswordText);
  connect(item, &WorkItemNVMePasswordHelper::textUpdateError, this, &TrestanCore::updateNVMePasswordErrorText);
  // Connected straight to the member, with no lambda as in relayTcg: the signal's own arguments
  // are passed on, so they must stay compatible with the parameters of requestNVMeSecurityData.
  connect(item, &WorkItemNVMePasswordHelper::requestNVMeSecurityData, this, &TrestanCore::requestNVMeSecurityData);
}

// User password first, master password second, here and in the item's constructor; both are
// QString, so the compiler cannot catch a swap.
void TrestanCore::setNVMePassword(Device device, QString userPassword, QString masterPassword) {
  LogStream(3) << "TrestanCore::setNVMePassword() \n";
  if (m_shuttingDown) return refuse("setNVMePassword");
  auto* item = new WorkItemSetNVMePassword(MutableDevice(device), userPassword, masterPassword);
  relayNvme(item);
  connect(item, &WorkItemSetNVMePassword::setComplete, this, &TrestanCore::setNVMePasswordComplete);
  connect(item, &WorkItemSetNVMePassword::setFail, this, &TrestanCore::setNVMePasswordError);
  connect(item, &WorkItemSetNVMePassword::setRecover, this, &TrestanCore::setNVMePasswordRecover);
  runWorkItem(item);
}

// Keeps the two removal methods reporting through the same three signals. A free function has no
// this, so the core is passed in as the receiver, whose lifetime also bounds the connections.
static void relayRemoval(TrestanCore* core, WorkItemRemoveNVMePassword* item) {
  QObject::connect(item, &WorkItemRemoveNVMePassword::removeComplete, core, &TrestanCore::removeNVMePasswordComplete);
  QObject::connect(item, &WorkItemRemoveNVMePassword::removeFail, core, &TrestanCore::removeNVMePasswordError);
  QObject::connect(item, &WorkItemRemoveNVMePassword::removeNeedsEraseConfirmation, core,
                   &TrestanCore::removeNVMePasswordNeedsErase);
}

// Removal without the erase flag. If the item answers with removeNeedsEraseConfirmation, the core
// only passes that on; erasing takes a separate call to removeNVMeUserPasswordErasing.
void TrestanCore::removeNVMeUserPassword(Device device, QString masterPassword) {
  LogStream(3) << "TrestanCore::removeNVMePassword() \n";
  if (m_shuttingDown) return refuse("removeNVMeUserPassword");
  auto* item = new WorkItemRemoveNVMePassword(MutableDevice(device), masterPassword);
  relayNvme(item);
  relayRemoval(this, item);
  runWorkItem(item);
}

// Same item and signals as removeNVMeUserPassword, but with the last argument true. Nothing is
// asked here: the item is built and run at once, so any confirmation must be obtained before the
// call.
void TrestanCore::removeNVMeUserPasswordErasing(Device device, QString masterPassword) {
  if (m_shuttingDown) return refuse("removeNVMeUserPasswordErasing");
  auto* item = new WorkItemRemoveNVMePassword(MutableDevice(device), masterPassword, QString(), true);
  relayNvme(item);
  relayRemoval(this, item);
  runWorkItem(item);
}

// The password is not checked here; the item's signals carry the outcome, next to the shared ones
// from relayNvme.
void TrestanCore::unlockNVMeUserPassword(Device device, QString userPassword) {
  LogStream(3) << "TrestanCore:unlockNVMePassword() \n";
  if (m_shuttingDown) return refuse("unlockNVMeUserPassword");
  auto* item = new WorkItemUnlockNVMePassword(MutableDevice(device), userPassword);
  relayNvme(item);
  connect(item, &WorkItemUnlockNVMePassword::unlockComplete, this, &TrestanCore::unlockNVMePasswordComplete);
  connect(item, &WorkItemUnlockNVMePassword::unlockFail, this, &TrestanCore::unlockNVMePasswordError);
  runWorkItem(item);
}

}  // namespace qel::trestan
