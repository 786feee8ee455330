/*
 * Walks the discovered drives and turns the current position into a path, a text or a device
 * object. Each read goes through GetPlatformPath, which checks the context first, so the other
 * getters inherit its refusal. Callers test IsValid, read the current drive, then call Next.
 */
#include "device/StorageDeviceIterator.h"

#include <cstdio>

#include "common/Status.h"
#include "factory/StorageDeviceFactory.h"

namespace qel::zazorucore {

bool StorageDeviceIterator::IsValid() { return context != nullptr && context->IsValid(); }

void StorageDeviceIterator::Next() {
  if (context == nullptr) {
    std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/StorageDeviceFactory", 815);
    return;
  }
  ++*context;
}

int StorageDeviceIterator::GetPlatformPath(std::shared_ptr<DevicePath>& out, LogCallback log) {
  if (!IsValid()) {
    log(LOG_LEVEL_ERROR, "%s(): attempt to use invalid context (%p), failing\n", "GetPlatformPath",
        static_cast<void*>(context));
    // An invalid context may be null or merely past its last usable position; there is something
    // to dump in the second case only.
    if (context) context->Dump(log);
    return STATUS_INVALID_DEVICE;
  }
  return context->GetPath(out, log);
}

int StorageDeviceIterator::CurrentText(int which, std::string* out, LogCallback log) {
  std::shared_ptr<DevicePath> path;
  if (int status = GetPlatformPath(path, log)) return status;
  // The pointers are borrowed from path, so the copy into *out must happen while path is in scope.
  // which must be 0, 1 or 2.
  const char* texts[] = {path->GetPlatformPath(), path->GetInterfacePath(), path->GetOSPath()};
  *out = texts[which] ? texts[which] : "";
  return STATUS_SUCCESS;
}

int StorageDeviceIterator::CurrentPlatformPath(std::string* out, LogCallback log) { return CurrentText(0, out, log); }
int StorageDeviceIterator::CurrentInterfacePath(std::string* out, LogCallback log) { return CurrentText(1, out, log); }
int StorageDeviceIterator::CurrentOSPath(std::string* out, LogCallback log) { return CurrentText(2, out, log); }

int StorageDeviceIterator::GetStorageDevice(std::shared_ptr<StorageDevice>& out, LogCallback log) {
  std::shared_ptr<DevicePath> path;
  if (int status = GetPlatformPath(path, log)) {
    log(LOG_LEVEL_DEBUG, "GetPlatformPath failed\n");
    return status;
  }
  if (int status = StorageDeviceFactory::GetDeviceImpl(path, out, log)) {
    log(LOG_LEVEL_DEBUG, "GetDeviceImpl failed\n");
    return status;
  }
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
