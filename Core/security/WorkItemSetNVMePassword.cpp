#include "security/WorkItemSetNVMePassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

namespace {
constexpr const char* kContext = "qel::trestan::WorkItemSetNVMePassword";
// How often each step is run before the setup is given up and undone.
constexpr int kAttempts = 3;

struct Step {
  QStringList arguments;  // without the device path
  const char* text;       // after success
  const char* logLine;    // after success; may be null
  const char* failure;
};
}  // namespace

void WorkItemSetNVMePassword::doWork() {
  logDebug("WorkItemSetNVMePassword::doWork::process button pressed for %s\n", uniqueIdText().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemSetNVMePassword", "Initial Setup commencing.\n"));
  const Step steps[] = {
      {{QStringLiteral("--initialSetup"), masterPassword},
       QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetNVMePassword", "Initial Setup complete.\nConfiguring user password."),
       "Master password created for device {0}", "Failed to set Master password for device {0}"},
      {{QStringLiteral("--setAdmin1Pwd"), masterPassword, userPassword},
       QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetNVMePassword",
                         "Configuring user password complete.\nSetting up locking range."),
       "User password created for device {0}. Enabling password.", "Failed to set user password for device {0}"},
      {{QStringLiteral("--enableLockingRange"), QStringLiteral("0"), userPassword},
       QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetNVMePassword", "Locking range configured.\nActivating locking."),
       nullptr, "Failed to activate user password for device {0}"},
      {{QStringLiteral("--setLockingRange"), QStringLiteral("0"), QStringLiteral("RW"), userPassword},
       QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetNVMePassword",
                         "Activate locking.\n\nPassword Protection setup complete."),
       "User password set for device {0}", "Failed to activate user password for device {0}"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    bool done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) done = runSedutil(withDevice(step.arguments));
    if (done) {
      const QString text = QCoreApplication::translate(kContext, step.text);
      if (step.logLine) logOutcome(TRESTAN_LOG_HERE, step.logLine);
      emit textUpdate(text);
      continue;
    }
    logOutcome(TRESTAN_LOG_HERE, step.failure);
    // A drive whose initial setup never took has nothing to undo: the reverter would only
    // spend the tries of an owner's password with one it does not have.
    if (i == 0 && queryState() == 0) {
      logDebug("NVMe: setup failed before any change\n");
      emit setRecover();
      return;
    }
    // Until the user password is in place the administrator's password is the master's.
    const QString& admin1 = i <= 1 ? masterPassword : userPassword;
    if (reverter(masterPassword, admin1))
      emit setRecover();
    else
      emit setFail();
    return;
  }
  emit setComplete();
  emit requestNVMeSecurityData(device());
}

}  // namespace qel::trestan
