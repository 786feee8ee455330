/*
 * Joins two walks into one, disks first and blank adapters after, with doneDisks_ choosing which
 * walk a call goes to.
 */
#include "discovery/WindowsDiscoveryContext.h"

namespace qel::zazorucore {

WindowsDiscoveryContext::WindowsDiscoveryContext(LogCallback log)
    : disks_(log), blankAdapters_(log), doneDisks_(!disks_.IsValid()) {}

PlatformSpecificDiscoveryContext& WindowsDiscoveryContext::Current() {
  if (doneDisks_) return blankAdapters_;
  return disks_;
}

int WindowsDiscoveryContext::GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) {
  return Current().GetPath(out, log);
}

bool WindowsDiscoveryContext::IsValid() { return Current().IsValid(); }

void WindowsDiscoveryContext::Dump(LogCallback log) {
  log(LOG_LEVEL_ERROR, "WindowsDiscoveryContext: doneDisks:%d\n", doneDisks_ ? 1 : 0);
  Current().Dump(log);
}

WindowsDiscoveryContext& WindowsDiscoveryContext::operator++() {
  if (doneDisks_) {
    ++blankAdapters_;
  } else {
    ++disks_;
    // Checked in the same step that leaves the last disk, so the next call already goes to the
    // blank adapters.
    doneDisks_ = !disks_.IsValid();
  }
  return *this;
}

}  // namespace qel::zazorucore
