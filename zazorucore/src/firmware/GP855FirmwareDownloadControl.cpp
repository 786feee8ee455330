/*
 * Sends STANDBY IMMEDIATE as the pre-command step, handing its status back to the caller, and
 * waits 10 milliseconds in the after-segment step.
 */
#include "firmware/GP855FirmwareDownloadControl.h"

#include <chrono>
#include <thread>

#include "ata/AtaUtil.h"

namespace qel::zazorucore {

int GP855FirmwareDownloadControl::PreCommand(DevicePath* path, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "GP855: Issue STANDBY IMMEDIATE...\n");
  return AtaUtil::StandbyImmediate(path, log);
}

void GP855FirmwareDownloadControl::AfterSegment() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace qel::zazorucore
